// The task cycle of the main window: presenting a task, checking the answer,
// another attempt or the solution, the statistics, and the next task.
#include "Unit1.h"
#include "ui_Unit1.h"

#include "Darstellung.h"
#include "Meldungen.h"
#include "SoGehts.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"
#include "practice/Loesungsweg.h"
#include "practice/Urteile.h"
#include "sound/Klang.h"

#include <optional>

namespace {

QColor systemfarbe(Farbe farbe)
{
    return QColor::fromRgb(Farbwert(farbe));
}

constexpr int ZahlPixel = 33;

void einfaerben(QWidget *w, const QColor &farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    p.setColor(QPalette::Text, farbe);
    w->setPalette(p);
}

} // namespace

void TForm1::MenusWaehrendSerie(bool serieLaeuft)
{
    ui->MenAufgaben->menuAction()->setEnabled(!serieLaeuft);
    ui->MenDarstellung->menuAction()->setEnabled(serieLaeuft);
}

void TForm1::StatistikZeigen()
{
    const std::optional<Statistik> stand = StatistikStand();
    if (!stand)
        return;
    QProgressBar *gauge = StatistikGauges[stand->kategorie];
    gauge->setValue(stand->prozent);
    gauge->show();
    StatistikAnzahl[stand->kategorie]->setText(QStringLiteral("Bearbeitet: %1").arg(stand->bearbeitet));
}

void TForm1::NaechsteAufgabe()
{
    ui->BOk->setText(QStringLiteral("Ok..."));
    ui->BSoGehts->hide();
    StatistikZeigen();

    const Aufgabenwechsel wechsel = AufgabeHolen();
    if (wechsel.art == Aufgabenwechsel::Ende) {
        if (wechsel.fehler) {
            Melden(*wechsel.fehler);
            ui->PAufgabe->hide();
        }
        SerieBeenden();
        return;
    }
    if (wechsel.art == Aufgabenwechsel::Neu) {
        ui->EErgFuenfer->clear();
        ui->EErgzehner->clear();
    }
    const std::optional<Anordnung> &anordnung = wechsel.anordnung;
    if (!anordnung)
        MeldungBox(QStringLiteral("Fataler Fehler bei der Modusauswahl!"));

    // The table and the picture of the task's system.
    const Stellensystem &system = Richtung().Zeile();
    ui->MenEurotabelle->setEnabled(system.tafel == Tafelart::Euro);
    ui->MenGewichteTabelle->setEnabled(system.tafel == Tafelart::Gewichte);
    for (std::size_t i = 0; i < SystemBilder.size(); ++i)
        if (SystemBilder[i])
            SystemBilder[i]->setVisible(Aufgabensysteme[i].system == system.system);
    const Stufe *stufe = StufeZu(Modus());
    ui->PRoboter->setVisible(stufe && stufe->roboter);
    // Showing a panel may put it on top of its later siblings; the robot
    // covers the two pictures, and the visual aids cover all three.
    for (QWidget *w : {ui->PRaeder, ui->PRoboter, ui->PEurotab, ui->PGewichteTab})
        w->raise();
    MenusWaehrendSerie(true);
    ui->PEurotab->hide();
    ui->PGewichteTab->hide();
    ui->LErgebnisrechts->clear();
    ui->LErgebnislinks->clear();
    ui->LAufgabeNr->setText(Ueberschrift(Modus(), AufgabenZaehler()));
    ui->PAufgabe->show();
    if (anordnung)
        AufgabeZeigen(*anordnung);
}

// Lays out the task panel and gives the answer field the focus.
void TForm1::AufgabeZeigen(const Anordnung &a)
{
    const QColor farbe = systemfarbe(a.farbe);
    const QString system = SystemName(Richtung().Anderes());
    ui->LzsLinks->setText(a.spalteLinks);
    ui->LzsLinks->setAlignment((a.linksRechtsbuendig ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    ui->LzsRechts->setText(a.spalteRechts);
    ui->LzsRechts->setAlignment((a.rechtsRechtsbuendig ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop);
    if (a.vomZehner) {
        KlammerEinpassen();
        TextEinpassen(ui->LZahlLinks, a.gezeigt, ZahlPixel);
        ui->LKleine5Rechts->setText(a.basis);
        for (QWidget *w : {static_cast<QWidget *>(ui->LZahlrechtsBG), static_cast<QWidget *>(ui->LKleine5Rechts),
                           static_cast<QWidget *>(ui->LErgebnisrechts), static_cast<QWidget *>(ui->EErgFuenfer)})
            einfaerben(w, farbe);
        ui->EErgFuenfer->setMaxLength(a.feldlaenge);
        ui->EErgFuenfer->setAccessibleName(QStringLiteral("Antwort im ") + system);
        ui->EErgFuenfer->setAccessibleDescription(
            QStringLiteral("%1 im Zehnersystem in das %2 umwandeln").arg(a.gezeigt, system));
        ui->PAufgToFuenf->show();
        ui->PAufgTo10->hide();
        ui->EErgFuenfer->show();
        ui->EErgFuenfer->setFocus();
    } else {
        TextEinpassen(ui->LZahlLinksTo10, a.gezeigt, ZahlPixel);
        ui->LKleine5Links->setText(a.basis);
        einfaerben(ui->LZahlLinksTo10, farbe);
        einfaerben(ui->LKleine5Links, farbe);
        ui->EErgzehner->setMaxLength(a.feldlaenge);
        ui->EErgzehner->setAccessibleDescription(
            QStringLiteral("%1 im %2 in das Zehnersystem umwandeln").arg(a.gezeigt.mid(1).chopped(1), system));
        ui->PAufgTo10->show();
        ui->PAufgToFuenf->hide();
        ui->EErgzehner->show();
        ui->EErgzehner->setFocus();
    }
}

// The answer stays in view in the result label under the field; the field
// is hidden once the answer has been read (an unreadable one keeps it open).
void TForm1::AntwortPruefen()
{
    const bool vomZehner = Richtung().VomZehner();
    QLineEdit *feld = vomZehner ? ui->EErgFuenfer : ui->EErgzehner;
    // Only an answer on the screen is checked: after the series has ended a
    // key may still reach the hidden field.
    if (KeineAufgabeAktiv() || !feld->isVisible())
        return;
    const QString text = feld->text();
    const Antworturteil urteil = Antworten(text);
    if (urteil.art == Antworturteil::KeineAntwort) {
        // "Ok..." clicked on an empty field: typing goes on in the field.
        feld->setFocus();
        return;
    }
    TextEinpassen(vomZehner ? ui->LErgebnisrechts : ui->LErgebnislinks, text, ZahlPixel);
    feld->hide();
    switch (urteil.art) {
    case Antworturteil::KeineAntwort:
        break;
    case Antworturteil::FalscheZiffer:
        FehlerBox(urteil.meldung);
        AntwortfeldZeigen();
        break;
    case Antworturteil::Richtig:
        RichtigeAntwort();
        break;
    case Antworturteil::Falsch:
        FalscheAntwort(urteil.zeile1, urteil.zeile2);
        break;
    }
}

void TForm1::AntwortfeldZeigen()
{
    const bool vomZehner = Richtung().VomZehner();
    QLineEdit *feld = vomZehner ? ui->EErgFuenfer : ui->EErgzehner;
    // The field holds the answer again; its copy in the result label below
    // would peek out above the field.
    (vomZehner ? ui->LErgebnisrechts : ui->LErgebnislinks)->clear();
    feld->show();
    feld->setFocus();
}

void TForm1::RichtigeAntwort()
{
    if (AufAnhieb() && TonRichtig)
        KlangSpielen(MediaPlayerRichtig);
    Form5()->BildZeigen(AufAnhieb());
    Form5()->exec();
    RichtigGeloest();
    NaechsteAufgabe();
}

void TForm1::FalscheAntwort(const QString &zeile1, const QString &zeile2)
{
    FalschBeantwortet();
    if (TonFalsch)
        KlangSpielen(MediaPlayerFalsch);
    Form4()->Label2()->setText(zeile1);
    Form4()->Label3()->setText(zeile2);
    Form4()->SoGehts = [this] { Geschuetzt([this] { MenSoGehtsClick(); }); };
    Form4()->exec();
    if (Form4()->NochmalVersuchen == 1) {
        AntwortfeldZeigen();
        return;
    }
    TextEinpassen(Richtung().VomZehner() ? ui->LErgebnisrechts : ui->LErgebnislinks, Loesungstext(Richtung(), Zahl()),
                  ZahlPixel);
    ui->BOk->setText(QStringLiteral("Weiter"));
    ui->BSoGehts->show();
    // The answer field is hidden; Return or Space goes on from here.
    ui->BOk->setFocus();
    AufWeiterWarten();
}

void TForm1::BOkClick()
{
    // A hidden button never acts (a key can reach it once the series ended).
    if (!ui->BOk->isVisible())
        return;
    if (!WartenBeenden()) {
        AntwortPruefen();
        return;
    }
    ui->BOk->setText(QStringLiteral("Ok..."));
    ui->PAufgabe->hide();
    NaechsteAufgabe();
}

void TForm1::MenSoGehtsClick()
{
    if (KeineAufgabeAktiv())
        return;
    const std::optional<Loesungsweg> weg = LoesungswegZu(Richtung(), Zahl());
    if (!weg)
        return;
    const bool hinweis = LoesungswegKostetAnhieb();
    SoGehts()->Vorbereiten(*weg, hinweis, [this] { LoesungswegAnsehen(); });
    SoGehts()->exec();
}

void TForm1::BAbbruchClick()
{
    if (ui->BAbbruch->isVisible())
        SerieBeenden();
}

bool TForm1::EErgKeyPress(QChar zeichen)
{
    return zeichen == u' ' || IstZiffer(System::Zehner, zeichen.unicode());
}

void TForm1::SerieBeenden()
{
    MenusWaehrendSerie(false);
    Beenden();
    ui->PEurotab->hide();
    ui->PGewichteTab->hide();
    ui->PAufgabe->hide();
    // With nothing left to focus on the panel, Qt may leave the focus on a
    // control just hidden, where Return and Space would still reach it.
    if (QWidget *fokus = focusWidget(); fokus && !fokus->isVisible())
        fokus->clearFocus();
}

void TForm1::MenZufallClick()
{
    Form3()->exec();
    if (Form3()->Bestaetigt != 1)
        return;
    ZufallsSerieSetzen(Form3()->Auswahl(), Form3()->Schwierigkeitsgrad());
    NaechsteAufgabe();
}

void TForm1::EinzelneZahl(Umwandlung richtung)
{
    const Stellensystem &system = richtung.Zeile();
    const Stellensystem &eingabe = SystemZu(richtung.von);
    Form2()->Einrichten(QString::fromUtf16(richtung.VomZehner() ? system.vomZehnerTitel : system.insZehnerTitel),
                        QString::fromUtf16(eingabe.eingeben), QColor::fromRgb(Farbwert(eingabe.farbe)),
                        richtung.VomZehner() ? system.zehnerLaenge : system.eingabeLaenge, richtung.von);
    Form2()->exec();
    if (Form2()->Bestaetigt != 1)
        return;
    const QString text = Form2()->Text();
    int32_t zahl = 0;
    // The entry's filter let only the system's digits through.
    bool ziffernOk = true;
    if (!text.isEmpty())
        zahl = SystemLesen(richtung.von, text, ziffernOk);
    EigeneZahlSetzen(zahl, richtung);
    (richtung.VomZehner() ? ui->EErgFuenfer : ui->EErgzehner)->clear();
    NaechsteAufgabe();
}

void TForm1::MenZehnerinsZweierClick()
{
    EinzelneZahl(ZehnerInsZweier);
}

void TForm1::MenZweierInsZehnerClick()
{
    EinzelneZahl(ZweierInsZehner);
}

void TForm1::MenZehnerInsFuenferClick()
{
    EinzelneZahl(ZehnerInsFuenfer);
}

void TForm1::MenFuenferInsZehnerClick()
{
    EinzelneZahl(FuenferInsZehner);
}
