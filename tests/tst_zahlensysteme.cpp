// Reading and writing numbers in base two, base five and base ten.
#include "numbers/Zahlensysteme.h"

#include <QTest>
#include <limits>

// Exercises the free functions that turn digit strings of base two, five and ten into int values
// and back, including wrap-around, rejected characters and values too large for the writers. Most
// tests are table driven: a _data slot declares columns and rows, and the slot of the same base
// name runs once for each row. Readers report doubtful digits through a bool and unreadable
// characters through EUmwandlungsfehler. The writers report a failed self-test through a callback,
// which is installed before each run and counted in one shared member, so the tests can check both
// the text and the number of reports.
class TestZahlensysteme : public QObject
{
    Q_OBJECT

    int selbsttestMeldungen = 0;

private slots:
    void init()
    {
        // Qt Test calls this before every data row, not just once per function, so the counts
        // expected below are per row.
        selbsttestMeldungen = 0;
        // The comparison stands before the increment because a failing QCOMPARE returns from the
        // lambda at once. A report with a different text therefore fails the test and is not
        // counted either.
        SetzeSelbsttestMeldung([this](const QString &text) {
            QCOMPARE(text, QStringLiteral("Interner Test nach Umwndlung fehlgeschlagen!"));
            ++selbsttestMeldungen;
        });
    }
    // The installed lambda captures this. Setting an empty handler after each row keeps that
    // pointer from remaining registered once the test object is gone.
    void cleanup() { SetzeSelbsttestMeldung({}); }

    // clang-format off
    void ziffernLesen_data()
    {
        // Every row must stream its values in this column order and with these types, and QFETCH
        // later asks for them by the same names and types.
        QTest::addColumn<int>("basis");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wert");
        QTest::addColumn<bool>("ziffernOk");

        QTest::newRow("2: blanks between digits") << 2 << "1 0 1" << 5 << true;
        // A digit too large for the base keeps its face value: 1 * 2 + 2 = 4. Only the flag tells
        // the caller that the text was not proper base two.
        QTest::newRow("2: digit 2 counts, flag cleared") << 2 << "12" << 4 << false;
        QTest::newRow("2: leading zeros") << 2 << "0001" << 1 << true;
        QTest::newRow("2: eleven ones") << 2 << "11111111111" << 2047 << true;
        QTest::newRow("2: empty") << 2 << "" << 0 << true;
        QTest::newRow("2: blanks only") << 2 << "   " << 0 << true;
        QTest::newRow("2: 32 ones wrap to -1") << 2 << QString(32, u'1') << -1 << true;
        // Arithmetic is modulo 2^32: 33 ones are 2^33 - 1, which leaves 2^32 - 1, and that bit
        // pattern read as int is -1. Overflow does not clear the flag.
        QTest::newRow("2: 33 ones wrap to -1") << 2 << QString(33, u'1') << -1 << true;
        QTest::newRow("2: 2^31 wraps to the lowest value") << 2 << "1" + QString(31, u'0')
                                                           << std::numeric_limits<int>::min() << true;
        QTest::newRow("5: digit 7 counts, flag cleared") << 5 << "57" << 32 << false;
        QTest::newRow("5: digit 9") << 5 << "9" << 9 << false;
        QTest::newRow("5: five fours") << 5 << "44444" << 3124 << true;
        QTest::newRow("5: 625") << 5 << "1 0000" << 625 << true;
        QTest::newRow("5: empty") << 5 << "" << 0 << true;
        QTest::newRow("5: blanks only") << 5 << "  " << 0 << true;
        // The sum is 9 * (5^20 - 1) / 4 = 214576721191404, and its remainder modulo 2^32 is
        // 155083244, or 0x093E61EC. The flag is false because of the nines, not because of the
        // wrap.
        QTest::newRow("5: 20 nines wrap") << 5 << QString(20, u'9') << 0x093E61EC << false;
    }
    // clang-format on

    void ziffernLesen()
    {
        QFETCH(int, basis);
        QFETCH(QString, text);
        QFETCH(int, wert);
        QFETCH(bool, ziffernOk);
        bool ok = true;
        QCOMPARE(basis == 2 ? ZweierToZehner(text, ok) : FuenferToZehner(text, ok), wert);
        QCOMPARE(ok, ziffernOk);
        // The readers only ever clear the flag.
        bool aus = false;
        basis == 2 ? ZweierToZehner(text, aus) : FuenferToZehner(text, aus);
        QCOMPARE(aus, false);
    }

    // clang-format off
    void ziffernLesefehler_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("letter") << "1a1" << "'a' ist kein gültiger Integerwert";
        QTest::newRow("sign") << "-101" << "'-' ist kein gültiger Integerwert";
        QTest::newRow("tab") << "1\t0" << "'\t' ist kein gültiger Integerwert";
        // Unicode counts this character as a decimal digit, so a check built on QChar::isDigit
        // would let it through. The readers must refuse it.
        QTest::newRow("full-width digit") << QString::fromUtf8("1１") << QString::fromUtf8("'１' ist kein gültiger Integerwert");
        // QString stores this character as two UTF-16 units. The message has to quote the pair as
        // a whole; quoting one unit would give a broken character and fail the comparison.
        QTest::newRow("character beyond 16 bits") << QString::fromUtf8("1😀0") << QString::fromUtf8("'😀' ist kein gültiger Integerwert");
        // This text is one character long, not empty, so it must raise an error, whereas an empty
        // text reads as 0. The message is joined from pieces because a plain literal converted to
        // QString would end at the NUL.
        QTest::newRow("NUL") << QString(QChar(0)) << QString("'") + QChar(0) + "' ist kein gültiger Integerwert";
        // Pins down which character is named when several are bad. A reader that stopped at the
        // first one from the left would report 'x' and fail here.
        QTest::newRow("last bad character is reported first") << "x1y" << "'y' ist kein gültiger Integerwert";
    }
    // clang-format on

    void ziffernLesefehler()
    {
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        for (int basis : {2, 5}) {
            bool ok = true;
            try {
                basis == 2 ? ZweierToZehner(text, ok) : FuenferToZehner(text, ok);
                // QFAIL records the failure and returns from the slot; it does not throw here, so
                // the catch below cannot swallow it.
                QFAIL("reading should fail");
            } catch (const EUmwandlungsfehler &e) {
                QCOMPARE(e.Meldung(), meldung);
            }
        }
    }

    // clang-format off
    void schreiben_data()
    {
        QTest::addColumn<int>("basis");
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("2: 0") << 2 << 0 << "0";
        QTest::newRow("2: 5") << 2 << 5 << "101";
        QTest::newRow("2: 1023") << 2 << 1023 << "1111111111";
        QTest::newRow("2: 2047") << 2 << 2047 << "11111111111";
        // Minus binds tighter than the streaming operator, so the value passed is 2^21 - 1 =
        // 2097151, the largest that 21 binary digits hold.
        QTest::newRow("2: largest of 21 slots") << 2 << (1 << 21) - 1 << QString(21, u'1');
        QTest::newRow("5: 0") << 5 << 0 << "0";
        QTest::newRow("5: 3124") << 5 << 3124 << "44444";
        QTest::newRow("5: 625") << 5 << 625 << "10000";
        // 5^13 - 1, the largest value that 13 base-five digits hold.
        QTest::newRow("5: largest of 13 slots") << 5 << 1220703124 << QString(13, u'4');
    }
    // clang-format on

    void schreiben()
    {
        QFETCH(int, basis);
        QFETCH(int, wert);
        QFETCH(QString, text);
        QCOMPARE(basis == 2 ? ZehnerToZweier(wert) : ZehnerToFuenfer(wert), text);
        QCOMPARE(selbsttestMeldungen, 0);
    }

    // Values beyond the slots fill every slot with their low digits and say
    // so through the self-test; nothing is written past the last slot.
    // clang-format off
    void schreibenZuGross_data()
    {
        QTest::addColumn<int>("basis");
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("2: 2^21") << 2 << (1 << 21) << QString(21, u'0');
        // Of 2^21 + 5 only the low 21 bits remain, which is 5. The leading zeros stay because the
        // text fills all the slots.
        QTest::newRow("2: 2^21 + 5") << 2 << (1 << 21) + 5 << QString(18, u'0') + "101";
        QTest::newRow("2: -1") << 2 << -1 << QString(21, u'1');
        QTest::newRow("2: lowest") << 2 << std::numeric_limits<int>::min() << QString(21, u'0');
        QTest::newRow("5: 5^13") << 5 << 1220703125 << QString(13, u'0');
        // The full number is 13344223434042 with 14 digits; the leading 1 has no slot and is
        // dropped.
        QTest::newRow("5: highest") << 5 << std::numeric_limits<int>::max() << "3344223434042";
        // Negative values are written from their unsigned pattern: -1 becomes 4294967295, in base
        // five 32244002423140, and the leading 3 is lost.
        QTest::newRow("5: -1") << 5 << -1 << "2244002423140";
    }
    // clang-format on

    void schreibenZuGross()
    {
        QFETCH(int, basis);
        QFETCH(int, wert);
        QFETCH(QString, text);
        const QString geschrieben = basis == 2 ? ZehnerToZweier(wert) : ZehnerToFuenfer(wert);
        QCOMPARE(geschrieben, text);
        QVERIFY(geschrieben.size() <= (basis == 2 ? ZweierStellen : FuenferStellen));
        // Exactly one report per call is expected; a repeated report would fail as well as a
        // missing one.
        QCOMPARE(selbsttestMeldungen, 1);
    }

    // What a pupil's number means in the task's system: every digit, as
    // many as it takes, beyond the writers' slots too, and no self-test.
    // clang-format off
    void ziffernInBasis_data()
    {
        QTest::addColumn<int>("basis");
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("2: 0") << 2 << 0 << "0";
        QTest::newRow("2: 6") << 2 << 6 << "110";
        QTest::newRow("2: 2^21") << 2 << (1 << 21) << "1" + QString(21, u'0');
        QTest::newRow("2: 9999999") << 2 << 9999999 << "100110001001011001111111";
        QTest::newRow("2: highest") << 2 << std::numeric_limits<int>::max() << QString(31, u'1');
        QTest::newRow("2: -5") << 2 << -5 << "-101";
        // The magnitude 2^31 does not fit in an int, so negating the value as an int would
        // overflow. The expected text needs the magnitude in a wider or unsigned type.
        QTest::newRow("2: lowest") << 2 << std::numeric_limits<int>::min() << "-1" + QString(31, u'0');
        QTest::newRow("5: 0") << 5 << 0 << "0";
        QTest::newRow("5: 3124") << 5 << 3124 << "44444";
        QTest::newRow("5: 5^13") << 5 << 1220703125 << "1" + QString(13, u'0');
        QTest::newRow("5: 2000000000") << 5 << 2000000000 << "13044000000000";
        QTest::newRow("5: highest") << 5 << std::numeric_limits<int>::max() << "13344223434042";
        QTest::newRow("5: lowest") << 5 << std::numeric_limits<int>::min() << "-13344223434043";
    }
    // clang-format on

    void ziffernInBasis()
    {
        QFETCH(int, basis);
        QFETCH(int, wert);
        QFETCH(QString, text);
        QCOMPARE(ZiffernInBasis(wert, uint32_t(basis)), text);
        QCOMPARE(selbsttestMeldungen, 0);
    }

    void rundreiseZweier()
    {
        // Covers all 2^21 values that fit the slots. A plain condition replaces QCOMPARE so that
        // the macros run only on a mismatch.
        for (int wert = 0; wert < (1 << ZweierStellen); ++wert) {
            bool ok = true;
            const QString text = ZehnerToZweier(wert);
            // The order matters. The reader has to run before ok is looked at, and an empty text
            // reads as 0, so for wert > 0 it already fails the first test and front() is not
            // called on it. The last part forbids leading zeros.
            if (ZweierToZehner(text, ok) != wert || !ok || (wert > 0 && text.front() != u'1'))
                QFAIL(qPrintable(QStringLiteral("%1 -> %2").arg(wert).arg(text)));
        }
        QCOMPARE(selbsttestMeldungen, 0);
    }

    void rundreiseFuenfer()
    {
        // Every value up to 5^8, then a spread over the whole range of 13 slots.
        const int64_t groesste = 1220703124;
        // Returns a bool so that the checking macro stays in the slot itself, where its early
        // return ends the whole test.
        auto pruefe = [](int wert) {
            bool ok = true;
            const QString text = ZehnerToFuenfer(wert);
            return FuenferToZehner(text, ok) == wert && ok && (wert == 0 || text.front() != u'0');
        };
        for (int wert = 0; wert <= 390625; ++wert)
            QVERIFY2(pruefe(wert), qPrintable(QString::number(wert)));
        // Starts at the largest value and steps down by 102947, which gives close to twelve
        // thousand samples. The step is not a multiple of 5, so the last digit keeps changing: 4,
        // 2, 0, 3, 1 and again. The counter is 64 bits wide and narrowed only for the call.
        for (int64_t wert = groesste; wert > 390625; wert -= 7919 * 13)
            QVERIFY2(pruefe(int(wert)), qPrintable(QString::number(wert)));
        QCOMPARE(selbsttestMeldungen, 0);
    }

    void leerzeichenEntfernen()
    {
        QCOMPARE(LeerzeichenEntfernen(" 1 2 3 "), QStringLiteral("123"));
        // Only the space character is removed; tabs and letters stay for the readers to judge.
        QCOMPARE(LeerzeichenEntfernen("\t1 a"), QStringLiteral("\t1a"));
        QCOMPARE(LeerzeichenEntfernen("   "), QString());
    }

    // clang-format off
    void zehnerLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lesbar");
        QTest::addColumn<int>("wert");
        QTest::newRow("plain") << "42" << true << 42;
        QTest::newRow("leading blank") << " 42" << true << 42;
        QTest::newRow("plus") << "+42" << true << 42;
        QTest::newRow("minus after blanks") << "   -42" << true << -42;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("minus zero") << "-0" << true << 0;
        QTest::newRow("highest") << "2147483647" << true << std::numeric_limits<int>::max();
        QTest::newRow("lowest") << "-2147483648" << true << std::numeric_limits<int>::min();
        // Length alone must not count as overflow: 1001 characters are fine as long as the value
        // fits.
        QTest::newRow("many leading zeros") << QString(1000, u'0') + "5" << true << 5;
        QTest::newRow("blank inside") << "4 2" << false << 0;
        QTest::newRow("blank after") << "42 " << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("two signs") << "+-1" << false << 0;
        QTest::newRow("blank after sign") << "- 1" << false << 0;
        // One past the int range is refused here, unlike in the base two and base five readers,
        // which wrap.
        QTest::newRow("one above highest") << "2147483648" << false << 0;
        QTest::newRow("one below lowest") << "-2147483649" << false << 0;
        // About a million digits, so range checking has to hold however far the input runs on.
        QTest::newRow("very long") << QString(1 << 20, u'9') << false << 0;
        QTest::newRow("hexadecimal 0x") << "0x10" << false << 0;
        QTest::newRow("hexadecimal $") << "$10" << false << 0;
        QTest::newRow("exponent") << "1e3" << false << 0;
        QTest::newRow("tab before") << "\t42" << false << 0;
        QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("٣") << false << 0;
        QTest::newRow("decimal comma") << "4,2" << false << 0;
    }
    // clang-format on

    void zehnerLesen()
    {
        QFETCH(QString, text);
        QFETCH(bool, lesbar);
        QFETCH(int, wert);
        // No row expects -7, so it shows whether the output was written. Failing rows carry 0 in
        // wert merely as filler, which is not compared.
        int32_t gelesen = -7;
        QCOMPARE(ZehnerLesbar(text, gelesen), lesbar);
        if (lesbar) {
            QCOMPARE(gelesen, wert);
            QCOMPARE(ZehnerLesen(text), wert);
            return;
        }
        // On failure the output parameter must keep its old value, with no partial result stored.
        QCOMPARE(gelesen, -7);
        try {
            ZehnerLesen(text);
            QFAIL("reading should fail");
        } catch (const EUmwandlungsfehler &e) {
            // The message quotes the whole text, blanks included, while the other readers quote a
            // single character.
            QCOMPARE(e.Meldung(), "'" + text + "' ist kein gültiger Integerwert");
        }
    }
};

// Generates a main() without an application object, which these tests do not need. The moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestZahlensysteme)
#include "tst_zahlensysteme.moc"
