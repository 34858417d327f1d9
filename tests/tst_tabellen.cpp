// The visual aids through the real menu: the euro table and the weights
// table open or are refused, check a layout of digits, and filter what is
// typed or pasted into their fields; TIntEdit on its own.
#include "Dialoge.h"
#include "MathEdit.h"
#include "Meldungen.h"
#include "Programm.h"
#include "Schueler.h"
#include "Textmass.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Felder = QMap<QString, QString>;

namespace {

// Types text key by key, also characters that QTest cannot type (umlauts, €).
void tippen(QWidget *w, const QString &text)
{
    // The loop walks UTF-16 units, so € and ä each count as one character. For non-ASCII ones the
    // key code is only Qt::Key_unknown; the character travels in the event's text, which is what a
    // line edit inserts. sendEvent delivers at once and does not take ownership, so the events can
    // live on the stack, and the field has already reacted when this function returns.
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(w, QString(c));
            continue;
        }
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &los);
    }
}

} // namespace

// Drives one program window through its real menu actions, fields and buttons, and checks what the
// pupil would see. The window and the object that answers and records message boxes are made once
// and shared by every test, so each test must leave no task running and both tables closed;
// cleanup() enforces this after each data row. Most tests start a task, open a table through its
// menu action, fill fields with ziffer() and then read the verdict label, the recorded boxes or
// the beep count. The intEdit tests build their own TIntEdit instead.
class TestTabellen : public QObject
{
    Q_OBJECT

    std::unique_ptr<DialogBeantworter> beantworter;
    // Declared after beantworter, so it would also be destroyed before it, the same order that
    // cleanupTestCase() uses.
    std::unique_ptr<Fenster> fenster;

    // Borrowed pointer: the window keeps ownership, and the pointer is good only between
    // initTestCase() and cleanupTestCase().
    TForm1 *form() { return fenster->Form1.get(); }
    template <typename T = QWidget>
    T *kind(const QString &name, QObject *in = nullptr)
    {
        // Searches below the form unless another root is given. The callers use the result without
        // a null check, so a name must belong to an object that exists by then; the table fields
        // may not exist before the first opening.
        return Kind<T>(in ? in : form(), name);
    }
    void eigeneZahl(const QString &menu, const QString &text) { EigeneZahl(*beantworter, form(), menu, text); }
    void zufallsSerie(const char *system, const char *grad)
    {
        ZufallsSerie(*beantworter, form(), QLatin1String(system), QLatin1String(grad));
    }
    // The result is more than "the answer was accepted": urteil() expects false after a wrong
    // table verdict, although the answer given here is right.
    bool richtigAntworten() { return RichtigAntworten(*beantworter, form()); }
    // Puts a digit into a field as a pupil does: click (which empties it), type.
    void ziffer(const QString &feld, const QString &text)
    {
        // The click matters because an opened table shows "0" in every field: typing without it
        // would meet that "0". With an empty text no key is sent and the field simply stays empty,
        // which the row "emptied fields count as 0" uses.
        auto *f = kind<QLineEdit>(feld);
        QTest::mouseClick(f, Qt::LeftButton);
        QTest::keyClicks(f, text);
    }
    // Highest place first, from 625 = 5^4 down to the ones. returnImFeld() pairs its digits with
    // these names by index, so the order must stay.
    static QStringList euroFelder() { return {"E625", "E125", "E25", "E5", "E1_5"}; }
    static QStringList gewichtFelder()
    {
        // Highest weight first, from 512 = 2^9 down to the ones, again matched by index in
        // returnImFeld(). All ten set to 1 give 1023.
        return {"E512", "E256", "E128", "E64", "E32", "E16", "E8", "E4", "E2", "E1_2"};
    }

private slots:
    void initTestCase() { ProgrammStarten(beantworter, fenster); }
    void cleanup()
    {
        // Runs after every data row, also after a failed one, so a test that stopped halfway does
        // not hand its task to the next. The checks then prove that the shared form is back at
        // rest; a failure here counts against the row just run.
        Aufraeumen(*beantworter, form());
        QVERIFY(form()->KeineAufgabeAktiv());
        QVERIFY(!kind(QStringLiteral("PEurotab"))->isVisible());
        QVERIFY(!kind(QStringLiteral("PGewichteTab"))->isVisible());
    }
    void cleanupTestCase()
    {
        // The window goes first, so the box answerer outlives it.
        fenster.reset();
        beantworter.reset();
    }

    // clang-format off
    void oeffnen_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("warnung");
        const QString euro = QStringLiteral("Die Zahl ist leider zu groß für die Euro-Tabelle!");
        const QString gewichte = QStringLiteral("Die Zahl ist leider zu groß für die Gewichte-Tabelle!");
        // Five fields with digits up to 4 reach 4 * (625 + 125 + 25 + 5 + 1) = 3124. So 3124 is
        // the last number that fits and 3125 = 5^5 the first that is refused.
        QTest::newRow("euro 3124") << "MenZehnerInsFuenfer" << "3124" << "Euro" << QString();
        QTest::newRow("euro 3125") << "MenZehnerInsFuenfer" << "3125" << "Euro" << euro;
        // The limit applies to the value, not to the digits as entered: 44444 in base five is 3124
        // and fits, while 100000 in base five is 3125 and does not.
        QTest::newRow("euro 44444 given in base five") << "MenFuenferInsZehner" << "44444" << "Euro" << QString();
        QTest::newRow("euro 100000 given in base five") << "MenFuenferInsZehner" << "100000" << "Euro" << euro;
        // The ten weights add up to 1023; 1024 would need an eleventh.
        QTest::newRow("weights 1023") << "MenZehnerinsZweier" << "1023" << "Gewichte" << QString();
        QTest::newRow("weights 1024") << "MenZehnerinsZweier" << "1024" << "Gewichte" << gewichte;
        // The lower edge: zero is a number the table accepts, with no warning.
        QTest::newRow("weights 0 given in binary") << "MenZweierInsZehner" << "0" << "Gewichte" << QString();
    }
    // clang-format on
    // The table opens with every field at "0" and no verdict, or stays closed
    // after its warning.
    void oeffnen()
    {
        QFETCH(QString, menu);
        QFETCH(QString, zahl);
        QFETCH(QString, tabelle);
        QFETCH(QString, warnung);
        eigeneZahl(menu, zahl);
        const bool euro = tabelle == u"Euro";
        const QStringList felder = euro ? euroFelder() : gewichtFelder();
        QWidget *panel = kind(euro ? QStringLiteral("PEurotab") : QStringLiteral("PGewichteTab"));
        const QString urteilName = euro ? QStringLiteral("PRichtig") : QStringLiteral("PRichtigZweier");
        // Leave something in the fields and the verdict from earlier use,
        // once the table is made (when it is first opened).
        if (auto *urteil = panel->findChild<QLabel *>(urteilName)) {
            urteil->setText(QStringLiteral("alt"));
            for (const QString &f : felder)
                kind<QLineEdit>(f)->setText(QStringLiteral("1"));
        }

        // Only the table that matches the task's number system may be enabled. This is checked
        // before the trigger because trigger() on a disabled action does nothing, and the later
        // failures would then point at the wrong cause.
        QVERIFY(
            kind<QAction>(euro ? QStringLiteral("MenEurotabelle") : QStringLiteral("MenGewichteTabelle"))->isEnabled());
        QVERIFY(!kind<QAction>(euro ? QStringLiteral("MenGewichteTabelle") : QStringLiteral("MenEurotabelle"))
                     ->isEnabled());
        kind<QAction>(euro ? QStringLiteral("MenEurotabelle") : QStringLiteral("MenGewichteTabelle"))->trigger();

        // Looked up again after the trigger: on the first opening the label did not exist before,
        // so the earlier search may have found nothing.
        auto *urteil = kind<QLabel>(urteilName);
        // Checked before the two outcomes part, so a refused opening must also have put the fields
        // back to "0".
        for (const QString &f : felder)
            QCOMPARE(kind<QLineEdit>(f)->text(), QStringLiteral("0"));
        if (warnung.isEmpty()) {
            QVERIFY(beantworter->boxen.isEmpty());
            QVERIFY(panel->isVisible());
            // The index comparison below works because children() follows the stacking order of
            // sibling widgets: a later one is painted over an earlier one.
            QVERIFY(urteil->text().isEmpty());
            // It lies over the pictures.
            for (const char *bild : {"PHunde", "PRaeder", "PRoboter"})
                QVERIFY(panel->parentWidget()->children().indexOf(panel)
                        > panel->parentWidget()->children().indexOf(kind(QLatin1String(bild))));
        } else {
            QVERIFY(!panel->isVisible());
            // Exactly one box: a warning shown twice would fail here, before its contents are
            // compared.
            QCOMPARE(beantworter->boxen.size(), 1);
            QCOMPARE(beantworter->boxen[0].titel, QStringLiteral("Warnung"));
            QCOMPARE(beantworter->boxen[0].symbol, QMessageBox::Warning);
            QCOMPARE(beantworter->boxen[0].text, warnung);
        }
    }

    // clang-format off
    void gesperrtBeiSchwer_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("weights") << "RBAuswahlZweier" << "MenGewichteTabelle" << "PGewichteTab"
                                 << "Bei Schwierigkeitsgrad \"schwer\" ist die Gewichte-Tabelle gesperrt!";
        QTest::newRow("euro") << "RBAuswahlFuenfer" << "MenEurotabelle" << "PEurotab"
                              << "Bei Schwierigkeitsgrad \"schwer\" ist die Eurotabelle gesperrt!";
    }
    // clang-format on
    // At the hard level both tables are refused, whatever the number.
    void gesperrtBeiSchwer()
    {
        QFETCH(QString, system);
        QFETCH(QString, menu);
        QFETCH(QString, panel);
        QFETCH(QString, warnung);
        // The numbers of a series are not chosen by the test, so the refusal is tried on each task
        // instead of on one chosen number. The text behind qPrintable lives until the end of this
        // statement, long enough for the call.
        zufallsSerie(qPrintable(system), "RBGradSchwer");
        // A series has five tasks. Answering the fifth ends it, which leaves the form without a
        // task as cleanup() demands.
        for (int aufgabe = 0; aufgabe < 5; ++aufgabe) {
            // Drops the warning of the previous round, so that the count of 1 below belongs to
            // this trigger alone.
            beantworter->boxen.clear();
            kind<QAction>(menu)->trigger();
            QVERIFY(!kind(panel)->isVisible());
            QCOMPARE(beantworter->boxen.size(), 1);
            QCOMPARE(beantworter->boxen[0].text, warnung);
            richtigAntworten();
        }
    }

    // clang-format off
    void urteil_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<Felder>("ziffern");
        QTest::addColumn<QString>("urteil");
        // Expected font height of the verdict: 16 in the rows that begin with "Ja", 13 in those
        // that begin with "Nein".
        QTest::addColumn<int>("pixel");
        QTest::newRow("13 as 8+4+1") << "MenZehnerinsZweier" << "13" << Felder{{"E8", "1"}, {"E4", "1"}, {"E1_2", "1"}}
                                     << "Ja. Bitte die Zahl oben eintragen" << 16;
        // 8 + 4 = 12. When the task starts from a decimal number, a wrong verdict names the number
        // that was laid out.
        QTest::newRow("13 as 8+4") << "MenZehnerinsZweier" << "13" << Felder{{"E8", "1"}, {"E4", "1"}}
                                   << "Nein, Du hast die Zahl 12 dargestellt!" << 13;
        QTest::newRow("1023 as all weights")
            << "MenZehnerinsZweier" << "1023"
            << Felder{{"E512", "1"}, {"E256", "1"}, {"E128", "1"}, {"E64", "1"}, {"E32", "1"},
                      {"E16", "1"}, {"E8", "1"}, {"E4", "1"}, {"E2", "1"}, {"E1_2", "1"}}
            << "Ja. Bitte die Zahl oben eintragen" << 16;
        QTest::newRow("binary 1101 laid out") << "MenZweierInsZehner" << "1101"
                                              << Felder{{"E8", "1"}, {"E4", "1"}, {"E1_2", "1"}} << "Ja" << 16;
        // The fields read 1011, which is 8 + 2 + 1 = 11 instead of 13. When the task starts from
        // the other system, the verdict speaks of wrong places and names no number.
        QTest::newRow("binary 1101 laid out wrong") << "MenZweierInsZehner" << "1101"
                                                    << Felder{{"E8", "1"}, {"E2", "1"}, {"E1_2", "1"}}
                                                    << "Nein, Du hast die Stellen falsch eingegeben." << 13;
        // 4 * 25 + 3 * 5 + 2 = 117.
        QTest::newRow("117 as 432 in base five") << "MenFuenferInsZehner" << "432"
                                                 << Felder{{"E25", "4"}, {"E5", "3"}, {"E1_5", "2"}} << "Ja" << 16;
        // The same three digits in other places: 2 * 25 + 3 * 5 + 4 = 69. The verdict depends on
        // the places, not just on which digits occur.
        QTest::newRow("117 with the digits swapped") << "MenFuenferInsZehner" << "432"
                                                     << Felder{{"E25", "2"}, {"E5", "3"}, {"E1_5", "4"}}
                                                     << "Nein, Du hast die Stellen falsch eingegeben." << 13;
        QTest::newRow("3124 in notes") << "MenZehnerInsFuenfer" << "3124"
                                       << Felder{{"E625", "4"}, {"E125", "4"}, {"E25", "4"}, {"E5", "4"}, {"E1_5", "4"}}
                                       << "Ja. Bitte die Zahl oben eintragen" << 16;
        // 4 * 25 + 3 * 5 + 1 = 116, one less than the number asked for.
        QTest::newRow("117 in notes, one short") << "MenZehnerInsFuenfer" << "117"
                                                 << Felder{{"E25", "4"}, {"E5", "3"}, {"E1_5", "1"}}
                                                 << "Nein, Du hast die Zahl 116 dargestellt!" << 13;
        // 25 + 5 = 30, with the 625 and ones fields left empty by ziffer().
        QTest::newRow("emptied fields count as 0") << "MenZehnerInsFuenfer" << "30"
                                                   << Felder{{"E25", "1"}, {"E5", "1"}, {"E625", ""}, {"E1_5", ""}}
                                                   << "Ja. Bitte die Zahl oben eintragen" << 16;
    }
    // clang-format on
    // The verdict, its font, and what it costs: a wrong verdict takes away the
    // first-attempt credit even when the answer is then right.
    void urteil()
    {
        QFETCH(QString, menu);
        QFETCH(QString, zahl);
        QFETCH(Felder, ziffern);
        QFETCH(QString, urteil);
        QFETCH(int, pixel);
        eigeneZahl(menu, zahl);
        // Both directions of a base-five task give Fuenfer here, so the rows need no column for
        // the table.
        const bool euro = ((form()->Richtung()).Anderes() == System::Fuenfer);
        kind<QAction>(euro ? QStringLiteral("MenEurotabelle") : QStringLiteral("MenGewichteTabelle"))->trigger();
        // A QMap is walked in key order, not in the order written in the row; each digit goes to
        // its named field, so this makes no difference.
        for (auto it = ziffern.cbegin(); it != ziffern.cend(); ++it)
            ziffer(it.key(), it.value());
        kind<QPushButton>(euro ? QStringLiteral("BRichtig") : QStringLiteral("BRichtigZweier"))->click();

        auto *anzeige = kind<QLabel>(euro ? QStringLiteral("PRichtig") : QStringLiteral("PRichtigZweier"));
        QCOMPARE(anzeige->text(), urteil);
        QCOMPARE(anzeige->font().pixelSize(), pixel);
        const QStringList probleme = ZuGross(anzeige->parentWidget());
        QVERIFY2(probleme.isEmpty(), qPrintable(probleme.join(u'\n')));
        QVERIFY(beantworter->boxen.isEmpty());
        // Fields the pupil left empty must have been filled in by the check; the row with emptied
        // fields is the one that puts this to the test.
        for (const QString &f : euro ? euroFelder() : gewichtFelder())
            QVERIFY(!kind<QLineEdit>(f)->text().isEmpty());
        // Covers both the short "Ja" and the longer sentence. The same flag then decides about the
        // credit: a wrong verdict has already cost it here, before any answer is given.
        const bool ja = urteil.startsWith(u"Ja");
        QCOMPARE(form()->AufAnhieb(), ja);

        // Any change of a field takes the verdict away.
        ziffer(ziffern.firstKey(), QStringLiteral("0"));
        QVERIFY(anzeige->text().isEmpty());

        // The right answer is given in every row, so a false result can only come from the verdict
        // before it.
        QCOMPARE(richtigAntworten(), ja);
    }

    // A blank passes the euro fields' filter; checking then fails with the
    // generic error box and gives no verdict.
    void leerzeichenImEurofeld()
    {
        eigeneZahl(QStringLiteral("MenZehnerInsFuenfer"), QStringLiteral("7"));
        kind<QAction>(QStringLiteral("MenEurotabelle"))->trigger();
        // The click has removed the "0", so the field holds the blank and nothing else.
        ziffer(QStringLiteral("E5"), QStringLiteral(" "));
        QCOMPARE(kind<QLineEdit>(QStringLiteral("E5"))->text(), QStringLiteral(" "));
        kind<QPushButton>(QStringLiteral("BRichtig"))->click();
        // Unlike an empty field, which counts as 0, a blank is handed to the number conversion and
        // fails there. The box title is "Plenko", not the "Fehler" of the key filter.
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].titel, QStringLiteral("Plenko"));
        QCOMPARE(beantworter->boxen[0].text, QStringLiteral("' ' ist kein gültiger Integerwert."));
        QVERIFY(kind<QLabel>(QStringLiteral("PRichtig"))->text().isEmpty());
        // No verdict was given, so the failed check must not cost the first-attempt credit.
        QVERIFY(form()->AufAnhieb());
    }

    // clang-format off
    void tasten_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<bool>("bleibt");
        QTest::addColumn<QString>("meldung");
        // No row expects both a message and a beep: a refused character is answered by one or the
        // other.
        QTest::addColumn<bool>("piept");
        const QString fuenf = QStringLiteral("Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!");
        const QString zwei = QStringLiteral("Im Zweiersystem sind nur die Ziffern 0 und 1 erlaubt!!!");
        // The loops build one row per character with a printf-style name, so a failure shows which
        // character caused it.
        for (const char *z : {"0", "4"})
            QTest::addRow("euro %s", z) << "E25" << z << true << QString() << false;
        for (const char *z : {"5", "9", "a", "-", "€"})
            QTest::addRow("euro %s", z) << "E25" << z << false << fuenf << false;
        QTest::newRow("euro blank") << "E25" << " " << true << QString() << false;
        for (const char *z : {"0", "1"})
            QTest::addRow("weights %s", z) << "E64" << z << true << QString() << false;
        // Signs are grouped with the wrong digits here: they bring the message, while letters,
        // blanks and commas in the next group bring only the beep.
        for (const char *z : {"2", "9", "-", "+"})
            QTest::addRow("weights %s", z) << "E64" << z << false << zwei << false;
        for (const char *z : {"a", " ", "ä", ","})
            QTest::addRow("weights %s", z) << "E64" << z << false << QString() << true;
    }
    // clang-format on
    // Typed and pasted alike: a digit of the base stays; the euro fields
    // refuse anything else with a message; the weight fields beep at what is
    // no digit or sign and give the message for other digits and signs.
    void tasten()
    {
        QFETCH(QString, feld);
        QFETCH(QString, zeichen);
        QFETCH(bool, bleibt);
        QFETCH(QString, meldung);
        QFETCH(bool, piept);
        const bool euro = feld == u"E25";
        // 7 is small enough for both tables, so either one opens without a warning.
        eigeneZahl(euro ? QStringLiteral("MenZehnerInsFuenfer") : QStringLiteral("MenZehnerinsZweier"),
                   QStringLiteral("7"));
        kind<QAction>(euro ? QStringLiteral("MenEurotabelle") : QStringLiteral("MenGewichteTabelle"))->trigger();
        auto *f = kind<QLineEdit>(feld);

        // Typed once, pasted once, pasted twice in a row: the second paste
        // of a refused character is refused again, with its message again.
        for (const int einfuegen : {0, 1, 2}) {
            beantworter->boxen.clear();
            // The beep counter keeps running across rounds and tests, so only the difference from
            // this reading means anything.
            const int pieps = Pieptoene();
            // Empties the field after the round before; otherwise an accepted character would
            // still stand there and the comparisons below would prove nothing.
            QTest::mouseClick(f, Qt::LeftButton);
            QVERIFY(f->text().isEmpty());
            QApplication::clipboard()->setText(zeichen);
            if (einfuegen == 0)
                tippen(f, zeichen);
            for (int mal = 0; mal < einfuegen; ++mal)
                f->paste();
            // Number of attempts in this round: typing counts as one, so the rounds 0, 1 and 2
            // give 1, 1 and 2. Boxes and beeps are expected once per attempt.
            const int versuche = std::max(einfuegen, 1);
            // An accepted character stands there once even after two pastes: "4" pasted twice must
            // read "4", not "44".
            QCOMPARE(f->text(), bleibt ? zeichen : QString());
            QCOMPARE(beantworter->boxen.size(), meldung.isEmpty() ? 0 : versuche);
            // A paste's box also names what it left out.
            const QString text =
                einfuegen == 0 ? meldung : meldung + QStringLiteral("\n(„%1“ wurde nicht eingefügt.)").arg(zeichen);
            for (const GezeigteBox &box : std::as_const(beantworter->boxen)) {
                QCOMPARE(box.titel, QStringLiteral("Fehler"));
                // For a pasted "5" this is the base-five message followed by a second line („5“
                // wurde nicht eingefügt.); for a typed "5" it is the message alone.
                QCOMPARE(box.text, text);
            }
            QCOMPARE(Pieptoene() - pieps, piept ? versuche : 0);
        }
    }

    // clang-format off
    void returnImFeld_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<QString>("tabelle");
        // One digit per field, highest place first, as in euroFelder() and gewichtFelder(). 0, 0,
        // 4, 3, 2 reads 432, and the ten binary digits end in 1101 = 13.
        QTest::addColumn<QStringList>("ziffern");
        QTest::addColumn<QString>("urteil");
        QTest::newRow("euro") << "MenFuenferInsZehner" << "432" << "MenEurotabelle"
                              << QStringList{"0", "0", "4", "3", "2"} << "Ja";
        QTest::newRow("weights") << "MenZehnerinsZweier" << "13" << "MenGewichteTabelle"
                                 << QStringList{"0", "0", "0", "0", "0", "0", "1", "1", "0", "1"}
                                 << "Ja. Bitte die Zahl oben eintragen";
    }
    // clang-format on
    // Return in any digit field of a table asks "Richtig?", in the first
    // field and in the last, and never reaches the field.
    void returnImFeld()
    {
        QFETCH(QString, menu);
        QFETCH(QString, zahl);
        QFETCH(QString, tabelle);
        QFETCH(QStringList, ziffern);
        QFETCH(QString, urteil);
        eigeneZahl(menu, zahl);
        kind<QAction>(tabelle)->trigger();
        const bool euro = tabelle == u"MenEurotabelle";
        const QStringList felder = euro ? euroFelder() : gewichtFelder();
        auto *anzeige = kind<QLabel>(euro ? QStringLiteral("PRichtig") : QStringLiteral("PRichtigZweier"));
        for (const QString &feld : {felder.first(), felder.last()}) {
            for (qsizetype i = 0; i < felder.size(); ++i)
                ziffer(felder[i], ziffern[i]);
            // In the second round the verdict of the first was still showing until the digits were
            // typed anew. Seeing it empty here proves that the next verdict comes from this Return
            // key.
            QVERIFY(anzeige->text().isEmpty());
            QTest::keyClick(kind<QLineEdit>(feld), Qt::Key_Return);
            QCOMPARE(anzeige->text(), urteil);
            // The digits must survive the key press: Return neither adds a character nor empties
            // or changes a field.
            for (qsizetype i = 0; i < felder.size(); ++i)
                QCOMPARE(kind<QLineEdit>(felder[i])->text(), ziffern[i]);
        }
        QVERIFY(beantworter->boxen.isEmpty());
    }

    // The tables close at the next task, at the end of the series and on
    // "Abbrechen".
    void schliessen()
    {
        zufallsSerie("RBAuswahlZweier", "RBGradLeicht");
        // Each right answer leads to the next task, so the table has to be opened afresh every
        // time. The fifth answer ends the series and covers the closing at its end.
        for (int aufgabe = 1; aufgabe <= 5; ++aufgabe) {
            kind<QAction>(QStringLiteral("MenGewichteTabelle"))->trigger();
            QVERIFY(kind(QStringLiteral("PGewichteTab"))->isVisible());
            richtigAntworten();
            QVERIFY(!kind(QStringLiteral("PGewichteTab"))->isVisible());
        }
        QVERIFY(form()->KeineAufgabeAktiv());
        // Without a task the whole menu is greyed out; its own action carries that state in the
        // menu bar.
        QVERIFY(!kind<QMenu>(QStringLiteral("MenDarstellung"))->menuAction()->isEnabled());

        eigeneZahl(QStringLiteral("MenZehnerInsFuenfer"), QStringLiteral("12"));
        kind<QAction>(QStringLiteral("MenEurotabelle"))->trigger();
        QVERIFY(kind(QStringLiteral("PEurotab"))->isVisible());
        kind<QPushButton>(QStringLiteral("BAbbruch"))->click();
        QVERIFY(!kind(QStringLiteral("PEurotab"))->isVisible());
    }

    // clang-format off
    void intEditTasten_data()
    {
        QTest::addColumn<QString>("vorher");
        // Cursor position before the key is sent, counted from 0. A sign is accepted only at
        // position 0.
        QTest::addColumn<int>("stelle");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<bool>("piept");
        QTest::newRow("digit") << "12" << 2 << "5" << "125" << false;
        QTest::newRow("minus at the start") << "12" << 0 << "-" << "-12" << false;
        QTest::newRow("plus at the start") << "12" << 0 << "+" << "+12" << false;
        // The old sign gives way: the result is "+12", not "+-12".
        QTest::newRow("sign replaces sign") << "-12" << 0 << "+" << "+12" << false;
        QTest::newRow("sign inside") << "12" << 1 << "-" << "12" << true;
        QTest::newRow("sign at the end") << "12" << 2 << "+" << "12" << true;
        QTest::newRow("letter") << "12" << 2 << "x" << "12" << true;
        QTest::newRow("blank") << "12" << 1 << " " << "12" << true;
        QTest::newRow("decimal point") << "12" << 2 << "." << "12" << true;
    }
    // clang-format on
    // TIntEdit's own filter, without a form's handler.
    void intEditTasten()
    {
        QFETCH(QString, vorher);
        QFETCH(int, stelle);
        QFETCH(QString, zeichen);
        QFETCH(QString, nachher);
        QFETCH(bool, piept);
        // Stands alone without parent or form, so whatever is refused here is refused by the edit
        // itself.
        TIntEdit feld;
        feld.show();
        feld.setText(vorher);
        feld.setCursorPosition(stelle);
        const int pieps = Pieptoene();
        QTest::keyClicks(&feld, zeichen);
        QCOMPARE(feld.text(), nachher);
        // Asks only whether it beeped at all, not how often.
        QCOMPARE(Pieptoene() > pieps, piept);
        // Backspace is no character: it deletes as usual, without a beep.
        feld.setCursorPosition(int(feld.text().size()));
        const int nochPieps = Pieptoene();
        QTest::keyClick(&feld, Qt::Key_Backspace);
        QCOMPARE(feld.text(), nachher.chopped(1));
        QCOMPARE(Pieptoene(), nochPieps);
    }

    // Pasted text passes the edit's filter every time, also when the same
    // refused text is pasted again; Value follows what the field holds.
    void intEditEinfuegen()
    {
        TIntEdit feld;
        feld.show();
        // A new edit holds "0" (see intEditValue()), which would mix with the pasted text.
        feld.clear();
        const int pieps = Pieptoene();
        QApplication::clipboard()->setText(QStringLiteral("1x"));
        // Pasting "1x" is not all or nothing: the "1" is kept and the "x" dropped with a beep. The
        // "x" pasted next adds nothing but a second beep, hence 2 in total.
        feld.paste();
        QCOMPARE(feld.text(), QStringLiteral("1"));
        QApplication::clipboard()->setText(QStringLiteral("x"));
        feld.paste();
        QCOMPARE(feld.text(), QStringLiteral("1"));
        QCOMPARE(Pieptoene() - pieps, 2);
        QCOMPARE(feld.Value(), 1);
        QVERIFY(beantworter->boxen.isEmpty());
    }

    // Value follows the text while it is an integer; read while it is not, it
    // says so, takes the focus back and gives the last good value.
    void intEditValue()
    {
        // Hides the member of the same name: this is a bare window with two fields, so that the
        // focus has somewhere else to go. It owns both fields and deletes them at the end of the
        // test.
        QWidget fenster;
        auto *feld = new TIntEdit(&fenster);
        auto *anderes = new QLineEdit(&fenster);
        anderes->move(0, 40);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QCOMPARE(feld->text(), QStringLiteral("0"));
        QCOMPARE(feld->Value(), 0);
        feld->SetValue(-42);
        QCOMPARE(feld->text(), QStringLiteral("-42"));
        QCOMPARE(feld->Value(), -42);
        // Setting the text directly counts as well: 17 replaces -42 as the last good value, which
        // the second half relies on.
        feld->setText(QStringLiteral("17"));
        QCOMPARE(feld->Value(), 17);
        QVERIFY(beantworter->boxen.isEmpty());

        feld->setText(QStringLiteral("-"));
        // The focus must be elsewhere first, or its return to the edit could not be seen.
        anderes->setFocus();
        QCOMPARE(fenster.focusWidget(), anderes);
        // This read has side effects: it shows the box and moves the focus. It is therefore done
        // exactly once before the boxes are counted; a further call in between could change the
        // count.
        QCOMPARE(feld->Value(), 17);
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].titel, QStringLiteral("Fehler"));
        QCOMPARE(beantworter->boxen[0].text, QStringLiteral("\"-\" stellt keine gültige Integerzahl dar."));
        QCOMPARE(fenster.focusWidget(), feld);
    }
};

int main(int argc, char *argv[])
{
    // Must exist before any widget. The main window is made only inside qExec, by initTestCase(),
    // so the application is already set up by then. The test object is declared after app and thus
    // destroyed before it.
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TestTabellen test;
    // The return value is 0 only if every test passed, so it serves directly as the exit code.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_tabellen.moc"
