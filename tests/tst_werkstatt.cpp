// The teachers' workshop without its window: how files are read (encoding
// and line ends), what every line means, the summary, saving in the pupils'
// program's format (read back by the program's own reader), the document
// the window edits, and the command line with the worksheet's options and
// the settings they are kept in; saving itself is tst_sichern's. Expected
// texts are written out here, never taken from the code under test.
#include "Werkstattproben.h"
#include "practice/Aufgabendatei.h"
#include "werkstatt/regeln/Aufgabendokument.h"
#include "werkstatt/regeln/Kommandozeile.h"
#include "werkstatt/regeln/Pruefung.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Kopf("* Aufgabendatei f\xfcr Quorvel von Ilvaro *");
const QByteArray K = Kopf + "\r\n";
const QString KopfText = QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *");
const QString KopfProblem = QStringLiteral("Die erste Zeile muss genau „* Aufgabendatei für Quorvel von Ilvaro *“ "
                                           "lauten; beim Speichern wird sie eingefügt");
const QString Umwandeln = QStringLiteral(" (quorvel-werkstatt --umwandeln schreibt sie richtig)");

// Steps taken on a document in the folder of the test's files.
using Schritte = std::function<void(Aufgabendokument &, const QDir &)>;

// SHA-256 of the bytes, as a file's fingerprint is.
QByteArray Sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The bytes opened as the window opens a file: with what reading found.
void Oeffnen(Aufgabendokument &dokument, const QString &pfad, const QByteArray &bytes)
{
    const auto inhalt = TextErkennen(bytes);
    QVERIFY(std::holds_alternative<Textinhalt>(inhalt));
    dokument.Geoeffnet(pfad, bytes, std::get<Textinhalt>(inhalt));
}

// What differs from the standard choices of a worksheet, field by field.
QString Abweichungen(const Blattwahl &w)
{
    const Blattwahl s;
    const auto ja = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    QStringList a;
    if (w.titel != s.titel)
        a << QStringLiteral("titel=") + w.titel;
    if (w.farbig != s.farbig)
        a << QStringLiteral("farbig=") + ja(w.farbig);
    if (w.hilfe != s.hilfe)
        a << QStringLiteral("hilfe=%1").arg(int(w.hilfe));
    if (w.loesungsweg != s.loesungsweg)
        a << QStringLiteral("loesungsweg=") + ja(w.loesungsweg);
    if (w.versionA != s.versionA)
        a << QStringLiteral("versionA=") + ja(w.versionA);
    if (w.versionB != s.versionB)
        a << QStringLiteral("versionB=") + ja(w.versionB);
    if (w.kopien != s.kopien)
        a << QStringLiteral("kopien=%1").arg(w.kopien);
    if (w.anweisung != s.anweisung)
        a << QStringLiteral("anweisung=") + w.anweisung;
    if (w.punkte != s.punkte)
        a << QStringLiteral("punkte=%1").arg(w.punkte);
    if (w.rechenkaestchen != s.rechenkaestchen)
        a << QStringLiteral("rechenkaestchen=") + ja(w.rechenkaestchen);
    if (w.gross != s.gross)
        a << QStringLiteral("gross=") + ja(w.gross);
    if (w.beidseitig != s.beidseitig)
        a << QStringLiteral("beidseitig=") + ja(w.beidseitig);
    return a.join(u' ');
}

// The settings file of the standard choices, in the keys' order.
const QStringList StandardZeilen{"anweisung=",        "anzahl=1", "farbig=true",           "gross=false",    "hilfe=0",
                                 "loesungsweg=false", "punkte=0", "rechenkaestchen=false", "versionen=false"};

struct Optionsfall {
    const char *name;
    QStringList argumente;
    QString gelesen, zeile, zurueck;
};

// clang-format off
const Optionsfall Optionsfaelle[] = {
    {"worked steps", {"--loesungsweg"}, "loesungsweg=true", "loesungsweg=true", "loesungsweg=true"},
    {"title", {"--titel", "Klasse 5b"}, "titel=Klasse 5b", "", ""},
    {"help under the tasks", {"--hilfe", "aufgaben"}, "hilfe=1", "hilfe=1", "hilfe=1"},
    {"help on the first page", {"--hilfe", "seite"}, "hilfe=2", "hilfe=2", "hilfe=2"},
    {"black and white", {"--schwarzweiss"}, "farbig=false", "farbig=false", "farbig=false"},
    {"versions A and B", {"--versionen", "B,A"}, "versionB=true", "versionen=true", "versionB=true"},
    // The dialog knows A, or A and B: B alone is kept as both.
    {"version B alone", {"--versionen", "B"}, "versionA=false versionB=true", "versionen=true", "versionB=true"},
    {"copies", {"--kopien", "60"}, "kopien=60", "anzahl=60", "kopien=60"},
    {"both sides", {"--beidseitig"}, "beidseitig=true", "", ""},
    {"instruction", {"--anweisung", "Rechne genau."}, "anweisung=Rechne genau.", "anweisung=Rechne genau.", "anweisung=Rechne genau."},
    {"points", {"--punkte", "100"}, "punkte=100", "punkte=100", "punkte=100"},
    {"squared paper", {"--rechenkaestchen"}, "rechenkaestchen=true", "rechenkaestchen=true", "rechenkaestchen=true"},
    {"large print", {"--gross"}, "gross=true", "gross=true", "gross=true"},
};
// clang-format on

} // namespace

Q_DECLARE_METATYPE(Schritte)

class TestWerkstatt : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;
    int nummer = 0;

    QString datei(const QByteArray &inhalt, const QString &name = {})
    {
        const QString pfad = ordner.filePath(name.isEmpty() ? QStringLiteral("datei%1.kwt").arg(++nummer) : name);
        Schreiben(pfad, inhalt);
        return pfad;
    }

private slots:
    void initTestCase() { QVERIFY(ordner.isValid()); }

    // clang-format off
    void erkennen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kodierung");
        QTest::addColumn<int>("zeilenende");
        QTest::addColumn<QStringList>("zeilen");
        const int ascii = int(Kodierung::Ascii), w1252 = int(Kodierung::Windows1252), utf8 = int(Kodierung::Utf8),
                  bom = int(Kodierung::Utf8MitBom);
        const int keines = int(Zeilenende::Keines), crlf = int(Zeilenende::CrLf), lf = int(Zeilenende::Lf),
                  cr = int(Zeilenende::Cr), gemischt = int(Zeilenende::Gemischt);
        QTest::newRow("program's format") << (K + "2z  1\r\n") << w1252 << crlf << QStringList{KopfText, "2z  1"};
        QTest::newRow("ASCII, LF") << QByteArray("2z  1\n5x  3\n") << ascii << lf << QStringList{"2z  1", "5x  3"};
        QTest::newRow("UTF-8, no final line end") << QByteArray("* \xc3\xbc\r\n2z  1") << utf8 << crlf
                                                  << QStringList{"* ü", "2z  1"};
        QTest::newRow("UTF-8 header, LF") << QByteArray("* Aufgabendatei f\xc3\xbcr Quorvel von Ilvaro *\n") << utf8
                                          << lf << QStringList{KopfText};
        QTest::newRow("BOM, CR") << QByteArray("\xef\xbb\xbf*\r2z  1\r") << bom << cr << QStringList{"*", "2z  1"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << ascii << gemischt << QStringList{"a", "b", "c", "d"};
        QTest::newRow("empty lines kept") << QByteArray("a\n\nb\n") << ascii << lf << QStringList{"a", "", "b"};
        QTest::newRow("empty") << QByteArray() << ascii << keines << QStringList{};
        QTest::newRow("code page 1252 special places") << QByteArray("\x80\x9f\xfc") << w1252 << keines
                                                       << QStringList{"€Ÿü"};
        QTest::newRow("tab, form feed, Ctrl-Z kept") << QByteArray("2z\t1\f\x1a\n") << ascii << lf
                                                     << QStringList{"2z\t1\f\x1a"};
    }
    // clang-format on
    void erkennen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kodierung);
        QFETCH(int, zeilenende);
        QFETCH(QStringList, zeilen);
        const auto ergebnis = TextErkennen(bytes);
        if (const auto *grund = std::get_if<QString>(&ergebnis))
            QFAIL(qPrintable(*grund));
        const auto &inhalt = std::get<Textinhalt>(ergebnis);
        QCOMPARE(int(inhalt.kodierung), kodierung);
        QCOMPARE(int(inhalt.zeilenende), zeilenende);
        QCOMPARE(inhalt.zeilen, zeilen);
    }

    // clang-format off
    // Typography right after an umlaut looks like UTF-8 in a Windows-1252
    // file; its header says what it is. Saved, every such text reopens as
    // it was.
    void typographie_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"* Einheit „Fuß“", "* Maß–Zahl", "* »Ü«", "* Ä…", "* Grüß’", "* Fuß€", "* „Ö“",
                                 "* Spaß»", "* Weiß\u00a0Nr.", "* Ü—", "* Straß•", "* Ä™", "* ß±"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void typographie()
    {
        QFETCH(QString, text);
        const QStringList zeilen{KopfText, text, QStringLiteral("2z  13")};
        const auto format = InQuorvelformat(zeilen);
        QVERIFY(std::holds_alternative<Quorvelformat>(format));
        const auto wieder = TextErkennen(std::get<Quorvelformat>(format).bytes);
        QVERIFY2(std::holds_alternative<Textinhalt>(wieder),
                 qPrintable(std::get_if<QString>(&wieder) ? *std::get_if<QString>(&wieder) : QString()));
        QCOMPARE(std::get<Textinhalt>(wieder).zeilen, zeilen);
        QCOMPARE(int(std::get<Textinhalt>(wieder).kodierung), int(Kodierung::Windows1252));
    }

    void keinText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("zero byte") << QByteArray("2z  1\r\n\0", 8)
            << "Die Datei enthält in Zeile 2 an Stelle 1 ein unsichtbares Zeichen (Nullzeichen) und ist wohl keine "
               "Textdatei";
        QTest::newRow("escape") << QByteArray("a\nb\nc\x1b")
            << "Die Datei enthält in Zeile 3 an Stelle 2 ein unsichtbares Zeichen (Escape) und ist wohl keine Textdatei";
        QTest::newRow("byte unused by both") << QByteArray("ab\r\n\xfc\x81")
            << "Die Datei ist weder UTF-8 noch Windows-1252: Zeile 2 enthält das Byte 0x81, das es in beiden nicht gibt";
        QTest::newRow("UTF-8 with one byte that is not") << QByteArray("* F\xc3\xbcnf\r\n*\r\n* f\xfcr\r\n")
            << "Die Datei ist weder UTF-8 noch Windows-1252: Zeile 1 enthält Zeichen in UTF-8, Zeile 3 aber ein Byte, "
               "das in UTF-8 nicht vorkommt";
        QTest::newRow("BOM, then no UTF-8") << QByteArray("\xef\xbb\xbf\xfc")
            << "Die Datei beginnt wie eine UTF-8-Datei, enthält aber Bytes, die in UTF-8 nicht vorkommen";
    }
    // clang-format on
    void keinText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, meldung);
        const auto ergebnis = TextErkennen(bytes);
        QVERIFY(std::holds_alternative<QString>(ergebnis));
        QCOMPARE(std::get<QString>(ergebnis), meldung);
    }

    void dateiLesen()
    {
        const QString ordnerFehler = QStringLiteral("Das ist ein Ordner, keine Datei");
        const QString keineDatei =
            QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine Verbindung");
        const QString zuGross = QStringLiteral("Die Datei ist größer als 1 MiB; so groß ist keine Aufgaben-Datei");
        auto grund = [](const QString &pfad) {
            const auto ergebnis = DateiLesen(pfad);
            return std::holds_alternative<QString>(ergebnis) ? std::get<QString>(ergebnis) : QString();
        };
        QCOMPARE(grund(ordner.filePath(QStringLiteral("fehlt"))), QStringLiteral("Datei nicht gefunden"));
        QCOMPARE(grund(ordner.path()), ordnerFehler);
        QCOMPARE(grund(QStringLiteral("/dev/zero")), keineDatei);
        // A pipe without a writer is refused at once, not waited on.
        const QString pipe = ordner.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(grund(pipe), keineDatei);
        // 1 MiB is read; one byte more is refused.
        QByteArray gross(1024 * 1024, 'a');
        QCOMPARE(grund(datei(gross)), QString());
        QCOMPARE(grund(datei(gross + 'a')), zuGross);
    }

    // The longest file the workshop opens has 100,000 lines and at most
    // 1 MiB; a text beyond either is a problem and is not saved, because
    // the workshop could not open the file again.
    void grenzen()
    {
        const QString zuLang =
            QStringLiteral("Die Datei hat mehr als 100.000 Zeilen; so lang ist keine Aufgaben-Datei");
        const QString zeileZuviel = QStringLiteral("Mit dieser Zeile hat die Datei mehr als 100.000 Zeilen; so lang "
                                                   "kann die Werkstatt sie nicht wieder öffnen");
        auto gelesen = [](const QByteArray &bytes) {
            const auto text = TextErkennen(bytes);
            return std::holds_alternative<QString>(text) ? std::get<QString>(text)
                                                         : QString::number(std::get<Textinhalt>(text).zeilen.size());
        };
        // The header and 99,999 tasks, with or without a last line end.
        const QByteArray voll = K + QByteArray("2z  1\r\n").repeated(99999);
        QCOMPARE(gelesen(voll), QStringLiteral("100000"));
        QCOMPARE(gelesen(voll.chopped(2)), QStringLiteral("100000"));
        QCOMPARE(gelesen(voll + "2z  1"), zuLang);
        QCOMPARE(gelesen(voll + "\n"), zuLang);
        QCOMPARE(gelesen(QByteArray(100001, '\r')), zuLang);

        QStringList zeilen{KopfText};
        for (int i = 0; i < 99999; ++i)
            zeilen.append(QStringLiteral("2z  1"));
        QVERIFY(TextPruefen(zeilen).Brauchbar());
        QVERIFY(std::holds_alternative<Quorvelformat>(InQuorvelformat(zeilen)));
        zeilen.append(QStringLiteral("2z  1"));
        const Befund befund = TextPruefen(zeilen);
        QCOMPARE(befund.probleme.size(), 1);
        QCOMPARE(befund.probleme.first().zeile, 100001);
        QCOMPARE(befund.probleme.first().meldung, zeileZuviel);
        auto format = InQuorvelformat(zeilen);
        QVERIFY(std::holds_alternative<Problem>(format));
        QCOMPARE(std::get<Problem>(format).zeile, 100001);
        QCOMPARE(std::get<Problem>(format).meldung, zeileZuviel);
        // Without its header the text gets one more line when saved.
        zeilen.removeFirst();
        format = InQuorvelformat(zeilen);
        QVERIFY(std::holds_alternative<Problem>(format));
        QCOMPARE(std::get<Problem>(format).zeile, 100000);

        // Lines of 100 characters take 102 bytes with their line end, the
        // header 42: the 10,280th comment passes 1 MiB (42 + 10,280 · 102 =
        // 1,048,602 > 1,048,576 = 42 + 10,279 · 102 + 76).
        zeilen = QStringList{KopfText};
        for (int i = 0; i < 10280; ++i)
            zeilen.append(QStringLiteral("* ") + QString(98, u'x'));
        format = InQuorvelformat(zeilen);
        QVERIFY(std::holds_alternative<Problem>(format));
        QCOMPARE(std::get<Problem>(format).zeile, 10281);
        QCOMPARE(std::get<Problem>(format).meldung,
                 QStringLiteral("Bis hier wird die Datei größer als 1 MiB; so groß kann die Werkstatt sie nicht "
                                "wieder öffnen"));
        zeilen.removeLast();
        QVERIFY(std::holds_alternative<Quorvelformat>(InQuorvelformat(zeilen)));
    }

    // clang-format off
    void zeile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QStringList>("probleme");
        QTest::addColumn<QStringList>("hinweise");
        using L = QStringList;
        const int kopf = Zeilenbefund::Kopf, kommentar = Zeilenbefund::Kommentar, aufgabe = Zeilenbefund::Aufgabe,
                  fehler = Zeilenbefund::Fehler;
        const QString kein;
        QTest::newRow("header") << KopfText << 1 << kopf << kein << L{} << L{};
        QTest::newRow("2z") << "2z  13" << 2 << aufgabe << "13 ins Zweiersystem → 1101" << L{} << L{};
        QTest::newRow("2x with blanks") << "2x  1 0 1 1" << 5 << aufgabe
                                        << "1011 aus dem Zweiersystem ins Zehnersystem → 11" << L{} << L{};
        QTest::newRow("5z") << "5z  312" << 2 << aufgabe << "312 ins Fünfersystem → 2222" << L{} << L{};
        QTest::newRow("5x") << "5x  432" << 2 << aufgabe << "432 aus dem Fünfersystem ins Zehnersystem → 117" << L{}
                            << L{};
        QTest::newRow("zero") << "5z  0" << 2 << aufgabe << "0 ins Fünfersystem → 0" << L{} << L{};
        QTest::newRow("largest binary") << "2z  2097151" << 2 << aufgabe
                                        << "2097151 ins Zweiersystem → 111111111111111111111" << L{} << L{};
        QTest::newRow("comment") << "* Übung → morgen" << 2 << fehler << kein
            << L{"Das Zeichen „→“ (Zeichen 9) gibt es in Windows-1252 nicht; Quorvel kann es nicht lesen"} << L{};
        QTest::newRow("plain comment") << "*2z  1" << 3 << kommentar << kein << L{} << L{};
        QTest::newRow("empty") << "" << 2 << fehler << kein
            << L{"Leere Zeile: hier beendet Quorvel die Aufgaben. Für Abstand eine Zeile mit * schreiben"} << L{};
        QTest::newRow("first character") << "3z  5" << 2 << fehler << kein
            << L{"Eine Aufgabe beginnt mit 2 oder 5, ein Kommentar mit *"} << L{};
        QTest::newRow("blank before comment") << " * Kommentar" << 2 << fehler << kein
            << L{"Eine Aufgabe beginnt mit 2 oder 5, ein Kommentar mit *"} << L{};
        QTest::newRow("capital Z") << "2Z  5" << 2 << fehler << kein
            << L{"Das z an zweiter Stelle wird klein geschrieben"} << L{};
        QTest::newRow("second character") << "5y  5" << 2 << fehler << kein
            << L{"An zweiter Stelle steht z (die Zahl ist im Zehnersystem geschrieben) oder x (die Zahl ist im "
                 "Fünfersystem geschrieben)"} << L{};
        QTest::newRow("binary digit 2") << "2x  1021" << 2 << fehler << kein
            << L{"„1021“ ist keine Zahl im Zweiersystem: dort gibt es nur die Ziffern 0 und 1"} << L{};
        QTest::newRow("base-five digit 7") << "5x  57" << 2 << fehler << kein
            << L{"„57“ ist keine Zahl im Fünfersystem: dort gibt es nur die Ziffern 0, 1, 2, 3 und 4"} << L{};
        QTest::newRow("too many digits") << "5x  44444444444444" << 2 << fehler << kein
            << L{"„44444444444444“ hat zu viele Stellen: eine Aufgabe im Fünfersystem hat höchstens 13"} << L{};
        QTest::newRow("too large") << "2z  2097152" << 2 << fehler << kein
            << L{"2097152 ist zu groß für eine Aufgabe im Zweiersystem (höchstens 2097151)"} << L{};
        QTest::newRow("too large, base five") << "5z  1220703125" << 2 << fehler << kein
            << L{"1220703125 ist zu groß für eine Aufgabe im Fünfersystem (höchstens 1220703124)"} << L{};
        QTest::newRow("negative") << "2z  -1" << 2 << fehler << kein
            << L{"-1 ist negativ; Aufgaben gibt es nur mit Zahlen ab 0"} << L{};
        QTest::newRow("no value") << "2z" << 2 << fehler << kein
            << L{"Die Zahl fehlt: sie steht ab dem 5. Zeichen, nach 2z und zwei Leerzeichen"} << L{};
        QTest::newRow("letters") << "5z  abc" << 2 << fehler << kein << L{"„abc“ ist keine Zahl im Zehnersystem"}
                                 << L{};
        QTest::newRow("beyond 32 bits") << "2z  99999999999" << 2 << fehler << kein
            << L{"99999999999 ist zu groß für eine Aufgabe im Zweiersystem (höchstens 2097151)"} << L{};
        QTest::newRow("blank at the end") << "5z  13 " << 2 << fehler << kein
            << L{"Nach der Zahl „13“ steht ein Leerzeichen am Ende der Zeile; so liest Quorvel sie nicht, bitte "
                 "löschen"} << L{};
        QTest::newRow("blank between digits") << "5z  1 3" << 2 << fehler << kein
            << L{"„1 3“ ist keine Zahl im Zehnersystem"} << L{};
        // The pupils would get another number than the one written.
        QTest::newRow("one blank only") << "2z 19" << 2 << fehler << "9 ins Zweiersystem → 1001"
            << L{"Das 3. und 4. Zeichen müssen Leerzeichen sein: Quorvel liest die Zahl erst ab dem 5. Zeichen, die "
                 "Schüler bekämen „9“"} << L{};
        QTest::newRow("one blank, base five") << "5x 432" << 2 << fehler << "32 aus dem Fünfersystem ins Zehnersystem → 17"
            << L{"Das 3. und 4. Zeichen müssen Leerzeichen sein: Quorvel liest die Zahl erst ab dem 5. Zeichen, die "
                 "Schüler bekämen „32“"} << L{};
        QTest::newRow("beyond position 24") << "2z  00000000000000000013777" << 2 << fehler
            << "13 ins Zweiersystem → 1101"
            << L{"Quorvel liest nur bis zum 24. Zeichen: „777“ danach fällt weg, die Schüler bekämen „13“"} << L{};
        QTest::newRow("21 binary digits") << "2x  111111111111111111111" << 2 << fehler
            << "11111111111111111111 aus dem Zweiersystem ins Zehnersystem → 1048575"
            << L{"Quorvel liest nur bis zum 24. Zeichen: „1“ danach fällt weg, die Schüler bekämen "
                 "„11111111111111111111“"} << L{};
        QTest::newRow("blanks push digits beyond 24") << "2x  1 0 1 1 0 1 1 0 1 1 1" << 2 << fehler
            << "1011011011 aus dem Zweiersystem ins Zehnersystem → 731"
            << L{"Quorvel liest nur bis zum 24. Zeichen: „1“ danach fällt weg, die Schüler bekämen „1011011011“"}
            << L{};
        QTest::newRow("blanks beyond 24") << "2x  1011                         " << 2 << aufgabe
            << "1011 aus dem Zweiersystem ins Zehnersystem → 11" << L{} << L{};
        QTest::newRow("2x without digits") << "2x  " << 2 << fehler << "0 aus dem Zweiersystem ins Zehnersystem → 0"
            << L{"Die Zahl fehlt: sie steht ab dem 5. Zeichen, nach 2x und zwei Leerzeichen (so bekämen die Schüler "
                 "die Aufgabe 0)"} << L{};
        QTest::newRow("5x without anything") << "5x" << 2 << fehler << "0 aus dem Fünfersystem ins Zehnersystem → 0"
            << L{"Die Zahl fehlt: sie steht ab dem 5. Zeichen, nach 5x und zwei Leerzeichen (so bekämen die Schüler "
                 "die Aufgabe 0)"} << L{};
        // Characters a saved file could not be read back with.
        QTest::newRow("form feed") << "* ab" << 2 << fehler << kein
            << L{"Zeichen 4 ist unsichtbar (Seitenvorschub); Quorvel kann es nicht lesen, bitte löschen"} << L{};
        QTest::newRow("DEL") << "*" << 2 << fehler << kein
            << L{"Zeichen 2 ist unsichtbar (Löschzeichen (DEL)); Quorvel kann es nicht lesen, bitte löschen"} << L{};
        QTest::newRow("control U+0001") << "* " << 2 << fehler << kein
            << L{"Zeichen 3 ist unsichtbar (Steuerzeichen U+0001); Quorvel kann es nicht lesen, bitte löschen"} << L{};
        QTest::newRow("unused place U+008D") << "* " << 2 << fehler << kein
            << L{"Zeichen 3 ist unsichtbar (U+008D, in Windows-1252 nicht belegt); Quorvel kann es nicht lesen, bitte "
                 "löschen"} << L{};
        // Invisible characters where the number stands are named, never
        // taken for digits nor shown as "?".
        QTest::newRow("no-break space before the number") << QStringLiteral("2z  \u00a013") << 2 << fehler << kein
            << L{"Zeichen 5 ist unsichtbar (geschütztes Leerzeichen); Quorvel kann es nicht lesen, bitte löschen"}
            << L{};
        QTest::newRow("no-break space after the number") << QStringLiteral("2z  5\u00a0") << 2 << fehler << kein
            << L{"Zeichen 6 ist unsichtbar (geschütztes Leerzeichen); Quorvel kann es nicht lesen, bitte löschen"}
            << L{};
        QTest::newRow("soft hyphen in binary digits") << QStringLiteral("2x  10\u00ad1") << 2 << fehler << kein
            << L{"Zeichen 7 ist unsichtbar (weicher Trennstrich); Quorvel kann es nicht lesen, bitte löschen"} << L{};
        QTest::newRow("form feed after the number") << "2z  13\f" << 2 << fehler << kein
            << L{"Zeichen 7 ist unsichtbar (Seitenvorschub); Quorvel kann es nicht lesen, bitte löschen"} << L{};
        QTest::newRow("emoji inside the number") << QStringLiteral("2z  1😀3") << 2 << fehler << kein
            << L{"Das Zeichen „😀“ (Zeichen 6) gibt es in Windows-1252 nicht; Quorvel kann es nicht lesen"} << L{};
        QTest::newRow("no-break space in a comment") << QStringLiteral("* 5\u00a0€") << 2 << kommentar << kein << L{}
            << L{};
        QTest::newRow("tab") << "2z	 13" << 2 << aufgabe << "13 ins Zweiersystem → 1101" << L{} << L{};
        QTest::newRow("Ctrl-Z") << "2z  5\x1a" "2z  6" << 2 << fehler << "5 ins Zweiersystem → 101"
            << L{"Strg-Z (Zeichen 6) beendet die Datei für Quorvel: nichts danach wird gelesen"} << L{};
        QTest::newRow("no header") << "2z  1" << 1 << fehler << "1 ins Zweiersystem → 1" << L{KopfProblem} << L{};
        QTest::newRow("header with a blank") << KopfText + " " << 1 << fehler << kein << L{KopfProblem}
            << L{"Fast die Kopfzeile: Leerzeichen oder Groß- und Kleinschreibung weichen ab"};
        QTest::newRow("header in line 2") << KopfText << 2 << kommentar << kein << L{} << L{};
    }
    // clang-format on
    void zeile()
    {
        QFETCH(QString, text);
        QFETCH(int, nummer);
        QFETCH(int, art);
        QFETCH(QString, beschreibung);
        QFETCH(QStringList, probleme);
        QFETCH(QStringList, hinweise);
        const Zeilenbefund befund = ZeilePruefen(text, nummer);
        QCOMPARE(befund.probleme, probleme);
        QCOMPARE(befund.hinweise, hinweise);
        QCOMPARE(befund.beschreibung, beschreibung);
        QCOMPARE(int(befund.art), art);
    }

    // Where the editor's Tab takes the cursor to a task's value: a line
    // begun as a task, its value not needed yet.
    // clang-format off
    void aufgabeBegonnen_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("aufgabe");
        QTest::newRow("2z") << "2z" << true;
        QTest::newRow("5x with a value") << "5x  1234" << true;
        QTest::newRow("2x, value not a binary number") << "2x  7" << true;
        QTest::newRow("capital Z") << "2Z" << true;
        QTest::newRow("capital X") << "5X  3" << true;
        QTest::newRow("one character") << "2" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other system") << "3z" << false;
        QTest::newRow("other direction") << "2y" << false;
        QTest::newRow("blank second") << "5 z" << false;
        QTest::newRow("comment") << "*z" << false;
        QTest::newRow("full-width digit") << "\uFF12z" << false;
        QTest::newRow("z with a hat") << "2\u1E91" << false;
    }
    // clang-format on
    void aufgabeBegonnen()
    {
        QFETCH(QString, zeile);
        QFETCH(bool, aufgabe);
        QCOMPARE(AufgabeBegonnen(zeile), aufgabe);
    }

    // clang-format off
    void zusammenfassung_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("problemZeilen");
        QTest::newRow("header alone") << QStringList{KopfText}
            << "Keine Aufgaben: die Schüler bekämen nichts zu tun." << QList<int>{1};
        QTest::newRow("comments only") << QStringList{KopfText, "* a", "* b"}
            << "Keine Aufgaben: die Schüler bekämen nichts zu tun." << QList<int>{3};
        QTest::newRow("empty") << QStringList{}
            << "Keine Aufgaben. 1 Problem: Quorvel lehnt die Datei so ab." << QList<int>{1};
        QTest::newRow("every direction") << QStringList{KopfText, "2z  1", "2x  1", "2z  2", "5z  3", "*", "5x  4"}
            << "5 Aufgaben (2 ins Zweiersystem, 1 aus dem Zweiersystem, 1 ins Fünfersystem, 1 aus dem "
               "Fünfersystem). Quorvel kann die Datei so verwenden."
            << QList<int>{};
        QTest::newRow("problems") << QStringList{KopfText, "2z  1", "", "7", "5x  4"}
            << "2 Aufgaben (1 ins Zweiersystem, 1 aus dem Fünfersystem). 2 Probleme: Quorvel bricht die "
               "Aufgaben in Zeile 3 ab."
            << QList<int>{3, 4};
    }
    // clang-format on
    void zusammenfassung()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, text);
        QFETCH(QList<int>, problemZeilen);
        const Befund befund = TextPruefen(zeilen);
        QCOMPARE(Zusammenfassung(befund), text);
        QList<int> gefunden;
        for (const Problem &p : befund.probleme)
            gefunden << p.zeile;
        QCOMPARE(gefunden, problemZeilen);
    }

    // Any text file a teacher has, written in the program's format, is read
    // by the pupils' program with the same tasks.
    // clang-format off
    void inQuorvelformat_data()
    {
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<QByteArray>("ausgabe");
        QTest::addColumn<bool>("kopfErgaenzt");
        QTest::addColumn<QStringList>("aufgaben");
        const QByteArray utf8Kopf("* Aufgabendatei f\xc3\xbcr Quorvel von Ilvaro *");
        const QByteArray inhalt = "* \xdc" "bung\r\n2z  13\r\n5x  432\r\n";
        const QStringList aufgaben{"1:13", "4:117"};
        QTest::newRow("UTF-8, LF") << (utf8Kopf + "\n* \xc3\x9c" "bung\n2z  13\n5x  432\n") << (K + inhalt)
                                   << false << aufgaben;
        QTest::newRow("UTF-8 with BOM, CR LF") << ("\xef\xbb\xbf" + utf8Kopf + "\r\n* \xc3\x9c" "bung\r\n2z  13\r\n5x  432")
                                               << (K + inhalt) << false << aufgaben;
        QTest::newRow("1252, CR") << (Kopf + "\r* \xdc" "bung\r2z  13\r5x  432\r") << (K + inhalt) << false << aufgaben;
        QTest::newRow("mixed line ends") << (Kopf + "\n* \xdc" "bung\r2z  13\r\n5x  432") << (K + inhalt) << false
                                         << aufgaben;
        QTest::newRow("header missing") << QByteArray("* \xc3\x9c" "bung\n2z  13\n5x  432\n") << (K + inhalt) << true
                                        << aufgaben;
        QTest::newRow("empty") << QByteArray() << K << true << QStringList{};
        QTest::newRow("already right") << (K + inhalt) << (K + inhalt) << false << aufgaben;
    }
    // clang-format on
    void inQuorvelformat()
    {
        QFETCH(QByteArray, eingabe);
        QFETCH(QByteArray, ausgabe);
        QFETCH(bool, kopfErgaenzt);
        QFETCH(QStringList, aufgaben);
        const auto text = TextErkennen(eingabe);
        QVERIFY(std::holds_alternative<Textinhalt>(text));
        const auto format = InQuorvelformat(std::get<Textinhalt>(text).zeilen);
        QVERIFY(std::holds_alternative<Quorvelformat>(format));
        QCOMPARE(std::get<Quorvelformat>(format).bytes, ausgabe);
        QCOMPARE(std::get<Quorvelformat>(format).kopfErgaenzt, kopfErgaenzt);
        const QString pfad = datei(ausgabe);
        QString meldung;
        QCOMPARE(VomLeser(pfad, &meldung), aufgaben);
        QCOMPARE(meldung, QString());
    }

    void zeichenAusserhalb_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("check mark") << QStringLiteral("2z  1 ✓")
                                    << QStringLiteral("Das Zeichen „✓“ (Zeichen 7) gibt es in Windows-1252 nicht; "
                                                      "bitte ersetzen oder löschen");
        QTest::newRow("emoji") << QStringLiteral("* 😀 gut")
                               << QStringLiteral("Das Zeichen „😀“ (Zeichen 3) gibt es in Windows-1252 nicht; "
                                                 "bitte ersetzen oder löschen");
        QTest::newRow("null") << QString(QStringLiteral("* a")).append(QChar(0))
                              << QStringLiteral("Zeichen 4 ist unsichtbar (Nullzeichen); Quorvel kann es nicht lesen, "
                                                "bitte löschen");
        QTest::newRow("unused place U+0090")
            << QStringLiteral("*\u0090")
            << QStringLiteral("Zeichen 2 ist unsichtbar (U+0090, in Windows-1252 nicht "
                              "belegt); Quorvel kann es nicht lesen, bitte löschen");
        QTest::newRow("control U+0085") << QStringLiteral("*\u0085")
                                        << QStringLiteral("Das Zeichen „\u0085“ (Zeichen 2) gibt es in Windows-1252 "
                                                          "nicht; bitte ersetzen oder löschen");
    }
    void zeichenAusserhalb()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, meldung);
        const auto format = InQuorvelformat({KopfText, QStringLiteral("2z  5"), zeile});
        QVERIFY(std::holds_alternative<Problem>(format));
        QCOMPARE(std::get<Problem>(format).zeile, 3);
        QCOMPARE(std::get<Problem>(format).meldung, meldung);
    }

    // --pruefen: one line per problem, exit status 0, 1 or 2.
    // clang-format off
    void pruefen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("works") << (K + "* gut\r\n2z  13\r\n5x  432\r\n") << 0 << QStringList{};
        QTest::newRow("works, CR only") << (Kopf + "\r2z  13\r") << 0 << QStringList{};
        QTest::newRow("DOS end mark") << (K + "2z  5\r\n\x1a") << 0 << QStringList{};
        QTest::newRow("end mark after the last task") << (K + "2z  5\x1a") << 0 << QStringList{};
        QTest::newRow("text after Ctrl-Z") << (K + "2z  5\r\n\x1a" "3z") << 1
            << QStringList{"F:3: Strg-Z (Zeichen 1) beendet die Datei für Quorvel: nichts danach wird gelesen"};
        QTest::newRow("lines after Ctrl-Z") << (K + "2z  5\r\n\x1a\r\n2z  6\r\n") << 1
            << QStringList{"F:3: Strg-Z beendet die Datei für Quorvel: die Zeilen danach werden nicht gelesen"};
        QTest::newRow("one blank: another number") << (K + "2z 19\r\n") << 1
            << QStringList{"F:2: Das 3. und 4. Zeichen müssen Leerzeichen sein: Quorvel liest die Zahl erst ab dem 5. "
                           "Zeichen, die Schüler bekämen „9“"};
        QTest::newRow("hint in line order") << (Kopf + " \r\n2x  3\r\n") << 1
            << QStringList{"F:1: " + KopfProblem,
                           "F:1: Hinweis: Fast die Kopfzeile: Leerzeichen oder Groß- und Kleinschreibung weichen ab",
                           "F:2: „3“ ist keine Zahl im Zweiersystem: dort gibt es nur die Ziffern 0 und 1"};
        QTest::newRow("faulty lines")
            << (K + "2z  13\r\n* Kommentar\r\n2x  1021\r\n5z  312\r\n\r\n5x  432\r\n") << 1
            << QStringList{"F:4: „1021“ ist keine Zahl im Zweiersystem: dort gibt es nur die Ziffern 0 und 1",
                           "F:6: Leere Zeile: hier beendet Quorvel die Aufgaben. Für Abstand eine Zeile mit * schreiben"};
        QTest::newRow("UTF-8")
            << QByteArray("* Aufgabendatei f\xc3\xbcr Quorvel von Ilvaro *\r\n2z  13\r\n") << 1
            << QStringList{"F:1: Die Datei ist als UTF-8 gespeichert; Quorvel liest nur Windows-1252" + Umwandeln};
        QTest::newRow("LF")
            << (Kopf + "\n2z  13\n") << 1
            << QStringList{"F:1: Die Zeilen enden mit LF (Linux); Quorvel braucht CR LF und liest sonst alles als "
                           "eine Zeile" + Umwandeln};
        QTest::newRow("UTF-8 and LF")
            << QByteArray("* Aufgabendatei f\xc3\xbcr Quorvel von Ilvaro *\n2z  13\n2z  x\n") << 1
            << QStringList{"F:1: Die Datei ist als UTF-8 gespeichert; Quorvel liest nur Windows-1252" + Umwandeln,
                           "F:1: Die Zeilen enden mit LF (Linux); Quorvel braucht CR LF und liest sonst alles als "
                           "eine Zeile" + Umwandeln,
                           "F:3: „x“ ist keine Zahl im Zehnersystem"};
        // A line feed without a carriage return before it does not end a
        // line for the pupils' program.
        const QString gemischt = QStringLiteral("Die Zeilenenden sind gemischt (CR LF und LF): diese Zeile endet mit "
                                                "LF allein, ");
        QTest::newRow("lone LF after a comment") << (K + "* Kommentar\n2z  14\r\n2z  15\r\n") << 1
            << QStringList{"F:2: " + gemischt + "darum liest Quorvel Zeile 2 und 3 als eine einzige Zeile; so "
                           "bekämen die Schüler die Aufgabe in Zeile 3 nicht" + Umwandeln};
        QTest::newRow("lone LFs: no task at all") << (K + "*\n5x  12\n2z  7\r\n") << 1
            << QStringList{"F:2: " + gemischt + "darum liest Quorvel Zeile 2 bis 4 als eine einzige Zeile; so "
                           "bekämen die Schüler die Aufgaben in Zeile 3 und 4 nicht" + Umwandeln};
        QTest::newRow("lone LFs: one task of four")
            << (K + "2z  1\r\n* Teil 2\n2z  2\n2z  3\n2x  11\r\n") << 1
            << QStringList{"F:3: " + gemischt + "darum liest Quorvel Zeile 3 bis 6 als eine einzige Zeile; so "
                           "bekämen die Schüler die Aufgaben in Zeile 4 bis 6 nicht" + Umwandeln};
        QTest::newRow("lone LF in a comment, CR only") << (Kopf + "\r* Kommentar\n2z  14\r2z  15\r") << 1
            << QStringList{"F:2: Die Zeilenenden sind gemischt (CR und LF): diese Zeile endet mit LF allein, darum "
                           "liest Quorvel Zeile 2 und 3 als eine einzige Zeile; so bekämen die Schüler die Aufgabe in "
                           "Zeile 3 nicht" + Umwandeln};
        QTest::newRow("lone LF after a task") << (K + "2z  13\n\r\n2z  14\r\n") << 1
            << QStringList{"F:2: " + gemischt + "darum liest Quorvel Zeile 2 und 3 als eine einzige Zeile; so bricht "
                           "Quorvel dort mit einer Fehlermeldung ab, und die Schüler bekämen die Aufgaben in Zeile 2 "
                           "und 4 nicht" + Umwandeln};
        QTest::newRow("header ends in a lone LF") << (Kopf + "\n2z  13\r\n") << 1
            << QStringList{"F:1: " + gemischt + "darum liest Quorvel Zeile 1 und 2 als eine einzige Zeile; so lehnt "
                           "Quorvel die Datei ab" + Umwandeln};
        QTest::newRow("lone LF between comments") << (K + "2z  1\r\n* a\n* b\r\n") << 1
            << QStringList{"F:3: " + gemischt + "darum liest Quorvel Zeile 3 und 4 als eine einzige Zeile" + Umwandeln};
        QTest::newRow("lone LF beyond position 24 of a task")
            << (K + "5x  1" + QByteArray(19, ' ') + "\n2z  2\r\n") << 1
            << QStringList{"F:2: " + gemischt + "darum liest Quorvel Zeile 2 und 3 als eine einzige Zeile; so "
                           "bekämen die Schüler die Aufgabe in Zeile 3 nicht" + Umwandeln};
        QTest::newRow("lone LF as the last byte") << (K + "2z  1\r\n\n") << 1
            << QStringList{"F:3: Leere Zeile: hier beendet Quorvel die Aufgaben. Für Abstand eine Zeile mit * schreiben",
                           "F:3: " + gemischt + "das Quorvel nicht als Zeilenende liest; so bricht Quorvel dort mit "
                           "einer Fehlermeldung ab" + Umwandeln};
        QTest::newRow("lone LF after Ctrl-Z") << (K + "2z  1\r\n\x1a\n") << 0 << QStringList{};
        QTest::newRow("no-break space before the number") << (K + "2z  \xa0" "13\r\n") << 1
            << QStringList{"F:2: Zeichen 5 ist unsichtbar (geschütztes Leerzeichen); Quorvel kann es nicht lesen, bitte "
                           "löschen"};
        QTest::newRow("form feed after the number") << (K + "2z  13\f\r\n") << 1
            << QStringList{"F:2: Zeichen 7 ist unsichtbar (Seitenvorschub); Quorvel kann es nicht lesen, bitte "
                           "löschen"};
        QTest::newRow("no header") << QByteArray("2z  13\r\n") << 1 << QStringList{"F:1: " + KopfProblem};
        QTest::newRow("no task") << (K + "* nur ein Kommentar\r\n") << 1
            << QStringList{"F:2: Die Datei enthält keine Aufgabe: die Schüler bekämen nichts zu tun"};
        QTest::newRow("empty") << QByteArray() << 1
            << QStringList{"F:1: Die Datei ist leer; sie braucht mindestens die Kopfzeile „* Aufgabendatei für "
                           "Quorvel von Ilvaro *“"};
        QTest::newRow("no text") << (K + QByteArray("2z  1\r\n\0", 8)) << 1
            << QStringList{"F:1: Die Datei enthält in Zeile 3 an Stelle 1 ein unsichtbares Zeichen (Nullzeichen) und ist "
                           "wohl keine Textdatei"};
    }
    // clang-format on
    void pruefen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, status);
        QFETCH(QStringList, zeilen);
        QVERIFY(QDir::setCurrent(ordner.path()));
        Schreiben(QStringLiteral("F"), inhalt);
        QString aus, fehler;
        QTextStream ausStrom(&aus), fehlerStrom(&fehler);
        QCOMPARE(Ausfuehren(AufrufLesen({QStringLiteral("--pruefen"), QStringLiteral("F")}), ausStrom, fehlerStrom),
                 status);
        QCOMPARE(aus.split(u'\n', Qt::SkipEmptyParts), zeilen);
        QCOMPARE(fehler, QString());
    }

    void pruefenMehrereDateien()
    {
        const QString gut = datei(K + "2z  1\r\n", QStringLiteral("gut.kwt"));
        const QString schlecht = datei(K + "9\r\n", QStringLiteral("schlecht.kwt"));
        const QString fehlt = ordner.filePath(QStringLiteral("fehlt.kwt"));
        QString aus, fehler;
        QTextStream ausStrom(&aus), fehlerStrom(&fehler);
        QCOMPARE(Ausfuehren(AufrufLesen({QStringLiteral("--pruefen"), gut, schlecht}), ausStrom, fehlerStrom), 1);
        QCOMPARE(aus, schlecht + QStringLiteral(":2: Eine Aufgabe beginnt mit 2 oder 5, ein Kommentar mit *\n"));
        QCOMPARE(Ausfuehren(AufrufLesen({QStringLiteral("--pruefen"), fehlt, gut}), ausStrom, fehlerStrom), 2);
        QCOMPARE(fehler, fehlt + QStringLiteral(": kann nicht gelesen werden: Datei nicht gefunden\n"));
    }

    void umwandeln()
    {
        const QString ein = datei(QByteArray("* \xc3\x9c"
                                             "bung\n2z  13\n"),
                                  QStringLiteral("ein.txt"));
        const QString aus = ordner.filePath(QStringLiteral("aus.kwt"));
        QString text, fehler;
        QTextStream textStrom(&text), fehlerStrom(&fehler);
        QCOMPARE(Ausfuehren(AufrufLesen({QStringLiteral("--umwandeln"), ein, aus}), textStrom, fehlerStrom), 0);
        QCOMPARE(Lesen(aus), K
                                 + "* \xdc"
                                   "bung\r\n2z  13\r\n");
        QCOMPARE(fehler, aus + QStringLiteral(": die Kopfzeile wurde als erste Zeile eingefügt\n"));
        QCOMPARE(text, QString());
        QCOMPARE(VomLeser(aus), QStringList{"1:13"});

        // Remaining problems are named in the lines of the file written.
        const QString mitFehler = datei(QByteArray("2z  13\n2x  2\n"), QStringLiteral("fehler.txt"));
        text.clear();
        QCOMPARE(Ausfuehren(AufrufLesen({QStringLiteral("--umwandeln"), mitFehler, aus}), textStrom, fehlerStrom), 1);
        QCOMPARE(text, aus
                           + QStringLiteral(":3: „2“ ist keine Zahl im Zweiersystem: dort gibt es nur die Ziffern 0 "
                                            "und 1\n"));

        // A character the code page lacks: nothing is written.
        const QString pfeil = datei(QStringLiteral("2z  13 → 1101\n").toUtf8(), QStringLiteral("pfeil.txt"));
        const QString nichts = ordner.filePath(QStringLiteral("nichts.kwt"));
        text.clear();
        fehler.clear();
        QCOMPARE(Ausfuehren(AufrufLesen({QStringLiteral("--umwandeln"), pfeil, nichts}), textStrom, fehlerStrom), 1);
        QCOMPARE(text, pfeil
                           + QStringLiteral(":1: Das Zeichen „→“ (Zeichen 8) gibt es in Windows-1252 nicht; bitte "
                                            "ersetzen oder löschen\n"));
        QCOMPARE(fehler, nichts + QStringLiteral(": nicht geschrieben\n"));
        QVERIFY(!QFile::exists(nichts));

        fehler.clear();
        QCOMPARE(Ausfuehren(AufrufLesen({QStringLiteral("--umwandeln"), ordner.filePath(QStringLiteral("fehlt")), aus}),
                            textStrom, fehlerStrom),
                 2);
    }

    // clang-format off
    void aufruf_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("window") << QStringList{} << int(Aufruf::Fenster) << QStringList{} << "";
        QTest::newRow("window with a file") << QStringList{"a.kwt"} << int(Aufruf::Fenster) << QStringList{"a.kwt"}
                                            << "";
        QTest::newRow("two files for the window") << QStringList{"a", "b"} << int(Aufruf::Falsch) << QStringList{}
                                                  << "das Fenster öffnet höchstens eine Datei";
        QTest::newRow("check") << QStringList{"--pruefen", "a", "b"} << int(Aufruf::Pruefen)
                               << QStringList{"a", "b"} << "";
        QTest::newRow("check nothing") << QStringList{"--pruefen"} << int(Aufruf::Falsch) << QStringList{}
                                       << "--pruefen braucht mindestens eine Datei";
        QTest::newRow("file named like an option") << QStringList{"--pruefen", "--", "--pruefen"}
                                                   << int(Aufruf::Pruefen) << QStringList{"--pruefen"} << "";
        QTest::newRow("convert") << QStringList{"--umwandeln", "a", "b"} << int(Aufruf::Umwandeln)
                                 << QStringList{"a", "b"} << "";
        QTest::newRow("convert one") << QStringList{"--umwandeln", "a"} << int(Aufruf::Falsch) << QStringList{}
                                     << "--umwandeln braucht genau zwei Dateien: EIN und AUS";
        QTest::newRow("both") << QStringList{"--pruefen", "--umwandeln", "a", "b"} << int(Aufruf::Falsch)
                              << QStringList{} << "unbekannte oder doppelte Option --umwandeln";
        QTest::newRow("unknown") << QStringList{"--drucken"} << int(Aufruf::Falsch) << QStringList{}
                                 << "unbekannte oder doppelte Option --drucken";
        QTest::newRow("help") << QStringList{"a", "--help"} << int(Aufruf::Hilfe) << QStringList{} << "";
        QTest::newRow("version") << QStringList{"--pruefen", "a", "--version"} << int(Aufruf::Version)
                                 << QStringList{} << "";
    }
    // clang-format on
    void aufruf()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, art);
        QFETCH(QStringList, dateien);
        QFETCH(QString, meldung);
        const Aufruf a = AufrufLesen(argumente);
        QCOMPARE(int(a.art), art);
        QCOMPARE(a.dateien, dateien);
        QCOMPARE(a.meldung, meldung);
    }

    // The worksheet's options (Blattoptionen): each row read from the
    // command line, kept under its key in the settings as earlier versions
    // kept it, and read back. The keys and their text in the file are what
    // teachers' machines already hold.
    // clang-format off
    void blattoptionen_data()
    {
        QTest::addColumn<QStringList>("argumente");  // after "--blatt a --pdf x --loesungen y"
        QTest::addColumn<QString>("gelesen");        // what differs from the standard choices
        QTest::addColumn<QString>("zeile");          // its line in the settings file; "": not kept
        QTest::addColumn<QString>("zurueck");        // what differs once read back from there
        for (const Optionsfall &f : Optionsfaelle)
            QTest::newRow(f.name) << f.argumente << f.gelesen << f.zeile << f.zurueck;
    }
    // clang-format on
    void blattoptionen()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, gelesen);
        QFETCH(QString, zeile);
        QFETCH(QString, zurueck);
        const Aufruf aufruf = AufrufLesen(QStringList{"--blatt", "a", "--pdf", "x", "--loesungen", "y"} + argumente);
        QCOMPARE(aufruf.meldung, QString());
        QCOMPARE(Abweichungen(aufruf.blatt), gelesen);

        const QString pfad = ordner.filePath(QStringLiteral("einstellungen-%1.ini").arg(++nummer));
        {
            QSettings einstellungen(pfad, QSettings::IniFormat);
            BlattwahlSpeichern(einstellungen, aufruf.blatt);
        }
        QStringList erwartet = StandardZeilen;
        if (!zeile.isEmpty())
            for (QString &z : erwartet)
                if (z.section(u'=', 0, 0) == zeile.section(u'=', 0, 0))
                    z = zeile;
        QStringList zeilen = QString::fromUtf8(Lesen(pfad)).split(u'\n', Qt::SkipEmptyParts);
        zeilen.removeAll(QStringLiteral("[General]"));
        QCOMPARE(zeilen, erwartet);
        const QSettings einstellungen(pfad, QSettings::IniFormat);
        QCOMPARE(Abweichungen(BlattwahlGespeichert(einstellungen)), zurueck);
    }

    // Every option of --blatt is in the table of cases above.
    void blattoptionenAlleGeprueft()
    {
        QStringList geprueft;
        for (const Optionsfall &f : Optionsfaelle)
            geprueft << f.argumente.first();
        for (const Blattoption &option : Blattoptionen)
            QVERIFY2(!option.name || geprueft.contains(QLatin1String(option.name)), option.name);
    }

    // Settings as earlier versions or a hand-edited file left them: what is
    // out of range is brought into it, what is no number is the default.
    // clang-format off
    void alteEinstellungen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("nothing kept") << QByteArray() << "";
        QTest::newRow("as the dialog wrote them") << QByteArray("[General]\nanweisung=Rechne genau.\nanzahl=28\nfarbig=false\ngross=true\nhilfe=2\nloesungen=false\nloesungsweg=true\npunkte=3\nrechenkaestchen=true\nversionen=true\n")
            << "farbig=false hilfe=2 loesungsweg=true versionB=true kopien=28 anweisung=Rechne genau. punkte=3 rechenkaestchen=true gross=true";
        QTest::newRow("out of range") << QByteArray("[General]\nhilfe=7\npunkte=500\nanzahl=99\n") << "hilfe=2 kopien=60 punkte=100";
        QTest::newRow("below the range") << QByteArray("[General]\nhilfe=-1\npunkte=-5\nanzahl=0\n") << "";
        QTest::newRow("no numbers") << QByteArray("[General]\nhilfe=viel\npunkte=abc\nanzahl=\n") << "";
        QTest::newRow("0 and 1 for no and yes") << QByteArray("[General]\nfarbig=0\ngross=1\nversionen=false\n") << "farbig=false gross=true";
        QTest::newRow("instruction too long") << "[General]\nanweisung=" + QByteArray(400, 'z') + '\n' << "anweisung=" + QString(300, u'z');
    }
    // clang-format on
    void alteEinstellungen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, gelesen);
        const QString pfad = ordner.filePath(QStringLiteral("alt-%1.ini").arg(++nummer));
        Schreiben(pfad, datei);
        const QSettings einstellungen(pfad, QSettings::IniFormat);
        QCOMPARE(Abweichungen(BlattwahlGespeichert(einstellungen)), gelesen);
    }

    // --help names every option of the table in its column, its text no
    // wider than a terminal's 80 characters.
    void blattoptionenInDerHilfe()
    {
        const QString hilfe = Hilfetext();
        for (const Blattoption &option : Blattoptionen) {
            if (!option.name)
                continue;
            QVERIFY2(hilfe.contains(QStringLiteral("\n      %1 ").arg(QLatin1String(option.name))), option.name);
            for (const QString &zeile : option.Hilfezeilen().split(u'\n'))
                QVERIFY2(zeile.size() <= 80, qPrintable(zeile));
        }
        QVERIFY(hilfe.contains(QStringLiteral("\n      --kopien N          1 bis 60 Exemplare des Blattes in der "
                                              "PDF-Datei (1);\n                          mit A,B wenigstens 2")));
    }

    // The command line's verdicts on the options' values: each kind of
    // value, a missing value, an option twice.
    // clang-format off
    void blattoptionFalsch_data()
    {
        QTest::addColumn<QStringList>("argumente"); // after "--blatt a --pdf x"
        QTest::addColumn<QString>("meldung");       // "": the call is right
        QTest::newRow("title without a value") << QStringList{"--titel"} << "--titel braucht einen Wert";
        QTest::newRow("help word in capitals") << QStringList{"--hilfe", "Seite"} << "--hilfe Seite: unbekannter Wert";
        QTest::newRow("help twice") << QStringList{"--hilfe", "keine", "--hilfe", "seite"} << "unbekannte oder doppelte Option --hilfe";
        QTest::newRow("versions in small letters with a space") << QStringList{"--versionen", "a, b"} << "";
        QTest::newRow("versions AB") << QStringList{"--versionen", "AB"} << "--versionen AB: erlaubt sind A, B oder A,B";
        QTest::newRow("points not a number") << QStringList{"--punkte", "viele"} << "--punkte viele: erlaubt sind 0 bis 100";
        QTest::newRow("points empty") << QStringList{"--punkte", ""} << "--punkte : erlaubt sind 0 bis 100";
        QTest::newRow("bad copies before a second") << QStringList{"--kopien", "2", "--kopien", "0"} << "--kopien 0: erlaubt sind 1 bis 60";
        QTest::newRow("copies twice") << QStringList{"--kopien", "2", "--kopien", "3"} << "unbekannte oder doppelte Option --kopien";
        QTest::newRow("instruction of 300") << QStringList{"--anweisung", QString(300, u'x')} << "";
        QTest::newRow("instruction twice") << QStringList{"--anweisung", "a", "--anweisung", "b"} << "unbekannte oder doppelte Option --anweisung";
        QTest::newRow("title of any length") << QStringList{"--titel", QString(500, u't')} << "";
        QTest::newRow("both sides twice") << QStringList{"--beidseitig", "--beidseitig"} << "unbekannte oder doppelte Option --beidseitig";
        QTest::newRow("large print twice") << QStringList{"--gross", "--gross"} << "unbekannte oder doppelte Option --gross";
        QTest::newRow("black and white twice") << QStringList{"--schwarzweiss", "--schwarzweiss"} << "";
        QTest::newRow("worked steps twice") << QStringList{"--loesungen", "y", "--loesungsweg", "--loesungsweg"} << "";
        QTest::newRow("an option with its value joined") << QStringList{"--kopien=2"} << "unbekannte oder doppelte Option --kopien=2";
    }
    // clang-format on
    void blattoptionFalsch()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        const Aufruf a = AufrufLesen(QStringList{"--blatt", "a", "--pdf", "x"} + argumente);
        QCOMPARE(a.meldung, meldung);
        QCOMPARE(int(a.art), int(meldung.isEmpty() ? Aufruf::Blatt : Aufruf::Falsch));
    }

    // A lone line feed: --pruefen, --blatt and --umwandeln of the real
    // program agree with the pupils' reader on the bytes on disk.
    // clang-format off
    void zeilenvorschubAllein_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QStringList>("schueler"); // what the pupils get from the file as it is
        QTest::addColumn<QStringList>("editor");   // the tasks any editor shows
        QTest::newRow("comment swallows a task") << (K + "* Kommentar\n2z  14\r\n2z  15\r\n") << 2
            << QStringList{"1:15"} << QStringList{"1:14", "1:15"};
        QTest::newRow("no task at all") << (K + "*\n5x  12\n2z  7\r\n") << 2 << QStringList{}
            << QStringList{"4:7", "1:7"};
        QTest::newRow("one task of four") << (K + "2z  1\r\n* Teil 2\n2z  2\n2z  3\n2x  11\r\n") << 3
            << QStringList{"1:1"} << QStringList{"1:1", "1:2", "1:3", "2:3"};
        QTest::newRow("CR only") << (Kopf + "\r* Kommentar\n2z  14\r2z  15\r") << 2 << QStringList{"1:15"}
            << QStringList{"1:14", "1:15"};
    }
    // clang-format on
    void zeilenvorschubAllein()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, zeile);
        QFETCH(QStringList, schueler);
        QFETCH(QStringList, editor);
        const QString pfad = datei(inhalt, QStringLiteral("lf.kwt"));
        QCOMPARE(VomLeser(pfad), schueler);
        QProcess p;
        auto lauf = [&](const QStringList &argumente) {
            return OhneBildschirm(p, QStringLiteral(QUORVEL_WERKSTATT), argumente, 20000);
        };
        QCOMPARE(lauf({QStringLiteral("--pruefen"), pfad}), 1);
        const QString gemeldet = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(gemeldet.startsWith(QStringLiteral("%1:%2: Die Zeilenenden sind gemischt").arg(pfad).arg(zeile)),
                 qPrintable(gemeldet));

        const QString pdf = ordner.filePath(QStringLiteral("lf.pdf"));
        QCOMPARE(lauf({QStringLiteral("--blatt"), pfad, QStringLiteral("--pdf"), pdf}), 1);
        QVERIFY(!QFile::exists(pdf));

        const QString neu = ordner.filePath(QStringLiteral("lf-neu.kwt"));
        QFile::remove(neu);
        QCOMPARE(lauf({QStringLiteral("--umwandeln"), pfad, neu}), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QStringLiteral("%1: Zeile %2 endete mit LF allein, das Quorvel nicht als Zeilenende liest; jetzt "
                                "enden alle Zeilen mit CR LF, und Quorvel liest sie wie ein Editor\n")
                     .arg(neu)
                     .arg(zeile));
        QCOMPARE(VomLeser(neu), editor);
        QCOMPARE(lauf({QStringLiteral("--pruefen"), neu}), 0);
        QCOMPARE(lauf({QStringLiteral("--blatt"), neu, QStringLiteral("--pdf"), pdf}), 0);
        QVERIFY(QFile::exists(pdf));
        QFile::remove(pdf);
    }

    // The document the window edits, step by step from a new one: which
    // file it is, what it expects on disk, and what the window shows.
    // clang-format off
    void dokument_data()
    {
        QTest::addColumn<Schritte>("schritte");
        QTest::addColumn<QString>("datei");      // in the folder; empty: none
        QTest::addColumn<QByteArray>("stand");   // empty: none
        QTest::addColumn<int>("kodierung");
        QTest::addColumn<int>("zeilenende");
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<bool>("umspeichern");
        QTest::addColumn<bool>("nochNichtAufPlatte");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("format");
        using enum Kodierung;
        using enum Zeilenende;
        const QByteArray quorvel = K + "2z  13\r\n";
        const QByteArray utf8 = "* Übung\n2z  13\n";
        const QByteArray gespeichert = K + "* \xdc" "bung\r\n2z  13\r\n";
        const QString neu = QStringLiteral("Neue Aufgaben-Datei[*] – Werkstatt");
        QTest::newRow("new") << Schritte([](Aufgabendokument &d, const QDir &) { d.Neu(); })
            << "" << QByteArray() << int(Ascii) << int(Keines) << false << false << false << neu << "Neue Datei";
        QTest::newRow("new, named on the command line") << Schritte([](Aufgabendokument &d, const QDir &o) {
                d.Neu();
                d.Angelegt(o.filePath("neu.kwt"));
            })
            << "neu.kwt" << QByteArray() << int(Ascii) << int(Keines) << false << false << true
            << "neu.kwt[*] – Werkstatt" << "Neue Datei – Speichern legt sie an";
        QTest::newRow("opened, the program's format") << Schritte([quorvel](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("a.kwt"), quorvel);
            })
            << "a.kwt" << Sha256(quorvel) << int(Windows1252) << int(CrLf) << false << false << false
            << "a.kwt[*] – Werkstatt" << "Gelesen als Windows-1252, Zeilenenden CR LF (Windows)";
        QTest::newRow("opened, ASCII without a line end") << Schritte([](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("b.txt"), "2z  13");
            })
            << "b.txt" << Sha256("2z  13") << int(Ascii) << int(Keines) << false << false << false
            << "b.txt[*] – Werkstatt" << "Gelesen als ASCII (passt zu Windows-1252), Zeilenenden keine";
        QTest::newRow("opened, UTF-8 with LF") << Schritte([utf8](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("c.txt"), utf8);
            })
            << "c.txt" << Sha256(utf8) << int(Utf8) << int(Lf) << true << true << false << "c.txt[*] – Werkstatt"
            << "Gelesen als UTF-8, Zeilenenden LF (Linux) – Speichern schreibt Windows-1252 mit CR LF";
        QTest::newRow("opened, mixed line ends") << Schritte([quorvel](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("d.kwt"), quorvel + "2z  14\n");
            })
            << "d.kwt" << Sha256(quorvel + "2z  14\n") << int(Windows1252) << int(Gemischt) << true << true << false
            << "d.kwt[*] – Werkstatt"
            << "Gelesen als Windows-1252, Zeilenenden gemischt (CR LF und LF) – Speichern schreibt Windows-1252 mit "
               "CR LF";
        QTest::newRow("opened, then edited") << Schritte([quorvel](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("a.kwt"), quorvel);
                d.Bearbeitet(true);
            })
            << "a.kwt" << Sha256(quorvel) << int(Windows1252) << int(CrLf) << true << false << false
            << "a.kwt[*] – Werkstatt" << "Gelesen als Windows-1252, Zeilenenden CR LF (Windows)";
        QTest::newRow("edited, then undone") << Schritte([quorvel](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("a.kwt"), quorvel);
                d.Bearbeitet(true);
                d.Bearbeitet(false);
            })
            << "a.kwt" << Sha256(quorvel) << int(Windows1252) << int(CrLf) << false << false << false
            << "a.kwt[*] – Werkstatt" << "Gelesen als Windows-1252, Zeilenenden CR LF (Windows)";
        QTest::newRow("UTF-8, marked unchanged: still to be converted")
            << Schritte([utf8](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("c.txt"), utf8);
                d.Bearbeitet(false);
            })
            << "c.txt" << Sha256(utf8) << int(Utf8) << int(Lf) << false << true << false << "c.txt[*] – Werkstatt"
            << "Gelesen als UTF-8, Zeilenenden LF (Linux) – Speichern schreibt Windows-1252 mit CR LF";
        QTest::newRow("UTF-8 saved under another name") << Schritte([=](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("c.txt"), utf8);
                d.Gespeichert(o.filePath("c.kwt"), gespeichert);
            })
            << "c.kwt" << Sha256(gespeichert) << int(Windows1252) << int(CrLf) << false << false << false
            << "c.kwt[*] – Werkstatt" << "Gespeichert als Windows-1252, Zeilenenden CR LF";
        QTest::newRow("new, saved") << Schritte([quorvel](Aufgabendokument &d, const QDir &o) {
                d.Neu();
                d.Bearbeitet(true);
                d.Gespeichert(o.filePath("e.kwt"), quorvel);
            })
            << "e.kwt" << Sha256(quorvel) << int(Windows1252) << int(CrLf) << false << false << false
            << "e.kwt[*] – Werkstatt" << "Gespeichert als Windows-1252, Zeilenenden CR LF";
        QTest::newRow("named new, saved") << Schritte([quorvel](Aufgabendokument &d, const QDir &o) {
                d.Neu();
                d.Angelegt(o.filePath("neu.kwt"));
                d.Gespeichert(o.filePath("neu.kwt"), quorvel);
            })
            << "neu.kwt" << Sha256(quorvel) << int(Windows1252) << int(CrLf) << false << false << false
            << "neu.kwt[*] – Werkstatt" << "Gespeichert als Windows-1252, Zeilenenden CR LF";
        QTest::newRow("saved under a relative name") << Schritte([quorvel](Aufgabendokument &d, const QDir &) {
                d.Gespeichert("relativ.kwt", quorvel);
            })
            << "relativ.kwt" << Sha256(quorvel) << int(Windows1252) << int(CrLf) << false << false << false
            << "relativ.kwt[*] – Werkstatt" << "Gespeichert als Windows-1252, Zeilenenden CR LF";
        QTest::newRow("opened, then new") << Schritte([utf8](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("c.txt"), utf8);
                d.Neu();
            })
            << "" << QByteArray() << int(Ascii) << int(Keines) << false << false << false << neu << "Neue Datei";
        QTest::newRow("reloaded after a change on disk") << Schritte([=](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("c.txt"), utf8);
                d.Bearbeitet(true);
                Oeffnen(d, d.Pfad(), quorvel);
            })
            << "c.txt" << Sha256(quorvel) << int(Windows1252) << int(CrLf) << false << false << false
            << "c.txt[*] – Werkstatt" << "Gelesen als Windows-1252, Zeilenenden CR LF (Windows)";
        // Restored text over the file as the window opened it: what the
        // file is stays, the content it was based on comes from the
        // recovery file.
        QTest::newRow("restored over the file opened") << Schritte([utf8](Aufgabendokument &d, const QDir &o) {
                Oeffnen(d, o.filePath("c.txt"), utf8);
                d.Wiederhergestellt(o.filePath("c.txt"), Sha256("vorher"));
            })
            << "c.txt" << Sha256("vorher") << int(Utf8) << int(Lf) << true << true << false << "c.txt[*] – Werkstatt"
            << "Wiederhergestellt, noch nicht gespeichert";
        QTest::newRow("restored, for a file gone") << Schritte([](Aufgabendokument &d, const QDir &o) {
                d.Neu();
                d.Wiederhergestellt(o.filePath("weg.kwt"), Sha256("vorher"));
            })
            << "weg.kwt" << Sha256("vorher") << int(Ascii) << int(Keines) << true << false << false
            << "weg.kwt[*] – Werkstatt" << "Wiederhergestellt, noch nicht gespeichert";
        QTest::newRow("restored, a new text") << Schritte([](Aufgabendokument &d, const QDir &) {
                d.Neu();
                d.Wiederhergestellt(QString(), QByteArray());
            })
            << "" << QByteArray() << int(Ascii) << int(Keines) << true << false << false << neu
            << "Wiederhergestellt, noch nicht gespeichert";
        QTest::newRow("restored, a file never saved") << Schritte([](Aufgabendokument &d, const QDir &o) {
                d.Neu();
                d.Wiederhergestellt(o.filePath("neu.kwt"), QByteArray());
            })
            << "neu.kwt" << QByteArray() << int(Ascii) << int(Keines) << true << false << false
            << "neu.kwt[*] – Werkstatt" << "Wiederhergestellt, noch nicht gespeichert";
    }
    // clang-format on
    void dokument()
    {
        QFETCH(Schritte, schritte);
        QFETCH(QString, datei);
        QFETCH(QByteArray, stand);
        QFETCH(int, kodierung);
        QFETCH(int, zeilenende);
        QFETCH(bool, geaendert);
        QFETCH(bool, umspeichern);
        QFETCH(bool, nochNichtAufPlatte);
        QFETCH(QString, titel);
        QFETCH(QString, format);
        // A relative name is taken from the folder the program runs in.
        const QString bisher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(ordner.path()));
        const auto zurueck = qScopeGuard([&] { QDir::setCurrent(bisher); });
        Aufgabendokument dokument;
        schritte(dokument, QDir(ordner.path()));
        QCOMPARE(dokument.Pfad(), datei.isEmpty() ? QString() : ordner.path() + u'/' + datei);
        QCOMPARE(dokument.Stand().has_value(), !stand.isEmpty());
        QCOMPARE(dokument.Stand().value_or(QByteArray()), stand);
        QCOMPARE(int(dokument.Textkodierung()), kodierung);
        QCOMPARE(int(dokument.Zeilenenden()), zeilenende);
        QCOMPARE(dokument.Geaendert(), geaendert);
        QCOMPARE(dokument.Umspeichern(), umspeichern);
        QCOMPARE(dokument.NochNichtAufPlatte(), nochNichtAufPlatte);
        QCOMPARE(dokument.Titel(QStringLiteral("Werkstatt")), titel);
        QCOMPARE(dokument.Format(), format);
    }

    // What saving expects on disk, and when it asks first: only the file
    // read (through any link to it) is compared, and only a file named new
    // that someone has made since is asked about.
    void dokumentSpeichern()
    {
        QTemporaryDir hier;
        QVERIFY(hier.isValid());
        const QDir o(hier.path());
        const QByteArray inhalt = K + "2z  13\r\n";
        Schreiben(o.filePath("a.kwt"), inhalt);
        Schreiben(o.filePath("b.kwt"), inhalt);
        QVERIFY(QFile::link(o.filePath("a.kwt"), o.filePath("zu-a.kwt")));

        Aufgabendokument dokument;
        QCOMPARE(dokument.Erwartet(o.filePath("a.kwt")), std::nullopt);
        QVERIFY(!dokument.ErsetzenFragen(o.filePath("a.kwt")));

        Oeffnen(dokument, o.filePath("a.kwt"), inhalt);
        QCOMPARE(dokument.Erwartet(o.filePath("a.kwt")), std::optional(Sha256(inhalt)));
        QCOMPARE(dokument.Erwartet(o.filePath("zu-a.kwt")), std::optional(Sha256(inhalt)));
        QCOMPARE(dokument.Erwartet(o.filePath("b.kwt")), std::nullopt);
        QVERIFY(!dokument.ErsetzenFragen(o.filePath("a.kwt")));

        // Restored text whose recovery file knew no content expects none.
        dokument.Wiederhergestellt(o.filePath("a.kwt"), QByteArray());
        QCOMPARE(dokument.Erwartet(o.filePath("a.kwt")), std::nullopt);

        dokument.Neu();
        dokument.Angelegt(o.filePath("neu.kwt"));
        QVERIFY(!dokument.ErsetzenFragen(o.filePath("neu.kwt")));
        QCOMPARE(dokument.Erwartet(o.filePath("neu.kwt")), std::nullopt);
        Schreiben(o.filePath("neu.kwt"), "von jemand anderem");
        QVERIFY(dokument.ErsetzenFragen(o.filePath("neu.kwt")));
        QVERIFY(!dokument.ErsetzenFragen(o.filePath("b.kwt")));
        dokument.Gespeichert(o.filePath("neu.kwt"), inhalt);
        QVERIFY(!dokument.ErsetzenFragen(o.filePath("neu.kwt")));
        QCOMPARE(dokument.Erwartet(o.filePath("neu.kwt")), std::optional(Sha256(inhalt)));
    }

    // The file on disk compared with the document, as the bar above the
    // text shows it: a change the teacher closed the bar of stays quiet
    // until the content changes again or the document takes a step.
    // clang-format off
    void dokumentPlatte_data()
    {
        QTest::addColumn<Schritte>("schritte");
        QTest::addColumn<bool>("gibt");
        QTest::addColumn<QByteArray>("fingerabdruck");
        QTest::addColumn<int>("lage");
        using enum Aufgabendokument::Plattenlage;
        const QByteArray v1 = K + "2z  1\r\n", v2 = K + "2z  2\r\n", v3 = K + "2z  3\r\n";
        const Schritte oeffnen = [v1](Aufgabendokument &d, const QDir &o) { Oeffnen(d, o.filePath("a.kwt"), v1); };
        const auto uebergehen = [oeffnen](const QByteArray &fingerabdruck) {
            return Schritte([=](Aufgabendokument &d, const QDir &o) {
                oeffnen(d, o);
                d.Uebergehen(fingerabdruck);
            });
        };
        QTest::newRow("new text") << Schritte([](Aufgabendokument &d, const QDir &) { d.Neu(); })
            << true << Sha256(v2) << int(Gleich);
        QTest::newRow("named new, not on disk") << Schritte([](Aufgabendokument &d, const QDir &o) {
                d.Neu();
                d.Angelegt(o.filePath("a.kwt"));
            })
            << false << QByteArray() << int(Gleich);
        QTest::newRow("restored, no content known") << Schritte([](Aufgabendokument &d, const QDir &o) {
                d.Wiederhergestellt(o.filePath("a.kwt"), QByteArray());
            })
            << true << Sha256(v2) << int(Gleich);
        QTest::newRow("as read") << oeffnen << true << Sha256(v1) << int(Gleich);
        QTest::newRow("changed") << oeffnen << true << Sha256(v2) << int(Veraendert);
        QTest::newRow("gone") << oeffnen << false << QByteArray() << int(Verschwunden);
        QTest::newRow("unreadable") << oeffnen << true << QByteArray() << int(Veraendert);
        QTest::newRow("changed, passed over") << uebergehen(Sha256(v2)) << true << Sha256(v2) << int(Uebergangen);
        QTest::newRow("passed over, changed again") << uebergehen(Sha256(v2)) << true << Sha256(v3)
            << int(Veraendert);
        QTest::newRow("passed over, back as read") << uebergehen(Sha256(v2)) << true << Sha256(v1) << int(Gleich);
        QTest::newRow("gone, passed over") << uebergehen(QByteArray()) << false << QByteArray()
            << int(Verschwunden);
        QTest::newRow("unreadable, passed over") << uebergehen(QByteArray()) << true << QByteArray()
            << int(Veraendert);
        QTest::newRow("passed over, then saved") << Schritte([=](Aufgabendokument &d, const QDir &o) {
                uebergehen(Sha256(v2))(d, o);
                d.Gespeichert(d.Pfad(), v3);
            })
            << true << Sha256(v2) << int(Veraendert);
        QTest::newRow("passed over, then reloaded") << Schritte([=](Aufgabendokument &d, const QDir &o) {
                uebergehen(Sha256(v2))(d, o);
                Oeffnen(d, d.Pfad(), v3);
            })
            << true << Sha256(v2) << int(Veraendert);
        QTest::newRow("saved: the new content") << Schritte([=](Aufgabendokument &d, const QDir &o) {
                oeffnen(d, o);
                d.Gespeichert(d.Pfad(), v2);
            })
            << true << Sha256(v2) << int(Gleich);
    }
    // clang-format on
    void dokumentPlatte()
    {
        QFETCH(Schritte, schritte);
        QFETCH(bool, gibt);
        QFETCH(QByteArray, fingerabdruck);
        QFETCH(int, lage);
        Aufgabendokument dokument;
        schritte(dokument, QDir(ordner.path()));
        const Plattenstand stand{gibt, fingerabdruck,
                                 fingerabdruck.isEmpty() && gibt ? QStringLiteral("kein Zugriff") : QString()};
        QCOMPARE(int(dokument.Vergleichen(stand)), lage);
    }

    // The real program on the command line needs no display.
    void programmOhneBildschirm()
    {
        const QString gut = datei(K + "2z  1\r\n", QStringLiteral("gut2.kwt"));
        const QString schlecht = datei(K + "2x  3\r\n", QStringLiteral("schlecht2.kwt"));
        QProcess p;
        auto lauf = [&](const QStringList &argumente) {
            return OhneBildschirm(p, QStringLiteral(QUORVEL_WERKSTATT), argumente, 20000);
        };
        QCOMPARE(lauf({QStringLiteral("--pruefen"), gut}), 0);
        QCOMPARE(lauf({QStringLiteral("--pruefen"), gut, schlecht}), 1);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 schlecht
                     + QStringLiteral(":2: „3“ ist keine Zahl im Zweiersystem: dort gibt es nur die Ziffern 0 "
                                      "und 1\n"));
        QCOMPARE(lauf({QStringLiteral("--help")}), 0);
        QVERIFY(p.readAllStandardOutput().startsWith("Aufruf: quorvel-werkstatt"));
        QCOMPARE(lauf({QStringLiteral("--pruefen")}), 2);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QStringLiteral("quorvel-werkstatt: --pruefen braucht mindestens eine Datei\n"
                                "Mehr mit: quorvel-werkstatt --help\n"));
        // A mistyped option is a wrong call, read before anything needs a
        // display; Qt's own options for the window are left to Qt.
        QCOMPARE(lauf({QStringLiteral("--pruefen"), QStringLiteral("-v"), gut}), 2);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QStringLiteral("quorvel-werkstatt: unbekannte oder doppelte Option -v\n"
                                "Mehr mit: quorvel-werkstatt --help\n"));
        QCOMPARE(lauf({QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--pruefen"), gut}), 0);
        // A file written with problems left: 1.
        QCOMPARE(lauf({QStringLiteral("--umwandeln"), schlecht, ordner.filePath(QStringLiteral("umgewandelt.kwt"))}),
                 1);
        QCOMPARE(lauf({QStringLiteral("--erzeugen"), schlecht, QStringLiteral("--startwert"), QStringLiteral("1")}), 1);
        QCOMPARE(lauf({QStringLiteral("--erzeugen"), gut, QStringLiteral("--startwert"), QStringLiteral("1")}), 0);
    }
};

QTEST_GUILESS_MAIN(TestWerkstatt)
#include "tst_werkstatt.moc"
