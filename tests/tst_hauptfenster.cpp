// The main window at start, closing it, and the generic error path.
#include "Dialoge.h"
#include "Eingabefilter.h"
#include "Meldungen.h"
#include "Programm.h"
#include "Schueler.h"
#include "Serienprobe.h"
#include "Unit1.h"
#include "Unit3.h"
#include "numbers/Zahlensysteme.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <functional>

class TestHauptfenster : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fenster> fenster;

    TForm1 *form() { return fenster->Form1.get(); }
    template <typename T = QWidget>
    T *kind(const char *name)
    {
        return Kind<T>(form(), QLatin1String(name));
    }
    bool menuAktiv(const char *name) { return kind<QMenu>(name)->menuAction()->isEnabled(); }
    bool aktionAktiv(const char *name) { return kind<QAction>(name)->isEnabled(); }

private slots:
    void init()
    {
        DialogBeantworter start;
        fenster = std::make_unique<Fenster>();
        QVERIFY2(start.boxen.isEmpty(), "start-up showed a message");
        form()->show();
        QVERIFY(QTest::qWaitForWindowExposed(form()));
    }
    void cleanup() { fenster.reset(); }

    // The dialogs are made when first needed and then kept: none at start;
    // TForm3 once, showing the pupil's choices when it opens again.
    void dialogeBeiBedarf()
    {
        const auto fenster = [](const char *klasse) {
            QList<QWidget *> gefunden;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits(klasse))
                    gefunden << w;
            return gefunden;
        };
        for (const char *klasse : {"TAboutBox", "TForm2", "TForm3", "TForm4", "TForm5", "TForm6"})
            QVERIFY2(fenster(klasse).isEmpty(), klasse);

        DialogBeantworter beantworter;
        ZufallsSerie(beantworter, form(), QStringLiteral("RBAuswahlFuenfer"), QStringLiteral("RBGradSchwer"));
        QTRY_VERIFY(!form()->KeineAufgabeAktiv());
        const QList<QWidget *> erstes = fenster("TForm3");
        QCOMPARE(erstes.size(), 1);
        Aufraeumen(beantworter, form());

        bool fuenfer = false, schwer = false;
        beantworter.FensterAntwort([&](QWidget *w) {
            if (!w->inherits("TForm3"))
                return false;
            fuenfer = Kind<QRadioButton>(w, QStringLiteral("RBAuswahlFuenfer"))->isChecked();
            schwer = Kind<QRadioButton>(w, QStringLiteral("RBGradSchwer"))->isChecked();
            static_cast<QDialog *>(w)->reject();
            return true;
        });
        kind<QAction>("MenZufall")->trigger();
        QVERIFY(fuenfer && schwer);
        QCOMPARE(fenster("TForm3"), erstes);
        QVERIFY(fenster("TForm2").isEmpty() && fenster("TAboutBox").isEmpty());
    }

    void fensterGroesse()
    {
        QCOMPARE(kind("Hauptflaeche")->size(), QSize(646, 417));
        QCOMPARE(form()->minimumSize(), form()->maximumSize());
        QVERIFY(form()->windowTitle().startsWith("Quorvel "));
        QCOMPARE(QFontInfo(kind<QLabel>("LBildtitelHunde")->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(kind<QLabel>("LBildtitelHunde")->font().pixelSize(), 11);
        QCOMPARE(kind<QPushButton>("BOk")->font().pixelSize(), 19);
        QCOMPARE(kind<QLineEdit>("EErgzehner")->font().pixelSize(), 32);
    }

    void menuAmStart()
    {
        QVERIFY(menuAktiv("MenAufgaben"));
        QVERIFY(menuAktiv("MenZahlumwandeln"));
        QVERIFY(!menuAktiv("MenDarstellung"));
        for (const char *name : {"MenDateiEinlesen", "MenZufall", "MenZehnerinsZweier", "MenZweierInsZehner",
                                 "MenZehnerInsFuenfer", "MenFuenferInsZehner", "MenInfo", "MenBeenden"})
            QVERIFY2(aktionAktiv(name), name);
        QVERIFY(!aktionAktiv("MenGewichteTabelle"));
        QVERIFY(!aktionAktiv("MenEurotabelle"));
    }

    // Every entry of every menu shows its text, with one underlined letter
    // that no other entry of its menu has; "Aufgaben-Datei einlesen..." is
    // also Ctrl+O.
    void menuTexte()
    {
        // Each menu's entries as shown, and the letters underlined in them.
        QStringList gezeigt;
        std::function<void(const QList<QAction *> &, const QString &)> ablaufen;
        ablaufen = [&](const QList<QAction *> &eintraege, const QString &vorne) {
            QSet<QChar> buchstaben;
            for (QAction *a : eintraege) {
                if (a->isSeparator())
                    continue;
                const QString text = a->text();
                const qsizetype stelle = text.indexOf(u'&');
                QVERIFY2(stelle >= 0 && stelle + 1 < text.size() && text.indexOf(u'&', stelle + 1) < 0,
                         qPrintable(text));
                const QChar buchstabe = text[stelle + 1].toLower();
                QVERIFY2(buchstabe.isLetterOrNumber(), qPrintable(text));
                QVERIFY2(!buchstaben.contains(buchstabe), qPrintable(vorne + text));
                buchstaben.insert(buchstabe);
                gezeigt << vorne + QString(text).remove(stelle, 1);
                if (a->menu())
                    ablaufen(a->menu()->actions(), gezeigt.last() + QStringLiteral(" > "));
            }
        };
        ablaufen(form()->menuBar()->actions(), QString());
        QCOMPARE(gezeigt, QStringList({
                              "Aufgaben",
                              "Aufgaben > Aufgaben-Datei einlesen...",
                              "Aufgaben > 5 zufällig ausgewählte Aufgaben",
                              "Aufgaben > Einzelne Zahl (einzugben)...",
                              "Aufgaben > Einzelne Zahl (einzugben)... > Vom Zehner- ins Zweiersystem umwandeln",
                              "Aufgaben > Einzelne Zahl (einzugben)... > Vom Zweier- ins Zehnersystem umwandlen",
                              "Aufgaben > Einzelne Zahl (einzugben)... > Vom Zehner- ins Fünfersystem umwandeln",
                              "Aufgaben > Einzelne Zahl (einzugben)... > Vom Fünfer- ins Zehnersystem umwandlen",
                              "Anschauliche Darstellung",
                              "Anschauliche Darstellung > Gewichte-Tabelle",
                              "Anschauliche Darstellung > Eurotabelle",
                              QString::fromUtf8("Anschauliche Darstellung > So geht's…"),
                              "Info",
                              "Beenden",
                          }));
        QCOMPARE(kind<QAction>("MenDateiEinlesen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    }

    void sichtbarkeitAmStart()
    {
        QVERIFY(kind("PHunde")->isVisible());
        QVERIFY(kind("PSpielstand")->isVisible());
        for (const char *name : {"PAufgabe", "PRaeder", "PRoboter", "PEurotab", "PGewichteTab"})
            QVERIFY2(!kind(name)->isVisible(), name);
        // The tables' controls are made when a table is first opened.
        for (const char *name : {"PEurotab", "PGewichteTab"})
            QVERIFY2(kind(name)->children().isEmpty(), name);
        for (const char *name : {"Laufg2", "Lleicht2", "Lnormal2", "Lschwer2"})
            QCOMPARE(kind<QLabel>(name)->text(), QStringLiteral("Bearbeitet: 0"));
        // Each gauge in its panel's colour: file tasks black, easy blue,
        // normal green, hard red.
        const std::pair<const char *, QColor> gauges[] = {{"GaugeAufg", QColor(0, 0, 0)},
                                                          {"GaugeLeicht", QColor(0, 0, 255)},
                                                          {"GaugeNormal", QColor(0, 128, 0)},
                                                          {"GaugeSchwer", QColor(255, 0, 0)}};
        for (const auto &[name, farbe] : gauges) {
            QVERIFY2(!kind(name)->isVisible(), name);
            QCOMPARE(kind<QProgressBar>(name)->maximum(), 100);
            QCOMPARE(kind<QProgressBar>(name)->palette().color(QPalette::Highlight), farbe);
        }
    }

    // A field's key filter is found as such, never another object of the
    // field that happens to bear its name.
    // Every system's controls exist under the names its row gives: the
    // menu commands of an own number, its choice in the random-series
    // window and its picture panel.
    void systemeHabenIhreBedienelemente()
    {
        for (const Stellensystem &system : Aufgabensysteme) {
            QVERIFY2(form()->findChild<QAction *>(QLatin1String(system.menueVomZehner)), system.menueVomZehner);
            QVERIFY2(form()->findChild<QAction *>(QLatin1String(system.menueInsZehner)), system.menueInsZehner);
            QVERIFY2(form()->findChild<QFrame *>(QLatin1String(system.bild)), system.bild);
            QVERIFY2(fenster->Form3()->findChild<QRadioButton *>(QLatin1String(system.auswahlKnopf)),
                     system.auswahlKnopf);
        }
    }

    void eingabefilterVon()
    {
        QLineEdit feld;
        (new QObject(&feld))->setObjectName(QStringLiteral("Eingabefilter"));
        QCOMPARE(Eingabefilter::Von(&feld), nullptr);
        auto *filter = new Eingabefilter(&feld, [](QChar, qsizetype) { return true; }, {});
        QCOMPARE(Eingabefilter::Von(&feld), filter);
    }

    // Later controls lie above earlier ones: the robot covers the pictures,
    // the visual aids cover everything below them.
    void stapelfolge()
    {
        const QObjectList kinder = kind("Hauptflaeche")->children();
        auto stelle = [&](const char *name) { return kinder.indexOf(kind(name)); };
        QVERIFY(stelle("PHunde") < stelle("PAufgabe"));
        QVERIFY(stelle("PRaeder") < stelle("PRoboter"));
        QVERIFY(stelle("PHunde") < stelle("PRoboter"));
        QVERIFY(stelle("PRoboter") < stelle("PEurotab"));
        QVERIFY(stelle("PRoboter") < stelle("PGewichteTab"));
    }

    // The answer field stands in a bracket "(" + 22 blanks + ")" drawn to
    // fill its label: the closing bracket is whole, at the label's right end,
    // in a task and still in the next one.
    void klammer()
    {
        DialogBeantworter beantworter;
        auto *klammer = kind<QLabel>("LZahlrechtsBG");
        for (int runde = 0; runde < 2; ++runde) {
            EigeneZahl(beantworter, form(), QStringLiteral("MenZehnerinsZweier"), QStringLiteral("13"));
            QVERIFY(klammer->isVisible());
            QCOMPARE(klammer->text(), u'(' + QString(22, u' ') + u')');
            const QImage bild = klammer->grab().toImage();
            const QRgb grund = bild.pixel(bild.width() - 1, bild.height() - 1);
            int links = bild.width(), rechts = -1;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (bild.pixel(x, y) != grund) {
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                    }
            const qreal verhaeltnis = bild.devicePixelRatio();
            QVERIFY2(links <= 4 * verhaeltnis, qPrintable(QString::number(links)));
            QVERIFY2(rechts < bild.width() - verhaeltnis, qPrintable(QString::number(rechts)));
            QVERIFY2(rechts > bild.width() - 8 * verhaeltnis, qPrintable(QString::number(rechts)));
            Aufraeumen(beantworter, form());
        }
    }

    // The bracket around the answer field is drawn, not said: a screen
    // reader finds no text "(" with blanks and ")" in it.
    void klammerUngesagt()
    {
        DialogBeantworter beantworter;
        EigeneZahl(beantworter, form(), QStringLiteral("MenZehnerinsZweier"), QStringLiteral("13"));
        auto *klammer = kind<QLabel>("LZahlrechtsBG");
        QVERIFY(klammer->isVisible());
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(klammer);
        QVERIFY(zugang);
        QVERIFY(zugang->role() != QAccessible::StaticText);
        QCOMPARE(zugang->text(QAccessible::Name), QString());
        Aufraeumen(beantworter, form());
    }

    // Each gauge of the statistics column is named as its panel reads, with
    // the percentage it shows, and the name follows the gauge: a right
    // answer at the first attempt, then one at the second.
    void statistikVorgelesen()
    {
        DialogBeantworter beantworter;
        auto name = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
        auto *gauge = kind<QProgressBar>("GaugeLeicht");
        ZufallsSerie(beantworter, form(), QStringLiteral("RBAuswahlZweier"), QStringLiteral("RBGradLeicht"));
        RichtigAntworten(beantworter, form());
        QVERIFY(gauge->isVisible());
        QCOMPARE(name(gauge), QStringLiteral("leichte Aufgaben: 100 % auf Anhieb richtig"));

        RueckmeldungBeantworten(beantworter, 4, true, [](const Rueckmeldung &) {});
        QLineEdit *feld = Antwortfeld(form());
        const QString richtig = Loesung(form());
        QTest::keyClicks(feld, richtig == u"1" ? QStringLiteral("10") : QStringLiteral("1"));
        QTest::keyClick(feld, Qt::Key_Return);
        QVERIFY(!form()->AufAnhieb());
        feld->clear();
        RichtigAntworten(beantworter, form());
        QCOMPARE(gauge->value(), 50);
        QCOMPARE(name(gauge), QStringLiteral("leichte Aufgaben: 50 % auf Anhieb richtig"));
        for (const char *andere : {"GaugeAufg", "GaugeNormal", "GaugeSchwer"})
            QVERIFY2(!kind(andere)->isVisible(), andere);
        Aufraeumen(beantworter, form());
    }

    void schliessenOhneSerie()
    {
        DialogBeantworter beantworter;
        kind<QAction>("MenBeenden")->trigger();
        QVERIFY(beantworter.boxen.isEmpty());
        QVERIFY(!form()->isVisible());
    }

    // clang-format off
    void schliessenWaehrendSerie_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("ueberMenu");
        QTest::newRow("Beenden, Nein") << "Nein" << true;
        QTest::newRow("Beenden, Ja") << "Ja" << true;
        QTest::newRow("close box, Nein") << "Nein" << false;
        QTest::newRow("close box, Ja") << "Ja" << false;
    }
    // clang-format on

    void schliessenWaehrendSerie()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, ueberMenu);
        SerieProbe::Laeuft(*form());
        DialogBeantworter beantworter({antwort});
        if (ueberMenu)
            kind<QAction>("MenBeenden")->trigger();
        else
            form()->close();
        QCOMPARE(beantworter.boxen.size(), 1);
        const GezeigteBox &box = beantworter.boxen.first();
        QCOMPARE(box.titel, QStringLiteral("Programm beenden?"));
        QCOMPARE(box.text, QStringLiteral("Willst Du das Programm wirklich verlassen?"));
        QCOMPARE(box.symbol, QMessageBox::NoIcon);
        QCOMPARE(box.knoepfe.size(), 2);
        QVERIFY(box.knoepfe.contains("Ja") && box.knoepfe.contains("Nein"));
        QCOMPARE(form()->isVisible(), antwort == "Nein");
        QCOMPARE(form()->KeineAufgabeAktiv(), false);
    }

    void allgemeinerFehler()
    {
        DialogBeantworter beantworter;
        bool weiter = false;
        Geschuetzt([&] {
            ZehnerLesen("4 2");
            weiter = true;
        });
        QVERIFY(!weiter);
        QCOMPARE(beantworter.boxen.size(), 1);
        const GezeigteBox &box = beantworter.boxen.first();
        QCOMPARE(box.titel, QStringLiteral("Plenko"));
        QCOMPARE(box.text, QStringLiteral("'4 2' ist kein gültiger Integerwert."));
        QCOMPARE(box.symbol, QMessageBox::Critical);
        QCOMPARE(box.knoepfe, QStringList{"OK"});
    }

    // clang-format off
    void schlusspunkt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("letter") << "Fehler" << "Fehler.";
        QTest::newRow("digit") << "Fehler 3" << "Fehler 3.";
        QTest::newRow("full stop") << "Fehler." << "Fehler.";
        QTest::newRow("exclamation mark") << "Fehler!" << "Fehler!";
        QTest::newRow("closing bracket") << "(Fehler)" << "(Fehler)";
        QTest::newRow("quote") << "'x'" << "'x'";
        QTest::newRow("slash") << "a/" << "a/.";
        QTest::newRow("empty") << "" << "";
    }
    // clang-format on

    void schlusspunkt()
    {
        QFETCH(QString, text);
        QFETCH(QString, gezeigt);
        QCOMPARE(MitSchlusspunkt(text), gezeigt);
    }

    void selbsttestBox()
    {
        DialogBeantworter beantworter;
        QCOMPARE(ZehnerToZweier(-1), QString(21, u'1'));
        QCOMPARE(beantworter.boxen.size(), 1);
        QCOMPARE(beantworter.boxen.first().titel, QStringLiteral("Fehler"));
        QCOMPARE(beantworter.boxen.first().text, QStringLiteral("Interner Test nach Umwndlung fehlgeschlagen!"));
        QCOMPARE(beantworter.boxen.first().symbol, QMessageBox::Critical);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TestHauptfenster test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hauptfenster.moc"
