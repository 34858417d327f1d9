// The file series of the main window: opening a teacher's task file and
// reading one task from it for every task of the series.
#include "Unit1.h"
#include "ui_Unit1.h"

#include "Meldungen.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"
#include "practice/Aufgabendatei.h"

#include <QDir>
#include <QFileDialog>

namespace {

// Of a task line only positions 1, 2 and 5 to 24 are read.
constexpr qsizetype GelesenerTeil = 24;
// Counted from 0, so this is position 5 of the line. With at most 24 characters read, up to 20
// belong to the value; positions 3 and 4 are not looked at.
constexpr qsizetype WertAnfang = 4;

constexpr int32_t GroessteZweierZahl = (int32_t(1) << ZweierStellen) - 1; // 2097151
// Thirteen digits 4 in base five; fourteen of them would no longer fit into int32_t.
constexpr int32_t GroessteFuenferZahl = 1220703124;                       // 5^13 - 1

// The number of digits of a digit string without blanks and leading zeros.
qsizetype Stellenzahl(const QString &ziffern)
{
    // Blanks go first, so that one in front does not stop the count of zeros: " 00 101" becomes
    // "00101", i stops at 2 and the result is 3. Zeros alone give 0, which passes the limit.
    const QString ohne = LeerzeichenEntfernen(ziffern);
    qsizetype i = 0;
    while (i < ohne.size() && ohne.at(i) == u'0')
        ++i;
    return ohne.size() - i;
}

QString SystemName(bool zweier)
{
    return zweier ? QStringLiteral("Zweiersystem") : QStringLiteral("Fünfersystem");
}

} // namespace

void TForm1::MenDateiEinlesenClick()
{
    Dialog->setDirectory(QDir::currentPath());
    if (Dialog->exec() != QDialog::Accepted)
        return;
    const QStringList gewaehlt = Dialog->selectedFiles();
    if (gewaehlt.isEmpty())
        return;
    DateiSerieStarten(gewaehlt.first());
}

// Modus and AufgabenZaehler change only once the header has matched, so a refused file leaves them
// as they were. Each refusal after a successful Oeffnen closes the file; otherwise it is still
// open when NaechsteAufgabe is called.
void TForm1::DateiSerieStarten(const QString &pfad)
{
    const QString grund = Aufgabendatei.Oeffnen(pfad);
    if (!grund.isEmpty()) {
        // arg with two strings fills both places in one pass, so a path that itself contains "%2"
        // is shown unchanged.
        AllgemeinerFehlerBox(
            QStringLiteral("Die Aufgaben-Datei \"%1\" kann nicht geöffnet werden: %2").arg(pfad, grund));
        return;
    }
    // Fehler() is asked before Schliessen, so the message does not depend on the reader keeping
    // its reason after closing.
    auto lesefehler = [&] {
        AllgemeinerFehlerBox(QStringLiteral("Die Aufgaben-Datei \"%1\" kann nicht gelesen werden: %2")
                                 .arg(pfad, Aufgabendatei.Fehler()));
        Aufgabendatei.Schliessen();
    };
    // Eof alone does not tell an empty file from a failed read, so Fehler() decides which message
    // appears.
    if (Aufgabendatei.Eof()) {
        if (!Aufgabendatei.Fehler().isEmpty())
            return lesefehler();
        FehlerBox(QStringLiteral("Es fehlen Daten in der Aufgaben-Datei."));
        Aufgabendatei.Schliessen();
        return;
    }
    // One byte more than the header tells a longer first line from it, and
    // nothing of a longer line is read beyond that.
    bool ganz = false;
    const QByteArray kopf = Aufgabendatei.ZeileLesen(qsizetype(Kopfzeile.size()) + 1, &ganz);
    if (!Aufgabendatei.Fehler().isEmpty())
        return lesefehler();
    if (!ganz || std::string_view(kopf.constData(), size_t(kopf.size())) != Kopfzeile) {
        FehlerBox(QStringLiteral("Die ausgewählte Datei ist keine korrekte Aufgaben-Datei."));
        Aufgabendatei.Schliessen();
        return;
    }
    Modus = ModusDatei;
    AufgabenZaehler = 0;
    NaechsteAufgabe();
}

// Returns 0 with Zahl and Richtung set, or ModusEnde when the series is over. Both are written
// only at the very end, so a faulty line leaves the values of the previous task in place.
uint8_t TForm1::DateiAufgabeLesen()
{
    auto ende = [this] {
        ui->PAufgabe->hide();
        return ModusEnde;
    };
    auto lesefehler = [&] {
        AllgemeinerFehlerBox(
            QStringLiteral("Die Aufgaben-Datei kann nicht weiter gelesen werden: %1").arg(Aufgabendatei.Fehler()));
        return ende();
    };

    QByteArray zeile;
    // Lines starting with '*' are skipped. The end of the file ends the series without a message,
    // a read error with one.
    for (;;) {
        ZiffernOk = true;
        if (Aufgabendatei.Eof())
            return Aufgabendatei.Fehler().isEmpty() ? ende() : lesefehler();
        zeile = Aufgabendatei.ZeileLesen(GelesenerTeil);
        if (!Aufgabendatei.Fehler().isEmpty())
            return lesefehler();
        if (!zeile.startsWith('*'))
            break;
    }

    // An empty line has no first character; the '\0' used instead fails the check below, so such a
    // line ends the series with a message.
    const char system = zeile.isEmpty() ? '\0' : zeile.at(0);
    if (system != '5' && system != '2') {
        FehlerBox(QStringLiteral("Die Daten in der Aufgaben-Datei (1. Zeichen) sind nicht korrekt!"));
        return ende();
    }
    const bool zweier = system == '2';
    // Starts as the direction out of decimal. For 'x' it is raised by one further down, which
    // relies on the way back having the next code (1 to 2, 3 to 4).
    uint8_t richtung = zweier ? ZehnerInsZweier : ZehnerInsFuenfer;
    const char art = zeile.size() > 1 ? zeile.at(1) : '\0';
    if (art != 'x' && art != 'z') {
        FehlerBox(QStringLiteral("Die Daten in der Aufgaben-Datei (2. Zeichen) sind nicht korrekt!"));
        return ende();
    }
    const QString wert = AusCodeseite1252(zeile.mid(WertAnfang));

    // A value the conversions cannot read ends the series like a faulty line.
    int32_t zahl = 0;
    try {
        if (art == 'z')
            zahl = ZehnerLesen(wert);
        else
            zahl = zweier ? ZweierToZehner(wert, ZiffernOk) : FuenferToZehner(wert, ZiffernOk);
    } catch (const EUmwandlungsfehler &fehler) {
        AllgemeinerFehlerBox(fehler.Meldung());
        return ende();
    }

    if (art == 'x') {
        ++richtung;
        // A digit above the base does not throw but clears ZiffernOk, so it needs this check
        // besides the catch.
        if (!ZiffernOk) {
            FehlerBox(zweier ? QStringLiteral("Falsche Ziffer einer Zweiersystem-Zahl in der Aufgaben-Datei!")
                             : QStringLiteral("Falsche Ziffer einer Fünfersystem-Zahl in der Aufgaben-Datei!"));
            return ende();
        }
        // The digit slots of the writers bound what a task can show.
        const int stellen = zweier ? ZweierStellen : FuenferStellen;
        if (Stellenzahl(wert) > stellen) {
            FehlerBox(QStringLiteral("Die Zahl %1 in der Aufgaben-Datei ist zu groß für eine Aufgabe im %2 "
                                     "(höchstens %3 Stellen)!")
                          .arg(wert.trimmed(), SystemName(zweier))
                          .arg(stellen));
            return ende();
        }
    } else {
        if (zahl < 0) {
            FehlerBox(QStringLiteral("Die Zahl %1 in der Aufgaben-Datei ist negativ; Aufgaben gibt es nur mit "
                                     "Zahlen ab 0!")
                          .arg(zahl));
            return ende();
        }
        // 2097151 is 21 binary ones and passes; 2097152 would need a 22nd digit and is refused.
        const int32_t groesste = zweier ? GroessteZweierZahl : GroessteFuenferZahl;
        if (zahl > groesste) {
            FehlerBox(QStringLiteral("Die Zahl %1 in der Aufgaben-Datei ist zu groß für eine Aufgabe im %2 "
                                     "(höchstens %3)!")
                          .arg(zahl)
                          .arg(SystemName(zweier))
                          .arg(groesste));
            return ende();
        }
    }
    Zahl = zahl;
    Richtung = richtung;
    return 0;
}
