// The rules of the practice without any window: ranges of random tasks,
// headings, the layout of each direction, the verdict on an answer and its
// explanation, the place-value tables, the end of a series, the statistics,
// and a whole series step by step. Every expected value is written out here, as the program's
// description gives it; none is asked of the code under test.
#include "Serienprobe.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"
#include "practice/Loesungsweg.h"
#include "practice/Serie.h"
#include "practice/Urteile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <cmath>
#include <set>

namespace {

// The generator's step, written out: seed := seed × 134775813 + 1 (mod 2^32).
constexpr uint32_t Faktor = 134775813u;

// The seed whose next step gives `ziel`: the step solved backwards with the
// factor's inverse modulo 2^32 (Newton's iteration doubles the correct bits).
uint32_t vorgaenger(uint32_t ziel)
{
    // An odd number is its own inverse modulo 8, so the start value already has 3 correct bits.
    // The rounds bring 6, 12, 24 and 48, so four would do for 32 bits and the fifth changes
    // nothing.
    uint32_t inverse = Faktor;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - Faktor * inverse;
    // Unsigned arithmetic wraps, so a target of 0 works as well: it becomes 0xffffffff before the
    // multiplication. For 134775814 the subtraction leaves the factor itself, and the factor times
    // its inverse gives 1.
    return (ziel - 1u) * inverse;
}

// The digits of a number in base 2 or 5, most significant first, worked out
// here by repeated division.
QString ziffernIn(int32_t zahl, int basis)
{
    // The loop body runs once before the test, so 0 gives "0" and not an empty string. For 13 in
    // base 2 the remainders 1, 0, 1, 1 are put in front one after the other and give "1101". The
    // number must not be negative, or the remainder would lead to characters below '0'.
    QString ziffern;
    do {
        ziffern.prepend(QChar(u'0' + zahl % basis));
        zahl /= basis;
    } while (zahl > 0);
    return ziffern;
}

// The answer a pupil types for the task on screen, and a readable wrong one.
QString rechteAntwort(const Serie &serie)
{
    // The two directions out of decimal expect digits of the other system; in the remaining two
    // the pupil types the decimal number. The digits come from ziffernIn and not from the
    // program's own writer, so an error there cannot confirm itself.
    if (serie.Richtung() == ZehnerInsZweier)
        return ziffernIn(serie.Zahl(), 2);
    if (serie.Richtung() == ZehnerInsFuenfer)
        return ziffernIn(serie.Zahl(), 5);
    return QString::number(serie.Zahl());
}
QString falscheAntwort(const Serie &serie)
{
    // A 1 in front keeps the answer readable in either system and makes it larger by a power of
    // the base: 5 has the answer "101", and "1101" is 13. It is therefore judged as wrong, not as
    // containing a bad digit. For a decimal answer the next number does the same.
    return (serie.Richtung()).VomZehner() ? u'1' + rechteAntwort(serie) : QString::number(serie.Zahl() + 1);
}

QString zaehler(const std::array<uint32_t, 4> &werte)
{
    // The four counts appear in the order of the categories: task file, easy, normal, hard. The
    // expected strings in serie_data are written in this form.
    return QStringLiteral("%1 %2 %3 %4").arg(werte[0]).arg(werte[1]).arg(werte[2]).arg(werte[3]);
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name, which then runs once per
// row. Enumerations travel through the columns as int and are cast back in the test. A failed
// check leaves the current row at once, so later checks in a slot may rely on the earlier ones.
class TestRegeln : public QObject
{
    Q_OBJECT

private slots:
    void generator()
    {
        // The step is taken first and the new state is scaled to the range: state 1 gives 10 × 1 /
        // 2^32, cut to 0. From 12345 the state becomes 1655067934, and 3500 times that divided by
        // 2^32 is 1348.7, cut to 1348. The last line checks the test's own helper against the step
        // from 1 to 134775814.
        Zufallsgenerator z;
        z.RandSeed = 0;
        QCOMPARE(z.Random(10), 0u);
        QCOMPARE(z.RandSeed, 1u);
        QCOMPARE(z.Random(1000), 31u); // 1000 × 134775814 / 2^32
        QCOMPARE(z.RandSeed, 134775814u);
        z.RandSeed = 12345;
        QCOMPARE(z.Random(3500), 1348u);
        QCOMPARE(vorgaenger(134775814u), 1u);
    }

    // The seed comes from the clock (time of day in UTC, milliseconds)
    // unless a source is set.
    void startwerte()
    {
        // The seed is enclosed between two readings of the clock, since its exact value cannot be
        // known. If midnight falls between the readings, the second is smaller than the first and
        // the comparison is left out.
        Zufallsgenerator z;
        const int vorher = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
        z.Randomize();
        const int nachher = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
        if (nachher >= vorher) // not across midnight
            QVERIFY(int(z.RandSeed) >= vorher && int(z.RandSeed) <= nachher);
        // The source counts up in a captured variable, so the values 7 and 8 show that Randomize
        // asks it exactly once per call and puts the result into RandSeed unchanged.
        uint32_t naechster = 7;
        z.Startwerte = [&] { return naechster++; };
        z.Randomize();
        QCOMPARE(z.RandSeed, 7u);
        z.Randomize();
        QCOMPARE(z.RandSeed, 8u);
    }

    // What each mode code means: the source, the statistics category and
    // the heading of task 2. Codes above the pupil's own number end a
    // series; every code that is not a level has no level.
    void modi_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("quelle");
        QTest::addColumn<int>("kategorie"); // -1: not counted
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<bool>("zuEnde"); // after task 1

        // The row's last column asks for the end after one task: a random series goes on up to
        // five and a file has no fixed length, so the first four modes say false.
        QTest::newRow("0 task file") << 0 << int(Quelle::Datei) << 0 << "Aufgabe 2 (aus Datei)" << false;
        QTest::newRow("1 easy") << 1 << int(Quelle::Zufall) << 1 << "Aufgabe 2 (leicht)" << false;
        QTest::newRow("2 normal") << 2 << int(Quelle::Zufall) << 2 << "Aufgabe 2 (NORMAL)" << false;
        QTest::newRow("3 hard") << 3 << int(Quelle::Zufall) << 3 << "Aufgabe 2 (schwer)" << false;
        QTest::newRow("4 own number") << 4 << int(Quelle::EigeneZahl) << -1 << "Selbst eingegebene Zahl (ohne Wertung)"
                                      << true;
        // From here on the modes are no real tasks: they have neither level nor category, share
        // the heading of the own number and count as ended. 255 is the largest value a uint8_t can
        // hold, so the top of the range is covered too.
        QTest::newRow("5 beyond") << 5 << int(Quelle::Ende) << -1 << "Selbst eingegebene Zahl (ohne Wertung)" << true;
        QTest::newRow("6 end of the file")
            << 6 << int(Quelle::Ende) << -1 << "Selbst eingegebene Zahl (ohne Wertung)" << true;
        QTest::newRow("255") << 255 << int(Quelle::Ende) << -1 << "Selbst eingegebene Zahl (ohne Wertung)" << true;
    }

    void modi()
    {
        QFETCH(int, modus);
        QFETCH(int, quelle);
        QFETCH(int, kategorie);
        QFETCH(QString, ueberschrift);
        QFETCH(bool, zuEnde);
        const Serienart art = ArtZu(uint8_t(modus));
        QCOMPARE(int(art.quelle), quelle);
        // The level pointer is set exactly for the random source. Code that follows it must test
        // the source or the pointer first, since file, own number and end have none.
        QCOMPARE(art.stufe != nullptr, art.quelle == Quelle::Zufall);
        if (art.stufe)
            QCOMPARE(int(art.stufe->modus), modus);
        // A mode without a category gives an empty optional. It is turned into std::size_t(-1),
        // the same value the column's -1 becomes in the cast, so both sides can be compared
        // without a separate case.
        QCOMPARE(KategorieZu(uint8_t(modus)).value_or(std::size_t(-1)), std::size_t(kategorie));
        QCOMPARE(Ueberschrift(uint8_t(modus), 2), ueberschrift);
        QCOMPARE(SerieZuEnde(uint8_t(modus), 1), zuEnde);
    }

    // The statistics panels' colours: file tasks black, easy blue, normal
    // green, hard red.
    void kategorieFarben()
    {
        // The panels use the same index as the counts, so a change in the order of the categories
        // would have to be made in both. The colours are compared as plain 0xRRGGBB values.
        QCOMPARE(Kategorien, std::size_t(4));
        QCOMPARE(Farbwert(KategorieFarbe(0)), 0x000000u);
        QCOMPARE(Farbwert(KategorieFarbe(1)), 0x0000ffu);
        QCOMPARE(Farbwert(KategorieFarbe(2)), 0x008000u);
        QCOMPARE(Farbwert(KategorieFarbe(3)), 0xff0000u);
    }

    // Worked solutions, written out by hand: the columns of the table, the
    // steps (all of them, or the first and the last of a long one), the
    // digits in the table after the first step ("-" not yet written), and
    // the result. Small numbers, zero digits, the largest number of the
    // hard level and the largest a task file may hold. Values from five
    // digits on are written in groups of three with a narrow no-break space
    // (\u202F), the multiplication dot stands between no-break spaces
    // (\u00A0); the task's own number is never grouped.
    void loesungsweg_data()
    {
        // If the list of steps is as long as "anzahl", the test compares all of them; otherwise
        // the list holds two entries, the first and the last. A row with three of ten steps would
        // therefore not be checked in the middle.
        QTest::addColumn<int>("richtung");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QString>("spalten");
        QTest::addColumn<QStringList>("schritte"); // all, or first and last
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("nachErstem");
        QTest::addColumn<QString>("ergebnis");

        // 8 fits into 13 and leaves 5, 4 leaves 1, 2 does not fit and leaves the 1 untouched, 1
        // leaves 0: the digits 1101. The verb follows the remainder, "bleibt" for 1 and "bleiben"
        // for the others, 0 included.
        QTest::newRow("13 into binary") << 1 << 13 << "8 4 2 1"
                                        << QStringList{"8 g passt (bleiben 5 g)", "4 g passt (bleibt 1 g)",
                                                       "2 g passt nicht (bleibt 1 g)", "1 g passt (bleiben 0 g)"}
                                        << 4 << "1 - - -" << QString::fromUtf8("13 = (1101)₂");
        // Zero keeps one column and one step, so the table is never empty and the answer is the
        // single digit 0.
        QTest::newRow("0 into binary") << 1 << 0 << "1" << QStringList{"1 g passt nicht (bleiben 0 g)"} << 1 << "0"
                                       << QString::fromUtf8("0 = (0)₂");
        QTest::newRow("1023 into binary, the hard level's largest")
            << 1 << 1023 << "512 256 128 64 32 16 8 4 2 1"
            << QStringList{"512 g passt (bleiben 511 g)", "1 g passt (bleiben 0 g)"} << 10 << "1 - - - - - - - - -"
            << QString::fromUtf8("1023 = (1111111111)₂");
        QTest::newRow("2097151 into binary, the file's largest")
            << 1 << 2097151
            << "1048576 524288 262144 131072 65536 32768 16384 8192 4096 2048 1024 512 256 128 64 32 16 8 4 2 1"
            << QStringList{"1\u202F048\u202F576 g passt (bleiben 1\u202F048\u202F575 g)", "1 g passt (bleiben 0 g)"}
            << 21 << "1 - - - - - - - - - - - - - - - - - - - -"
            << QString::fromUtf8("2097151 = (111111111111111111111)₂");

        // 312 holds two notes of 125 and leaves 62, two of 25 leave 12, two of 5 leave 2, and two
        // coins of 1 leave 0. The unit 1 is a coin and the rest are notes, which changes both the
        // noun and the gender of the number word.
        QTest::newRow("312 into base five")
            << 3 << 312 << "125 25 5 1"
            << QStringList{QString::fromUtf8("Zwei 125-Euro-Scheine (250 €, bleiben 62 €)"),
                           QString::fromUtf8("Zwei 25-Euro-Scheine (50 €, bleiben 12 €)"),
                           QString::fromUtf8("Zwei 5-Euro-Scheine (10 €, bleiben 2 €)"),
                           QString::fromUtf8("Zwei 1-Euro-Münzen (2 €, bleiben 0 €)")}
            << 4 << "2 - - -" << QString::fromUtf8("312 = (2222)₅");
        // 126 covers the singular and the zero in both genders: "Ein" for a note, "Eine" for the
        // coin, "Kein" where the digit is 0. A step with digit 0 names no amount in its brackets,
        // just the unchanged remainder.
        QTest::newRow("126 into base five, zero digits")
            << 3 << 126 << "125 25 5 1"
            << QStringList{QString::fromUtf8("Ein 125-Euro-Schein (125 €, bleibt 1 €)"),
                           QString::fromUtf8("Kein 25-Euro-Schein (bleibt 1 €)"),
                           QString::fromUtf8("Kein 5-Euro-Schein (bleibt 1 €)"),
                           QString::fromUtf8("Eine 1-Euro-Münze (1 €, bleiben 0 €)")}
            << 4 << "1 - - -" << QString::fromUtf8("126 = (1001)₅");
        // Nothing remains after the three notes of 125, yet the steps for 25, 5 and 1 still
        // follow. Stopping at remainder 0 would lose the last three zeros of 103000.
        QTest::newRow("3500 into base five, the hard level's largest")
            << 3 << 3500 << "3125 625 125 25 5 1"
            << QStringList{QString::fromUtf8("Ein 3125-Euro-Schein (3125 €, bleiben 375 €)"),
                           QString::fromUtf8("Kein 625-Euro-Schein (bleiben 375 €)"),
                           QString::fromUtf8("Drei 125-Euro-Scheine (375 €, bleiben 0 €)"),
                           QString::fromUtf8("Kein 25-Euro-Schein (bleiben 0 €)"),
                           QString::fromUtf8("Kein 5-Euro-Schein (bleiben 0 €)"),
                           QString::fromUtf8("Keine 1-Euro-Münze (bleiben 0 €)")}
            << 6 << "1 - - - - -" << QString::fromUtf8("3500 = (103000)₅");
        // Four times 244140625 is 976562500 and leaves 244140624. Amounts and notes are grouped in
        // the steps, while the number itself stands ungrouped in the result.
        QTest::newRow("1220703124 into base five, the file's largest")
            << 3 << 1220703124 << "244140625 48828125 9765625 1953125 390625 78125 15625 3125 625 125 25 5 1"
            << QStringList{QString::fromUtf8(
                               "Vier 244\u202F140\u202F625-Euro-Scheine (976\u202F562\u202F500 €, bleiben 244\u202F140\u202F624 €)"),
                           QString::fromUtf8("Vier 1-Euro-Münzen (4 €, bleiben 0 €)")}
            << 13 << "4 - - - - - - - - - - - -" << QString::fromUtf8("1220703124 = (4444444444444)₅");

        // The largest numbers of the easy and the normal level.
        QTest::newRow("63 into binary, the easy level's largest")
            << 1 << 63 << "32 16 8 4 2 1" << QStringList{"32 g passt (bleiben 31 g)", "1 g passt (bleiben 0 g)"} << 6
            << "1 - - - - -" << QString::fromUtf8("63 = (111111)₂");
        // For the directions into decimal the column "zahl" holds the decimal value, not the
        // digits shown: 200 is 1 × 125 + 3 × 25, hence 1300 in base five.
        QTest::newRow("1300 from base five, the easy level's largest")
            << 4 << 200 << "125 25 5 1"
            << QStringList{QString::fromUtf8("1 unter 125 €: 1\u00A0·\u00A0125 € = 125 €"),
                           QString::fromUtf8(
                               "Zusammen: 1\u00A0·\u00A0125 + 3\u00A0·\u00A025 + 0\u00A0·\u00A05 + 0\u00A0·\u00A01 = 200")}
            << 5 << "1 3 0 0" << QString::fromUtf8("(1300)₅ = 200");
        // Nine columns give ten steps, because the directions into decimal end with one for the
        // sum. In binary the sum leaves out the zeros: 256 + 32 + 8 + 4. In base five zero digits
        // stay in it, as the row for 1300 shows.
        QTest::newRow("100101100 from binary, the normal level's largest")
            << 2 << 300 << "256 128 64 32 16 8 4 2 1"
            << QStringList{"1 unter 256 g: 256 g liegt auf der Waage", "Zusammen: 256 + 32 + 8 + 4 = 300"} << 10
            << "1 0 0 1 0 1 1 0 0" << QString::fromUtf8("(100101100)₂ = 300");
        QTest::newRow("800 into base five, the normal level's largest")
            << 3 << 800 << "625 125 25 5 1"
            << QStringList{QString::fromUtf8("Ein 625-Euro-Schein (625 €, bleiben 175 €)"),
                           QString::fromUtf8("Keine 1-Euro-Münze (bleiben 0 €)")}
            << 5 << "1 - - - -" << QString::fromUtf8("800 = (11200)₅");

        // Beyond what a task file or the number entry can give: the table
        // just grows.
        QTest::newRow("the largest integer into binary")
            << 1 << 2147483647
            << "1073741824 536870912 268435456 134217728 67108864 33554432 16777216 8388608 4194304 2097152 "
               "1048576 524288 262144 131072 65536 32768 16384 8192 4096 2048 1024 512 256 128 64 32 16 8 4 2 1"
            << QStringList{"1\u202F073\u202F741\u202F824 g passt (bleiben 1\u202F073\u202F741\u202F823 g)",
                           "1 g passt (bleiben 0 g)"}
            << 31 << "1 - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -"
            << QString::fromUtf8("2147483647 = (1111111111111111111111111111111)₂");
        // The highest place is 5^13 = 1220703125. The next power, 6103515625, no longer fits into
        // 32 bits, so the search for the first column has to end without computing it in that
        // width.
        QTest::newRow("the largest integer into base five")
            << 3 << 2147483647 << "1220703125 244140625 48828125 9765625 1953125 390625 78125 15625 3125 625 125 25 5 1"
            << QStringList{QString::fromUtf8(
                               "Ein 1\u202F220\u202F703\u202F125-Euro-Schein (1\u202F220\u202F703\u202F125 €, bleiben 926\u202F780\u202F522 €)"),
                           QString::fromUtf8("Zwei 1-Euro-Münzen (2 €, bleiben 0 €)")}
            << 14 << "1 - - - - - - - - - - - - -" << QString::fromUtf8("2147483647 = (13344223434042)₅");

        // Into decimal the digits are given, so the table is complete after the first step
        // already; out of decimal it fills up from left to right and shows "-" for the rest.
        QTest::newRow("1011 from binary")
            << 2 << 11 << "8 4 2 1"
            << QStringList{"1 unter 8 g: 8 g liegt auf der Waage", "0 unter 4 g: dieses Gewicht liegt nicht darauf",
                           "1 unter 2 g: 2 g liegt auf der Waage", "1 unter 1 g: 1 g liegt auf der Waage",
                           "Zusammen: 8 + 2 + 1 = 11"}
            << 5 << "1 0 1 1" << QString::fromUtf8("(1011)₂ = 11");
        // A sum with a single weight would be "64 = 64", so the closing step has a sentence of its
        // own here, and another one for no weight at all in the next row.
        QTest::newRow("1000000 from binary, a single weight")
            << 2 << 64 << "64 32 16 8 4 2 1"
            << QStringList{"1 unter 64 g: 64 g liegt auf der Waage",
                           "Nur das Gewicht 64 g liegt auf der Waage: zusammen 64"}
            << 8 << "1 0 0 0 0 0 0" << QString::fromUtf8("(1000000)₂ = 64");
        QTest::newRow("0 from binary") << 2 << 0 << "1"
                                       << QStringList{"0 unter 1 g: dieses Gewicht liegt nicht darauf",
                                                      "Kein Gewicht liegt auf der Waage: zusammen 0"}
                                       << 2 << "0" << QString::fromUtf8("(0)₂ = 0");
        QTest::newRow("1111111111 from binary, the hard level's largest")
            << 2 << 1023 << "512 256 128 64 32 16 8 4 2 1"
            << QStringList{"1 unter 512 g: 512 g liegt auf der Waage",
                           "Zusammen: 512 + 256 + 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1 = 1023"}
            << 11 << "1 1 1 1 1 1 1 1 1 1" << QString::fromUtf8("(1111111111)₂ = 1023");
        // The weights in the sum are grouped from five digits on (16384 is, 8192 is not), but the
        // total after the equals sign stays ungrouped, since it is the task's number.
        QTest::newRow("21 ones from binary, the file's largest")
            << 2 << 2097151
            << "1048576 524288 262144 131072 65536 32768 16384 8192 4096 2048 1024 512 256 128 64 32 16 8 4 2 1"
            << QStringList{"1 unter 1\u202F048\u202F576 g: 1\u202F048\u202F576 g liegt auf der Waage",
                           "Zusammen: 1\u202F048\u202F576 + 524\u202F288 + 262\u202F144 + 131\u202F072 + 65\u202F536 + 32\u202F768 + "
                           "16\u202F384 + 8192 + 4096 + "
                           "2048 + 1024 + 512 + 256 + 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1 = 2097151"}
            << 22 << "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"
            << QString::fromUtf8("(111111111111111111111)₂ = 2097151");

        QTest::newRow("432 from base five")
            << 4 << 117 << "25 5 1"
            << QStringList{QString::fromUtf8("4 unter 25 €: 4\u00A0·\u00A025 € = 100 €"),
                           QString::fromUtf8("3 unter 5 €: 3\u00A0·\u00A05 € = 15 €"),
                           QString::fromUtf8("2 unter 1 €: 2\u00A0·\u00A01 € = 2 €"),
                           QString::fromUtf8("Zusammen: 4\u00A0·\u00A025 + 3\u00A0·\u00A05 + 2\u00A0·\u00A01 = 117")}
            << 4 << "4 3 2" << QString::fromUtf8("(432)₅ = 117");
        // The zero digit keeps its own step and its place in the sum: 4 × 25 + 0 × 5 + 2 × 1 =
        // 102.
        QTest::newRow("402 from base five, a zero digit")
            << 4 << 102 << "25 5 1"
            << QStringList{QString::fromUtf8("4 unter 25 €: 4\u00A0·\u00A025 € = 100 €"),
                           QString::fromUtf8("0 unter 5 €: 0\u00A0·\u00A05 € = 0 €"),
                           QString::fromUtf8("2 unter 1 €: 2\u00A0·\u00A01 € = 2 €"),
                           QString::fromUtf8("Zusammen: 4\u00A0·\u00A025 + 0\u00A0·\u00A05 + 2\u00A0·\u00A01 = 102")}
            << 4 << "4 0 2" << QString::fromUtf8("(402)₅ = 102");
        QTest::newRow("103000 from base five, the hard level's largest")
            << 4 << 3500 << "3125 625 125 25 5 1"
            << QStringList{QString::fromUtf8("1 unter 3125 €: 1\u00A0·\u00A03125 € = 3125 €"),
                           QString::fromUtf8(
                               "Zusammen: 1\u00A0·\u00A03125 + 0\u00A0·\u00A0625 + 3\u00A0·\u00A0125 + 0\u00A0·\u00A025 + 0\u00A0·\u00A05 + 0\u00A0·\u00A01 = 3500")}
            << 7 << "1 0 3 0 0 0" << QString::fromUtf8("(103000)₅ = 3500");
        QTest::newRow("13 fours from base five, the file's largest")
            << 4 << 1220703124 << "244140625 48828125 9765625 1953125 390625 78125 15625 3125 625 125 25 5 1"
            << QStringList{QString::fromUtf8(
                               "4 unter 244\u202F140\u202F625 €: 4\u00A0·\u00A0244\u202F140\u202F625 € = 976\u202F562\u202F500 €"),
                           QString::fromUtf8(
                               "Zusammen: 4\u00A0·\u00A0244\u202F140\u202F625 + 4\u00A0·\u00A048\u202F828\u202F125 + "
                               "4\u00A0·\u00A09\u202F765\u202F625 + 4\u00A0·\u00A01\u202F953\u202F125 + 4\u00A0·\u00A0390\u202F625 + "
                               "4\u00A0·\u00A078\u202F125 + 4\u00A0·\u00A015\u202F625 + 4\u00A0·\u00A03125 + 4\u00A0·\u00A0625 + 4\u00A0·\u00A0125 + "
                               "4\u00A0·\u00A025 + 4\u00A0·\u00A05 + 4\u00A0·\u00A01 = 1220703124")}
            << 14 << "4 4 4 4 4 4 4 4 4 4 4 4 4" << QString::fromUtf8("(4444444444444)₅ = 1220703124");
    }

    void loesungsweg()
    {
        QFETCH(int, richtung);
        QFETCH(int, zahl);
        QFETCH(QString, spalten);
        QFETCH(QStringList, schritte);
        QFETCH(int, anzahl);
        QFETCH(QString, nachErstem);
        QFETCH(QString, ergebnis);
        // The result is an optional; the check on the next line must come before the first access,
        // as an empty one would otherwise be dereferenced.
        const std::optional<Loesungsweg> weg = LoesungswegZu(R(richtung), zahl);
        QVERIFY(weg);
        QStringList ist;
        for (uint32_t s : weg->spalten)
            ist << QString::number(s);
        QCOMPARE(ist.join(u' '), spalten);
        // The codes 1 and 2 belong to binary, 3 and 4 to base five, and the odd ones lead out of
        // decimal. Both expectations are derived from the code alone, so the rows need no columns
        // for them.
        QCOMPARE(weg->system == System::Fuenfer, richtung >= 3);
        QCOMPARE(weg->vomZehner, richtung % 2 == 1);
        QVERIFY(!weg->einleitung.isEmpty());
        QCOMPARE(weg->schritte.size(), anzahl);
        if (anzahl == schritte.size()) {
            for (int i = 0; i < anzahl; ++i)
                QCOMPARE(weg->schritte[i].text, schritte[i]);
        } else {
            QCOMPARE(weg->schritte.first().text, schritte.first());
            QCOMPARE(weg->schritte.last().text, schritte.last());
        }
        QStringList erste;
        // A negative entry marks a digit not yet written and is shown as "-" to match the column
        // "nachErstem".
        for (int z : weg->schritte.first().ziffern)
            erste << (z < 0 ? QStringLiteral("-") : QString::number(z));
        QCOMPARE(erste.join(u' '), nachErstem);
        // Every step fills the whole table's width; the last shows the answer's
        // digits (or, from decimal, the given number's).
        const QString rechts =
            ergebnis.mid(ergebnis.indexOf(u'(') + 1, ergebnis.indexOf(u')') - ergebnis.indexOf(u'(') - 1);
        // The digits of the other system are the ones in brackets in either direction: "13 =
        // (1101)₂" and "(1011)₂ = 11" both yield them. A digit still unwritten in the last step
        // would appear as a negative number and break the comparison.
        QStringList letzte;
        for (const Loesungsschritt &schritt : weg->schritte)
            QCOMPARE(schritt.ziffern.size(), weg->spalten.size());
        for (int z : weg->schritte.last().ziffern)
            letzte << QString::number(z);
        QCOMPARE(letzte.join(QString()), rechts);
        QCOMPARE(weg->ergebnis, ergebnis);
    }

    // The heading names the task, what to do comes before the steps; the
    // number converted stands as in the task, however large. No worked
    // solution for a direction that does not exist or a negative number.
    void loesungswegTitel()
    {
        // Out of decimal the introduction contains the number with its unit, grams or euros. Into
        // decimal it is a fixed text for the system, so the number 11 or 117 does not occur in it
        // and the result is not given away.
        QCOMPARE(LoesungswegZu(ZehnerInsZweier, 13)->einleitung,
                 QString::fromUtf8("Lege die größten Gewichte zuerst auf die Waage, bis sie 13 g zeigt. Ein Gewicht, "
                                   "das passt, bekommt eine 1, eines, das nicht passt, eine 0."));
        QCOMPARE(LoesungswegZu(ZehnerInsFuenfer, 1220703124)->einleitung,
                 QString::fromUtf8("Lege 1220703124 € mit den größten Scheinen zuerst hin. Wie viele Scheine oder "
                                   "Münzen einer Sorte Du brauchst, ist ihre Ziffer."));
        QCOMPARE(LoesungswegZu(ZweierInsZehner, 11)->einleitung,
                 QStringLiteral("Jede 1 ist ein Gewicht auf der Waage, jede 0 ein Gewicht, das nicht darauf liegt. "
                                "Zähle die Gewichte zusammen."));
        QCOMPARE(LoesungswegZu(FuenferInsZehner, 117)->einleitung,
                 QString::fromUtf8("Jede Ziffer sagt, wie viele Scheine oder Münzen einer Sorte es sind. Zähle ihre "
                                   "Werte zusammen."));
        // Here the number stands without groups although it has ten digits, in contrast to the
        // amounts inside the steps.
        QCOMPARE(LoesungswegZu(ZehnerInsFuenfer, 1220703124)->titel,
                 QString::fromUtf8("So rechnest Du 1220703124 ins Fünfersystem um"));
        QCOMPARE(LoesungswegZu(ZehnerInsZweier, 13)->titel, QStringLiteral("So rechnest Du 13 ins Zweiersystem um"));
        QCOMPARE(LoesungswegZu(ZehnerInsFuenfer, 312)->titel,
                 QString::fromUtf8("So rechnest Du 312 ins Fünfersystem um"));
        // Into decimal the heading shows the given digits with their base, as the task does, and
        // not the decimal value that is to be found.
        QCOMPARE(LoesungswegZu(ZweierInsZehner, 11)->titel,
                 QString::fromUtf8("So rechnest Du (1011)₂ ins Zehnersystem um"));
        QCOMPARE(LoesungswegZu(FuenferInsZehner, 117)->titel,
                 QString::fromUtf8("So rechnest Du (432)₅ ins Zehnersystem um"));
        // 0 and 5 are the neighbours of the valid codes 1 to 4. Of the numbers, 0 still has a
        // worked solution (see the row "0 into binary"); the limit lies between 0 and -1.
        QVERIFY(!LoesungswegZu(R(0), 13));
        QVERIFY(!LoesungswegZu(R(5), 13));
        QVERIFY(!LoesungswegZu(ZehnerInsZweier, -1));
    }

    // clang-format off
    void bereiche_data()
    {
        // Each row carries both bounds of its level although its system needs one of them. The
        // test then picks the bound by the direction drawn, so a draw in the wrong system is not
        // measured against the wrong bound.
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("zahlsystem");
        QTest::addColumn<int>("zweierGrenze");
        QTest::addColumn<int>("fuenferGrenze");
        QTest::newRow("easy, binary") << 1 << 2 << 63 << 200;
        QTest::newRow("easy, base five") << 1 << 5 << 63 << 200;
        QTest::newRow("normal, binary") << 2 << 2 << 300 << 800;
        QTest::newRow("normal, base five") << 2 << 5 << 300 << 800;
        QTest::newRow("hard, binary") << 3 << 2 << 1023 << 3500;
        QTest::newRow("hard, base five") << 3 << 5 << 1023 << 3500;
    }
    // clang-format on

    // Numbers from 1 to the level's bound: the smallest and the largest
    // draw of the number give exactly these, and many seeds stay inside.
    void bereiche()
    {
        QFETCH(int, modus);
        QFETCH(int, zahlsystem);
        QFETCH(int, zweierGrenze);
        QFETCH(int, fuenferGrenze);
        const auto grenze = [&](Umwandlung richtung) { return Code(richtung) <= 2 ? zweierGrenze : fuenferGrenze; };
        Zufallsgenerator z;
        Umwandlung richtung;
        int32_t zahl = 0;
        // One draw for the direction, then the number: its state is the
        // second step from the seed.
        z.RandSeed = vorgaenger(vorgaenger(0xffffffffu));
        ZufallsAufgabe(z, uint8_t(modus), Wahl(zahlsystem), richtung, zahl);
        // The state 0xffffffff is the largest possible. Scaled to 63 values it gives 62, cut from
        // just under 63, so the bound is reached because the numbers start at 1 and not at 0.
        QCOMPARE(zahl, grenze(richtung));
        // The opposite end: state 0 scales to 0 for any range, which must come out as the number
        // 1.
        z.RandSeed = vorgaenger(vorgaenger(0u));
        ZufallsAufgabe(z, uint8_t(modus), Wahl(zahlsystem), richtung, zahl);
        QCOMPARE(zahl, 1);

        // The bound is also asked for directly, once for each of the two directions of the system,
        // so that it holds both out of decimal and into it.
        QCOMPARE(Obergrenze(uint8_t(modus), R(zahlsystem == 2 ? 1 : 3)), grenze(R(zahlsystem == 2 ? 1 : 3)));
        QCOMPARE(Obergrenze(uint8_t(modus), R(zahlsystem == 2 ? 2 : 4)), grenze(R(zahlsystem == 2 ? 2 : 4)));
        std::set<int> richtungen;
        for (uint32_t startwert = 0; startwert < 2000; ++startwert) {
            // The product wraps modulo 2^32, and as the factor is odd, different start values give
            // different seeds. They are spread over the whole range; seeds 0 to 1999 themselves
            // would lie close together.
            z.RandSeed = startwert * 2654435761u;
            ZufallsAufgabe(z, uint8_t(modus), Wahl(zahlsystem), richtung, zahl);
            richtungen.insert(Code(richtung));
            QVERIFY(zahl >= 1 && zahl <= grenze(richtung));
        }
        // The set proves two things at once: both directions of the chosen system occur, and none
        // of the other system does.
        QCOMPARE(richtungen, (zahlsystem == 2 ? std::set<int>{1, 2} : std::set<int>{3, 4}));
    }

    // clang-format off
    void verteilung_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("zahlsystem");
        QTest::addColumn<QList<int>>("grenzen"); // largest binary and base-five number
        // The empty list at index 0 stands for the mode of the task file, which has no random
        // range. With it the mode can be used as index without subtracting 1.
        const QList<int> grenzen[] = {{}, {63, 200}, {300, 800}, {1023, 3500}};
        for (int modus : {1, 2, 3})
            for (int system : {0, 2, 5})
                QTest::addRow("Modus %d, Zahlsystem %d", modus, system) << modus << system << grenzen[modus];
    }
    // clang-format on
    // Over many draws from one seed: the directions of the chosen systems
    // evenly, each number within its range and the top of it reached.
    void verteilung()
    {
        QFETCH(int, modus);
        QFETCH(int, zahlsystem);
        QFETCH(QList<int>, grenzen);
        Zufallsgenerator z;
        // The fixed seed makes the counts the same in every run. The limits below are therefore
        // not a matter of luck: a row passes or fails until the generator or the drawing changes.
        z.RandSeed = 12345;
        // The direction code 1 to 4 is the index, so place 0 stays empty. The code is checked in
        // the loop before it is used as an index.
        int jeRichtung[5] = {};
        int32_t groesste[5] = {};
        const int ziehungen = 100000;
        for (int i = 0; i < ziehungen; ++i) {
            Umwandlung gezogen;
            int32_t zahl = 0;
            ZufallsAufgabe(z, uint8_t(modus), Wahl(zahlsystem), gezogen, zahl);
            const int richtung = Code(gezogen);
            QVERIFY(richtung >= 1 && richtung <= 4);
            QVERIFY(zahl >= 1 && zahl <= grenzen[richtung <= 2 ? 0 : 1]);
            ++jeRichtung[richtung];
            groesste[richtung] = std::max(groesste[richtung], zahl);
        }
        const QList<int> erlaubt = zahlsystem == 2   ? QList<int>{1, 2}
                                   : zahlsystem == 5 ? QList<int>{3, 4}
                                                     : QList<int>{1, 2, 3, 4};
        // With both systems 25000 draws are expected for each direction, so the count must lie
        // between 20000 and 30000; with one system it is 50000 and the limits are 40000 and 60000.
        // A direction that was not chosen may not occur even once.
        for (int r = 1; r <= 4; ++r) {
            if (!erlaubt.contains(r)) {
                QCOMPARE(jeRichtung[r], 0);
                continue;
            }
            // Within 20 % of the expected share.
            const double erwartet = double(ziehungen) / double(erlaubt.size());
            QVERIFY2(std::abs(jeRichtung[r] - erwartet) < 0.2 * erwartet, qPrintable(QString::number(jeRichtung[r])));
            // Reaching the bound exactly shows that the range is not one too short. In the widest
            // case about 25000 draws fall on 3500 numbers, some seven for each, so the top one can
            // be expected among them.
            QCOMPARE(groesste[r], grenzen[r <= 2 ? 0 : 1]);
        }
    }

    // Both systems: all four directions.
    void beideSysteme()
    {
        Zufallsgenerator z;
        std::set<int> richtungen;
        Umwandlung richtung;
        int32_t zahl = 0;
        for (uint32_t startwert = 0; startwert < 200; ++startwert) {
            z.RandSeed = startwert * 2654435761u;
            // An empty choice means both systems. Which bound applies is known after the draw,
            // from the direction that came out.
            ZufallsAufgabe(z, ModusNormal, std::nullopt, richtung, zahl);
            richtungen.insert(Code(richtung));
            QVERIFY(zahl >= 1 && zahl <= (Code(richtung) <= 2 ? 300 : 800));
        }
        // The additional parentheses are needed: the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        QCOMPARE(richtungen, (std::set<int>{1, 2, 3, 4}));
    }

    // clang-format off
    void ueberschrift_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("zaehler");
        QTest::addColumn<QString>("text");
        QTest::newRow("file") << 0 << 1 << "Aufgabe 1 (aus Datei)";
        QTest::newRow("easy") << 1 << 3 << "Aufgabe 3 (leicht)";
        QTest::newRow("normal") << 2 << 5 << "Aufgabe 5 (NORMAL)";
        QTest::newRow("hard") << 3 << 2 << "Aufgabe 2 (schwer)";
        // The own number has a fixed heading without the counter, since such a series consists of
        // a single task outside the scoring.
        QTest::newRow("own number") << 4 << 1 << "Selbst eingegebene Zahl (ohne Wertung)";
    }
    // clang-format on
    void ueberschrift()
    {
        QFETCH(int, modus);
        QFETCH(int, zaehler);
        QFETCH(QString, text);
        QCOMPARE(Ueberschrift(uint8_t(modus), zaehler), text);
    }

    // clang-format off
    void schritt_data()
    {
        // The counter holds the tasks already given, not the number of the next one.
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("zaehler");
        QTest::addColumn<int>("schritt");
        const int ende = int(Schritt::Ende), datei = int(Schritt::Dateiaufgabe),
                  zufall = int(Schritt::Zufallsaufgabe), eigene = int(Schritt::Vorgegeben);
        QTest::newRow("file, first") << 0 << 0 << datei;
        // A file series has no limit of its own here, so even after 1000 tasks the next one is to
        // be read; its end comes from the file.
        QTest::newRow("file, any length") << 0 << 1000 << datei;
        QTest::newRow("easy, first") << 1 << 0 << zufall;
        // After four tasks a fifth is still drawn, after five the series ends. These two rows pin
        // the limit from both sides.
        QTest::newRow("easy, fifth") << 1 << 4 << zufall;
        QTest::newRow("easy, after five") << 1 << 5 << ende;
        QTest::newRow("normal, after five") << 2 << 5 << ende;
        QTest::newRow("hard, after five") << 3 << 5 << ende;
        QTest::newRow("own number") << 4 << 0 << eigene;
        // For the own number the limit is one: at 0 the given number is set as the task, at 1 the
        // series is over.
        QTest::newRow("own number, after one") << 4 << 1 << ende;
        QTest::newRow("file ended") << 6 << 3 << ende;
    }
    // clang-format on
    void schritt()
    {
        QFETCH(int, modus);
        QFETCH(int, zaehler);
        QFETCH(int, schritt);
        QCOMPARE(int(NaechsterSchritt(uint8_t(modus), zaehler)), schritt);
    }

    // clang-format off
    void prozent_data()
    {
        QTest::addColumn<uint>("richtig");
        QTest::addColumn<uint>("bearbeitet");
        QTest::addColumn<int>("prozent");
        // The percentage is cut, not rounded: 2 of 3 is 66.7 and gives 66. So 100 appears only if
        // all tasks were right.
        QTest::newRow("2 of 3") << 2u << 3u << 66;
        QTest::newRow("1 of 3") << 1u << 3u << 33;
        QTest::newRow("all") << 5u << 5u << 100;
        QTest::newRow("none") << 0u << 4u << 0;
        // With nothing worked the divisor would be 0; the result is then 0 percent by rule.
        QTest::newRow("nothing worked") << 0u << 0u << 0;
    }
    // clang-format on
    void prozent()
    {
        QFETCH(uint, richtig);
        QFETCH(uint, bearbeitet);
        QFETCH(int, prozent);
        QCOMPARE(Prozent(richtig, bearbeitet), prozent);
    }

    // clang-format off
    void anordnung_data()
    {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<bool>("vomZehner");
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("rechts");
        QTest::addColumn<bool>("linksRechtsbuendig");
        QTest::addColumn<bool>("rechtsRechtsbuendig");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<int>("farbe");
        QTest::addColumn<int>("feldlaenge");
        const QString zehner = QStringLiteral("Zahl im Zehnersystem");
        const QString zweier = QStringLiteral("Zahl im Zweiersystem");
        const QString fuenfer = QStringLiteral("Zahl im Fünfersystem");
        // The colour depends on the system and not on the direction: blue for binary, red for base
        // five, whichever side it is on.
        const int blau = int(Farbe::Blau), rot = int(Farbe::Rot);
        // Out of decimal the number is shown plainly; into decimal it stands in brackets with the
        // base beside it, so that 1101 is not mistaken for a decimal number. The usual field
        // lengths are 11 for digits of the other system and 6 for a decimal answer.
        QTest::newRow("1") << 1 << 13 << true << zehner << zweier << false << false << "13" << "2" << blau << 11;
        QTest::newRow("2") << 2 << 13 << false << zweier << zehner << true << true << "(1101)" << "2" << blau << 6;
        QTest::newRow("3") << 3 << 117 << true << zehner << fuenfer << false << false << "117" << "5" << rot << 11;
        QTest::newRow("4") << 4 << 117 << false << fuenfer << zehner << true << true << "(432)" << "5" << rot << 6;
        // The answer field always takes the whole right answer.
        QTest::newRow("1, 13 binary digits")
            << 1 << 4096 << true << zehner << zweier << false << false << "4096" << "2" << blau << 13;
        // The field grows when the answer needs more than its usual length: ten decimal digits
        // here, instead of 6. In the row above, 4096 = 2^12 needs 13 binary digits instead of 11.
        QTest::newRow("4, ten decimal digits") << 4 << 1220703124 << false << fuenfer << zehner << true << true
                                               << "(4444444444444)" << "5" << rot << 10;
    }
    // clang-format on
    void anordnung()
    {
        QFETCH(int, richtung);
        QFETCH(int, zahl);
        const std::optional<Anordnung> a = AufgabeAnordnen(R(richtung), zahl);
        // The optional must be checked before the columns are compared, since the lines below go
        // straight to its members.
        QVERIFY(a);
        // QTEST fetches the expected value from the column with the given name, so those columns
        // need no QFETCH.
        QTEST(a->vomZehner, "vomZehner");
        QTEST(a->spalteLinks, "links");
        QTEST(a->spalteRechts, "rechts");
        QTEST(a->linksRechtsbuendig, "linksRechtsbuendig");
        QTEST(a->rechtsRechtsbuendig, "rechtsRechtsbuendig");
        QTEST(a->gezeigt, "gezeigt");
        QTEST(a->basis, "basis");
        QTEST(int(a->farbe), "farbe");
        QTEST(a->feldlaenge, "feldlaenge");
    }

    // clang-format off
    void systeme_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("basis");
        // This is the code for going out of decimal into the system (1 or 3); the column after it
        // holds the way back (2 or 4).
        QTest::addColumn<int>("vom");  // the direction codes from and into decimal
        QTest::addColumn<int>("ins");
        QTest::addColumn<QString>("ziffern");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("binary") << int(System::Zweier) << 2 << 1 << 2 << "0 und 1"
                                << "Im Zweiersystem sind nur die Ziffern 0 und 1 erlaubt!!!";
        QTest::newRow("base five") << int(System::Fuenfer) << 5 << 3 << 4 << "0, 1, 2, 3 und 4"
                                   << "Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!";
    }
    // clang-format on
    // Each system's row: its digits, its directions' codes, its writer and
    // reader against Qt's own conversion, and its largest value.
    void systeme()
    {
        QFETCH(int, system);
        QFETCH(int, basis);
        QFETCH(int, vom);
        QFETCH(int, ins);
        const System s = System(system);
        QCOMPARE(int(SystemZu(s).basis), basis);
        // The walk runs over all characters from the blank to 'z', so letters, signs and
        // punctuation are tried as well as the digits just above the base, such as '2' in binary.
        for (char16_t z = u' '; z <= u'z'; ++z)
            QCOMPARE(IstZiffer(s, z), z >= u'0' && z < u'0' + basis);
        // The four lines check the mapping in both directions: from system to code and from code
        // back to the same conversion. Were one of them changed alone, codes and directions would
        // drift apart.
        QCOMPARE(Code(VomZehnerIns(s)), vom);
        QCOMPARE(Code(InsZehnerVon(s)), ins);
        QCOMPARE(R(vom), VomZehnerIns(s));
        QCOMPARE(R(ins), InsZehnerVon(s));
        QTEST(ZiffernAufzaehlung(s), "ziffern");
        QTEST(ZiffernMeldung(s), "meldung");
        const int32_t groesste = SystemZu(s).Groesste();
        // The values sit where the number of digits changes: basis - 1 is the last with one digit,
        // basis the first with two. The largest value fills all the digits the system has.
        for (int32_t wert : {0, 1, basis - 1, basis, 4711, groesste}) {
            const QString ziffern = QString::number(wert, basis);
            QCOMPARE(SystemSchreiben(s, wert), ziffern);
            // The flag starts as true and must still be so after reading; below, a digit outside
            // the system has to turn it to false.
            bool ok = true;
            QCOMPARE(SystemLesen(s, ziffern, ok), wert);
            QVERIFY(ok);
        }
        // One more than the largest value needs a digit more than the
        // writer has.
        QCOMPARE(QString::number(qint64(groesste) + 1, basis).size(), QString::number(groesste, basis).size() + 1);
        // Together with the line before, this fixes the largest value completely: it has exactly
        // "stellen" digits and the next number has one more, so it is basis^stellen - 1. The sum
        // is formed in 64 bits, so it could not overflow.
        QCOMPARE(QString::number(groesste, basis).size(), SystemZu(s).stellen);
        bool ok = true;
        // The digit equal to the base is the first one that is not allowed: "2" in binary, "5" in
        // base five.
        SystemLesen(s, QString(QChar(u'0' + basis)), ok);
        QVERIFY(basis == 10 || !ok);
        QCOMPARE(RichtungAusCode(0), std::nullopt);
        QCOMPARE(RichtungAusCode(5), std::nullopt);
        // A valid conversion has decimal on exactly one side. Binary into base five and decimal
        // into decimal can be written down as values, but they have no code and are reported as
        // not valid.
        QVERIFY(!Umwandlung({System::Zweier, System::Fuenfer}).Gueltig());
        QVERIFY(!Umwandlung({System::Zehner, System::Zehner}).Gueltig());
    }

    void anordnungUnmoeglich()
    {
        // The layout treats unknown codes like the worked solution does: it returns nothing, and
        // the caller has to check before using it.
        QVERIFY(!AufgabeAnordnen(R(0), 5));
        QVERIFY(!AufgabeAnordnen(R(5), 5));
    }

    // clang-format off
    void antwort_data()
    {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("zeile1");
        QTest::addColumn<QString>("zeile2");
        const int richtig = Antworturteil::Richtig, ziffer = Antworturteil::FalscheZiffer,
                  falsch = Antworturteil::Falsch, keine = Antworturteil::KeineAntwort;
        const QString zweierZiffern = QStringLiteral("Im Zweiersystem sind nur die Ziffern 0 und 1 erlaubt!!!");
        const QString fuenferZiffern =
            QStringLiteral("Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!");
        const QString zweierZeile = QStringLiteral("Die Ziffern Deiner Zahl im Zweiersystem lauten");
        const QString fuenferZeile = QStringLiteral("Die Ziffern Deiner Zahl im Fünfersystem lauten");
        // Blanks inside an answer are dropped before reading, so "1 0 1" counts as 101, which is
        // 5.
        QTest::newRow("1 right, grouped") << 1 << 5 << "1 0 1" << richtig << "" << "" << "";
        // A digit outside the system is reported before any value is compared: there is a message,
        // and the two lines that explain a wrong number stay empty.
        QTest::newRow("1 digit 2") << 1 << 5 << "2" << ziffer << zweierZiffern << "" << "";
        // A wrong answer is explained by converting what was typed: "11" is 3. In the direction
        // into decimal it is the other way round, and a typed 6 is shown as 110.
        QTest::newRow("1 wrong") << 1 << 5 << "11" << falsch << "" << "Du hast die Dezimalzahl 3" << "eingegeben.";
        // An empty field is no answer in any direction (a Return pressed
        // twice reaches the next task's field), even where 0 is right; nor
        // are blanks only in binary or base five.
        QTest::newRow("1 empty") << 1 << 5 << "" << keine << "" << "" << "";
        QTest::newRow("1 empty, 0 asked") << 1 << 0 << "" << keine << "" << "" << "";
        QTest::newRow("1 blanks only") << 1 << 0 << "   " << keine << "" << "" << "";
        QTest::newRow("3 empty") << 3 << 7 << "" << keine << "" << "" << "";
        QTest::newRow("3 blank") << 3 << 7 << " " << keine << "" << "" << "";
        QTest::newRow("2 empty") << 2 << 5 << "" << keine << "" << "" << "";
        QTest::newRow("2 empty, 0 asked") << 2 << 0 << "" << keine << "" << "" << "";
        QTest::newRow("4 empty") << 4 << 7 << "" << keine << "" << "" << "";
        QTest::newRow("3 right") << 3 << 117 << "432" << richtig << "" << "" << "";
        QTest::newRow("3 digit 7") << 3 << 24 << "57" << ziffer << fuenferZiffern << "" << "";
        QTest::newRow("3 wrong") << 3 << 24 << "42" << falsch << "" << "Du hast die Dezimalzahl 22" << "eingegeben.";
        QTest::newRow("2 right") << 2 << 5 << "5" << richtig << "" << "" << "";
        QTest::newRow("2 right, blanks") << 2 << 123 << " 1 2 3 " << richtig << "" << "" << "";
        QTest::newRow("2 wrong") << 2 << 5 << "6" << falsch << "" << zweierZeile << "110";
        QTest::newRow("4 right") << 4 << 117 << "117" << richtig << "" << "" << "";
        QTest::newRow("4 wrong") << 4 << 24 << "20" << falsch << "" << fuenferZeile << "40";
        // The wrong answer may be far larger than any task: 9999999 needs 24 binary digits where
        // the largest task number has 21. The explanation must show all of them and not cut at the
        // width of the system's writer.
        QTest::newRow("2 wrong, past the slots") << 2 << 2097151 << "9999999" << falsch << "" << zweierZeile
                                                 << "100110001001011001111111";
    }
    // clang-format on
    void antwort()
    {
        QFETCH(int, richtung);
        QFETCH(int, zahl);
        QFETCH(QString, antwort);
        const Antworturteil u = AntwortBeurteilen(R(richtung), zahl, antwort);
        QTEST(int(u.art), "art");
        QTEST(u.meldung, "meldung");
        QTEST(u.zeile1, "zeile1");
        QTEST(u.zeile2, "zeile2");
    }

    // A decimal answer of blanks only, or with a sign inside, cannot be read.
    void antwortUnlesbar()
    {
        // Decimal answers differ from the others here: blanks only are "no answer" in binary and
        // base five, but throw in decimal. A caller must therefore be ready for the exception as
        // well as for the four verdicts.
        QVERIFY_THROWS_EXCEPTION(EUmwandlungsfehler, AntwortBeurteilen(ZweierInsZehner, 5, "   "));
        QVERIFY_THROWS_EXCEPTION(EUmwandlungsfehler, AntwortBeurteilen(FuenferInsZehner, 5, "1-2"));
    }

    // clang-format off
    void tabelleGesperrt_data()
    {
        QTest::addColumn<bool>("euro");
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QString>("meldung");
        // 3124 is 44444 in base five, the most that five fields can show; 3125 would need a sixth.
        // For the weights the same limit lies at 1023, ten ones.
        QTest::newRow("euro 3124") << true << 1 << 3124 << "";
        QTest::newRow("euro 3125") << true << 2 << 3125 << "Die Zahl ist leider zu groß für die Euro-Tabelle!";
        // The number 5 would fit easily, so this row shows that the hard level locks the table
        // regardless of the size.
        QTest::newRow("euro hard") << true << 3 << 5 << "Bei Schwierigkeitsgrad \"schwer\" ist die Eurotabelle gesperrt!";
        QTest::newRow("weights 1023") << false << 0 << 1023 << "";
        QTest::newRow("weights 1024") << false << 4 << 1024 << "Die Zahl ist leider zu groß für die Gewichte-Tabelle!";
        QTest::newRow("weights hard")
            << false << 3 << 1 << "Bei Schwierigkeitsgrad \"schwer\" ist die Gewichte-Tabelle gesperrt!";
    }
    // clang-format on
    void tabelleGesperrt()
    {
        QFETCH(bool, euro);
        QFETCH(int, modus);
        QFETCH(int, zahl);
        QFETCH(QString, meldung);
        // An empty optional means that the table may be opened. It is turned into an empty text,
        // which is what the rows without a message expect.
        QCOMPARE(TabelleGesperrt(euro ? Tafelart::Euro : Tafelart::Gewichte, uint8_t(modus), zahl).value_or(QString()),
                 meldung);
    }

    // clang-format off
    void tabelle_data()
    {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QStringList>("ziffern");
        QTest::addColumn<bool>("richtig");
        QTest::addColumn<QString>("text");
        // The ten fields stand for the weights from 512 down to 1, so the places 6, 7 and 9 are 8,
        // 4 and 1, together 13.
        const QStringList nullen10(10, QStringLiteral("0"));
        QStringList achtVierEins = nullen10;
        achtVierEins[6] = achtVierEins[7] = achtVierEins[9] = QStringLiteral("1");
        QStringList achtVier = nullen10;
        achtVier[6] = achtVier[7] = QStringLiteral("1");
        QTest::newRow("13 from 8, 4, 1") << 1 << 13 << achtVierEins << true << "Ja. Bitte die Zahl oben eintragen";
        // Out of decimal a wrong table names the number laid out, here 8 + 4 = 12. Into decimal
        // the text speaks of wrong digits without naming a value, and a right table says "Ja"
        // without asking for an entry above.
        QTest::newRow("12 from 8, 4") << 1 << 13 << achtVier << false << "Nein, Du hast die Zahl 12 dargestellt!";
        QTest::newRow("1101 laid out") << 2 << 13 << achtVierEins << true << "Ja";
        QTest::newRow("1100 laid out") << 2 << 13 << achtVier << false << "Nein, Du hast die Stellen falsch eingegeben.";
        // The five euro fields are worth 625, 125, 25, 5 and 1, so 4, 3 and 2 in the last three
        // make 100 + 15 + 2 = 117.
        QTest::newRow("432 in euros") << 4 << 117 << QStringList{"0", "0", "4", "3", "2"} << true << "Ja";
        QTest::newRow("431 in euros") << 4 << 117 << QStringList{"0", "0", "4", "3", "1"} << false
                                      << "Nein, Du hast die Stellen falsch eingegeben.";
        QTest::newRow("3124 in euros") << 3 << 3124 << QStringList{"4", "4", "4", "4", "4"} << true
                                       << "Ja. Bitte die Zahl oben eintragen";
        // An empty field counts as 0, so the single 1 in the field for 5 is enough. A blank is a
        // different matter and throws, see tabelleUnlesbar.
        QTest::newRow("empty fields are 0") << 3 << 5 << QStringList{"", "", "", "1", ""} << true
                                            << "Ja. Bitte die Zahl oben eintragen";
        // The table does not reject a digit above the base but multiplies it like any other: 9 × 5
        // = 45. The expected number is 0, so the verdict is wrong.
        QTest::newRow("digits beyond the base count") << 3 << 0 << QStringList{"0", "0", "0", "9", "0"} << false
                                                      << "Nein, Du hast die Zahl 45 dargestellt!";
    }
    // clang-format on
    void tabelle()
    {
        QFETCH(int, richtung);
        QFETCH(int, zahl);
        QFETCH(QStringList, ziffern);
        const Tabellenurteil u = TabelleBeurteilen(R(richtung), zahl, ziffern);
        QTEST(u.richtig, "richtig");
        QTEST(u.text, "text");
    }

    // A series as the window drives it, one step at a time. The steps:
    // "zufall S G" (systems 2, 5 or 0 for both, level 0 to 2), "eigene Z R"
    // (own number Z in direction R), "datei" (the row's file), "holen" (the
    // next task), "richtig", "falsch", "ziffer" (a digit above the base),
    // "tabelle" (a table of zeros), "sogehts" (the worked solution is looked
    // at: K when that costs the credit, k when not), "loesung" (the solution
    // is shown),
    // "weiter" and "ende". The trace notes per "holen" N (a task read or
    // drawn), V (the own number) or E (the end; F with a reason), per
    // "richtig" A (at the first attempt) or a, per "weiter" W (it waited) or
    // w, and per "offen" O or o (the task file is open; the reader closes it
    // where the series ends).
    void serie_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("spur");
        QTest::addColumn<QString>("bearbeitet");
        QTest::addColumn<QString>("anhieb");
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("keineAufgabeAktiv");

        // The ü is written as the single byte 0xfc, its Latin-1 code, so the file is not UTF-8.
        // The letter after it is not a hexadecimal digit, which is why the escape ends in the
        // right place.
        const QByteArray kopf = "* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n";
        QTest::newRow("right the first time") << "zufall 2 1; holen; richtig" << QByteArray() << "NA"
                                              << "0 0 1 0"
                                              << "0 0 1 0" << int(ModusNormal) << false;
        QTest::newRow("wrong, then right") << "zufall 5 0; holen; falsch; richtig" << QByteArray() << "Na"
                                           << "0 1 0 0"
                                           << "0 0 0 0" << int(ModusLeicht) << false;
        // Both tasks count as worked although neither was solved: a task is counted when it is
        // fetched, not when it is answered. The second "weiter" finds nothing left to wait for and
        // leaves w.
        QTest::newRow("wrong, the solution, Weiter")
            << "zufall 0 2; holen; falsch; loesung; weiter; weiter; holen" << QByteArray() << "NWwN"
            << "0 0 0 2"
            << "0 0 0 0" << int(ModusSchwer) << false;
        // Asking the table with a wrong layout costs the credit just as a wrong answer does: the
        // right answer after it is traced as a, and the second count stays 0.
        QTest::newRow("a wrong table verdict, then right")
            << "zufall 2 0; holen; tabelle; richtig" << QByteArray() << "Na"
            << "0 1 0 0"
            << "0 0 0 0" << int(ModusLeicht) << false;
        // The lost credit belongs to one task: after the first was solved with a detour, the
        // second starts afresh and is traced as A. So two are worked and one was right at the
        // first attempt.
        QTest::newRow("a digit above the base, then right")
            << "datei; holen; ziffer; richtig; holen; richtig" << kopf + "2z  13\r\n5z  312\r\n"
            << "NaNA"
            << "2 0 0 0"
            << "1 0 0 0" << int(ModusDatei) << false;
        // The right answer gives A as usual, but the mode has no category and all eight counts
        // stay 0.
        QTest::newRow("an own number is not counted")
            << "eigene 13 1; holen; richtig; holen; ende" << QByteArray() << "VAE"
            << "0 0 0 0"
            << "0 0 0 0" << int(ModusEigeneZahl) << true;
        // The sixth "holen" gives the end, after five tasks. The first, second and fourth were
        // right at once; the third took two attempts and the fifth was shown, so three of five are
        // credited.
        QTest::newRow("five tasks, then the end")
            << "zufall 5 2; holen; richtig; holen; richtig; holen; falsch; richtig; holen; richtig; holen; "
               "tabelle; falsch; loesung; weiter; holen; ende"
            << QByteArray() << "NANANaNANWE"
            << "0 0 0 5"
            << "0 0 0 3" << int(ModusSchwer) << true;
        // The comment line between the tasks is passed over. The first o comes before "ende":
        // fetching past the last task has already closed the file, and ending the series
        // afterwards changes nothing about that.
        QTest::newRow("a file series to its end")
            << "datei; offen; holen; richtig; holen; falsch; richtig; holen; offen; ende; offen"
            << kopf + "2z  13\r\n* Kommentar\r\n5x  432\r\n"
            << "ONANaEoo"
            << "2 0 0 0"
            << "1 0 0 0" << int(ModusEnde) << true;
        // The faulty line ends the series with a reason, closes the file and is not counted as a
        // task, so the count stays at 1.
        QTest::newRow("a faulty line 2") << "datei; holen; richtig; holen; offen; ende; offen"
                                         << kopf + "2z  13\r\n7z  13\r\n"
                                         << "NAFoo"
                                         << "1 0 0 0"
                                         << "1 0 0 0" << int(ModusEnde) << true;
        QTest::newRow("the worked solution before an answer costs the credit")
            << "zufall 2 1; holen; sogehts; richtig" << QByteArray() << "NKa"
            << "0 0 1 0"
            << "0 0 0 0" << int(ModusNormal) << false;
        // The credit was gone after the first wrong answer, so looking at the worked solution
        // costs nothing and leaves k. Further wrong answers do not change the count either.
        QTest::newRow("the worked solution after a wrong answer costs nothing more")
            << "zufall 5 0; holen; falsch; sogehts; falsch; richtig" << QByteArray() << "Nka"
            << "0 1 0 0"
            << "0 0 0 0" << int(ModusLeicht) << false;
        QTest::newRow("the worked solution of an own number costs the credit too")
            << "eigene 13 1; holen; sogehts; richtig; holen; ende" << QByteArray() << "VKaE"
            << "0 0 0 0"
            << "0 0 0 0" << int(ModusEigeneZahl) << true;
        // The easy level counts together whatever the system. The second task of the first series
        // was fetched but not answered and is included, which gives 3 worked and 1 credited;
        // setting a new series does not reset the counts.
        QTest::newRow("counts add up across series")
            << "zufall 2 0; holen; richtig; holen; ende; zufall 5 0; holen; falsch; richtig" << QByteArray() << "NANNa"
            << "0 3 0 0"
            << "0 1 0 0" << int(ModusLeicht) << false;
    }

    void serie()
    {
        QFETCH(QString, schritte);
        QFETCH(QByteArray, datei);

        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        Serie serie;
        // Every draw starts from the same seed: the same task each time.
        serie.Zufall.Startwerte = [] { return 20261217u; };
        QString spur;
        // The pieces keep the blank after the semicolon; splitting again without empty parts
        // removes it, so the step's name is the first entry.
        for (const QString &schritt : schritte.split(u';')) {
            const QStringList teile = schritt.split(u' ', Qt::SkipEmptyParts);
            const QString was = teile.value(0);
            if (was == u"zufall") {
                serie.ZufallsSerieSetzen(Wahl(teile[1].toInt()), teile[2].toInt());
            } else if (was == u"eigene") {
                serie.EigeneZahlSetzen(teile[1].toInt(), R(teile[2].toInt()));
            } else if (was == u"datei") {
                // The file must be closed before the series opens it, or the text might still be
                // in the write buffer. The length is compared so that a partial write is noticed.
                QFile f(ordner.filePath(QStringLiteral("Klasse5.kwt")));
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write(datei) == datei.size());
                f.close();
                QVERIFY(!serie.DateiSerieOeffnen(f.fileName()));
            } else if (was == u"holen") {
                const Serie::Aufgabenwechsel w = serie.AufgabeHolen();
                // An end without a reason gives E, one with a reason gives F; w.fehler is looked
                // at only when there is neither a drawn nor a given task.
                spur += w.art == Serie::Aufgabenwechsel::Neu          ? u'N'
                        : w.art == Serie::Aufgabenwechsel::Vorgegeben ? u'V'
                        : w.fehler                                    ? u'F'
                                                                      : u'E';
                // A layout is there exactly when there is a task, so the window can tell from
                // either of the two whether there is something to show.
                QCOMPARE(w.anordnung.has_value(), w.art != Serie::Aufgabenwechsel::Ende);
                if (w.art != Serie::Aufgabenwechsel::Ende)
                    QVERIFY(serie.AufAnhieb());
            } else if (was == u"richtig") {
                QCOMPARE(serie.Antworten(rechteAntwort(serie)).art, Antworturteil::Richtig);
                // RichtigGeloest is called after the answer was accepted and tells whether it was
                // the first attempt. Afterwards the credit is used up, as the next check shows, so
                // the same task cannot be credited twice.
                spur += serie.RichtigGeloest() ? u'A' : u'a';
                QVERIFY(!serie.AufAnhieb());
            } else if (was == u"falsch") {
                QCOMPARE(serie.Antworten(falscheAntwort(serie)).art, Antworturteil::Falsch);
                // The wrong verdict is reported back in a call of its own. The step "ziffer" does
                // without it, and the credit is lost there all the same, as its row expects a.
                serie.FalschBeantwortet();
            } else if (was == u"ziffer") {
                // A 7 is a bad digit in binary and base five, but a readable number where a
                // decimal answer is asked. A row using this step with such a direction stops here.
                QVERIFY((serie.Richtung()).VomZehner());
                QCOMPARE(serie.Antworten(QStringLiteral("7")).art, Antworturteil::FalscheZiffer);
            } else if (was == u"tabelle") {
                // The number of fields follows the system that is not decimal: ten weights or five
                // euro fields. All zeros mean 0, which is wrong for the tasks used in the rows.
                const int stellen = ((serie.Richtung()).Anderes() == System::Zweier) ? 10 : 5;
                QVERIFY(!serie.TabellePruefen(QStringList(stellen, QStringLiteral("0"))).richtig);
            } else if (was == u"sogehts") {
                // The question must come before LoesungswegAnsehen: once the solution has been
                // looked at the credit is gone, and the answer would no longer show what it cost.
                spur += serie.LoesungswegKostetAnhieb() ? u'K' : u'k';
                serie.LoesungswegAnsehen();
            } else if (was == u"loesung") {
                serie.AufWeiterWarten();
            } else if (was == u"weiter") {
                spur += serie.WartenBeenden() ? u'W' : u'w';
            } else if (was == u"offen") {
                spur += serie.Aufgabendatei().IstOffen() ? u'O' : u'o';
            } else if (was == u"ende") {
                serie.Beenden();
            } else {
                // A misspelt step in a row fails instead of being passed over, which would leave a
                // gap in the test without notice.
                QFAIL(qPrintable(QStringLiteral("unknown step ") + schritt));
            }
        }
        QTEST(spur, "spur");
        QTEST(zaehler(serie.Bearbeitet()), "bearbeitet");
        QTEST(zaehler(serie.AufAnhiebRichtig()), "anhieb");
        QTEST(int(serie.Modus()), "modus");
        QTEST(serie.KeineAufgabeAktiv(), "keineAufgabeAktiv");
    }

    // A blank in a field cannot be read: no verdict.
    void tabelleUnlesbar()
    {
        // Unlike an empty field, which counts as 0, a blank throws, even though the other fields
        // alone would give the right number 1.
        QVERIFY_THROWS_EXCEPTION(EUmwandlungsfehler,
                                 TabelleBeurteilen(FuenferInsZehner, 1, QStringList{"0", "0", "0", " ", "1"}));
    }
};

// No application object is created, as the rules need neither an event loop nor a window; a slot
// that needed one would require another main macro.
QTEST_APPLESS_MAIN(TestRegeln)
#include "tst_regeln.moc"
