// A pupil without a mouse: every key goes to the widget that has the focus
// (or to the open menu), as the window system sends it. Menus through Alt and
// the arrow keys, dialogs through Tab, the arrows, Return and Escape, a whole
// random series, single numbers and both visual aids.
#include "About.h"
#include "Dialoge.h"
#include "Meldungen.h"
#include "Programm.h"
#include "Schueler.h"
#include "Serienprobe.h"
#include "SoGehts.h"
#include "Textmass.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "practice/Aufgaben.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Plays the window manager, which the offscreen platform lacks: when a
// dialog closes, the window below it becomes active again, so that keys
// reach it.
class Fensterverwaltung : public QObject
{
public:
    explicit Fensterverwaltung(QWidget *hauptfenster)
        : m_haupt(hauptfenster)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Hide && qobject_cast<QDialog *>(objekt))
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activeWindow())
                    return;
                QWidget *oben = QApplication::activeModalWidget();
                if (!oben)
                    oben = m_haupt;
                if (oben && oben->isVisible())
                    oben->activateWindow();
            });
        return false;
    }

private:
    QPointer<QWidget> m_haupt;
};

// Where the window system would deliver a key now.
QWidget *ziel()
{
    if (QWidget *menue = QApplication::activePopupWidget())
        return menue;
    if (QWidget *fokus = QApplication::focusWidget())
        return fokus;
    return QApplication::activeWindow();
}

void taste(Qt::Key key, Qt::KeyboardModifiers mit = Qt::NoModifier)
{
    QTest::keyClick(ziel(), key, mit);
}

// Waits for a state inside a dialog's answer, where QVERIFY cannot return;
// a state that does not come fails the running test.
void warten(const std::function<bool()> &bedingung, const char *was)
{
    if (!QTest::qWaitFor(bedingung))
        QTest::qFail(was, __FILE__, __LINE__);
}

void tippen(const QString &text)
{
    QTest::keyClicks(ziel(), text);
}

// A menu entry's text as shown: without the marker of its underlined
// letter.
QString gezeigt(const QAction *a)
{
    return a ? OhneKuerzel(a->text()) : QString();
}

// A key as the window system delivers it: to the open menu, else to the
// active window, where shortcuts and underlined letters are looked up.
void ansFenster(Qt::Key key, Qt::KeyboardModifiers mit = Qt::NoModifier)
{
    if (QWidget *menue = QApplication::activePopupWidget())
        QTest::keyClick(menue, key, mit);
    else
        QTest::keyClick(QApplication::activeWindow()->windowHandle(), key, mit);
}

QString fokus()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(keiner)");
}

// Ctrl+V into the field, which has the focus; tells whether the focus is
// back there after any message box the paste showed.
bool einfuegen(QLineEdit *feld, const QString &text)
{
    QApplication::clipboard()->setText(text);
    taste(Qt::Key_V, Qt::ControlModifier);
    return QTest::qWaitFor([feld] { return QApplication::focusWidget() == feld; });
}

// Presses Tab until the focus comes back where it started (at most 30 times)
// and names the controls it passed.
QStringList tabRunde()
{
    const QString start = fokus();
    QStringList runde;
    for (int i = 0; i < 30; ++i) {
        taste(Qt::Key_Tab);
        runde << fokus();
        if (runde.last() == start)
            break;
    }
    return runde;
}

// A wrong answer the field takes: other digits of the same system.
QString falscheAntwort(const TForm1 *form)
{
    if ((form->Richtung()).VomZehner())
        return Loesung(form) == u"1" ? QStringLiteral("10") : QStringLiteral("1");
    return QString::number(form->Zahl() + 1);
}

} // namespace

// Ends the test function when a step of the path failed.
#define SCHRITT(anweisung)                                                                                             \
    do {                                                                                                               \
        anweisung;                                                                                                     \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class TestTastatur : public QObject
{
    Q_OBJECT

    std::unique_ptr<DialogBeantworter> beantworter;
    std::unique_ptr<Fenster> fenster;
    std::unique_ptr<Fensterverwaltung> verwaltung;

    TForm1 *form() { return fenster->Form1.get(); }
    template <typename T = QWidget>
    T *kind(const QString &name)
    {
        return Kind<T>(form(), name);
    }

    // Alt, then the arrow keys to each caption of the path in turn, and
    // Return on the last one. Right opens a submenu.
    void menue(const QStringList &pfad)
    {
        auto *leiste = form()->menuBar();
        QWidget *vorher = ziel();
        QTest::keyPress(vorher, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(vorher, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY2(leiste->hasFocus(), "Alt did not put the menu bar into keyboard mode");
        for (int i = 0; i < 10 && gezeigt(leiste->activeAction()) != pfad.first(); ++i)
            taste(Qt::Key_Right);
        QVERIFY2(gezeigt(leiste->activeAction()) == pfad.first(), qPrintable(pfad.first()));
        if (pfad.size() == 1) {
            taste(Qt::Key_Return);
            return;
        }
        taste(Qt::Key_Down);
        for (qsizetype stufe = 1; stufe < pfad.size(); ++stufe) {
            auto *liste = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY2(liste, qPrintable(pfad[stufe - 1] + QStringLiteral(" did not open")));
            for (int i = 0; i < 10 && gezeigt(liste->activeAction()) != pfad[stufe]; ++i)
                taste(Qt::Key_Down);
            QVERIFY2(gezeigt(liste->activeAction()) == pfad[stufe], qPrintable(pfad[stufe]));
            taste(stufe + 1 < pfad.size() ? Qt::Key_Right : Qt::Key_Return);
        }
        QVERIFY(!QApplication::activePopupWidget());
    }

    // One number of one's own by keyboard: the command, the digits, Return.
    void eigeneZahl(const QString &befehl, const QString &ziffern)
    {
        beantworter->FensterAntwort([ziffern](QWidget *w) {
            if (!qobject_cast<TForm2 *>(w) || !w->isActiveWindow())
                return false;
            tippen(ziffern);
            taste(Qt::Key_Return);
            return true;
        });
        SCHRITT(menue({QStringLiteral("Aufgaben"), QStringLiteral("Einzelne Zahl (einzugben)..."), befehl}));
        QVERIFY(!form()->KeineAufgabeAktiv());
        QTRY_COMPARE(QApplication::focusWidget(), Antwortfeld(form()));
    }

    // Answers the next TForm5 with Return; tells whether it showed the pumpkin.
    std::shared_ptr<QString> lobBeantworten()
    {
        auto gesehen = std::make_shared<QString>(QStringLiteral("kein Lob"));
        beantworter->FensterAntwort([gesehen](QWidget *w) {
            if (!qobject_cast<TForm5 *>(w) || !w->isActiveWindow())
                return false;
            *gesehen = fokus()
                       + (Kind(w, QStringLiteral("Image1"))->isVisible() ? QStringLiteral(" Bild")
                                                                         : QStringLiteral(" Hinweis"));
            taste(Qt::Key_Return);
            return true;
        });
        return gesehen;
    }

private slots:
    void initTestCase()
    {
        beantworter = std::make_unique<DialogBeantworter>();
        fenster = std::make_unique<Fenster>();
        verwaltung = std::make_unique<Fensterverwaltung>(form());
        form()->show();
        QVERIFY(QTest::qWaitForWindowActive(form()));
    }
    void init()
    {
        beantworter->boxen.clear();
        QTRY_COMPARE(QApplication::activeWindow(), form());
    }
    void cleanup()
    {
        beantworter->FensterAntwortenVerwerfen();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(beantworter->boxen.isEmpty());
        // Only after a failure is a series still running.
        if (!form()->KeineAufgabeAktiv())
            form()->BAbbruchClick();
        QVERIFY(form()->KeineAufgabeAktiv());
    }
    void cleanupTestCase()
    {
        verwaltung.reset();
        fenster.reset();
        beantworter.reset();
    }

    // "5 zufällig ausgewählte Aufgaben", the choices made with Tab and the
    // arrows, five tasks: the first wrong and tried again ("Ja"), the second
    // wrong and solved by the program ("Nein", then "Weiter"), three right.
    // Escape leaves the wrong-result window open.
    void zufallsSerie()
    {
        const uint32_t bearbeitet = form()->Bearbeitet()[ModusLeicht];
        const uint32_t aufAnhieb = form()->AufAnhiebRichtig()[ModusLeicht];

        auto auswahl = std::make_shared<QStringList>();
        beantworter->FensterAntwort([auswahl](QWidget *w) {
            if (!qobject_cast<TForm3 *>(w) || !w->isActiveWindow())
                return false;
            *auswahl << fokus();
            for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Tab}) {
                taste(k);
                *auswahl << fokus();
            }
            taste(Qt::Key_Return);
            return true;
        });
        SCHRITT(menue({QStringLiteral("Aufgaben"), QStringLiteral("5 zufällig ausgewählte Aufgaben")}));
        QCOMPARE(*auswahl, QStringList({"BOk", "RBAuswahlBeide", "RBAuswahlFuenfer", "RBGradNormal", "RBGradLeicht",
                                        "BAbbruch", "BOk"}));
        QCOMPARE(form()->Modus(), ModusLeicht);
        QCOMPARE(form()->Zahlsystem(), Wahl(5));

        for (int aufgabe = 1; aufgabe <= 5; ++aufgabe) {
            QVERIFY(!form()->KeineAufgabeAktiv());
            QCOMPARE(form()->AufgabenZaehler(), aufgabe);
            QVERIFY(((form()->Richtung()).Anderes() == System::Fuenfer));
            QLineEdit *feld = Antwortfeld(form());
            QTRY_COMPARE(QApplication::focusWidget(), feld);

            if (aufgabe <= 2) {
                const bool nochmal = aufgabe == 1;
                auto frage = std::make_shared<QStringList>();
                beantworter->FensterAntwort([frage, nochmal](QWidget *w) {
                    if (!qobject_cast<TForm4 *>(w) || !w->isActiveWindow())
                        return false;
                    *frage << fokus();
                    taste(Qt::Key_Escape);
                    *frage << (w->isVisible() ? QStringLiteral("offen") : QStringLiteral("zu"));
                    if (!nochmal) {
                        taste(Qt::Key_Right);
                        *frage << fokus();
                    }
                    taste(Qt::Key_Return);
                    return true;
                });
                tippen(falscheAntwort(form()));
                taste(Qt::Key_Return);
                QCOMPARE(*frage,
                         nochmal ? QStringList({"Button1", "offen"}) : QStringList({"Button1", "offen", "Button2"}));
                if (nochmal) {
                    QTRY_COMPARE(QApplication::focusWidget(), feld);
                    QVERIFY(feld->isVisible());
                    for (qsizetype i = feld->text().size(); i > 0; --i)
                        taste(Qt::Key_Backspace);
                } else {
                    auto *weiter = kind<QPushButton>(QStringLiteral("BOk"));
                    QCOMPARE(weiter->text(), QStringLiteral("Weiter"));
                    QTRY_COMPARE(QApplication::focusWidget(), weiter);
                    taste(Qt::Key_Return);
                    continue;
                }
            }
            auto lob = lobBeantworten();
            tippen(Loesung(form()));
            taste(Qt::Key_Return);
            QCOMPARE(*lob, aufgabe == 1 ? QStringLiteral("Button1 Hinweis") : QStringLiteral("Button1 Bild"));
        }
        QVERIFY(form()->KeineAufgabeAktiv());
        QCOMPARE(form()->Bearbeitet()[ModusLeicht], bearbeitet + 5);
        QCOMPARE(form()->AufAnhiebRichtig()[ModusLeicht], aufAnhieb + 3);
    }

    // Works the "So geht's" window that has just opened, by keys only:
    // Alt+N past the notice, if it shows one; Return and Space show a step
    // each, Alt+A the rest, Escape goes back. Notes where the focus starts
    // (on the notice and on the steps), the steps after two keys, how many
    // there are in the end, the result, and where the focus ends.
    void soGehtsBedienen(std::shared_ptr<QStringList> gesehen, bool hinweis = false)
    {
        beantworter->FensterAntwort([gesehen, hinweis](QWidget *w) {
            if (!qobject_cast<TSoGehts *>(w) || !w->isActiveWindow())
                return false;
            if (hinweis) {
                *gesehen << fokus();
                QTest::keyClick(w->windowHandle(), Qt::Key_N, Qt::AltModifier);
                warten([w] { return !Kind(w, QStringLiteral("LHinweis"))->isVisible(); }, "the notice went");
            }
            const auto schritte = [w] {
                QStringList texte;
                for (int i = 1; auto *zeile = w->findChild<QLabel *>(QStringLiteral("LSchritt%1").arg(i)); ++i)
                    texte << zeile->text();
                return texte;
            };
            *gesehen << fokus();
            taste(Qt::Key_Return);
            taste(Qt::Key_Space);
            *gesehen << schritte().join(u'|');
            // Through the window system, where shortcuts are looked up; a
            // button's shortcut clicks it a moment later, as it shows the
            // press.
            QTest::keyClick(w->windowHandle(), Qt::Key_A, Qt::AltModifier);
            warten([w] { return !Kind<QPushButton>(w, QStringLiteral("BAlle"))->isEnabled(); }, "all steps shown");
            *gesehen << QString::number(schritte().size()) << Kind<QLabel>(w, QStringLiteral("LErgebnis"))->text()
                     << fokus();
            taste(Qt::Key_Escape);
            *gesehen << (w->isVisible() ? QStringLiteral("offen") : QStringLiteral("zu"));
            return true;
        });
    }

    // "So geht's…" by keys from its three places, with 13 into binary:
    // from the wrong-result window (Tab to its third button, Space; then
    // "Ja" and the right answer), from the task panel once the solution is
    // shown (Tab to its button, Return), and from the menu before any
    // answer, where the notice comes first, as for any task.
    void soGehts()
    {
        const QStringList erwartet{"BNaechster", "1. 8 g passt (bleiben 5 g)|2. 4 g passt (bleibt 1 g)",
                                   "4",          QString::fromUtf8("13 = (1101)₂"),
                                   "BZurueck",   "zu"};
        const QString befehl = QStringLiteral("Vom Zehner- ins Zweiersystem umwandeln");

        SCHRITT(eigeneZahl(befehl, QStringLiteral("13")));
        auto frage = std::make_shared<QStringList>();
        beantworter->FensterAntwort([frage](QWidget *w) {
            if (!qobject_cast<TForm4 *>(w) || !w->isActiveWindow())
                return false;
            taste(Qt::Key_Tab);
            taste(Qt::Key_Tab);
            *frage << fokus();
            taste(Qt::Key_Space);
            warten([w] { return w->isActiveWindow(); }, "the wrong-result window active again");
            *frage << fokus();
            taste(Qt::Key_Return);
            return true;
        });
        auto gesehen = std::make_shared<QStringList>();
        soGehtsBedienen(gesehen);
        tippen(QStringLiteral("1111"));
        taste(Qt::Key_Return);
        QCOMPARE(*frage, QStringList({"Button3", "Button1"}));
        QCOMPARE(*gesehen, erwartet);
        QLineEdit *feld = Antwortfeld(form());
        QTRY_COMPARE(QApplication::focusWidget(), feld);
        QCOMPARE(feld->text(), QStringLiteral("1111"));
        for (int i = 0; i < 4; ++i)
            taste(Qt::Key_Backspace);
        auto lob = lobBeantworten();
        tippen(QStringLiteral("1101"));
        taste(Qt::Key_Return);
        QCOMPARE(*lob, QStringLiteral("Button1 Hinweis"));
        QVERIFY(form()->KeineAufgabeAktiv());
        QTRY_VERIFY(form()->isActiveWindow());

        SCHRITT(eigeneZahl(befehl, QStringLiteral("13")));
        beantworter->FensterAntwort([](QWidget *w) {
            if (!qobject_cast<TForm4 *>(w) || !w->isActiveWindow())
                return false;
            taste(Qt::Key_Right);
            taste(Qt::Key_Return);
            return true;
        });
        tippen(QStringLiteral("1111"));
        taste(Qt::Key_Return);
        QTRY_COMPARE(fokus(), QStringLiteral("BOk"));
        taste(Qt::Key_Tab);
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), QStringLiteral("BSoGehts"));
        gesehen->clear();
        soGehtsBedienen(gesehen);
        taste(Qt::Key_Return);
        QCOMPARE(*gesehen, erwartet);
        QTRY_COMPARE(fokus(), QStringLiteral("BSoGehts"));
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), QStringLiteral("BOk"));
        taste(Qt::Key_Return);
        QVERIFY(form()->KeineAufgabeAktiv());
        QVERIFY(!kind(QStringLiteral("BSoGehts"))->isVisible());
        QTRY_VERIFY(form()->isActiveWindow());

        SCHRITT(eigeneZahl(befehl, QStringLiteral("13")));
        gesehen->clear();
        soGehtsBedienen(gesehen, true);
        SCHRITT(menue({QStringLiteral("Anschauliche Darstellung"), QString::fromUtf8("So geht's…")}));
        QTRY_COMPARE(*gesehen, QStringList{"BZurueck"} + erwartet);
        QTRY_COMPARE(QApplication::focusWidget(), feld);
        QVERIFY(!form()->KeineAufgabeAktiv());
    }

    // The notice before the steps of a counted task, by keys: Return, Space
    // and Escape go back with the first-attempt credit kept, which the
    // statistics then show; Alt+N, Tab to "Nächster Schritt" or Alt+A go
    // on and spend it. After the last step, Return and Space leave the
    // result on screen for a moment, and a held Return never closes it.
    // Key names: "Return*" is Return until the last step is shown,
    // "Return gehalten" a Return repeated by the keyboard, "Pause" the
    // reading time.
    void soGehtsHinweis_data()
    {
        QTest::addColumn<QStringList>("tasten");
        QTest::addColumn<int>("schritte"); // -1: all
        QTest::addColumn<bool>("offen");   // the window after the keys
        QTest::addColumn<bool>("anhieb");  // the credit kept

        QTest::newRow("Return") << QStringList{"Return"} << 0 << false << true;
        QTest::newRow("Space") << QStringList{"Space"} << 0 << false << true;
        QTest::newRow("Escape") << QStringList{"Escape"} << 0 << false << true;
        QTest::newRow("Alt+N, Return") << QStringList{"Alt+N", "Return"} << 1 << true << false;
        QTest::newRow("Tab, Return, Return") << QStringList{"Tab", "Return", "Return"} << 1 << true << false;
        QTest::newRow("Alt+A") << QStringList{"Alt+A"} << -1 << true << false;
        QTest::newRow("Return at once after the last step")
            << QStringList{"Alt+N", "Return*", "Return"} << -1 << true << false;
        QTest::newRow("Space at once after the last step") << QStringList{"Alt+A", "Space"} << -1 << true << false;
        QTest::newRow("Return after the reading time")
            << QStringList{"Alt+N", "Return*", "Pause", "Return"} << -1 << false << false;
        QTest::newRow("Return held down")
            << QStringList{"Alt+N", "Return*", "Pause", "Return gehalten"} << -1 << true << false;
    }
    void soGehtsHinweis()
    {
        QFETCH(QStringList, tasten);
        QFETCH(int, schritte);
        QFETCH(bool, offen);
        QFETCH(bool, anhieb);

        beantworter->FensterAntwort([](QWidget *w) {
            if (!qobject_cast<TForm3 *>(w) || !w->isActiveWindow())
                return false;
            taste(Qt::Key_Return);
            return true;
        });
        SCHRITT(menue({QStringLiteral("Aufgaben"), QStringLiteral("5 zufällig ausgewählte Aufgaben")}));
        const uint8_t modus = form()->Modus();
        QVERIFY(modus >= ModusLeicht && modus <= ModusSchwer);
        const uint32_t bearbeitet = form()->Bearbeitet()[modus];
        const uint32_t aufAnhieb = form()->AufAnhiebRichtig()[modus];
        QTRY_COMPARE(QApplication::focusWidget(), Antwortfeld(form()));

        auto gesehen = std::make_shared<QStringList>();
        beantworter->FensterAntwort([gesehen, tasten](QWidget *w) {
            if (!qobject_cast<TSoGehts *>(w) || !w->isActiveWindow())
                return false;
            auto *naechster = Kind<QPushButton>(w, QStringLiteral("BNaechster"));
            auto *zurueck = Kind<QPushButton>(w, QStringLiteral("BZurueck"));
            *gesehen << fokus() << (zurueck->isDefault() ? QStringLiteral("Zurück ist Vorgabe") : QString());
            for (const QString &t : tasten) {
                // A window closed too early takes no more keys.
                if (!w->isVisible())
                    break;
                if (t == u"Return*") {
                    for (int i = 0; i < 40 && naechster->isEnabled() && w->isVisible(); ++i)
                        taste(Qt::Key_Return);
                } else if (t == u"Pause") {
                    QTest::qWait(TSoGehts::Lesezeit + 200);
                } else if (t == u"Return gehalten") {
                    for (int i = 0; i < 3 && w->isVisible(); ++i) {
                        QKeyEvent gehalten(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                                           true);
                        QApplication::sendEvent(ziel(), &gehalten);
                    }
                } else if (t.startsWith(u"Alt+")) {
                    // Through the window system, where shortcuts are looked
                    // up; the button is clicked a moment later, and passes
                    // the notice.
                    QTest::keyClick(w->windowHandle(), Qt::Key(t.back().unicode()), Qt::AltModifier);
                    warten([w] { return !Kind(w, QStringLiteral("LHinweis"))->isVisible(); }, "the notice went");
                } else {
                    taste(t == u"Return"  ? Qt::Key_Return
                          : t == u"Space" ? Qt::Key_Space
                          : t == u"Tab"   ? Qt::Key_Tab
                                          : Qt::Key_Escape);
                }
            }
            const int zahl = int(w->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^LSchritt"))).size());
            const bool alle = !naechster->isEnabled();
            *gesehen << (alle ? QStringLiteral("alle") : QString::number(zahl))
                     << Kind<QLabel>(w, QStringLiteral("LErgebnis"))->text()
                     << (w->isVisible() ? QStringLiteral("offen") : QStringLiteral("zu"));
            if (w->isVisible())
                taste(Qt::Key_Escape);
            return true;
        });
        SCHRITT(menue({QStringLiteral("Anschauliche Darstellung"), QString::fromUtf8("So geht's…")}));
        QTRY_COMPARE(gesehen->size(), 5);
        QCOMPARE(gesehen->at(2), schritte < 0 ? QStringLiteral("alle") : QString::number(schritte));
        // The result comes with the last step.
        QCOMPARE(gesehen->at(3).isEmpty(), schritte >= 0);
        QCOMPARE(gesehen->at(4), offen ? QStringLiteral("offen") : QStringLiteral("zu"));
        QTRY_COMPARE(QApplication::focusWidget(), Antwortfeld(form()));
        QCOMPARE(form()->AufAnhieb(), anhieb);

        auto lob = lobBeantworten();
        tippen(Loesung(form()));
        taste(Qt::Key_Return);
        QCOMPARE(*lob, anhieb ? QStringLiteral("Button1 Bild") : QStringLiteral("Button1 Hinweis"));
        QCOMPARE(form()->AufAnhiebRichtig()[modus], aufAnhieb + (anhieb ? 1 : 0));
        // The next task shows the statistics so far: the share of tasks
        // solved at the first attempt, in per cent, truncated.
        const char *gauges[] = {"GaugeAufg", "GaugeLeicht", "GaugeNormal", "GaugeSchwer"};
        QCOMPARE(kind<QProgressBar>(QLatin1String(gauges[modus]))->value(),
                 int((aufAnhieb + (anhieb ? 1 : 0)) * 100 / bearbeitet));
        // The notice opened on "Zurück", its default button.
        QCOMPARE(gesehen->at(0), QStringLiteral("BZurueck"));
        QCOMPARE(gesehen->at(1), QStringLiteral("Zurück ist Vorgabe"));
        kind<QPushButton>(QStringLiteral("BAbbruch"))->click();
    }

    // clang-format off
    void einzelneZahl_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("ziffern");
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<QStringList>("fokusweg");
        QTest::addColumn<int>("richtung"); // 0: cancelled
        QTest::addColumn<int>("zahl");
        QTest::newRow("Return in the field") << "Vom Zehner- ins Zweiersystem umwandeln" << "13"
                                             << QList<int>{Qt::Key_Return} << QStringList() << 1 << 13;
        QTest::newRow("Tab to Ok, Return") << "Vom Zweier- ins Zehnersystem umwandlen" << "1101"
                                           << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}
                                           << QStringList({"BAbbruch", "BOk"}) << 2 << 13;
        QTest::newRow("Escape cancels") << "Vom Zehner- ins Fünfersystem umwandeln" << "42"
                                        << QList<int>{Qt::Key_Escape} << QStringList() << 0 << 0;
        QTest::newRow("Tab to Abbrechen, Space") << "Vom Fünfer- ins Zehnersystem umwandlen" << "432"
                                                 << QList<int>{Qt::Key_Tab, Qt::Key_Space}
                                                 << QStringList({"BAbbruch"}) << 0 << 0;
    }
    // clang-format on
    // The number entry opens on its field; the series starts or not; a
    // started one ends by Tab to "Abbrechen" in the main window.
    void einzelneZahl()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, ziffern);
        QFETCH(QList<int>, tasten);
        QFETCH(QStringList, fokusweg);
        QFETCH(int, richtung);
        QFETCH(int, zahl);
        const int32_t zahlVorher = form()->Zahl();

        auto weg = std::make_shared<QStringList>();
        beantworter->FensterAntwort([=](QWidget *w) {
            if (!qobject_cast<TForm2 *>(w) || !w->isActiveWindow())
                return false;
            *weg << fokus();
            tippen(ziffern);
            for (int k : tasten) {
                taste(Qt::Key(k));
                if (w->isVisible())
                    *weg << fokus();
            }
            return true;
        });
        SCHRITT(menue({QStringLiteral("Aufgaben"), QStringLiteral("Einzelne Zahl (einzugben)..."), befehl}));
        QCOMPARE(*weg, QStringList({"EZahlEingabe"}) + fokusweg);
        if (richtung == 0) {
            QVERIFY(form()->KeineAufgabeAktiv());
            QCOMPARE(form()->Zahl(), zahlVorher);
            return;
        }
        QVERIFY(!form()->KeineAufgabeAktiv());
        QCOMPARE(form()->Richtung(), R(richtung));
        QCOMPARE(form()->Zahl(), zahl);
        QTRY_COMPARE(QApplication::focusWidget(), Antwortfeld(form()));
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), QStringLiteral("BOk"));
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), QStringLiteral("BAbbruch"));
        taste(Qt::Key_Return);
        QVERIFY(form()->KeineAufgabeAktiv());
    }

    // clang-format off
    void steuerzeichenEinfuegen_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("zahl"); // the task, for the main window's fields
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text"); // pasted
        QTest::addColumn<QString>("bleibt");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<int>("piepse");
        QTest::addColumn<QString>("danach"); // what Return then gives: praise, number or verdict
        const QString zweier = "Im Zweiersystem sind nur die Ziffern 0 und 1 erlaubt!!!";
        const QString fuenfer = "Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!";
        const QString zehnerZweier = "Vom Zehner- ins Zweiersystem umwandeln";
        const QString zweierZehner = "Vom Zweier- ins Zehnersystem umwandlen";
        const QString zehnerFuenfer = "Vom Zehner- ins Fünfersystem umwandeln";
        const QString fuenferZehner = "Vom Fünfer- ins Zehnersystem umwandlen";
        const QString lob = "Button1 Bild";
        const QString nein = "Nein, Du hast die Zahl 0 dargestellt!";
        // However many characters a paste brings that a field refuses: one
        // box, naming the first, and one beep; nothing kept, the field is as
        // it was (a table field's "0").
        const QString zeilenumbruch = "\n(Der Zeilenumbruch wurde nicht eingefügt.)";
        QTest::newRow("answer 10->2, line feed") << zehnerZweier << "13" << "EErgFuenfer"
                                                 << "1101\n" << "1101" << QStringList{} << 0 << lob;
        QTest::newRow("answer 10->2, letters") << zehnerZweier << "13" << "EErgFuenfer"
                                               << "1a1b0c1" << "1101" << QStringList{} << 0 << lob;
        QTest::newRow("answer 2->10, tab") << zweierZehner << "1101" << "EErgzehner"
                                           << "1\t3" << "13" << QStringList{} << 0 << lob;
        QTest::newRow("answer 10->5, CR LF, blank stays") << zehnerFuenfer << "13" << "EErgFuenfer"
                                                          << "2 \r\n3" << "2 3" << QStringList{} << 0 << lob;
        QTest::newRow("answer 5->10, escape, DEL, form feed") << fuenferZehner << "23" << "EErgzehner"
                                                              << "\x1b" "1\x7f" "3\f" << "13" << QStringList{} << 0 << lob;
        QTest::newRow("entry binary, line feed") << zweierZehner << "" << "EZahlEingabe"
                                                 << "1 101\n" << "1 101" << QStringList{zweier + zeilenumbruch} << 1
                                                 << "13";
        QTest::newRow("entry binary, letters and digits") << zweierZehner << "" << "EZahlEingabe"
            << "1a2b3c4d5e" << "1" << QStringList{zweier + "\n(„a“ und 8 weitere Zeichen wurden nicht eingefügt.)"}
            << 1 << "1";
        // The field takes 11 characters: the paste is cut to them first.
        QTest::newRow("entry binary, 100,000 x") << zweierZehner << "" << "EZahlEingabe"
            << QString(100000, u'x') << "" << QStringList{zweier + "\n(„x“ und 10 weitere Zeichen wurden nicht eingefügt.)"}
            << 1 << "0";
        QTest::newRow("entry base five, tab") << fuenferZehner << "" << "EZahlEingabe"
                                              << "\t23" << "23" << QStringList{fuenfer + "\n(Der Tabulator wurde nicht eingefügt.)"}
                                              << 1 << "13";
        QTest::newRow("entry decimal, CR LF") << zehnerZweier << "" << "EZahlEingabe"
                                              << "1\r\n3" << "13" << QStringList{} << 0 << "13";
        QTest::newRow("euro field, line feed") << zehnerFuenfer << "13" << "E625"
                                               << "\n" << "0" << QStringList{fuenfer + zeilenumbruch} << 0 << nein;
        QTest::newRow("euro field, digit 7") << zehnerFuenfer << "13" << "E625"
                                             << "7" << "0" << QStringList{fuenfer + "\n(„7“ wurde nicht eingefügt.)"}
                                             << 0 << nein;
        QTest::newRow("weights field, tab") << zehnerZweier << "13" << "E512"
                                            << "\t" << "0" << QStringList{} << 1 << nein;
    }
    // clang-format on
    // A control character in pasted text is no editing key: each digit field
    // judges it as any other character that is no digit of its system (the
    // blank still passes where it did), and Return then judges the digits.
    // A paste gives at most one box and one beep.
    void steuerzeichenEinfuegen()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, zahl);
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, bleibt);
        QFETCH(QStringList, meldungen);
        QFETCH(int, piepse);
        QFETCH(QString, danach);

        auto nachher = std::make_shared<QString>(QStringLiteral("nicht eingefügt"));
        auto gepiept = std::make_shared<int>(-1);
        const auto einfuegenIn = [=](QLineEdit *ziel) {
            const int vorher = Pieptoene();
            *nachher = einfuegen(ziel, text) ? ziel->text() : QStringLiteral("Fokus nicht zurück");
            *gepiept = Pieptoene() - vorher;
        };
        QString ergebnis;
        if (feld == u"EZahlEingabe") {
            beantworter->FensterAntwort([=](QWidget *w) {
                if (!qobject_cast<TForm2 *>(w) || !w->isActiveWindow())
                    return false;
                einfuegenIn(Kind<QLineEdit>(w, feld));
                taste(Qt::Key_Return);
                return true;
            });
            SCHRITT(menue({QStringLiteral("Aufgaben"), QStringLiteral("Einzelne Zahl (einzugben)..."), befehl}));
            QVERIFY(!form()->KeineAufgabeAktiv());
            ergebnis = QString::number(form()->Zahl());
        } else {
            SCHRITT(eigeneZahl(befehl, zahl));
            const bool euro = feld == u"E625";
            if (euro || feld == u"E512")
                SCHRITT(menue({QStringLiteral("Anschauliche Darstellung"),
                               euro ? QStringLiteral("Eurotabelle") : QStringLiteral("Gewichte-Tabelle")}));
            QTRY_COMPARE(fokus(), feld);
            einfuegenIn(kind<QLineEdit>(feld));
            if (feld.startsWith(u"EErg")) {
                auto lob = lobBeantworten();
                taste(Qt::Key_Return);
                ergebnis = *lob;
            } else {
                taste(Qt::Key_Return);
                ergebnis = kind<QLabel>(euro ? QStringLiteral("PRichtig") : QStringLiteral("PRichtigZweier"))->text();
            }
        }
        QStringList gezeigt;
        for (const GezeigteBox &box : std::as_const(beantworter->boxen))
            gezeigt << box.text;
        beantworter->boxen.clear();
        QCOMPARE(*nachher, bleibt);
        QCOMPARE(*gepiept, piepse);
        QCOMPARE(gezeigt, meldungen);
        QCOMPARE(ergebnis, danach);
    }

    // Task 13 into binary. The weights table opens on its first field; the
    // arrows go from field to field (Tab passes the fields by); a digit
    // typed replaces the one shown; Return in a field or on "Richtig?" asks
    // for the verdict; Up on "Richtig?" goes back into the fields.
    void gewichteTabelle()
    {
        SCHRITT(eigeneZahl(QStringLiteral("Vom Zehner- ins Zweiersystem umwandeln"), QStringLiteral("13")));
        SCHRITT(menue({QStringLiteral("Anschauliche Darstellung"), QStringLiteral("Gewichte-Tabelle")}));
        QVERIFY(kind(QStringLiteral("PGewichteTab"))->isVisible());
        QTRY_COMPARE(fokus(), QStringLiteral("E512"));
        QCOMPARE(kind<QLineEdit>(QStringLiteral("E512"))->selectedText(), QStringLiteral("0"));

        taste(Qt::Key_Left);
        QCOMPARE(fokus(), QStringLiteral("E512"));
        const QString zwoelf = QStringLiteral("0000001100");
        for (QChar ziffer : zwoelf) {
            tippen(ziffer);
            taste(Qt::Key_Right);
        }
        QCOMPARE(fokus(), QStringLiteral("E1_2"));
        const QStringList felder = {"E512", "E256", "E128", "E64", "E32", "E16", "E8", "E4", "E2", "E1_2"};
        for (qsizetype i = 0; i < felder.size(); ++i)
            QCOMPARE(kind<QLineEdit>(felder[i])->text(), QString(zwoelf[i]));

        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), QStringLiteral("BRichtigZweier"));
        taste(Qt::Key_Return);
        auto *urteil = kind<QLabel>(QStringLiteral("PRichtigZweier"));
        QCOMPARE(urteil->text(), QStringLiteral("Nein, Du hast die Zahl 12 dargestellt!"));
        QVERIFY(!form()->AufAnhieb());

        taste(Qt::Key_Up);
        QCOMPARE(fokus(), QStringLiteral("E512"));
        for (int i = 0; i < 9; ++i)
            taste(Qt::Key_Right);
        QCOMPARE(fokus(), QStringLiteral("E1_2"));
        QCOMPARE(kind<QLineEdit>(QStringLiteral("E1_2"))->selectedText(), QStringLiteral("0"));
        tippen(QStringLiteral("1"));
        taste(Qt::Key_Return);
        QCOMPARE(urteil->text(), QStringLiteral("Ja. Bitte die Zahl oben eintragen"));
        QCOMPARE(fokus(), QStringLiteral("E1_2"));

        taste(Qt::Key_Tab);
        QCOMPARE(tabRunde(), QStringList({"EErgFuenfer", "BOk", "BAbbruch", "BRichtigZweier"}));
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), QStringLiteral("EErgFuenfer"));
        auto lob = lobBeantworten();
        tippen(QStringLiteral("1101"));
        taste(Qt::Key_Return);
        QCOMPARE(*lob, QStringLiteral("Button1 Hinweis"));
    }

    // The base-five number 432 (117) into decimal. Part of the answer typed
    // first; the euro table by the menu; its fields in the Tab order, each
    // entered with its digit selected; "Richtig?" by Return; back in the
    // answer field by Tab, the answer is still there and not selected.
    void euroTabelle()
    {
        SCHRITT(eigeneZahl(QStringLiteral("Vom Fünfer- ins Zehnersystem umwandlen"), QStringLiteral("432")));
        tippen(QStringLiteral("11"));
        SCHRITT(menue({QStringLiteral("Anschauliche Darstellung"), QStringLiteral("Eurotabelle")}));
        QVERIFY(kind(QStringLiteral("PEurotab"))->isVisible());
        QTRY_COMPARE(fokus(), QStringLiteral("E625"));
        QCOMPARE(tabRunde(),
                 QStringList({"E125", "E25", "E5", "E1_5", "BRichtig", "EErgzehner", "BOk", "BAbbruch", "E625"}));

        taste(Qt::Key_Right);
        taste(Qt::Key_Right);
        QCOMPARE(fokus(), QStringLiteral("E25"));
        tippen(QStringLiteral("4"));
        taste(Qt::Key_Tab);
        QCOMPARE(kind<QLineEdit>(QStringLiteral("E5"))->selectedText(), QStringLiteral("0"));
        tippen(QStringLiteral("3"));
        taste(Qt::Key_Right);
        tippen(QStringLiteral("2"));
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), QStringLiteral("BRichtig"));
        taste(Qt::Key_Return);
        QStringList ziffern;
        for (const char *name : {"E625", "E125", "E25", "E5", "E1_5"})
            ziffern << kind<QLineEdit>(QLatin1String(name))->text();
        QCOMPARE(ziffern, QStringList({"0", "0", "4", "3", "2"}));
        QCOMPARE(kind<QLabel>(QStringLiteral("PRichtig"))->text(), QStringLiteral("Ja"));

        taste(Qt::Key_Tab);
        auto *feld = kind<QLineEdit>(QStringLiteral("EErgzehner"));
        QCOMPARE(QApplication::focusWidget(), feld);
        QCOMPARE(feld->text(), QStringLiteral("11"));
        QVERIFY(!feld->hasSelectedText());
        auto lob = lobBeantworten();
        tippen(QStringLiteral("7"));
        taste(Qt::Key_Return);
        QCOMPARE(*lob, QStringLiteral("Button1 Bild"));
    }

    // Every command by its underlined letter, and the task file also by
    // Ctrl+O. During a series the menu "Aufgaben" and its shortcut start
    // nothing, and the visual aids open by their letters.
    void kuerzel_data()
    {
        QTest::addColumn<bool>("serie"); // a binary task (13) on show first
        QTest::addColumn<QKeySequence>("tasten");
        QTest::addColumn<QString>("fenster"); // the window that opens; empty: none
        QTest::addColumn<int>("richtung");    // of the series afterwards; 0: none runs
        QTest::addColumn<QString>("tafel");   // the visual aid open afterwards

        const int z2 = Code(ZehnerInsZweier);
        QTest::newRow("Ctrl+O") << false << QKeySequence(QStringLiteral("Ctrl+O")) << "QFileDialog" << 0 << "";
        QTest::newRow("Aufgaben-Datei") << false << QKeySequence(QStringLiteral("Alt+A, A")) << "QFileDialog" << 0
                                        << "";
        QTest::newRow("5 zufällig") << false << QKeySequence(QStringLiteral("Alt+A, 5")) << "TForm3" << 0 << "";
        QTest::newRow("Zehner ins Zweier")
            << false << QKeySequence(QStringLiteral("Alt+A, E, Z")) << "TForm2" << z2 << "";
        QTest::newRow("Zweier ins Zehner")
            << false << QKeySequence(QStringLiteral("Alt+A, E, W")) << "TForm2" << Code(ZweierInsZehner) << "";
        QTest::newRow("Zehner ins Fünfer")
            << false << QKeySequence(QStringLiteral("Alt+A, E, F")) << "TForm2" << Code(ZehnerInsFuenfer) << "";
        QTest::newRow("Fünfer ins Zehner")
            << false << QKeySequence(QStringLiteral("Alt+A, E, N")) << "TForm2" << Code(FuenferInsZehner) << "";
        QTest::newRow("Info") << false << QKeySequence(QStringLiteral("Alt+I")) << "TAboutBox" << 0 << "";
        QTest::newRow("series: Ctrl+O") << true << QKeySequence(QStringLiteral("Ctrl+O")) << "" << z2 << "";
        QTest::newRow("series: Aufgaben") << true << QKeySequence(QStringLiteral("Alt+A")) << "" << z2 << "";
        QTest::newRow("series: Gewichte-Tabelle")
            << true << QKeySequence(QStringLiteral("Alt+D, G")) << "" << z2 << "PGewichteTab";
    }
    void kuerzel()
    {
        QFETCH(bool, serie);
        QFETCH(QKeySequence, tasten);
        QFETCH(QString, fenster);
        QFETCH(int, richtung);
        QFETCH(QString, tafel);

        if (serie)
            SCHRITT(eigeneZahl(QStringLiteral("Vom Zehner- ins Zweiersystem umwandeln"), QStringLiteral("13")));
        auto geoeffnet = std::make_shared<QStringList>();
        beantworter->FensterAntwort([geoeffnet](QWidget *w) {
            if (!w->isActiveWindow())
                return false;
            *geoeffnet << QString::fromLatin1(w->metaObject()->className());
            // A number of one's own starts its series; the rest is cancelled.
            if (qobject_cast<TForm2 *>(w)) {
                tippen(QStringLiteral("1"));
                taste(Qt::Key_Return);
            } else {
                taste(Qt::Key_Escape);
            }
            return true;
        });
        for (int i = 0; i < tasten.count(); ++i) {
            ansFenster(tasten[i].key(), tasten[i].keyboardModifiers());
            // A command's window opens from the key press itself.
            if (!fenster.isEmpty())
                QTest::qWait(50);
        }
        QTRY_COMPARE(*geoeffnet, fenster.isEmpty() ? QStringList() : QStringList({fenster}));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(form()->KeineAufgabeAktiv(), richtung == 0);
        if (richtung != 0) {
            QCOMPARE(Code(form()->Richtung()), richtung);
            QCOMPARE(form()->Zahl(), serie ? 13 : 1);
        }
        for (const char *name : {"PGewichteTab", "PEurotab"})
            QCOMPARE(kind(QLatin1String(name))->isVisible(), tafel == QLatin1String(name));
        QTRY_COMPARE(QApplication::activeWindow(), form());
        // The next digits of the pupil reach the answer field again.
        if (serie && tafel.isEmpty())
            QCOMPARE(QApplication::focusWidget(), Antwortfeld(form()));
    }

    // "Info" opens on "OK"; Tab passes the texts by; "didaktische
    // Überlegungen..." by Return, the notes closed by Return, and the main
    // window is back.
    void info()
    {
        auto weg = std::make_shared<QStringList>();
        beantworter->FensterAntwort([weg](QWidget *w) {
            if (!qobject_cast<TAboutBox *>(w) || !w->isActiveWindow())
                return false;
            *weg << fokus() << tabRunde();
            taste(Qt::Key_Tab);
            *weg << fokus();
            // The notes open inside this key press; they are answered next.
            QTimer::singleShot(0, w, [] { taste(Qt::Key_Return); });
            return true;
        });
        beantworter->FensterAntwort([weg](QWidget *w) {
            if (!qobject_cast<TForm6 *>(w) || !w->isActiveWindow())
                return false;
            *weg << fokus();
            taste(Qt::Key_Return);
            return true;
        });
        SCHRITT(menue({QStringLiteral("Info")}));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(*weg, QStringList({"OKButton", "Button1", "OKButton", "Button1", "OKButton"}));
        QTRY_COMPARE(QApplication::activeWindow(), form());
    }
};

QTEST_MAIN(TestTastatur)
#include "tst_tastatur.moc"
