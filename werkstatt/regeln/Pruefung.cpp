#include "werkstatt/regeln/Pruefung.h"

#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"
#include "practice/Systeme.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

QString Zitat(const QString &text)
{
    return QStringLiteral("„%1“").arg(text);
}

namespace {

// The line (from 1) that holds byte `stelle`, counting CR LF, LF and CR.
int ZeileAn(const QByteArray &bytes, qsizetype stelle)
{
    int zeile = 1;
    for (qsizetype i = 0; i < stelle && i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n' || (bytes.at(i) == '\r' && (i + 1 >= bytes.size() || bytes.at(i + 1) != '\n')))
            ++zeile;
    }
    return zeile;
}

// The place (from 1) of byte `stelle` in its line.
qsizetype SpalteAn(const QByteArray &bytes, qsizetype stelle)
{
    qsizetype anfang = stelle;
    while (anfang > 0 && bytes.at(anfang - 1) != '\n' && bytes.at(anfang - 1) != '\r')
        --anfang;
    return stelle - anfang + 1;
}

// Control characters a text file may hold: tab, line ends, form feed, and
// Ctrl-Z, which ends the file for the pupils' program.
bool TextSteuerzeichen(unsigned char b)
{
    return b == '\t' || b == '\n' || b == '\r' || b == '\f' || b == 26;
}

// The length of a well-formed UTF-8 sequence of two to four bytes at
// `stelle`, or 0.
int Utf8Folge(const QByteArray &bytes, qsizetype stelle)
{
    const auto b = static_cast<unsigned char>(bytes.at(stelle));
    const int laenge = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (laenge == 0 || stelle + laenge > bytes.size())
        return 0;
    for (int i = 1; i < laenge; ++i)
        if ((static_cast<unsigned char>(bytes.at(stelle + i)) & 0xC0) != 0x80)
            return 0;
    return laenge;
}

// Where the first character of two or more bytes in UTF-8 stands, or -1.
qsizetype Utf8Zeichen(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (Utf8Folge(bytes, i))
            return i;
    return -1;
}

// Where the first byte stands that is not part of well-formed UTF-8.
qsizetype Utf8Fehler(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes.at(i)) < 0x80) {
            ++i;
            continue;
        }
        const int laenge = Utf8Folge(bytes, i);
        if (!laenge)
            return i;
        i += laenge;
    }
    return bytes.size();
}

QString Hex4(char16_t z)
{
    return QString::number(z, 16).toUpper().rightJustified(4, u'0');
}

// The five places Windows-1252 leaves unused: the code page's reader keeps
// them as their Latin-1 values, the only ones from 0x80 to 0x9F it keeps.
bool In1252Unbelegt(char16_t z)
{
    static const QString obere = [] {
        QByteArray bytes;
        for (int b = 0x80; b < 0xA0; ++b)
            bytes.append(char(b));
        return Codeseite1252Lesen(bytes);
    }();
    return z >= 0x80 && z < 0xA0 && obere.at(z - 0x80) == QChar(z);
}

// A character a file of the program's format cannot hold so that it reads
// back: a control other than tab (Ctrl-Z has a message of its own), DEL,
// and the five places Windows-1252 leaves unused. Its name for the
// teacher, who cannot see it.
std::optional<QString> UnsichtbaresZeichen(QChar zeichen)
{
    const char16_t z = zeichen.unicode();
    if (In1252Unbelegt(z))
        return QStringLiteral("U+%1, in Windows-1252 nicht belegt").arg(Hex4(z));
    if ((z >= 0x20 || z == u'\t' || z == 26) && z != 0x7F)
        return std::nullopt;
    switch (z) {
    case 0x00:
        return QStringLiteral("Nullzeichen");
    case 0x08:
        return QStringLiteral("Rückschritt");
    case 0x0B:
        return QStringLiteral("vertikaler Tabulator");
    case 0x0C:
        return QStringLiteral("Seitenvorschub");
    case 0x0D:
        return QStringLiteral("Wagenrücklauf");
    case 0x1B:
        return QStringLiteral("Escape");
    case 0x7F:
        return QStringLiteral("Löschzeichen (DEL)");
    default:
        return QStringLiteral("Steuerzeichen U+%1").arg(Hex4(z));
    }
}

QString UnsichtbarMeldung(const QString &name, qsizetype stelle)
{
    return QStringLiteral("Zeichen %1 ist unsichtbar (%2); Quorvel kann es nicht lesen, bitte löschen")
        .arg(stelle + 1)
        .arg(name);
}

QString Mehrzahl(int anzahl, const QString &eins, const QString &mehrere)
{
    return QStringLiteral("%1 %2").arg(anzahl).arg(anzahl == 1 ? eins : mehrere);
}

} // namespace

const QString &KeineAufgabe()
{
    static const QString text = QStringLiteral("Die Datei enthält keine Aufgabe: die Schüler bekämen nichts zu tun");
    return text;
}

const QString &KopfzeileText()
{
    static const QString kopf = Codeseite1252Lesen(QByteArray(Kopfzeile.data(), qsizetype(Kopfzeile.size())));
    return kopf;
}

QString KodierungName(Kodierung kodierung)
{
    switch (kodierung) {
    case Kodierung::Ascii:
        return QStringLiteral("ASCII (passt zu Windows-1252)");
    case Kodierung::Windows1252:
        return QStringLiteral("Windows-1252");
    case Kodierung::Utf8:
        return QStringLiteral("UTF-8");
    case Kodierung::Utf8MitBom:
        return QStringLiteral("UTF-8 mit BOM");
    }
    return {};
}

QString ZeilenendeName(Zeilenende ende)
{
    switch (ende) {
    case Zeilenende::Keines:
        return QStringLiteral("keine");
    case Zeilenende::CrLf:
        return QStringLiteral("CR LF (Windows)");
    case Zeilenende::Lf:
        return QStringLiteral("LF (Linux)");
    case Zeilenende::Cr:
        return QStringLiteral("CR (alter Mac)");
    case Zeilenende::Gemischt:
        return QStringLiteral("gemischt");
    }
    return {};
}

namespace {

// Words joined as German lists them: "a", "a und b", "a, b und c".
QString Aufzaehlung(QStringList woerter)
{
    if (woerter.size() < 2)
        return woerter.value(0);
    const QString letztes = woerter.takeLast();
    return woerter.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letztes;
}

QString GemischteZeilenenden(bool crlf, bool lf, bool cr)
{
    QStringList arten;
    if (crlf)
        arten << QStringLiteral("CR LF");
    if (cr)
        arten << QStringLiteral("CR");
    if (lf)
        arten << QStringLiteral("LF");
    return Aufzaehlung(arten);
}

} // namespace

QString ZeilenendenName(const Textinhalt &inhalt)
{
    if (inhalt.zeilenende != Zeilenende::Gemischt)
        return ZeilenendeName(inhalt.zeilenende);
    return QStringLiteral("gemischt (%1)").arg(GemischteZeilenenden(inhalt.mitCrLf, inhalt.mitLf, inhalt.mitCr));
}

namespace {

QString Zeilenzahl()
{
    return QLocale(QLocale::German).toString(GroessteZeilenzahl);
}

QString ZuLang()
{
    return QStringLiteral("Die Datei hat mehr als %1 Zeilen; so lang ist keine Aufgaben-Datei").arg(Zeilenzahl());
}

// The problem of the first line beyond the longest file the workshop opens.
QString ZeileZuviel()
{
    return QStringLiteral("Mit dieser Zeile hat die Datei mehr als %1 Zeilen; so lang kann die Werkstatt sie nicht "
                          "wieder öffnen")
        .arg(Zeilenzahl());
}

} // namespace

std::variant<Textinhalt, QString> TextErkennen(const QByteArray &bytes)
{
    Textinhalt inhalt;
    QByteArray rumpf = bytes;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (bom)
        rumpf = bytes.mid(3);

    for (qsizetype i = 0; i < rumpf.size(); ++i) {
        const auto b = static_cast<unsigned char>(rumpf.at(i));
        if ((b < 0x20 && !TextSteuerzeichen(b)) || b == 0x7F)
            return QStringLiteral("Die Datei enthält in Zeile %1 an Stelle %2 ein unsichtbares Zeichen (%3) und ist "
                                  "wohl keine Textdatei")
                .arg(ZeileAn(rumpf, i))
                .arg(SpalteAn(rumpf, i))
                .arg(UnsichtbaresZeichen(QChar(char16_t(b))).value_or(QString()));
    }

    // The header decides where there is one: its "ü" is the single byte
    // 252 in a Windows-1252 file, and typography after an umlaut („Fuß“,
    // »Ä«) may look like UTF-8 there without being it.
    const bool kopf1252 = !bom && rumpf.startsWith(QByteArrayView(Kopfzeile.data(), qsizetype(Kopfzeile.size())));
    QString text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    if (!kopf1252)
        text = utf8.decode(rumpf);
    if (!kopf1252 && !utf8.hasError()) {
        const bool nurAscii = std::all_of(rumpf.begin(), rumpf.end(), [](char c) { return uchar(c) < 0x80; });
        inhalt.kodierung = bom ? Kodierung::Utf8MitBom : nurAscii ? Kodierung::Ascii : Kodierung::Utf8;
    } else if (bom) {
        return QStringLiteral("Die Datei beginnt wie eine UTF-8-Datei, enthält aber Bytes, die in UTF-8 nicht "
                              "vorkommen");
    } else {
        // Text in UTF-8 with a byte that is not: read as Windows-1252, its
        // umlauts would turn into pairs of wrong characters.
        if (const qsizetype utf8 = kopf1252 ? -1 : Utf8Zeichen(rumpf); utf8 >= 0) {
            return QStringLiteral("Die Datei ist weder UTF-8 noch Windows-1252: Zeile %1 enthält Zeichen in UTF-8, "
                                  "Zeile %2 aber ein Byte, das in UTF-8 nicht vorkommt")
                .arg(ZeileAn(rumpf, utf8))
                .arg(ZeileAn(rumpf, Utf8Fehler(rumpf)));
        }
        for (qsizetype i = 0; i < rumpf.size(); ++i) {
            const auto b = static_cast<unsigned char>(rumpf.at(i));
            if (In1252Unbelegt(b))
                return QStringLiteral("Die Datei ist weder UTF-8 noch Windows-1252: Zeile %1 enthält das Byte "
                                      "0x%2, das es in beiden nicht gibt")
                    .arg(ZeileAn(rumpf, i))
                    .arg(QString::number(b, 16).toUpper());
        }
        text = Codeseite1252Lesen(rumpf);
        inhalt.kodierung = Kodierung::Windows1252;
    }

    bool crlf = false, lf = false, cr = false;
    QString zeile;
    bool offen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar z = text.at(i);
        if (z == u'\r' || z == u'\n') {
            if (z == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
                crlf = true;
                ++i;
            } else {
                (z == u'\r' ? cr : lf) = true;
            }
            if (inhalt.zeilen.size() == GroessteZeilenzahl)
                return ZuLang();
            inhalt.zeilen.append(zeile);
            zeile.clear();
            offen = false;
            continue;
        }
        zeile.append(z);
        offen = true;
    }
    if (offen && inhalt.zeilen.size() == GroessteZeilenzahl)
        return ZuLang();
    if (offen)
        inhalt.zeilen.append(zeile);
    inhalt.mitCrLf = crlf;
    inhalt.mitLf = lf;
    inhalt.mitCr = cr;
    const int arten = int(crlf) + int(lf) + int(cr);
    inhalt.zeilenende = arten == 0  ? Zeilenende::Keines
                        : arten > 1 ? Zeilenende::Gemischt
                        : crlf      ? Zeilenende::CrLf
                        : lf        ? Zeilenende::Lf
                                    : Zeilenende::Cr;
    return inhalt;
}

std::variant<QByteArray, QString> BytesLesen(const QString &pfad)
{
    QString grund;
    qint64 groesse = 0;
    const int fd = GewoehnlicheDateiOeffnen(pfad, grund, &groesse);
    if (fd < 0)
        return grund;
    const QString zuGross = QStringLiteral("Die Datei ist größer als 1 MiB; so groß ist keine Aufgaben-Datei");
    QByteArray bytes;
    if (groesse > GroessteDateigroesse) {
        grund = zuGross;
    } else {
        // One byte more than allowed tells a file that grew since it was opened.
        bytes.resize(GroessteDateigroesse + 1);
        qsizetype gelesen = 0;
        while (gelesen < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + gelesen, size_t(bytes.size() - gelesen));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                grund = SystemGrund(errno);
                break;
            }
            if (n == 0)
                break;
            gelesen += n;
        }
        bytes.truncate(gelesen);
        if (grund.isEmpty() && gelesen > GroessteDateigroesse)
            grund = zuGross;
    }
    ::close(fd);
    if (!grund.isEmpty())
        return grund;
    return bytes;
}

std::variant<Textinhalt, QString> DateiLesen(const QString &pfad, QByteArray *gelesen)
{
    auto bytes = BytesLesen(pfad);
    if (auto *grund = std::get_if<QString>(&bytes))
        return std::move(*grund);
    if (gelesen)
        *gelesen = std::get<QByteArray>(bytes);
    return TextErkennen(std::get<QByteArray>(bytes));
}

namespace {

// The first character of a number's place that a teacher cannot see and the
// pupils' program cannot read there, with its place in the line: a control
// character, or a space that only looks like one.
std::optional<std::pair<QString, qsizetype>> UnsichtbarImWert(const QByteArray &zeile)
{
    for (qsizetype i = WertAnfang; i < std::min(zeile.size(), GelesenerTeil); ++i) {
        const QChar z = Codeseite1252Lesen(zeile.mid(i, 1)).at(0);
        if (z == QChar(0xA0))
            return std::pair{QStringLiteral("geschütztes Leerzeichen"), i};
        if (z == QChar(0xAD))
            return std::pair{QStringLiteral("weicher Trennstrich"), i};
        if (const auto name = UnsichtbaresZeichen(z))
            return std::pair{*name, i};
    }
    return std::nullopt;
}

} // namespace

QString FehlerInWorten(const Lesefehler &fehler, const QByteArray &zeile)
{
    const QString wert = Codeseite1252Lesen(zeile.mid(WertAnfang, GelesenerTeil - WertAnfang)).trimmed();
    const Stellensystem *gefunden = SystemZuDateiZeichen(zeile.isEmpty() ? '\0' : zeile.at(0));
    // What the teacher cannot see is named, never taken for a digit.
    if (fehler.art == Fehlerart::FalscheZiffer || fehler.art == Fehlerart::Unlesbar)
        if (const auto unsichtbar = UnsichtbarImWert(zeile))
            return UnsichtbarMeldung(unsichtbar->first, unsichtbar->second);
    switch (fehler.art) {
    case Fehlerart::Lesen:
        return fehler.text;
    case Fehlerart::KeineDaten:
        return QStringLiteral("Die Datei ist leer; sie braucht mindestens die Kopfzeile %1")
            .arg(Zitat(KopfzeileText()));
    case Fehlerart::Kopf:
        return QStringLiteral("Die erste Zeile muss genau %1 lauten").arg(Zitat(KopfzeileText()));
    case Fehlerart::ErstesZeichen:
        if (zeile.isEmpty())
            return QStringLiteral("Leere Zeile: hier beendet Quorvel die Aufgaben. Für Abstand eine Zeile mit * "
                                  "schreiben");
        return QStringLiteral("Eine Aufgabe beginnt mit 2 oder 5, ein Kommentar mit *");
    default:
        break;
    }
    // Every other fault is of a line of a system's task.
    if (!gefunden)
        return fehler.text;
    const QString system = QString::fromUtf16(gefunden->name);
    switch (fehler.art) {
    case Fehlerart::ZweitesZeichen: {
        const char zweites = zeile.size() > 1 ? zeile.at(1) : '\0';
        if (zweites == 'Z' || zweites == 'X')
            return QStringLiteral("Das %1 an zweiter Stelle wird klein geschrieben").arg(QChar(zweites).toLower());
        return QStringLiteral("An zweiter Stelle steht z (die Zahl ist im Zehnersystem geschrieben) oder x (die Zahl "
                              "ist im %1 geschrieben)")
            .arg(system);
    }
    case Fehlerart::FalscheZiffer:
        return QStringLiteral("%1 ist keine Zahl im %2: dort gibt es nur die Ziffern %3")
            .arg(Zitat(wert), system, ZiffernAufzaehlung(gefunden->system));
    case Fehlerart::ZuVieleStellen:
        return QStringLiteral("%1 hat zu viele Stellen: eine Aufgabe im %2 hat höchstens %3")
            .arg(Zitat(wert), system)
            .arg(gefunden->stellen);
    case Fehlerart::ZuGross:
        return QStringLiteral("%1 ist zu groß für eine Aufgabe im %2 (höchstens %3)")
            .arg(wert, system)
            .arg(gefunden->Groesste());
    case Fehlerart::Negativ:
        return QStringLiteral("%1 ist negativ; Aufgaben gibt es nur mit Zahlen ab 0").arg(wert);
    case Fehlerart::Unlesbar: {
        if (wert.isEmpty())
            return QStringLiteral("Die Zahl fehlt: sie steht ab dem 5. Zeichen, nach %1 und zwei Leerzeichen")
                .arg(QString::fromLatin1(zeile.left(2)));
        // Digits the pupils' program cannot take as they stand: with a blank
        // after them, or too many of them for any number it reads.
        const bool zehner = zeile.size() > 1 && zeile.at(1) == 'z';
        const QString roh = Codeseite1252Lesen(zeile.mid(WertAnfang, GelesenerTeil - WertAnfang));
        const bool ziffern = std::all_of(wert.begin(), wert.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (zehner && ziffern && roh.endsWith(u' '))
            return QStringLiteral("Nach der Zahl %1 steht ein Leerzeichen am Ende der Zeile; so liest Quorvel sie "
                                  "nicht, bitte löschen")
                .arg(Zitat(wert));
        if (zehner && ziffern)
            return QStringLiteral("%1 ist zu groß für eine Aufgabe im %2 (höchstens %3)")
                .arg(wert, system)
                .arg(gefunden->Groesste());
        return QStringLiteral("%1 ist keine Zahl im %2").arg(Zitat(wert), zehner ? SystemName(System::Zehner) : system);
    }
    default:
        break;
    }
    return fehler.text;
}

namespace {

QString Beschreibung(const DateiAufgabe &aufgabe)
{
    const Umwandlung richtung = aufgabe.Richtung;
    if (!richtung.Gueltig())
        return {};
    const QString zahl = QString::number(aufgabe.Zahl);
    const QString ziffern = ZiffernInBasis(aufgabe.Zahl, richtung.Zeile().basis);
    const QString system = SystemName(richtung.Anderes());
    if (richtung.VomZehner())
        return QStringLiteral("%1 ins %2 → %3").arg(zahl, system, ziffern);
    return QStringLiteral("%1 aus dem %2 ins Zehnersystem → %3").arg(ziffern, system, zahl);
}

} // namespace

bool AufgabeBegonnen(const QString &zeile)
{
    if (zeile.size() < 2 || zeile.at(0).unicode() >= 0x80 || zeile.at(1).unicode() >= 0x80)
        return false;
    QByteArray anfang;
    anfang.append(char(zeile.at(0).unicode()));
    anfang.append(char(zeile.at(1).toLower().unicode()));
    const auto gelesen = AufgabenzeileLesen(anfang);
    const auto *fehler = std::get_if<Lesefehler>(&gelesen);
    return !fehler || (fehler->art != Fehlerart::ErstesZeichen && fehler->art != Fehlerart::ZweitesZeichen);
}

Zeilenbefund ZeilePruefen(const QString &zeile, int nummer)
{
    Zeilenbefund befund;
    if (nummer == 1) {
        if (zeile == KopfzeileText()) {
            befund.art = Zeilenbefund::Kopf;
            return befund;
        }
        befund.probleme.append(QStringLiteral("Die erste Zeile muss genau %1 lauten; beim Speichern wird sie "
                                              "eingefügt")
                                   .arg(Zitat(KopfzeileText())));
        if (zeile.trimmed().compare(KopfzeileText(), Qt::CaseInsensitive) == 0)
            befund.hinweise.append(QStringLiteral("Fast die Kopfzeile: Leerzeichen oder Groß- und Kleinschreibung "
                                                  "weichen ab"));
    }

    // The line as the pupils' program would get it: Windows-1252 bytes, up
    // to a Ctrl-Z, which ends the file there.
    QByteArray bytes;
    bytes.reserve(zeile.size());
    // A Ctrl-Z ends the file there, as old editors end every file; only
    // what follows it is lost to the pupils.
    qsizetype ende = zeile.indexOf(QChar(26));
    befund.endetDatei = ende >= 0;
    if (ende >= 0 && ende + 1 < zeile.size())
        befund.probleme.append(
            QStringLiteral("Strg-Z (Zeichen %1) beendet die Datei für Quorvel: nichts danach wird gelesen")
                .arg(ende + 1));
    if (ende < 0)
        ende = zeile.size();
    // Whether a character Windows-1252 lacks stands where the number is read.
    bool fremdImWert = false;
    for (qsizetype i = 0; i < ende; ++i) {
        const QChar z = zeile.at(i);
        if (const auto name = UnsichtbaresZeichen(z)) {
            // Kept as it is, so that a message about the number names it.
            befund.probleme.append(UnsichtbarMeldung(*name, i));
            bytes.append(Zeichen1252Schreiben(z).value_or('?'));
            continue;
        }
        // A surrogate pair is one character to the teacher.
        const bool paar = z.isHighSurrogate() && i + 1 < ende && zeile.at(i + 1).isLowSurrogate();
        const auto byte = Zeichen1252Schreiben(z);
        if (byte && !paar) {
            bytes.append(*byte);
            continue;
        }
        befund.probleme.append(QStringLiteral("Das Zeichen %1 (Zeichen %2) gibt es in Windows-1252 nicht; Quorvel "
                                              "kann es nicht lesen")
                                   .arg(Zitat(paar ? zeile.mid(i, 2) : QString(z)))
                                   .arg(i + 1));
        fremdImWert = fremdImWert || (bytes.size() >= WertAnfang && bytes.size() < GelesenerTeil);
        bytes.append('?');
        if (paar)
            ++i;
    }

    if (bytes.isEmpty() && befund.endetDatei) {
        // The end mark on a line of its own.
        befund.art = befund.probleme.isEmpty() ? Zeilenbefund::Kommentar : Zeilenbefund::Fehler;
        return befund;
    }
    if (bytes.startsWith('*')) {
        befund.art = befund.probleme.isEmpty() ? Zeilenbefund::Kommentar : Zeilenbefund::Fehler;
        return befund;
    }
    const auto ergebnis = AufgabenzeileLesen(bytes);
    if (const auto *fehler = std::get_if<Lesefehler>(&ergebnis)) {
        befund.art = Zeilenbefund::Fehler;
        // A character already named is the reason; its stand-in is no digit
        // the teacher wrote.
        const bool ziffernfehler = fehler->art == Fehlerart::FalscheZiffer || fehler->art == Fehlerart::Unlesbar;
        const QString meldung = FehlerInWorten(*fehler, bytes);
        if (!(ziffernfehler && fremdImWert) && !befund.probleme.contains(meldung))
            befund.probleme.append(meldung);
        return befund;
    }
    befund.aufgabe = std::get<DateiAufgabe>(ergebnis);
    befund.beschreibung = Beschreibung(befund.aufgabe);
    // The pupils get the number the reader takes from the 5th to the 24th
    // character. Whatever else the line holds that is not blank would make
    // them another number than the one written: a problem, never a hint.
    // (Every keystroke checks its line: the number is written out only for
    // a message.)
    const DateiAufgabe &a = befund.aufgabe;
    const auto gespielt = [&a] {
        return Zitat(a.Richtung == ZweierInsZehner    ? ZiffernInBasis(a.Zahl, 2)
                     : a.Richtung == FuenferInsZehner ? ZiffernInBasis(a.Zahl, 5)
                                                      : QString::number(a.Zahl));
    };
    if (bytes.size() > 2 && !bytes.mid(2, 2).trimmed().isEmpty())
        befund.probleme.append(QStringLiteral("Das 3. und 4. Zeichen müssen Leerzeichen sein: Quorvel liest die Zahl "
                                              "erst ab dem 5. Zeichen, die Schüler bekämen %1")
                                   .arg(gespielt()));
    if (bytes.size() > GelesenerTeil && !bytes.mid(GelesenerTeil).trimmed().isEmpty())
        befund.probleme.append(QStringLiteral("Quorvel liest nur bis zum %1. Zeichen: %2 danach fällt weg, die Schüler "
                                              "bekämen %3")
                                   .arg(GelesenerTeil)
                                   .arg(Zitat(Codeseite1252Lesen(bytes.mid(GelesenerTeil)).trimmed()), gespielt()));
    if ((a.Richtung == ZweierInsZehner || a.Richtung == FuenferInsZehner)
        && bytes.mid(WertAnfang, GelesenerTeil - WertAnfang).trimmed().isEmpty())
        befund.probleme.append(QStringLiteral("Die Zahl fehlt: sie steht ab dem 5. Zeichen, nach %1 und zwei "
                                              "Leerzeichen (so bekämen die Schüler die Aufgabe 0)")
                                   .arg(QString::fromLatin1(bytes.left(2))));
    befund.art = befund.probleme.isEmpty() ? Zeilenbefund::Aufgabe : Zeilenbefund::Fehler;
    return befund;
}

Befund BefundAus(const QList<Zeilenbefund> &zeilen)
{
    Befund befund;
    befund.zeilen = zeilen;
    if (zeilen.isEmpty())
        befund.probleme.append({1, FehlerInWorten(Lesefehler{{}, false, Fehlerart::KeineDaten}, {})});
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const Zeilenbefund &zeile = zeilen.at(i);
        for (const QString &problem : zeile.probleme)
            befund.probleme.append({int(i + 1), problem});
        if (i == GroessteZeilenzahl)
            befund.probleme.append({int(i + 1), ZeileZuviel()});
        if (zeile.endetDatei && i + 1 < zeilen.size())
            befund.probleme.append({int(i + 1), QStringLiteral("Strg-Z beendet die Datei für Quorvel: die Zeilen "
                                                               "danach werden nicht gelesen")});
        // A task that is read despite a problem of its line (a missing header
        // above it, a Ctrl-Z after it) is played once the problem is mended.
        if (const uint8_t code = RichtungsCode(zeile.aufgabe.Richtung); !zeile.beschreibung.isEmpty() && code > 0)
            ++befund.jeRichtung[code];
    }
    // The pupils' program opens such a file and shows nothing at all. (A
    // file whose tasks all have problems has enough to mend already.)
    if (!zeilen.isEmpty() && befund.Aufgaben() == 0 && befund.probleme.isEmpty())
        befund.probleme.append({int(zeilen.size()), KeineAufgabe()});
    return befund;
}

Befund TextPruefen(const QStringList &zeilen)
{
    QList<Zeilenbefund> befunde;
    befunde.reserve(zeilen.size());
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        befunde.append(ZeilePruefen(zeilen.at(i), int(i + 1)));
    return BefundAus(befunde);
}

qsizetype Einfuegestelle(const QList<Zeilenbefund> &zeilen)
{
    const bool kopf = !zeilen.isEmpty() && zeilen.first().art == Zeilenbefund::Kopf;
    qsizetype stelle = kopf ? 1 : 0;
    bool aufgabeGesehen = false;
    for (qsizetype i = stelle; i < zeilen.size(); ++i) {
        const Zeilenbefund &z = zeilen.at(i);
        const bool aufgabe = !z.beschreibung.isEmpty();
        if (z.endetDatei || (z.art == Zeilenbefund::Fehler && !aufgabe))
            break;
        if (aufgabe || (!aufgabeGesehen && z.art == Zeilenbefund::Kommentar))
            stelle = i + 1;
        aufgabeGesehen = aufgabeGesehen || aufgabe;
    }
    return stelle;
}

QString Zusammenfassung(const Befund &befund, bool nochSpeichern)
{
    QString text;
    if (befund.Aufgaben() == 0) {
        text = QStringLiteral("Keine Aufgaben.");
    } else {
        QStringList teile;
        for (int code = 1; code < int(befund.jeRichtung.size()); ++code) {
            const std::optional<Umwandlung> richtung = RichtungAusCode(code);
            if (!richtung || befund.jeRichtung[std::size_t(code)] == 0)
                continue;
            const QString system = SystemName(richtung->Anderes());
            teile.append((richtung->VomZehner() ? QStringLiteral("%1 ins %2") : QStringLiteral("%1 aus dem %2"))
                             .arg(befund.jeRichtung[std::size_t(code)])
                             .arg(system));
        }
        text = QStringLiteral("%1 (%2).")
                   .arg(Mehrzahl(befund.Aufgaben(), QStringLiteral("Aufgabe"), QStringLiteral("Aufgaben")),
                        teile.join(QStringLiteral(", ")));
    }
    if (befund.Brauchbar() && nochSpeichern)
        return text + QStringLiteral(" Quorvel kann die Datei erst verwenden, wenn sie gespeichert ist.");
    if (befund.Brauchbar())
        return text + QStringLiteral(" Quorvel kann die Datei so verwenden.");
    if (befund.probleme.size() == 1 && befund.probleme.first().meldung == KeineAufgabe())
        return QStringLiteral("Keine Aufgaben: die Schüler bekämen nichts zu tun.");
    const int erste = befund.probleme.first().zeile;
    return text
           + QStringLiteral(" %1: %2").arg(
               Mehrzahl(int(befund.probleme.size()), QStringLiteral("Problem"), QStringLiteral("Probleme")),
               erste == 1 ? QStringLiteral("Quorvel lehnt die Datei so ab.")
                          : QStringLiteral("Quorvel bricht die Aufgaben in Zeile %1 ab.").arg(erste));
}

std::variant<Quorvelformat, Problem> InQuorvelformat(const QStringList &zeilen)
{
    Quorvelformat format;
    format.kopfErgaenzt = zeilen.isEmpty() || zeilen.first() != KopfzeileText();
    if (format.kopfErgaenzt)
        format.bytes = QByteArray(Kopfzeile.data(), qsizetype(Kopfzeile.size())) + "\r\n";
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        // What could not be read back is not written.
        for (qsizetype stelle = 0; stelle < zeilen.at(i).size(); ++stelle)
            if (const auto name = UnsichtbaresZeichen(zeilen.at(i).at(stelle)))
                return Problem{int(i + 1), UnsichtbarMeldung(*name, stelle)};
        qsizetype stelle = 0;
        const auto bytes = Codeseite1252Schreiben(zeilen.at(i), &stelle);
        if (!bytes) {
            const QChar z = zeilen.at(i).at(stelle);
            const QString zeichen =
                z.isHighSurrogate() && stelle + 1 < zeilen.at(i).size() ? zeilen.at(i).mid(stelle, 2) : QString(z);
            return Problem{int(i + 1), QStringLiteral("Das Zeichen %1 (Zeichen %2) gibt es in Windows-1252 nicht; "
                                                      "bitte ersetzen oder löschen")
                                           .arg(Zitat(zeichen))
                                           .arg(stelle + 1)};
        }
        format.bytes += *bytes;
        format.bytes += "\r\n";
        // The workshop opens no larger file.
        if (format.bytes.size() > GroessteDateigroesse)
            return Problem{int(i + 1), QStringLiteral("Bis hier wird die Datei größer als 1 MiB; so groß kann "
                                                      "die Werkstatt sie nicht wieder öffnen")};
        if (i + 1 + int(format.kopfErgaenzt) > GroessteZeilenzahl)
            return Problem{int(i + 1), ZeileZuviel()};
    }
    return format;
}

Quorvelsicht WieQuorvelLiest(const QString &pfad)
{
    // The pupils' program's own reader, taken through the file.
    Quorvelsicht sicht;
    Aufgabenleser leser;
    auto halt = [&](Lesefehler fehler) {
        // A file that cannot be opened or read is named by the reason alone:
        // the workshop says which file itself.
        if (fehler.art == Fehlerart::Lesen)
            fehler.text = leser.Grund();
        sicht.halt = std::move(fehler);
        sicht.haltZeile = int(std::min<qint64>(leser.Zeile(), std::numeric_limits<int>::max()));
        sicht.haltText = leser.Haltzeile();
        return sicht;
    };
    if (auto fehler = leser.Oeffnen(pfad))
        return halt(std::move(*fehler));
    for (;;) {
        auto ergebnis = leser.Naechste();
        if (auto *aufgabe = std::get_if<DateiAufgabe>(&ergebnis))
            sicht.aufgaben.append(*aufgabe);
        else if (auto *fehler = std::get_if<Lesefehler>(&ergebnis))
            return halt(std::move(*fehler));
        else
            return sicht;
    }
}

namespace {

// The task lines among some lines of a checked text, counted once for all
// lines so that any stretch of them is told at once.
class Aufgabenzeilen
{
public:
    explicit Aufgabenzeilen(const Befund &befund)
    {
        const qsizetype n = befund.zeilen.size();
        m_bisher.resize(n + 1);
        m_naechste.resize(n + 2);
        m_vorige.resize(n + 1);
        for (qsizetype z = 1; z <= n; ++z) {
            const bool aufgabe = !befund.zeilen.at(z - 1).beschreibung.isEmpty();
            m_bisher[z] = m_bisher[z - 1] + int(aufgabe);
            m_vorige[z] = aufgabe ? int(z) : m_vorige[z - 1];
        }
        m_naechste[n + 1] = 0;
        for (qsizetype z = n; z >= 1; --z)
            m_naechste[z] = !befund.zeilen.at(z - 1).beschreibung.isEmpty() ? int(z) : m_naechste[z + 1];
    }

    // "die Aufgabe in Zeile 5", "die Aufgaben in Zeile 4 bis 6", "die 3
    // Aufgaben in Zeile 4 bis 9"; empty when lines `von` to `bis` hold none.
    QString Zwischen(int von, int bis) const
    {
        const int n = int(m_bisher.size()) - 1;
        von = std::max(von, 1);
        bis = std::min(bis, n);
        if (von > bis || m_bisher[bis] == m_bisher[von - 1])
            return {};
        const int anzahl = m_bisher[bis] - m_bisher[von - 1];
        const int erste = m_naechste[von], letzte = m_vorige[bis];
        if (anzahl == 1)
            return QStringLiteral("die Aufgabe in Zeile %1").arg(erste);
        if (anzahl == 2)
            return QStringLiteral("die Aufgaben in Zeile %1 und %2").arg(erste).arg(letzte);
        if (letzte - erste + 1 == anzahl)
            return QStringLiteral("die Aufgaben in Zeile %1 bis %2").arg(erste).arg(letzte);
        return QStringLiteral("die %1 Aufgaben in Zeile %2 bis %3").arg(anzahl).arg(erste).arg(letzte);
    }
    int Letzte() const { return int(m_bisher.size()) - 1; }

private:
    QList<int> m_bisher;   // tasks in lines 1 to z
    QList<int> m_naechste; // the first task line from z on, 0 none
    QList<int> m_vorige;   // the last task line up to z, 0 none
};

} // namespace

QList<Zeilenverbund> ZeilenvorschubAllein(const QByteArray &bytes, const Befund &befund)
{
    QList<Zeilenverbund> verbuende;
    if (!bytes.contains('\r'))
        return verbuende;
    // The pupils' program reads nothing after a Ctrl-Z.
    qsizetype ende = bytes.indexOf('\x1a');
    if (ende < 0)
        ende = bytes.size();
    bool crlf = false, lf = false, cr = false;
    for (qsizetype i = 0; i < ende; ++i) {
        if (bytes.at(i) == '\r' && i + 1 < ende && bytes.at(i + 1) == '\n') {
            crlf = true;
            ++i;
        } else if (bytes.at(i) == '\r') {
            cr = true;
        } else if (bytes.at(i) == '\n') {
            lf = true;
        }
    }
    if (!lf)
        return verbuende;
    const QString gemischt = GemischteZeilenenden(crlf, lf, cr);
    const Aufgabenzeilen aufgaben(befund);

    // One line of the pupils' program at a time: it ends at a carriage
    // return (a line feed right after it belongs to it) or at the end.
    int zeile = 1;            // the editor's line where the program's line starts
    qint64 programmzeile = 1; // the program's own count
    for (qsizetype anfang = 0; anfang < ende;) {
        qsizetype schluss = anfang;
        int vorschuebe = 0;
        while (schluss < ende && bytes.at(schluss) != '\r') {
            if (bytes.at(schluss) == '\n')
                ++vorschuebe;
            ++schluss;
        }
        if (vorschuebe > 0) {
            Zeilenverbund v;
            v.zeile = zeile;
            // A line feed as the very last byte starts no line of its own.
            const bool amEnde = schluss == bytes.size() && bytes.at(schluss - 1) == '\n';
            v.bis = zeile + vorschuebe - int(amEnde);
            const QByteArray inhalt = bytes.mid(anfang, schluss - anfang);
            QString folge;
            if (programmzeile == 1) {
                folge = QStringLiteral("so lehnt Quorvel die Datei ab");
            } else if (inhalt.startsWith('*')
                       || std::holds_alternative<DateiAufgabe>(AufgabenzeileLesen(inhalt.left(GelesenerTeil)))) {
                if (const QString verloren = aufgaben.Zwischen(v.zeile + 1, v.bis); !verloren.isEmpty())
                    folge = QStringLiteral("so bekämen die Schüler %1 nicht").arg(verloren);
            } else {
                folge = QStringLiteral("so bricht Quorvel dort mit einer Fehlermeldung ab");
                if (const QString verloren = aufgaben.Zwischen(v.zeile, aufgaben.Letzte()); !verloren.isEmpty())
                    folge += QStringLiteral(", und die Schüler bekämen %1 nicht").arg(verloren);
            }
            const QString zusammen =
                v.bis > v.zeile ? QStringLiteral("darum liest Quorvel Zeile %1 %2 %3 als eine einzige Zeile")
                                      .arg(v.zeile)
                                      .arg(v.bis == v.zeile + 1 ? QStringLiteral("und") : QStringLiteral("bis"))
                                      .arg(v.bis)
                                : QStringLiteral("das Quorvel nicht als Zeilenende liest");
            v.meldung = QStringLiteral("Die Zeilenenden sind gemischt (%1): diese Zeile endet mit LF allein, %2")
                            .arg(gemischt, zusammen);
            if (!folge.isEmpty())
                v.meldung += QStringLiteral("; ") + folge;
            verbuende.append(v);
        }
        zeile += vorschuebe;
        if (schluss < ende) {
            ++zeile;
            ++programmzeile;
            ++schluss;
            if (schluss < ende && bytes.at(schluss) == '\n')
                ++schluss;
        }
        anfang = schluss;
    }
    return verbuende;
}
