// Random tasks for a task file: the ranges of every level, system and
// direction, no task twice while the ranges allow it, the same draws as a
// random series, and files that the pupils' program plays with exactly the
// tasks drawn (also through --erzeugen). The bounds are those of the
// program's levels, written out here.
#include "Serienprobe.h"
#include "Werkstattproben.h"
#include "practice/Aufgabendatei.h"
#include "werkstatt/regeln/Erzeugen.h"
#include "werkstatt/regeln/Kommandozeile.h"
#include "werkstatt/regeln/Pruefung.h"
#include "werkstatt/regeln/Sichern.h"
#include "werkstatt/regeln/Versionen.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The header line as file bytes: Latin-1, so ü is the single byte FC, and CR LF at the end. Files
// are compared with it byte by byte, while checks on text use a QString with a real ü. A hex
// escape runs on as long as hex digits follow; here the r after it ends it.
const QByteArray K("* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n");

using Aufgaben = QList<DateiAufgabe>;

// Makes tasks comparable as strings of the form "direction:number", for example "1:7", so that one
// QCOMPARE covers number, order and direction of a whole list.
QStringList alsText(const Aufgaben &aufgaben)
{
    QStringList texte;
    for (const DateiAufgabe &a : aufgaben)
        texte << AlsText(a);
    return texte;
}

// The random series' generator, written out: x := x * 134775813 + 1, and a
// draw from 0 to n - 1 is the high half of n * x.
struct Lcg {
    // The whole state of the generator. Set it to the same seed as a Zufallsgenerator and the two
    // must give the same draws, as long as both make the same number of them.
    uint32_t x;
    uint32_t operator()(uint32_t n)
    {
        // Unsigned arithmetic wraps modulo 2^32, which is part of the generator. In a signed type
        // the overflow would be undefined.
        x = x * 134775813u + 1u;
        // n is widened before the multiplication, since a 32-bit product would lose the high half
        // that is the result. With n = 4 and x = 2^31 the product is 2^33, and the shift gives 2.
        // As x stays below 2^32, the result stays below n.
        return static_cast<uint32_t>((uint64_t{n} * x) >> 32);
    }
};

// Runs a command line inside the test process and returns its exit status. The tests below expect
// 0 for success, 1 when the file written still has a problem and 2 when the file cannot be read.
int ausfuehren(const QStringList &argumente, QString *ausgabe = nullptr)
{
    QString aus, fehler;
    QTextStream ausStrom(&aus), fehlerStrom(&fehler);
    const int status = Ausfuehren(AufrufLesen(argumente), ausStrom, fehlerStrom);
    // Normal output comes first and error text after it, whatever order they were written in.
    // Callers that need just the status pass no pointer.
    if (ausgabe)
        *ausgabe = aus + fehler;
    return status;
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot named with _data first, to fill the
// rows that its partner fetches. The temporary folder is shared by the tests that write files, so
// each of them uses file names of its own.
class TestErzeugen : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;

private slots:
    // When this check fails, Qt Test skips the other tests, so none of them writes to a folder
    // that does not exist.
    void initTestCase() { QVERIFY(ordner.isValid()); }

    // clang-format off
    void bereiche_data()
    {
        // 2 or 5 picks one system, 0 stands for both. The two limits at the end are the largest
        // numbers allowed per system; a limit of 0 marks a system that must not be drawn, because
        // no number is both at least 1 and at most 0.
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("richtung");
        QTest::addColumn<QList<int>>("richtungen"); // the directions allowed
        QTest::addColumn<int>("zweierGrenze");
        QTest::addColumn<int>("fuenferGrenze");
        // The columns hold plain int, so the enum values are converted here and converted back in
        // bereiche().
        const int vom = int(Richtungswahl::VomZehner), ins = int(Richtungswahl::InsZehner), beide = int(Richtungswahl::Beide);
        // The direction codes must be listed in ascending order, because they are compared with
        // the sorted keys of a map.
        QTest::newRow("easy binary, from decimal") << 2 << 1 << vom << QList<int>{1} << 63 << 0;
        QTest::newRow("easy binary, into decimal") << 2 << 1 << ins << QList<int>{2} << 63 << 0;
        QTest::newRow("easy base five, both") << 5 << 1 << beide << QList<int>{3, 4} << 0 << 200;
        QTest::newRow("normal, both systems") << 0 << 2 << beide << QList<int>{1, 2, 3, 4} << 300 << 800;
        QTest::newRow("normal, both, from decimal") << 0 << 2 << vom << QList<int>{1, 3} << 300 << 800;
        QTest::newRow("hard binary") << 2 << 3 << beide << QList<int>{1, 2} << 1023 << 0;
        QTest::newRow("hard, both, into decimal") << 0 << 3 << ins << QList<int>{2, 4} << 1023 << 3500;
        QTest::newRow("hard base five, from decimal") << 5 << 3 << vom << QList<int>{3} << 0 << 3500;
    }
    // clang-format on
    void bereiche()
    {
        QFETCH(int, system);
        QFETCH(int, modus);
        QFETCH(int, richtung);
        QFETCH(QList<int>, richtungen);
        QFETCH(int, zweierGrenze);
        QFETCH(int, fuenferGrenze);
        Zufallsgenerator zufall;
        // A fixed seed makes a failure repeatable. The checks on the draws below do not depend on
        // which tasks this seed gives.
        zufall.RandSeed = 4711;
        const Erzeugungswunsch wunsch{100, Wahl(system), uint8_t(modus), Richtungswahl(richtung)};
        const Aufgaben aufgaben = AufgabenErzeugen(wunsch, zufall);
        QCOMPARE(aufgaben.size(), 100);

        QMap<int, QSet<int>> gesehen;
        for (const DateiAufgabe &a : aufgaben) {
            QVERIFY2(richtungen.contains(Code(a.Richtung)), qPrintable(AlsText(a)));
            // Codes 1 and 2 are the binary directions, 3 and 4 those of base five.
            const int grenze = Code(a.Richtung) <= 2 ? zweierGrenze : fuenferGrenze;
            QVERIFY2(a.Zahl >= 1 && a.Zahl <= grenze, qPrintable(AlsText(a)));
            gesehen[Code(a.Richtung)].insert(a.Zahl);
        }
        // The loop has shown that no other direction occurs; this shows that each allowed one was
        // drawn at least once. QMap returns its keys in ascending order.
        QCOMPARE(gesehen.keys(), richtungen);
        // Every task differs while the ranges hold 100; the easy binary
        // direction holds only 63, so each of them comes, and no more than
        // twice.
        qsizetype verschieden = 0;
        // Numbers are counted per direction, since the same number in another direction is a
        // different task.
        for (const QSet<int> &zahlen : gesehen)
            verschieden += zahlen.size();
        // True for the first two rows alone. The next smallest choice, easy base five in both
        // directions, already offers 2 * 200 = 400 tasks for the 100 wanted.
        if (richtungen.size() == 1 && zweierGrenze == 63) {
            // The loop has limited the numbers to 1 to 63, so 63 different ones mean that each
            // number in the range was drawn.
            QCOMPARE(verschieden, 63);
            QCOMPARE(*std::min_element(gesehen.first().begin(), gesehen.first().end()), 1);
            QCOMPARE(*std::max_element(gesehen.first().begin(), gesehen.first().end()), 63);
        } else {
            QCOMPARE(verschieden, 100);
        }
    }

    // Both directions: drawn exactly as a random series draws its tasks.
    void wieDieSerie()
    {
        Zufallsgenerator zufall;
        zufall.RandSeed = 20261216;
        // Five tasks are few enough to write out the draws by hand, and both systems with both
        // directions let all four direction codes occur.
        const Aufgaben aufgaben = AufgabenErzeugen({5, Wahl(0), ModusNormal, Richtungswahl::Beide}, zufall);
        // Same seed as above; from here each call of lcg must match one draw made by
        // AufgabenErzeugen.
        Lcg lcg{20261216};
        QStringList erwartet;
        // Three draws per task, in this order: the pair, the direction, the number. The loop does
        // not look for repeated tasks, while AufgabenErzeugen avoids them, so the comparison needs
        // a seed whose five tasks differ.
        for (int i = 0; i < 5; ++i) {
            // The result is dropped, but the call must stay: it moves the generator on by one
            // step, and without it every later draw would be shifted.
            lcg(2); // the series draws the pair of one system first, unused for both
            // lcg(4) gives 0 to 3, so adding 1 gives the direction codes 1 to 4. The number below
            // is moved in the same way, from 0 to 299 up to 1 to 300.
            const uint32_t richtung = lcg(4) + 1;
            const uint32_t grenze = richtung <= 2 ? 300 : 800;
            erwartet << QStringLiteral("%1:%2").arg(richtung).arg(lcg(grenze) + 1);
        }
        QCOMPARE(alsText(aufgaben), erwartet);
    }

    // Tasks already in the file are not drawn again: with 60 of the 63 easy
    // binary numbers there, three new ones are the three left.
    void vorhandeneNichtNochmal()
    {
        Aufgaben vorhanden;
        for (int32_t z = 1; z <= 63; ++z)
            if (z != 7 && z != 40 && z != 63)
                vorhanden.append({ZehnerInsZweier, z});
        // If tasks were told apart by their number alone, this entry would block the 7 that is
        // expected below.
        vorhanden.append({ZweierInsZehner, 7}); // the other direction is another task
        Zufallsgenerator zufall;
        zufall.RandSeed = 1;
        Aufgaben neu = AufgabenErzeugen({3, Wahl(2), ModusLeicht, Richtungswahl::VomZehner}, zufall, vorhanden);
        // The three numbers left are certain, their order depends on the seed, so they are sorted
        // before the comparison.
        std::sort(neu.begin(), neu.end(), [](const auto &a, const auto &b) { return a.Zahl < b.Zahl; });
        // The extra parentheses are needed because the preprocessor would take the commas inside
        // the braces for separators of macro arguments.
        QCOMPARE(alsText(neu), (QStringList{"1:7", "1:40", "1:63"}));
    }

    void anzahlBegrenzt()
    {
        // No seed is set, as just the sizes are checked.
        Zufallsgenerator zufall;
        // A count outside 1 to 100 is moved to the nearest limit instead of being refused: 0
        // becomes 1, and 1000 becomes 100. The command line is stricter and rejects such a value
        // with a message.
        QCOMPARE(AufgabenErzeugen({0, Wahl(0), ModusNormal, Richtungswahl::Beide}, zufall).size(), 1);
        QCOMPARE(AufgabenErzeugen({1000, Wahl(0), ModusNormal, Richtungswahl::Beide}, zufall).size(), 100);
        QCOMPARE(Lernziel().anzahl, 20);
        QCOMPARE(Lernziel().modus, ModusNormal);
        // A default Systemwahl means both systems, as the comment line expected in
        // quorvelSpieltSie() shows.
        QCOMPARE(Lernziel().zahlsystem, Systemwahl());
    }

    // clang-format off
    void zeile_data()
    {
        QTest::addColumn<int>("richtung");
        // The value of the number, whatever system the line writes it in. The line shows it in the
        // system the pupil reads.
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("2z") << 1 << 13 << "2z  13";
        QTest::newRow("2x") << 2 << 11 << "2x  1011";
        QTest::newRow("5z") << 3 << 312 << "5z  312";
        // 117 = 4 * 25 + 3 * 5 + 2, hence the digits 432.
        QTest::newRow("5x") << 4 << 117 << "5x  432";
        // 3500 = 1 * 3125 + 3 * 125, so the places for 625, 25, 5 and 1 are 0.
        QTest::newRow("5x, hard") << 4 << 3500 << "5x  103000";
        QTest::newRow("2x, hard") << 2 << 1023 << "2x  1111111111";
    }
    // clang-format on
    void zeile()
    {
        QFETCH(int, richtung);
        QFETCH(int, zahl);
        QFETCH(QString, zeile);
        QCOMPARE(Aufgabenzeile({R(richtung), zahl}), zeile);
        // The pupils' program reads it back as the same task.
        const auto gelesen = AufgabenzeileLesen(zeile.toLatin1());
        // The reader returns a variant that can also hold something other than a task. This check
        // comes first because std::get throws when the variant holds another type.
        QVERIFY(std::holds_alternative<DateiAufgabe>(gelesen));
        QCOMPARE(AlsText(std::get<DateiAufgabe>(gelesen)), QStringLiteral("%1:%2").arg(richtung).arg(zahl));
    }

    // clang-format off
    void anhang_data()
    {
        // The lines of the text already there, split at line ends. A last entry that is empty
        // therefore means that the text finished with a line end.
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("anhang");
        const QString kopf = QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *");
        // A text without content also gets the header, since a task file starts with it. A single
        // empty line, in the next row, counts as no content too.
        QTest::newRow("empty text") << QStringList{} << kopf + "\n* neu\n2z  13\n";
        QTest::newRow("one empty line") << QStringList{""} << kopf + "\n* neu\n2z  13\n";
        // The last line is still open, so the addition starts with a line end; otherwise the
        // comment would be glued to the header.
        QTest::newRow("header without line end") << QStringList{kopf} << "\n* neu\n2z  13\n";
        // Here the last line is already closed, and another line end in front would leave an empty
        // line, which ends the series before the new tasks.
        QTest::newRow("ended by a line end") << QStringList{kopf, "5x  4", ""} << "* neu\n2z  13\n";
    }
    // clang-format on
    void anhang()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, anhang);
        // The result is just the text to add, not the old lines with it.
        QCOMPARE(Anhang(zeilen, QStringLiteral("* neu"), {{ZehnerInsZweier, 13}}), anhang);
    }

    // What the window and --erzeugen write, the pupils' program plays: the
    // tasks drawn, in their order.
    void quorvelSpieltSie()
    {
        Zufallsgenerator zufall;
        zufall.RandSeed = 99;
        const Erzeugungswunsch wunsch = Lernziel();
        const Aufgaben aufgaben = AufgabenErzeugen(wunsch, zufall);
        const QString text = Anhang({}, Erzeugungskommentar(wunsch, aufgaben.size()), aufgaben);
        QCOMPARE(text.section(u'\n', 1, 1),
                 QStringLiteral("* 20 Zufallsaufgaben, Stufe Normal, Zweier- und Fünfersystem, beide Richtungen"));
        QStringList zeilen = text.split(u'\n');
        // The text finishes with a line end, so split() leaves an empty string at the end. Kept,
        // it would become an empty last line of the file.
        zeilen.removeLast();
        const auto format = InQuorvelformat(zeilen);
        QVERIFY(std::holds_alternative<Quorvelformat>(format));
        const QString pfad = ordner.filePath(QStringLiteral("lernziel.kwt"));
        QVERIFY(SicherSchreiben(pfad, std::get<Quorvelformat>(format).bytes).Ok());
        QString meldung;
        // Comparing the lists in order shows that no task was lost, changed or moved on the way
        // through text, bytes, file and reader.
        QCOMPARE(VomLeser(pfad, &meldung), alsText(aufgaben));
        QCOMPARE(meldung, QString());
        QVERIFY(TextPruefen(zeilen).Brauchbar());
    }

    void kommandozeile()
    {
        const QString neu = ordner.filePath(QStringLiteral("neu.kwt"));
        QString ausgabe;
        // The file does not exist yet and is created. With no other options the call draws the
        // same kind of set as Lernziel(): 20 tasks, level normal, both systems and directions.
        QCOMPARE(ausfuehren({"--erzeugen", neu, "--startwert", "5"}, &ausgabe), 0);
        QCOMPARE(ausgabe, neu + QStringLiteral(": 20 Zufallsaufgaben angehängt\n"));
        const QByteArray erste = Lesen(neu);
        QVERIFY(erste.startsWith(K
                                 + "* 20 Zufallsaufgaben, Stufe Normal, Zweier- und F\xfcnfersystem, beide "
                                   "Richtungen\r\n"));
        QString meldung;
        QStringList gespielt = VomLeser(neu, &meldung);
        QCOMPARE(gespielt.size(), 20);
        QCOMPARE(meldung, QString());

        // The same seed draws the same tasks.
        const QString gleich = ordner.filePath(QStringLiteral("gleich.kwt"));
        QCOMPARE(ausfuehren({"--erzeugen", gleich, "--startwert", "5"}), 0);
        // Equal bytes cover the header and the comment as well as the tasks.
        QCOMPARE(Lesen(gleich), erste);

        // Appended to a file: its tasks stay, none comes twice.
        QCOMPARE(ausfuehren({"--erzeugen", neu, "--anzahl", "30", "--system", "fuenfer", "--stufe", "leicht",
                             "--richtung", "ins", "--startwert", "6"}),
                 0);
        gespielt = VomLeser(neu, &meldung);
        // 20 tasks from the first call and 30 from this one.
        QCOMPARE(gespielt.size(), 50);
        QCOMPARE(QSet<QString>(gespielt.begin(), gespielt.end()).size(), 50);
        // The first 20 entries are the old tasks, the rest are new. Base five into decimal has
        // code 4, so each must start with "4:", and the easy level ends at 200.
        for (const QString &a : gespielt.mid(20)) {
            QVERIFY2(a.startsWith(u"4:") && a.mid(2).toInt() <= 200, qPrintable(a));
        }
        // The line end in front shows that the comment begins a line of its own behind the old
        // tasks.
        QVERIFY(Lesen(neu).contains("\r\n* 30 Zufallsaufgaben, Stufe leicht, F\xfcnfersystem, ins Zehnersystem\r\n"));

        // A file that cannot be read is left alone.
        QCOMPARE(ausfuehren({"--erzeugen", ordner.path()}, &ausgabe), 2);
        QVERIFY(ausgabe.startsWith(ordner.path() + QStringLiteral(": kann nicht gelesen werden: ")));

        // The new tasks go where the pupils reach them: before an empty line
        // or the old end-of-file mark that ends the series.
        for (const QByteArray &ende : {QByteArray("\r\n"), QByteArray("\x1a")}) {
            const QString datei = ordner.filePath(QStringLiteral("ende.kwt"));
            Schreiben(datei, K + "2z  1\r\n" + ende);
            // The empty line is still a problem of the file written: 1.
            QCOMPARE(ausfuehren({"--erzeugen", datei, "--startwert", "5"}), ende == "\r\n" ? 1 : 0);
            // The one task written above plus 20 drawn. Had the new tasks gone behind the end of
            // the series, the reader would stop after the first.
            QCOMPARE(VomLeser(datei).size(), 21);
            // The line that ends the series is still the last.
            QVERIFY(Lesen(datei).endsWith(ende == "\r\n" ? QByteArray("\r\n\r\n") : "\r\n" + ende + "\r\n"));
        }
    }

    // The comment above drawn tasks, in the singular for one.
    void kommentar()
    {
        Erzeugungswunsch eine;
        eine.anzahl = 1;
        eine.zahlsystem = System::Fuenfer;
        eine.modus = ModusSchwer;
        eine.richtung = Richtungswahl::InsZehner;
        QCOMPARE(Erzeugungskommentar(eine, 1),
                 QStringLiteral("* 1 Zufallsaufgabe, Stufe schwer, Fünfersystem, ins Zehnersystem"));
        QString ausgabe;
        const QString datei = ordner.filePath(QStringLiteral("eine.kwt"));
        // The message on the command line must use the singular as well, not just the comment in
        // the file.
        QCOMPARE(ausfuehren({"--erzeugen", datei, "--anzahl", "1", "--startwert", "2"}, &ausgabe), 0);
        QCOMPARE(ausgabe, datei + QStringLiteral(": 1 Zufallsaufgabe angehängt\n"));
    }

    // Where generated tasks go, as line indexes counted from 0.
    void einfuegestelle_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        // New lines go in front of this index, so a value equal to the number of lines means at
        // the end.
        QTest::addColumn<int>("stelle");
        const QString kopf = KopfzeileText();
        QTest::newRow("empty") << QStringList{} << 0;
        QTest::newRow("header only") << QStringList{kopf} << 1;
        // With no task in the file, the new ones go behind the leading comments and not directly
        // under the header.
        QTest::newRow("comments at the top") << QStringList{kopf, "* Klasse 5a", "* Zweiersystem"} << 3;
        // The last task has index 3, so the place is 4. The comment between the two tasks does not
        // end the search, and the closing comments stay at the end.
        QTest::newRow("after the last task, before trailing comments")
            << QStringList{kopf, "2z  1", "* Mitte", "2z  2", "* Schluss", "* Ende"} << 4;
        QTest::newRow("before a trailing empty line") << QStringList{kopf, "2z  1", ""} << 2;
        // The task behind the empty line is not reached by the series, so it does not count as the
        // last one.
        QTest::newRow("never behind an empty line") << QStringList{kopf, "2z  1", "", "2z  2"} << 2;
        QTest::newRow("before the end-of-file mark") << QStringList{kopf, "2z  1", "\x1a"} << 2;
        // This line also holds the mark that ends the series; tasks placed behind it would not be
        // played.
        QTest::newRow("before a task ended by Ctrl-Z") << QStringList{kopf, "2z  1", "2z  2\x1a"} << 2;
        QTest::newRow("before a faulty line") << QStringList{kopf, "2z  1", "7z  3", "2z  4"} << 2;
        // A line that the checker complains about can still be a task the series plays. Here the
        // place is behind it, in contrast to the faulty line of the row above, which stops the
        // series.
        QTest::newRow("a task with a problem is reached") << QStringList{kopf, "2z 19", "* Ende"} << 2;
    }
    void einfuegestelle()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(int, stelle);
        // The place is found from the checked lines, not from the raw text, so it follows what
        // TextPruefen() says about each of them.
        QCOMPARE(Einfuegestelle(TextPruefen(zeilen).zeilen), qsizetype(stelle));
    }

    // Version B of a sheet: task by task the same direction and system, as
    // many digits in the system the pupil reads (counted here from the
    // written number), within a file's limits, and no task of A.
    void versionB_data()
    {
        QTest::addColumn<Aufgaben>("a");
        QTest::addColumn<bool>("ohneA");            // B has no task of A (some digit counts are too few)
        QTest::addColumn<bool>("ohneWiederholung"); // B repeats no task of its own
        QTest::newRow("one of each kind")
            << Aufgaben{{ZehnerInsZweier, 13}, {ZweierInsZehner, 11}, {ZehnerInsFuenfer, 312}, {FuenferInsZehner, 117}}
            << true << true;
        // 2097151 is 2^21 - 1 and 1220703124 is 5^13 - 1. 1000000000 is the smallest number with
        // ten decimal digits and 1048576 = 2^20 the smallest with 21 binary ones. For ten decimal
        // digits the file's limit cuts the choice down to 1000000000 to 1220703124.
        QTest::newRow("largest a file holds")
            << Aufgaben{{ZehnerInsZweier, 2097151},     {ZweierInsZehner, 2097151},     {ZehnerInsFuenfer, 1220703124},
                        {FuenferInsZehner, 1220703124}, {ZehnerInsFuenfer, 1000000000}, {ZweierInsZehner, 1048576}}
            << true << true;
        // Nine one-digit decimal numbers besides 0: nine tasks take them all.
        Aufgaben ziffern;
        for (int32_t z = 1; z <= 9; ++z)
            ziffern << DateiAufgabe{ZehnerInsZweier, z};
        // With 1 to 9 all in A, the one number of one digit left is 0. B must take it nine times,
        // so it avoids A but repeats itself.
        QTest::newRow("every one-digit decimal number in A") << ziffern << true << false;
        // One binary digit: only 0 and 1.
        QTest::newRow("one binary digit")
            << Aufgaben{{ZweierInsZehner, 1}, {ZweierInsZehner, 0}, {ZweierInsZehner, 1}} << false << false;
        // Zero counts as a number of one digit, so B has the other decimal digits to choose from.
        QTest::newRow("zero") << Aufgaben{{ZehnerInsFuenfer, 0}, {ZehnerInsZweier, 0}} << true << true;
        QTest::newRow("two-digit base five, all 20 of them") << [] {
            Aufgaben a;
            // In base five these are 10 to 44. All 20 stand in A, so B has to reuse tasks of A,
            // each at a place where A has another one.
            for (int32_t z = 5; z < 25; ++z)
                a << DateiAufgabe{FuenferInsZehner, z};
            return a;
        }() << false << false;
        Zufallsgenerator zufall;
        zufall.RandSeed = 99;
        QTest::newRow("learning goal") << AufgabenErzeugen(Lernziel(), zufall) << true << true;
    }
    void versionB()
    {
        QFETCH(Aufgaben, a);
        QFETCH(bool, ohneA);
        QFETCH(bool, ohneWiederholung);
        // Writes the number in the system the pupil reads, so its length is the digit count to
        // keep. 13 from decimal is "13" with two digits, 11 from binary is "1011" with four.
        const auto geschrieben = [](const DateiAufgabe &x) {
            const int basis = (x.Richtung).VomZehner() ? 10 : ((x.Richtung).Anderes() == System::Zweier) ? 2 : 5;
            return QString::number(x.Zahl, basis);
        };
        QSet<QString> inA;
        for (const DateiAufgabe &x : a)
            inA << AlsText(x);
        // Several seeds, so that the rules are not met by one lucky draw.
        for (uint32_t startwert : {1u, 2u, 77777u}) {
            Zufallsgenerator zufall;
            zufall.RandSeed = startwert;
            const Aufgaben b = VersionB(a, zufall);
            QCOMPARE(b.size(), a.size());
            QSet<QString> inB;
            for (qsizetype i = 0; i < a.size(); ++i) {
                const QString was = QStringLiteral("%1 → %2").arg(AlsText(a.at(i)), AlsText(b.at(i)));
                QCOMPARE(b.at(i).Richtung, a.at(i).Richtung);
                QVERIFY2(geschrieben(b.at(i)).size() == geschrieben(a.at(i)).size(), qPrintable(was));
                // Required in each row, even where B may contain tasks of A: the same place must
                // not show the same number on both sheets.
                QVERIFY2(b.at(i).Zahl != a.at(i).Zahl, qPrintable(was));
                QVERIFY2(b.at(i).Zahl >= 0
                             && b.at(i).Zahl
                                    <= (((b.at(i).Richtung).Anderes() == System::Zweier) ? 2097151 : 1220703124),
                         qPrintable(was));
                if (ohneA)
                    QVERIFY2(!inA.contains(AlsText(b.at(i))), qPrintable(was));
                if (ohneWiederholung)
                    QVERIFY2(!inB.contains(AlsText(b.at(i))), qPrintable(was));
                // Added after the check above; the other way round each task would find itself and
                // count as a repetition.
                inB << AlsText(b.at(i));
            }
            // The same seed, the same B: preview, print and key agree.
            Zufallsgenerator nochmal;
            // The first generator has already been used, so a new one starts from the same seed.
            nochmal.RandSeed = startwert;
            QCOMPARE(alsText(VersionB(a, nochmal)), alsText(b));
        }
    }

    // clang-format off
    void aufruf_data()
    {
        QTest::addColumn<QStringList>("argumente");
        // The full message, since it must name the option at fault and, where there is one, the
        // value given.
        QTest::addColumn<QString>("meldung");
        QTest::newRow("count too large") << QStringList{"--erzeugen", "a", "--anzahl", "101"} << "--anzahl 101: erlaubt sind 1 bis 100";
        QTest::newRow("count missing") << QStringList{"--erzeugen", "a", "--anzahl"} << "--anzahl braucht einen Wert";
        QTest::newRow("unknown system") << QStringList{"--erzeugen", "a", "--system", "drei"} << "--system drei: unbekannter Wert";
        QTest::newRow("no file") << QStringList{"--erzeugen"} << "--erzeugen braucht genau eine Datei";
        QTest::newRow("option of another call") << QStringList{"--pruefen", "a", "--stufe", "leicht"} << "--stufe gehört zu --erzeugen";
        QTest::newRow("sheet without pdf") << QStringList{"--blatt", "a"} << "--blatt braucht --pdf AUS.pdf";
        QTest::newRow("sheet option for generating") << QStringList{"--erzeugen", "a", "--titel", "T"} << "--titel gehört zu --blatt";
        // A repeated option is refused instead of letting the last value win. The same holds for
        // switches without a value, as in the row for squared paper.
        QTest::newRow("twice") << QStringList{"--blatt", "a", "--pdf", "x", "--pdf", "y"} << "unbekannte oder doppelte Option --pdf";
        QTest::newRow("unknown help") << QStringList{"--blatt", "a", "--pdf", "x", "--hilfe", "viel"} << "--hilfe viel: unbekannter Wert";
        QTest::newRow("worked steps without a key") << QStringList{"--blatt", "a", "--pdf", "x", "--loesungsweg"} << "--loesungsweg braucht --loesungen AUS2.pdf: der Lösungsweg steht nur im Lösungsblatt";
        QTest::newRow("worked steps when checking") << QStringList{"--pruefen", "a", "--loesungsweg"} << "--loesungsweg gehört zu --blatt";
        QTest::newRow("versions unknown") << QStringList{"--blatt", "a", "--pdf", "x", "--versionen", "A,C"} << "--versionen A,C: erlaubt sind A, B oder A,B";
        // An empty value is not the same as a missing one: the message names the permitted values
        // and shows nothing between the option and the colon.
        QTest::newRow("versions empty") << QStringList{"--blatt", "a", "--pdf", "x", "--versionen", ""} << "--versionen : erlaubt sind A, B oder A,B";
        QTest::newRow("no copies") << QStringList{"--blatt", "a", "--pdf", "x", "--kopien", "0"} << "--kopien 0: erlaubt sind 1 bis 60";
        QTest::newRow("too many copies") << QStringList{"--blatt", "a", "--pdf", "x", "--kopien", "61"} << "--kopien 61: erlaubt sind 1 bis 60";
        QTest::newRow("copies not a number") << QStringList{"--blatt", "a", "--pdf", "x", "--kopien", "viele"} << "--kopien viele: erlaubt sind 1 bis 60";
        QTest::newRow("copies missing") << QStringList{"--blatt", "a", "--pdf", "x", "--kopien"} << "--kopien braucht einen Wert";
        // A value that starts with a minus sign is still read as the value of the option before
        // it.
        QTest::newRow("negative points") << QStringList{"--blatt", "a", "--pdf", "x", "--punkte", "-1"} << "--punkte -1: erlaubt sind 0 bis 100";
        QTest::newRow("too many points") << QStringList{"--blatt", "a", "--pdf", "x", "--punkte", "101"} << "--punkte 101: erlaubt sind 0 bis 100";
        // One character above the limit. The message gives the length in place of the long text
        // itself.
        QTest::newRow("instruction too long") << QStringList{"--blatt", "a", "--pdf", "x", "--anweisung", QString(301, u'x')} << "--anweisung: höchstens 300 Zeichen, nicht 301";
        QTest::newRow("squared paper twice") << QStringList{"--blatt", "a", "--pdf", "x", "--rechenkaestchen", "--rechenkaestchen"} << "unbekannte oder doppelte Option --rechenkaestchen";
        QTest::newRow("large print when generating") << QStringList{"--erzeugen", "a", "--gross"} << "--gross gehört zu --blatt";
        QTest::newRow("copies when checking") << QStringList{"--pruefen", "a", "--kopien", "2"} << "--kopien gehört zu --blatt";
    }
    // clang-format on
    void aufruf()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        const Aufruf a = AufrufLesen(argumente);
        // Compared as int so that a failure prints both numbers.
        QCOMPARE(int(a.art), int(Aufruf::Falsch));
        QCOMPARE(a.meldung, meldung);
    }

    void aufrufGelesen()
    {
        // The umlaut spelling and the capital letter are accepted as well; the calls in
        // kommandozeile() use "fuenfer" and "leicht".
        const Aufruf e = AufrufLesen({"--erzeugen", "a.kwt", "--anzahl", "7", "--system", "fünfer", "--stufe", "Schwer",
                                      "--richtung", "vom", "--startwert", "42"});
        QCOMPARE(int(e.art), int(Aufruf::Erzeugen));
        QCOMPARE(e.dateien, QStringList{"a.kwt"});
        QCOMPARE(e.wunsch.anzahl, 7);
        QCOMPARE(e.wunsch.zahlsystem, Systemwahl(System::Fuenfer));
        QCOMPARE(e.wunsch.modus, ModusSchwer);
        QVERIFY(e.wunsch.richtung == Richtungswahl::VomZehner);
        QCOMPARE(e.startwert, std::optional<uint32_t>(42));
        const Aufruf b = AufrufLesen({"--blatt", "a.kwt", "--pdf", "a.pdf", "--loesungen", "b.pdf", "--titel",
                                      "Klasse 5b", "--hilfe", "seite", "--schwarzweiss", "--loesungsweg"});
        QCOMPARE(int(b.art), int(Aufruf::Blatt));
        QCOMPARE(b.pdf, QStringLiteral("a.pdf"));
        QCOMPARE(b.loesungen, QStringLiteral("b.pdf"));
        QCOMPARE(b.blatt.titel, QStringLiteral("Klasse 5b"));
        QCOMPARE(int(b.blatt.hilfe), int(Blattwahl::AufErsterSeite));
        QVERIFY(!b.blatt.farbig);
        QVERIFY(b.blatt.loesungsweg);
        // Asking for a key does not switch on the worked steps by itself; they need their own
        // option.
        QVERIFY(!AufrufLesen({"--blatt", "a.kwt", "--pdf", "a.pdf", "--loesungen", "b.pdf"}).blatt.loesungsweg);
        // Without the class set's options, a sheet as before: one copy of
        // version A, the standard sentence, no points, squares or large print.
        const Blattwahl vorher = AufrufLesen({"--blatt", "a.kwt", "--pdf", "a.pdf"}).blatt;
        QVERIFY(vorher.versionA && !vorher.versionB);
        QCOMPARE(vorher.kopien, 1);
        QVERIFY(vorher.anweisung.isEmpty());
        QCOMPARE(vorher.punkte, 0);
        QVERIFY(!vorher.rechenkaestchen && !vorher.gross && !vorher.beidseitig);
        const Blattwahl satz =
            AufrufLesen({"--blatt", "a.kwt", "--pdf", "a.pdf", "--versionen", "a,b", "--kopien", "28", "--anweisung",
                         "Rechne genau.", "--punkte", "2", "--rechenkaestchen", "--gross", "--beidseitig"})
                .blatt;
        QVERIFY(satz.versionA && satz.versionB);
        QCOMPARE(satz.kopien, 28);
        QCOMPARE(satz.anweisung, QStringLiteral("Rechne genau."));
        QCOMPARE(satz.punkte, 2);
        QVERIFY(satz.rechenkaestchen && satz.gross && satz.beidseitig);
        // Naming B alone also removes version A, which is otherwise on by default.
        const Blattwahl nurB = AufrufLesen({"--blatt", "a.kwt", "--pdf", "a.pdf", "--versionen", "B"}).blatt;
        QVERIFY(!nurB.versionA && nurB.versionB);
        const Blattwahl nurA = AufrufLesen({"--blatt", "a.kwt", "--pdf", "a.pdf", "--versionen", "A"}).blatt;
        QVERIFY(nurA.versionA && !nurA.versionB);
    }
};

// The tests need no window, so this main function sets up a QCoreApplication and runs without a
// display.
QTEST_GUILESS_MAIN(TestErzeugen)
#include "tst_erzeugen.moc"
