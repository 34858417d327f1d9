// The visual aids of the main window: the euro table for base five and the
// weights table for binary. The pupil lays out the task's number digit by
// digit and asks "Richtig?".
#include "Unit1.h"
#include "ui_Eurotabelle.h"
#include "ui_Gewichtetabelle.h"
#include "ui_Unit1.h"

#include "Bilder.h"
#include "Darstellung.h"
#include "Eingabefilter.h"
#include "MathEdit.h"
#include "Meldungen.h"
#include "practice/Aufgaben.h"
#include "practice/Systeme.h"
#include "practice/Urteile.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

namespace {

// Verdict fonts: 12 and 10 points at 96 dots per inch.
constexpr int JaPixel = 16;
constexpr int NeinPixel = 13;

} // namespace

QList<QLineEdit *> TForm1::EuroFelder() const
{
    if (!eurotab)
        return {};
    const Ui::PEurotab &t = *eurotab;
    return {t.E625, t.E125, t.E25, t.E5, t.E1_5};
}

QList<QLineEdit *> TForm1::GewichtFelder() const
{
    if (!gewichtetab)
        return {};
    const Ui::PGewichteTab &t = *gewichtetab;
    return {t.E512, t.E256, t.E128, t.E64, t.E32, t.E16, t.E8, t.E4, t.E2, t.E1_2};
}

void TForm1::TabellenEinrichten()
{
    VerbindeGeschuetzt(ui->MenEurotabelle, &QAction::triggered, this, &TForm1::MenEurotabelleClick);
    VerbindeGeschuetzt(ui->MenGewichteTabelle, &QAction::triggered, this, &TForm1::MenGewichteTabelleClick);
}

Ui::PEurotab &TForm1::Eurotabelle()
{
    if (!eurotab) {
        eurotab = std::make_unique<Ui::PEurotab>();
        eurotab->setupUi(ui->PEurotab);
        TabelleEinrichten(true);
    }
    return *eurotab;
}

Ui::PGewichteTab &TForm1::Gewichtetabelle()
{
    if (!gewichtetab) {
        gewichtetab = std::make_unique<Ui::PGewichteTab>();
        gewichtetab->setupUi(ui->PGewichteTab);
        TabelleEinrichten(false);
    }
    return *gewichtetab;
}

// Fonts, pictures, names for screen readers and the handlers of a table
// just made.
void TForm1::TabelleEinrichten(bool euro)
{
    QWidget *tafel = euro ? ui->PEurotab : ui->PGewichteTab;
    PixelSchriftenAnwenden(tafel);
    QPushButton *richtig = euro ? eurotab->BRichtig : gewichtetab->BRichtigZweier;
    // In the Tab order the table follows the task panel's buttons, as it did
    // when it was made with the window.
    QWidget *vorher = ui->BAbbruch;
    for (QLineEdit *feld : euro ? EuroFelder() : GewichtFelder()) {
        QWidget::setTabOrder(vorher, feld);
        vorher = feld;
    }
    QWidget::setTabOrder(vorher, richtig);
    VerbindeGeschuetzt(richtig, &QPushButton::clicked, this, &TForm1::BRichtigClick);
    // Return presses the focused button here too, as it does in the dialogs.
    richtig->setAutoDefault(true);
    richtig->installEventFilter(this);
    if (euro) {
        Ui::PEurotab &t = *eurotab;
        QLabel *const scheine[] = {t.Image1, t.Img125, t.Img25, t.Img5, t.Img1};
        for (std::size_t i = 0; i < EuroWerte.size(); ++i)
            GeldBild(scheine[i], EuroWerte[i]);
        const QList<QLineEdit *> felder = EuroFelder();
        for (qsizetype i = 0; i < felder.size(); ++i) {
            QLineEdit *feld = felder[i];
            TafelfeldEinrichten(feld, System::Fuenfer);
            VerbindeGeschuetzt(feld, &QLineEdit::textChanged, this, &TForm1::EditChange);
            feld->setAccessibleName(EuroWerte[i] == 1 ? QStringLiteral("Anzahl der 1-Euro-Münzen")
                                                      : QStringLiteral("Anzahl der %1-Euro-Scheine").arg(EuroWerte[i]));
        }
        t.PRichtig->setAccessibleDescription(QStringLiteral("Urteil der Eurotabelle"));
    } else {
        Ui::PGewichteTab &t = *gewichtetab;
        QLabel *const gewichte[] = {t.IGewicht512, t.IGewicht256, t.IGewicht128, t.IGewicht64, t.IGewicht32,
                                    t.IGewicht16,  t.IGewicht8,   t.IGewicht4,   t.IGewicht2,  t.IGewicht1};
        for (std::size_t i = 0; i < GewichtWerte.size(); ++i)
            GewichtBild(gewichte[i], GewichtWerte[i]);
        const QList<QLineEdit *> felder = GewichtFelder();
        for (qsizetype i = 0; i < felder.size(); ++i) {
            QLineEdit *feld = felder[i];
            TafelfeldEinrichten(feld, System::Zweier);
            VerbindeGeschuetzt(feld, &QLineEdit::textChanged, this, &TForm1::EditZweierChange);
            feld->setAccessibleName(
                QStringLiteral("Gewicht %1 g auf der Waage (1) oder nicht (0)").arg(GewichtWerte[i]));
        }
        t.PRichtigZweier->setAccessibleDescription(QStringLiteral("Urteil der Gewichte-Tabelle"));
    }
}

// A digit field of a table takes its system's digits and the blank; any
// other character shows the system's digit message. Return asks "Richtig?",
// as the button does. A weights field is an integer edit, whose own filter
// comes first.
void TForm1::TafelfeldEinrichten(QLineEdit *feld, System system)
{
    const auto taste = [this, system](QChar zeichen) { return TafelTaste(system, zeichen); };
    if (auto *zahlfeld = qobject_cast<TIntEdit *>(feld))
        zahlfeld->OnKeyPress = taste;
    else
        new Eingabefilter(feld, [taste](QChar zeichen, qsizetype) { return taste(zeichen); }, {});
    Eingabefilter::Von(feld)->BeiReturn([this] { BRichtigClick(); });
    feld->installEventFilter(this);
}

bool TForm1::TafelTaste(System system, QChar zeichen)
{
    if (zeichen == u' ' || IstZiffer(system, zeichen.unicode()))
        return true;
    FehlerBox(ZiffernMeldung(system));
    return false;
}

bool TForm1::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && TabellenTaste(objekt, static_cast<QKeyEvent *>(ereignis)))
        return true;
    if (ereignis->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(ereignis)->button() == Qt::LeftButton) {
        auto *feld = qobject_cast<QLineEdit *>(objekt);
        if (feld && (EuroFelder().contains(feld) || GewichtFelder().contains(feld)))
            Geschuetzt([&] { ZiffernfeldClick(feld); });
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

// The weights fields are passed by the Tab key, so the keyboard reaches the
// digit fields of a table this way: opening the table puts the focus into
// its first field, Left and Right go from field to field, and Up on
// "Richtig?" goes back into the first field. (Return in a field is the digit
// filter's: it asks "Richtig?".)
bool TForm1::TabellenTaste(QObject *objekt, const QKeyEvent *taste)
{
    if (taste->modifiers() & ~Qt::KeypadModifier)
        return false;
    const QList<QLineEdit *> euro = EuroFelder();
    const QList<QLineEdit *> gewichte = GewichtFelder();
    const bool euroKnopf = eurotab && objekt == eurotab->BRichtig;
    if (euroKnopf || (gewichtetab && objekt == gewichtetab->BRichtigZweier)) {
        if (taste->key() != Qt::Key_Up)
            return false;
        ZiffernfeldBetreten(euroKnopf ? euro.first() : gewichte.first());
        return true;
    }
    auto *feld = qobject_cast<QLineEdit *>(objekt);
    const QList<QLineEdit *> &felder = euro.contains(feld) ? euro : gewichte;
    const qsizetype stelle = felder.indexOf(feld);
    if (stelle < 0)
        return false;
    switch (taste->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const qsizetype ziel = stelle + (taste->key() == Qt::Key_Left ? -1 : 1);
        if (ziel >= 0 && ziel < felder.size())
            ZiffernfeldBetreten(felder[ziel]);
        return true;
    }
    default:
        return false;
    }
}

// Entered by keyboard, a field shows its digit selected, so that the next
// digit typed takes its place.
void TForm1::ZiffernfeldBetreten(QLineEdit *feld)
{
    feld->setFocus();
    feld->selectAll();
}

void TForm1::ZiffernfeldClick(QLineEdit *feld)
{
    // The fields take one character; emptying makes room for the new digit.
    feld->clear();
}

void TForm1::EditChange()
{
    Eurotabelle().PRichtig->clear();
}

void TForm1::EditZweierChange()
{
    Gewichtetabelle().PRichtigZweier->clear();
}

bool TForm1::FuenferKeyPress(QChar zeichen)
{
    return TafelTaste(System::Fuenfer, zeichen);
}

bool TForm1::ZweierKeyPress(QChar zeichen)
{
    return TafelTaste(System::Zweier, zeichen);
}

void TForm1::MenEurotabelleClick()
{
    TabelleOeffnen(Tafelart::Euro);
}

void TForm1::MenGewichteTabelleClick()
{
    TabelleOeffnen(Tafelart::Gewichte);
}

QWidget *TForm1::TafelFeld(Tafelart tafel) const
{
    switch (tafel) {
    case Tafelart::Euro:
        return ui->PEurotab;
    case Tafelart::Gewichte:
        return ui->PGewichteTab;
    case Tafelart::Keine:
        break;
    }
    return nullptr;
}

// Every field to "0"; then the table opens, unless the level or the number
// forbids it.
void TForm1::TabelleOeffnen(Tafelart tafel)
{
    const bool euro = tafel == Tafelart::Euro;
    QLabel *urteil = euro ? Eurotabelle().PRichtig : Gewichtetabelle().PRichtigZweier;
    const QList<QLineEdit *> felder = euro ? EuroFelder() : GewichtFelder();
    for (QLineEdit *feld : felder)
        feld->setText(QStringLiteral("0"));
    if (const std::optional<QString> gesperrt = TabelleGesperrt(tafel, Modus(), Zahl())) {
        WarnungBox(*gesperrt);
        return;
    }
    QWidget *tabelle = TafelFeld(tafel);
    tabelle->show();
    tabelle->raise();
    urteil->clear();
    ZiffernfeldBetreten(felder.first());
}

void TForm1::BRichtigClick()
{
    const Tafelart tafel = Richtung().Zeile().tafel;
    QWidget *tabelle = TafelFeld(tafel);
    // A table the pupil cannot see gives no verdict.
    if (KeineAufgabeAktiv() || !tabelle || !tabelle->isVisible())
        return;
    const bool euro = tafel == Tafelart::Euro;
    const QList<QLineEdit *> felder = euro ? EuroFelder() : GewichtFelder();
    QLabel *anzeige = euro ? Eurotabelle().PRichtig : Gewichtetabelle().PRichtigZweier;

    QStringList ziffern;
    for (QLineEdit *feld : felder) {
        if (feld->text().isEmpty())
            feld->setText(QStringLiteral("0"));
        ziffern << feld->text();
    }
    const Tabellenurteil urteil = TabellePruefen(ziffern);
    TextEinpassen(anzeige, urteil.text, urteil.richtig ? JaPixel : NeinPixel);
    // The verdict appears away from the focus: screen readers are told.
    QAccessibleEvent ansage(anzeige, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ansage);
}
