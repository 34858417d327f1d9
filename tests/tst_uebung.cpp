// The practice cycle through the real windows: random series, single numbers,
// right and wrong answers, the solution, and the statistics column.
#include "Dialoge.h"
#include "Programm.h"
#include "Schueler.h"
#include "Serienprobe.h"
#include "SoGehts.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// What the right-result window showed.
struct Lob {
    // True when the praise came with its picture. The tests expect that for an answer right at the
    // first attempt, and false once a wrong answer or the shown steps have spent that credit.
    bool bild;
};

// What the wrong-result window showed.
struct Erklaerung {
    // What the lines hold depends on the direction. For an answer in binary or base five, zeile1
    // names the decimal value it stands for; for a decimal answer, zeile2 holds that answer's
    // digits in the task's system.
    QString zeile1, zeile2;
};

} // namespace

// Drives the main window by key presses, clicks and menu actions. Windows that open along the way
// are handled by replies registered beforehand, so a reply has to be set up before the action that
// opens its window. The replies copy what they saw into lobe and erklaerungen, and the test
// compares these once the action has returned.
class TestUebung : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fenster> fenster;
    // Declared after fenster, so it is also destroyed before the windows if cleanup() has not
    // already released both.
    std::unique_ptr<DialogBeantworter> beantworter;
    // Grows by one entry per praise window, so its size tells how many right answers were praised.
    // One test object serves all test functions, which is why init() empties this list and
    // erklaerungen.
    QList<Lob> lobe;
    QList<Erklaerung> erklaerungen;

    TForm1 *form() { return fenster->Form1.get(); }
    // Looks the object up by its name, in the main window unless another parent is given. T
    // defaults to QWidget, which is enough for visibility checks; name the real class to reach
    // text, value or menu actions.
    template <typename T = QWidget>
    T *kind(const char *name, QObject *in = nullptr)
    {
        return Kind<T>(in ? in : form(), QLatin1String(name));
    }
    QLineEdit *antwortfeld() { return Antwortfeld(form()); }
    QString loesung() { return Loesung(form()); }

    // Answers the next right-result window with "Ok".
    void lobAbwarten()
    {
        // Call this before sending the answer. The reply is used up by one window, so a series
        // needs a fresh call for each task.
        RueckmeldungBeantworten(*beantworter, 5, false, [this](const Rueckmeldung &r) { lobe.append(Lob{r.bild}); });
    }
    // Answers the next wrong-result window with "Ja" or "Nein".
    void erklaerungAbwarten(bool nochmal)
    {
        // With nochmal true the task goes on and the wrong text stays in the answer field; with
        // false the solution is shown and the task waits for "Weiter".
        RueckmeldungBeantworten(*beantworter, 4, nochmal,
                                [this](const Rueckmeldung &r) { erklaerungen.append(Erklaerung{r.zeile1, r.zeile2}); });
    }
    // Clears the field first, because after "Ja" it still holds the wrong answer. The text goes in
    // as key presses rather than through setText(), so the field's own filter and length limit act
    // on it, and Return submits it.
    void antworten(const QString &text)
    {
        QLineEdit *feld = antwortfeld();
        feld->clear();
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    }
    // Opens the number entry through the menu, types the text and confirms.
    void eigeneZahl(const char *menu, const QString &text)
    {
        EigeneZahl(*beantworter, form(), QLatin1String(menu), text);
    }
    // Both arguments are object names of radio buttons in the options window, such as
    // "RBAuswahlBeide" and "RBGradNormal".
    void zufallsSerieStarten(const char *system, const char *grad)
    {
        ZufallsSerie(*beantworter, form(), QLatin1String(system), QLatin1String(grad));
    }
    // The state between tasks: no task is active, the task panel is hidden, the task menu can be
    // used and the display menu cannot. The menus switch in opposite directions, so checking both
    // catches a half-finished change of state.
    bool idle()
    {
        return form()->KeineAufgabeAktiv() && !kind("PAufgabe")->isVisible()
               && kind<QMenu>("MenAufgaben")->menuAction()->isEnabled()
               && !kind<QMenu>("MenDarstellung")->menuAction()->isEnabled();
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so counters,
    // options and the random series start afresh every time.
    void init()
    {
        ProgrammStarten(beantworter, fenster);
        lobe.clear();
        erklaerungen.clear();
    }
    void cleanup()
    {
        // The answerer goes before the windows it replies to.
        beantworter.reset();
        fenster.reset();
    }

    // clang-format off
    void zufallsSerie_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("grad");
        // Index into the per-mode counters as well as the expected mode: 1 is easy, 2 normal, 3
        // hard.
        QTest::addColumn<int>("modus");
        // Direction codes that may turn up: 1 decimal to binary, 2 binary to decimal, 3 decimal to
        // base five, 4 base five to decimal. The choice "both" allows all four.
        QTest::addColumn<QList<int>>("richtungen");
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QList<int>>("grenzen"); // largest binary and base-five number
        QTest::newRow("binary, easy") << "RBAuswahlZweier" << "RBGradLeicht" << 1 << QList<int>{1, 2} << "leicht"
                                      << QList<int>{63, 200};
        QTest::newRow("base five, hard") << "RBAuswahlFuenfer" << "RBGradSchwer" << 3 << QList<int>{3, 4} << "schwer"
                                         << QList<int>{1023, 3500};
        // The label is compared exactly, so the capitals of "NORMAL" matter; the other grades are
        // written in small letters.
        QTest::newRow("both, normal") << "RBAuswahlBeide" << "RBGradNormal" << 2 << QList<int>{1, 2, 3, 4} << "NORMAL"
                                      << QList<int>{300, 800};
    }
    // clang-format on

    void zufallsSerie()
    {
        QFETCH(QString, system);
        QFETCH(QString, grad);
        QFETCH(int, modus);
        QFETCH(QList<int>, richtungen);
        QFETCH(QString, stufe);
        QFETCH(QList<int>, grenzen);

        // qPrintable() points into a temporary that lives until the end of this statement. That is
        // long enough for the call, but the pointers must not be kept.
        zufallsSerieStarten(qPrintable(system), qPrintable(grad));
        for (int aufgabe = 1; aufgabe <= 5; ++aufgabe) {
            // From the second round on, this also checks that the right answer before it has
            // brought up the next task without a further click.
            QVERIFY(!idle());
            QCOMPARE(form()->Modus(), modus);
            QCOMPARE(kind<QLabel>("LAufgabeNr")->text(), QStringLiteral("Aufgabe %1 (%2)").arg(aufgabe).arg(stufe));
            QVERIFY(richtungen.contains(Code(form()->Richtung())));
            // The direction can change from task to task, so the limit is picked anew by the
            // system that is not decimal. In the row "both, normal" a binary task may go up to 300
            // and a base-five task up to 800. Zero is not drawn in a random series.
            QVERIFY(form()->Zahl() >= 1
                    && form()->Zahl() <= grenzen[((form()->Richtung()).Anderes() == System::Zweier) ? 0 : 1]);
            QCOMPARE(kind("PRoboter")->isVisible(), modus == ModusSchwer);
            const bool fuenfer = ((form()->Richtung()).Anderes() == System::Fuenfer);
            // The two tables and the two pictures exclude each other: base-five tasks enable the
            // euro table and show PHunde, binary tasks enable the weights table and show PRaeder.
            QCOMPARE(kind<QAction>("MenEurotabelle")->isEnabled(), fuenfer);
            QCOMPARE(kind<QAction>("MenGewichteTabelle")->isEnabled(), !fuenfer);
            QCOMPARE(kind("PHunde")->isVisible(), fuenfer);
            QCOMPARE(kind("PRaeder")->isVisible(), !fuenfer);
            QVERIFY(antwortfeld()->isVisible());
            QCOMPARE(form()->focusWidget(), antwortfeld());
            lobAbwarten();
            antworten(loesung());
            // One window per answer: a missing or doubled praise would put the size out of step
            // with the task number.
            QCOMPARE(lobe.size(), aufgabe);
            QVERIFY(lobe.last().bild);
        }
        // The fifth right answer ends the series by itself, without a press on a button.
        QVERIFY(idle());
        QCOMPARE(form()->Bearbeitet()[modus], 5u);
        QCOMPARE(form()->AufAnhiebRichtig()[modus], 5u);
        // Both arrays are indexed by mode like the counters, so their order has to match: index 1
        // is easy, 2 normal, 3 hard.
        const char *gauges[] = {"GaugeAufg", "GaugeLeicht", "GaugeNormal", "GaugeSchwer"};
        const char *zaehler[] = {"Laufg2", "Lleicht2", "Lnormal2", "Lschwer2"};
        // Five of five tasks right at the first attempt give 100 percent.
        QCOMPARE(kind<QProgressBar>(gauges[modus])->value(), 100);
        QVERIFY(kind(gauges[modus])->isVisible());
        QCOMPARE(kind<QLabel>(zaehler[modus])->text(), QStringLiteral("Bearbeitet: 5"));
        // The program has just been started and only one mode was practised, so the gauges of the
        // remaining modes have nothing to show and stay hidden.
        for (int andere = 0; andere < 4; ++andere)
            if (andere != modus)
                QVERIFY(!kind(gauges[andere])->isVisible());
    }

    // clang-format off
    void layoutJeRichtung_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("rechts");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("1") << "MenZehnerinsZweier" << "13" << "Zahl im Zehnersystem" << "Zahl im Zweiersystem"
                           << "13" << "2" << QColor(Qt::blue);
        // Numbers to be turned into decimal are shown in brackets with the base as a small mark
        // beside them. The rows pair up: 1101 is 13, and 432 in base five is 4*25 + 3*5 + 2 = 117.
        QTest::newRow("2") << "MenZweierInsZehner" << "1101" << "Zahl im Zweiersystem" << "Zahl im Zehnersystem"
                           << "(1101)" << "2" << QColor(Qt::blue);
        QTest::newRow("3") << "MenZehnerInsFuenfer" << "117" << "Zahl im Zehnersystem" << "Zahl im Fünfersystem"
                           << "117" << "5" << QColor(Qt::red);
        QTest::newRow("4") << "MenFuenferInsZehner" << "432" << "Zahl im Fünfersystem" << "Zahl im Zehnersystem"
                           << "(432)" << "5" << QColor(Qt::red);
    }
    // clang-format on

    void layoutJeRichtung()
    {
        QFETCH(QString, menu);
        QFETCH(QString, eingabe);
        QFETCH(QString, links);
        QFETCH(QString, rechts);
        QFETCH(QString, zahl);
        QFETCH(QString, basis);
        QFETCH(QColor, farbe);
        eigeneZahl(qPrintable(menu), eingabe);
        QCOMPARE(kind<QLabel>("LAufgabeNr")->text(), QStringLiteral("Selbst eingegebene Zahl (ohne Wertung)"));
        QCOMPARE(kind<QLabel>("LzsLinks")->text(), links);
        QCOMPARE(kind<QLabel>("LzsRechts")->text(), rechts);
        // Each side has its own panel and labels, so this one flag decides which set the following
        // checks look at. The small base mark sits beside the number that is not decimal: right
        // when coming from decimal, left otherwise.
        const bool vomZehner = (form()->Richtung()).VomZehner();
        QCOMPARE(kind("PAufgToFuenf")->isVisible(), vomZehner);
        QCOMPARE(kind("PAufgTo10")->isVisible(), !vomZehner);
        QCOMPARE(kind<QLabel>(vomZehner ? "LZahlLinks" : "LZahlLinksTo10")->text(), zahl);
        QLabel *marke = kind<QLabel>(vomZehner ? "LKleine5Rechts" : "LKleine5Links");
        QCOMPARE(marke->text(), basis);
        QCOMPARE(marke->palette().color(QPalette::WindowText), farbe);
        // The colour follows the system, not the side: blue for binary and red for base five.
        // Coming from decimal it colours what the pupil types, while the given decimal number
        // stays black.
        if (vomZehner) {
            QCOMPARE(antwortfeld()->palette().color(QPalette::Text), farbe);
            QCOMPARE(kind<QLabel>("LZahlLinks")->palette().color(QPalette::WindowText), QColor(Qt::black));
        } else {
            QCOMPARE(kind<QLabel>("LZahlLinksTo10")->palette().color(QPalette::WindowText), farbe);
        }
        // While a task runs no second one can be started from the menu.
        QVERIFY(!kind<QMenu>("MenAufgaben")->menuAction()->isEnabled());
        lobAbwarten();
        antworten(loesung());
        QCOMPARE(lobe.size(), 1);
        QVERIFY(idle());
        // A number of one's own counts nowhere.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(form()->Bearbeitet()[k], 0u);
        QCOMPARE(kind<QLabel>("Lleicht2")->text(), QStringLiteral("Bearbeitet: 0"));
    }

    void blankZwischenZiffernIstRichtig()
    {
        // 5 is 101 in binary. The blanks are let into the field and ignored when the answer is
        // checked, and the first-attempt picture is still given.
        eigeneZahl("MenZehnerinsZweier", "5");
        lobAbwarten();
        antworten("1 0 1");
        QCOMPARE(lobe.size(), 1);
        QVERIFY(lobe.first().bild);
    }

    // clang-format off
    void falschDannNeinZeigtLoesung_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("zeile1");
        QTest::addColumn<QString>("zeile2");
        QTest::addColumn<QString>("ergebnisLabel");
        QTest::addColumn<QString>("loesung");
        // The explanation reads the wrong digits back in the target system: 11 in binary is 3,
        // although 5 was asked. The solution label is the one on the answer's side, here the
        // right.
        QTest::newRow("1") << "MenZehnerinsZweier" << "5" << "11" << "Du hast die Dezimalzahl 3" << "eingegeben."
                           << "LErgebnisrechts" << "101";
        // For a decimal answer the explanation goes the other way and writes the typed 6 in the
        // task's system, giving 110.
        QTest::newRow("2") << "MenZweierInsZehner" << "101" << "6" << "Die Ziffern Deiner Zahl im Zweiersystem lauten"
                           << "110" << "LErgebnislinks" << "5";
        // In base five 42 is 4*5 + 2 = 22, while the number asked for, 24, is 44.
        QTest::newRow("3") << "MenZehnerInsFuenfer" << "24" << "42" << "Du hast die Dezimalzahl 22" << "eingegeben."
                           << "LErgebnisrechts" << "44";
        QTest::newRow("4") << "MenFuenferInsZehner" << "44" << "20" << "Die Ziffern Deiner Zahl im Fünfersystem lauten"
                           << "40" << "LErgebnislinks" << "24";
    }
    // clang-format on

    void falschDannNeinZeigtLoesung()
    {
        QFETCH(QString, menu);
        QFETCH(QString, eingabe);
        QFETCH(QString, antwort);
        QFETCH(QString, zeile1);
        QFETCH(QString, zeile2);
        QFETCH(QString, ergebnisLabel);
        QFETCH(QString, loesung);
        eigeneZahl(qPrintable(menu), eingabe);
        erklaerungAbwarten(false);
        antworten(antwort);
        QCOMPARE(erklaerungen.size(), 1);
        QCOMPARE(erklaerungen.first().zeile1, zeile1);
        QCOMPARE(erklaerungen.first().zeile2, zeile2);
        QCOMPARE(kind<QLabel>(qPrintable(ergebnisLabel))->text(), loesung);
        // The solution label takes the place of the answer field, but the panel stays open so that
        // the pupil can read it.
        QVERIFY(!antwortfeld()->isVisible());
        QVERIFY(kind("PAufgabe")->isVisible());
        // The same button now serves to go on. Until it is pressed the task is not over, and the
        // click must also restore its usual caption for the next task.
        QCOMPARE(kind<QPushButton>("BOk")->text(), QStringLiteral("Weiter"));
        QVERIFY(form()->WarteAufWeiter());
        QTest::mouseClick(kind<QPushButton>("BOk"), Qt::LeftButton);
        QVERIFY(idle());
        QCOMPARE(kind<QPushButton>("BOk")->text(), QStringLiteral("Ok..."));
        QVERIFY(lobe.isEmpty());
    }

    // clang-format off
    void falschGrosseZahl_data()
    {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("ziffern");
        // Task files hold such numbers; the answer field takes as many
        // digits as the task's number has.
        QTest::newRow("2: 9999999") << 2 << 2097151 << "9999999" << "100110001001011001111111";
        // 2^21 is 2097152, a one followed by 21 zeros in binary. The task number 1000000 has seven
        // decimal digits as well, so the answer fits into the field.
        QTest::newRow("2: 2^21") << 2 << 1000000 << "2097152" << "1" + QString(21, u'0');
        // 1220703124 is 5^13 - 1, thirteen fours in base five. The answer 2000000000 is larger
        // than 5^13 and therefore needs fourteen digits, one more than the task's own number.
        QTest::newRow("4: 2000000000") << 4 << 1220703124 << "2000000000" << "13044000000000";
        // 2147483647 is the largest signed 32-bit value, so the conversion has to reach its end
        // without overflowing an int.
        QTest::newRow("4: highest") << 4 << 1220703124 << "2147483647" << "13344223434042";
    }
    // clang-format on

    // A wrong decimal answer is explained by its true digits in the task's
    // system, however many it has.
    void falschGrosseZahl()
    {
        QFETCH(int, richtung);
        QFETCH(int, zahl);
        QFETCH(QString, antwort);
        QFETCH(QString, ziffern);
        // Sets the task directly, because the number entry window takes at most 11 binary or 7
        // base-five digits and could not hold these values.
        form()->EigeneZahlSetzen(zahl, R(richtung));
        form()->NaechsteAufgabe();
        erklaerungAbwarten(false);
        antworten(antwort);
        // Proves that no digit was cut off by the field's length limit; otherwise the explanation
        // would be for another number.
        QCOMPARE(antwortfeld()->text(), antwort);
        QCOMPARE(erklaerungen.size(), 1);
        QCOMPARE(erklaerungen.first().zeile2, ziffern);
        // An answer this large must count as wrong, not as unreadable, so no message box may
        // appear.
        QVERIFY(beantworter->boxen.isEmpty());
        QCOMPARE(kind<QLabel>("LErgebnislinks")->text(), QString::number(zahl));
    }

    // A wrong answer, "Ja", then the right one: praise without the pumpkin,
    // and no first-attempt credit.
    void falschJaDannRichtig()
    {
        // The second argument counts the grades from 0, one below the mode: 0 fills the
        // ModusLeicht counters, 1 ModusNormal and 2 ModusSchwer.
        form()->ZufallsSerieSetzen(Wahl(2), 0);
        form()->NaechsteAufgabe();
        // The direction is random, so the wrong answer has to be written in the system asked for.
        // For the number 5 it is 110 when binary is wanted and 6 when decimal is.
        const QString falsch = form()->Richtung() == ZehnerInsZweier ? ZehnerToZweier(form()->Zahl() + 1)
                                                                     : QString::number(form()->Zahl() + 1);
        erklaerungAbwarten(true);
        antworten(falsch);
        QCOMPARE(erklaerungen.size(), 1);
        QVERIFY(antwortfeld()->isVisible());
        // After "Ja" the pupil corrects the old answer instead of starting with an empty field.
        QCOMPARE(antwortfeld()->text(), falsch);
        QCOMPARE(form()->focusWidget(), antwortfeld());
        QVERIFY(!form()->AufAnhieb());
        lobAbwarten();
        antworten(loesung());
        QCOMPARE(lobe.size(), 1);
        QVERIFY(!lobe.first().bild);
        QCOMPARE(form()->Bearbeitet()[ModusLeicht], 2u); // the second task is already presented
        QCOMPARE(form()->AufAnhiebRichtig()[ModusLeicht], 0u);
        QCOMPARE(kind<QLabel>("LAufgabeNr")->text(), QStringLiteral("Aufgabe 2 (leicht)"));
    }

    // "So geht's…" before any answer of a counted task first warns that
    // looking costs the first-attempt credit; going back keeps it, going on
    // spends it, and the right answer then counts as solved but not at the
    // first attempt. After a wrong answer the steps come at once.
    void soGehtsKostetAnhieb()
    {
        form()->ZufallsSerieSetzen(Wahl(2), 1);
        form()->NaechsteAufgabe();
        // A snapshot of the steps window: whether the warning and the introduction are visible,
        // and how many steps are listed.
        struct Gesehen {
            bool hinweis = false, einleitung = false;
            int schritte = 0;
        };
        QList<Gesehen> gesehen;
        // Registers a reply that takes a snapshot, clicks knopf, takes a second one and leaves the
        // window. Afterwards gesehen[0] is the window as it opened and gesehen[1] its state after
        // the click. Clear the list between calls, or these indexes point at old snapshots.
        const auto oeffnen = [&](const char *knopf) {
            beantworter->FensterAntwort([&gesehen, knopf](QWidget *w) {
                if (!qobject_cast<TSoGehts *>(w))
                    return false;
                // Steps are counted by object name: labels whose name begins with "LSchritt".
                const auto stand = [w] {
                    return Gesehen{
                        Kind(w, QStringLiteral("LHinweis"))->isVisible(),
                        Kind(w, QStringLiteral("LEinleitung"))->isVisible(),
                        int(w->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^LSchritt"))).size())};
                };
                gesehen << stand();
                Kind<QPushButton>(w, QLatin1String(knopf))->click();
                gesehen << stand();
                Kind<QPushButton>(w, QStringLiteral("BZurueck"))->click();
                return true;
            });
            // The checks read gesehen straight after this call, so the window has been opened,
            // answered and closed by the time it returns.
            kind<QAction>("MenSoGehts")->trigger();
        };

        // Here knopf is itself the way back, so the second snapshot comes after leaving, and just
        // the first one is examined.
        oeffnen("BZurueck");
        QCOMPARE(gesehen.size(), 2);
        QVERIFY(gesehen[0].hinweis && !gesehen[0].einleitung && gesehen[0].schritte == 0);
        QVERIFY(form()->AufAnhieb());

        gesehen.clear();
        oeffnen("BNaechster");
        QCOMPARE(gesehen.size(), 2);
        QVERIFY(gesehen[0].hinweis);
        // The first "Nächster Schritt" only passes the warning.
        QVERIFY(!gesehen[1].hinweis && gesehen[1].einleitung && gesehen[1].schritte == 0);
        QVERIFY(!form()->AufAnhieb());

        gesehen.clear();
        // The credit is already spent, so there is nothing left to warn about and the window opens
        // with the introduction.
        oeffnen("BAlle");
        QVERIFY(!gesehen[0].hinweis && gesehen[0].einleitung);
        QVERIFY(gesehen[1].schritte > 0);

        lobAbwarten();
        antworten(loesung());
        QCOMPARE(lobe.size(), 1);
        QVERIFY(!lobe.first().bild);
        QCOMPARE(form()->Bearbeitet()[ModusNormal], 2u); // the second task is already presented
        QCOMPARE(form()->AufAnhiebRichtig()[ModusNormal], 0u);

        // The second task: wrong first, then the steps without a warning.
        erklaerungAbwarten(true);
        // The second task may have the other direction, so direction and number are read again
        // instead of being kept from the first.
        antworten(form()->Richtung() == ZehnerInsZweier ? ZehnerToZweier(form()->Zahl() + 1)
                                                        : QString::number(form()->Zahl() + 1));
        gesehen.clear();
        oeffnen("BNaechster");
        QVERIFY(!gesehen[0].hinweis && gesehen[0].einleitung);
        // Without the warning in between, the first click already yields a step, unlike the click
        // above that merely passed the warning.
        QCOMPARE(gesehen[1].schritte, 1);
        QVERIFY(antwortfeld()->isVisible());
    }

    void gaugeZeigtAbgeschnittenenAnteil()
    {
        // Presets the statistics with three finished tasks, two of them right at the first
        // attempt.
        SerieProbe::Statistik(*form(), *KategorieZu(ModusNormal), 3, 2);
        form()->ZufallsSerieSetzen(Wahl(0), 1);
        form()->NaechsteAufgabe();
        auto *gauge = kind<QProgressBar>("GaugeNormal");
        QVERIFY(gauge->isVisible());
        // 2 of 3 is 66.67 percent, cut to 66 and not rounded to 67.
        QCOMPARE(gauge->value(), 66);
        QCOMPARE(gauge->text(), QStringLiteral("66%"));
        QCOMPARE(kind<QLabel>("Lnormal2")->text(), QStringLiteral("Bearbeitet: 3"));
        // The counter already includes the task now on the screen, while label and gauge leave it
        // out. With 4 as divisor the gauge would show 50.
        QCOMPARE(form()->Bearbeitet()[ModusNormal], 4u);
    }

    // clang-format off
    void zifferAusserhalbDerBasis_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("binary") << "MenZehnerinsZweier" << "5" << "2"
                                << "Im Zweiersystem sind nur die Ziffern 0 und 1 erlaubt!!!";
        // 5 is 10 in base five, so the field has room for both digits of "15". The field lets the
        // 5 through; it is refused when the answer is submitted.
        QTest::newRow("base five") << "MenZehnerInsFuenfer" << "5" << "15"
                                   << "Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!";
    }
    // clang-format on

    void zifferAusserhalbDerBasis()
    {
        QFETCH(QString, menu);
        QFETCH(QString, eingabe);
        QFETCH(QString, antwort);
        QFETCH(QString, meldung);
        eigeneZahl(qPrintable(menu), eingabe);
        // No reply is registered, because a digit outside the base leads to a message box,
        // recorded in boxen, and not to the explanation window.
        antworten(antwort);
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen.first().titel, QStringLiteral("Fehler"));
        QCOMPARE(beantworter->boxen.first().text, meldung);
        QVERIFY(antwortfeld()->isVisible());
        QCOMPARE(antwortfeld()->text(), antwort);
        // Such a digit costs the first-attempt credit although the answer was not judged as a
        // wrong number.
        QVERIFY(!form()->AufAnhieb());
        QVERIFY(erklaerungen.isEmpty());
    }

    void unlesbareDezimalantwortLaesstFeldOffen()
    {
        eigeneZahl("MenZweierInsZehner", "11");
        antworten("  ");
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen.first().titel, QStringLiteral("Plenko"));
        // The message quotes the text without its blanks, so nothing stands between the quotes,
        // while the field keeps both blanks.
        QCOMPARE(beantworter->boxen.first().text, QStringLiteral("'' ist kein gültiger Integerwert."));
        QVERIFY(antwortfeld()->isVisible());
        QCOMPARE(antwortfeld()->text(), QStringLiteral("  "));
        // Unlike a digit outside the base, an answer that cannot be read as a number leaves the
        // credit untouched. The picture for the later " 3" confirms it, and shows that a leading
        // blank does no harm.
        QVERIFY(form()->AufAnhieb());
        lobAbwarten();
        antworten(" 3");
        QCOMPARE(lobe.size(), 1);
        QVERIFY(lobe.first().bild);
    }

    void abbrechen()
    {
        form()->ZufallsSerieSetzen(Wahl(5), 2);
        form()->NaechsteAufgabe();
        QVERIFY(kind("PRoboter")->isVisible());
        QTest::mouseClick(kind<QPushButton>("BAbbruch"), Qt::LeftButton);
        QVERIFY(idle());
        // A task counts as soon as it is presented, so a cancelled one remains in the total but
        // adds nothing to the right answers.
        QCOMPARE(form()->Bearbeitet()[ModusSchwer], 1u);
        QCOMPARE(form()->AufAnhiebRichtig()[ModusSchwer], 0u);
        // The pictures stay as they were.
        QVERIFY(kind("PRoboter")->isVisible());
    }

    void antwortfeldFiltert()
    {
        eigeneZahl("MenZehnerinsZweier", "5");
        QLineEdit *feld = antwortfeld();
        // Letters and signs are dropped while typing, leaving 101.
        QTest::keyClicks(feld, "1a0-x1+");
        QCOMPARE(feld->text(), QStringLiteral("101"));
        feld->clear();
        // Pasted text passes the same filter: x and ü go, the blank stays, which gives "10 1".
        QApplication::clipboard()->setText(QStringLiteral("1x0 ü1"));
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(feld->text(), QStringLiteral("10 1"));
        QVERIFY(beantworter->boxen.isEmpty());
    }

    // A decimal number of 2048 or more needs more than 11 binary digits.
    void langeLoesungPasstInsFeld()
    {
        // 4095 is 2^12 - 1, twelve ones in binary. A field limited to 11 characters would cut the
        // right answer and judge it wrong.
        eigeneZahl("MenZehnerinsZweier", "4095");
        QVERIFY(antwortfeld()->maxLength() >= 12);
        lobAbwarten();
        antworten(QString(12, u'1'));
        QCOMPARE(lobe.size(), 1);
    }

    // clang-format off
    void eigeneZahlDialog_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("zeile2");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<QColor>("farbe");
        // Input in decimal is black, binary blue and base five red. The length limits the typed
        // number, here to four decimal digits.
        QTest::newRow("1") << "MenZehnerinsZweier" << "Zehnersystem -> Zweiersystem" << "Zehnersystem eingeben:" << 4
                           << QColor(Qt::black);
        QTest::newRow("2") << "MenZweierInsZehner" << "Zweiersystem -> Zehnersystem" << "Zweiersystem eingeben:" << 11
                           << QColor(Qt::blue);
        QTest::newRow("3") << "MenZehnerInsFuenfer" << "Zehnersystem -> Fünfersystem" << "Zehnersystem eingeben:" << 5
                           << QColor(Qt::black);
        QTest::newRow("4") << "MenFuenferInsZehner" << "Fünfersystem -> Zehnersystem" << "Fünfersystem eingeben:" << 7
                           << QColor(Qt::red);
    }
    // clang-format on

    // Cancelling changes nothing; the window shows the command's texts.
    void eigeneZahlDialog()
    {
        QFETCH(QString, menu);
        QFETCH(QString, titel);
        QFETCH(QString, zeile2);
        QFETCH(int, laenge);
        QFETCH(QColor, farbe);
        bool gesehen = false;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *f2 = qobject_cast<TForm2 *>(w);
            if (!f2)
                return false;
            gesehen = true;
            // Mismatches are gathered in a bool, because QVERIFY and QCOMPARE by default leave the
            // function with a plain return, which a lambda returning bool cannot do. The flag also
            // stays false if the window never opens.
            auto *feld = kind<QLineEdit>("EZahlEingabe", f2);
            if (f2->windowTitle() != titel || kind<QLabel>("LZeile2", f2)->text() != zeile2
                || feld->maxLength() != laenge || feld->palette().color(QPalette::Text) != farbe
                || !feld->text().isEmpty())
                gesehen = false;
            // Types a valid digit before cancelling, so that a number taken over by mistake would
            // start a task and show up in the checks below.
            QTest::keyClicks(feld, "1");
            kind<QPushButton>("BAbbruch", f2)->click();
            return true;
        });
        kind<QAction>(qPrintable(menu))->trigger();
        QVERIFY(gesehen);
        QVERIFY(idle());
        QCOMPARE(form()->AufgabenZaehler(), 0);
    }

    // clang-format off
    void eigeneZahlTastenfilter_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("bleibt");
        QTest::addColumn<QStringList>("meldungen");
        const QString zweier = "Im Zweiersystem sind nur die Ziffern 0 und 1 erlaubt!!!";
        const QString fuenfer = "Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!";
        // The refused 7 is left out while the digits around it stay, and the message appears once
        // for the one refused key.
        QTest::newRow("base five: 7 refused") << "MenFuenferInsZehner" << "172" << "12" << QStringList{fuenfer};
        QTest::newRow("base five: letter refused loudly") << "MenFuenferInsZehner" << "1a" << "1" << QStringList{fuenfer};
        QTest::newRow("binary: 2 refused") << "MenZweierInsZehner" << "120" << "10" << QStringList{zweier};
        QTest::newRow("decimal: letter dropped silently") << "MenZehnerinsZweier" << "1a2" << "12" << QStringList{};
        // A blank gets past this filter. Whether the text is a number is decided on confirming, as
        // eigeneZahlUnlesbar() shows with "4 2".
        QTest::newRow("decimal: blank passes") << "MenZehnerInsFuenfer" << "1 2" << "1 2" << QStringList{};
    }
    // clang-format on

    void eigeneZahlTastenfilter()
    {
        QFETCH(QString, menu);
        QFETCH(QString, getippt);
        QFETCH(QString, bleibt);
        QFETCH(QStringList, meldungen);
        QString gesehen;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *f2 = qobject_cast<TForm2 *>(w);
            if (!f2)
                return false;
            auto *feld = kind<QLineEdit>("EZahlEingabe", f2);
            QTest::keyClicks(feld, getippt);
            gesehen = feld->text();
            // Cancels so that the typed text does not become a task; the filter alone is under
            // test.
            kind<QPushButton>("BAbbruch", f2)->click();
            return true;
        });
        kind<QAction>(qPrintable(menu))->trigger();
        QCOMPARE(gesehen, bleibt);
        QStringList gezeigt;
        for (const GezeigteBox &box : beantworter->boxen)
            gezeigt << box.text;
        // Compares number and order of the messages as well as their text; an empty list means the
        // key was dropped silently.
        QCOMPARE(gezeigt, meldungen);
    }

    // A base-five digit field also filters what is pasted into it, every
    // time: the same text pasted twice gives its message twice, and a paste
    // of several refused characters gives it once, naming the first.
    void eigeneZahlEinfuegen()
    {
        QStringList gesehen;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *f2 = qobject_cast<TForm2 *>(w);
            if (!f2)
                return false;
            auto *feld = kind<QLineEdit>("EZahlEingabe", f2);
            // The empty string is a marker to clear the field and leaves no entry in gesehen. "1x7
            // 4" becomes "1 4"; after clearing, "17" gives "1", and the second "17" is added
            // behind it to give "11".
            for (const char *text : {"1x7 4", "", "17", "17"}) {
                if (!*text) {
                    feld->clear();
                    continue;
                }
                QApplication::clipboard()->setText(QString::fromLatin1(text));
                QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
                gesehen << feld->text();
            }
            kind<QPushButton>("BAbbruch", f2)->click();
            return true;
        });
        kind<QAction>("MenFuenferInsZehner")->trigger();
        // The outer parentheses keep the commas of the list from being taken as separate macro
        // arguments.
        QCOMPARE(gesehen, (QStringList{QStringLiteral("1 4"), QStringLiteral("1"), QStringLiteral("11")}));
        const QString fuenfer = QStringLiteral("Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!");
        QStringList texte;
        for (const GezeigteBox &box : std::as_const(beantworter->boxen))
            texte << box.text;
        beantworter->boxen.clear();
        // The first paste loses x and 7, so its message names x and mentions one further
        // character. The two later pastes lose just the 7.
        QCOMPARE(texte,
                 (QStringList{fuenfer + QStringLiteral("\n(„x“ und ein weiteres Zeichen wurden nicht eingefügt.)"),
                              fuenfer + QStringLiteral("\n(„7“ wurde nicht eingefügt.)"),
                              fuenfer + QStringLiteral("\n(„7“ wurde nicht eingefügt.)")}));
    }

    // Minimised and restored, the number entry keeps the digits typed so far;
    // it is emptied only when a command opens it.
    void eigeneZahlNachMinimieren()
    {
        QString nachher;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *f2 = qobject_cast<TForm2 *>(w);
            if (!f2)
                return false;
            auto *feld = kind<QLineEdit>("EZahlEingabe", f2);
            QTest::keyClicks(feld, QStringLiteral("101"));
            f2->setWindowState(Qt::WindowMinimized);
            f2->setWindowState(Qt::WindowNoState);
            nachher = feld->text();
            // Confirms instead of cancelling, so that the number taken over can be checked too:
            // 101 in binary is 5.
            QTest::keyClick(feld, Qt::Key_Return);
            return true;
        });
        kind<QAction>("MenZweierInsZehner")->trigger();
        QCOMPARE(nachher, QStringLiteral("101"));
        QCOMPARE(form()->Zahl(), 5);
    }

    // The answer field drops what is no digit, pasted as well as typed, and
    // every time: the answer checked is the one that stands in the field.
    void antwortEinfuegen()
    {
        eigeneZahl("MenZehnerinsZweier", "6");
        QLineEdit *feld = antwortfeld();
        // Wanted is 6, binary 110. The pastes add up step by step: "1x" leaves 1, "x" adds
        // nothing, "x1" makes 11 and "0" makes 110.
        for (const char *einfuegen : {"1x", "x", "x1", "0"}) {
            QApplication::clipboard()->setText(QString::fromLatin1(einfuegen));
            feld->paste();
        }
        QCOMPARE(feld->text(), QStringLiteral("110"));
        lobAbwarten();
        // Presses Return directly, because antworten() would clear the pasted text first.
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(lobe.size(), 1);
        QVERIFY(beantworter->boxen.isEmpty());
    }

    void eigeneZahlLeerIstNull()
    {
        // An empty entry is taken as 0 and starts a normal task, whereas blanks in an answer field
        // are reported as unreadable.
        eigeneZahl("MenZehnerInsFuenfer", "");
        QCOMPARE(form()->Zahl(), 0);
        QCOMPARE(kind<QLabel>("LZahlLinks")->text(), QStringLiteral("0"));
        lobAbwarten();
        antworten("0");
        QCOMPARE(lobe.size(), 1);
    }

    void eigeneZahlUnlesbar()
    {
        // The blank inside passes the key filter, but the text cannot be read as a number. The
        // message quotes it, and no task is started.
        eigeneZahl("MenZehnerinsZweier", "4 2");
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen.first().text, QStringLiteral("'4 2' ist kein gültiger Integerwert."));
        QVERIFY(idle());
        QCOMPARE(form()->AufgabenZaehler(), 0);
    }

    void optionenBleibenErhalten()
    {
        zufallsSerieStarten("RBAuswahlFuenfer", "RBGradSchwer");
        // Ends the running task, since the task menu is disabled while one is active. The chosen
        // options have to outlast this cancelling.
        QTest::mouseClick(kind<QPushButton>("BAbbruch"), Qt::LeftButton);
        bool gesehen = false;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *f3 = qobject_cast<TForm3 *>(w);
            if (!f3)
                return false;
            gesehen = kind<QRadioButton>("RBAuswahlFuenfer", f3)->isChecked()
                      && kind<QRadioButton>("RBGradSchwer", f3)->isChecked();
            // Leaves by cancelling, so no new series starts and the program is idle again.
            kind<QPushButton>("BAbbruch", f3)->click();
            return true;
        });
        kind<QAction>("MenZufall")->trigger();
        QVERIFY(gesehen);
        QVERIFY(idle());
    }

    void zufallsgenerator()
    {
        Zufallsgenerator z;
        z.RandSeed = 1;
        // The seed moves first: 1 * 134775813 + 1 = 134775814. The result is the whole part of
        // seed * range / 2^32, here 134775814 * 100 / 2^32, about 3.14.
        QCOMPARE(z.Random(100), 3u); // seed 134775814
        QCOMPARE(z.RandSeed, 134775814u);
        z.RandSeed = 0xFFFFFFFFu;
        z.Random(10);
        // The product exceeds 32 bits and has to wrap modulo 2^32, giving 4160191484. Unsigned
        // arithmetic defines this wrapping; with a signed seed it would be undefined.
        QCOMPARE(z.RandSeed, uint32_t(0xFFFFFFFFu * 134775813u + 1u));
    }
};

int main(int argc, char *argv[])
{
    // Has to exist before the first widget is created, and the application set-up follows before a
    // test opens a window.
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TestUebung test;
    // Returns the number of failed tests, so the process ends with 0 when all have passed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_uebung.moc"
