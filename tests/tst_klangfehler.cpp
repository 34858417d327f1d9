// What the main window does with the outcome of loading its sounds, which
// arrives while the pupil works: through a stand-in for the sound module
// (Klangattrappe.cpp), since the real sound system fails only by chance
// once the files have been checked.
#include "Dialoge.h"
#include "Programm.h"
#include "Schueler.h"
#include "Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class TestKlangfehler : public QObject
{
    Q_OBJECT

    const QString start = QDir::currentPath();
    QTemporaryDir ordner;

    static QObject *Klang(TForm1 *form, const char *name) { return form->findChild<QObject *>(QLatin1String(name)); }

private slots:
    // Each test in a folder of its own sound files, both fine.
    void init()
    {
        QVERIFY(ordner.isValid());
        QDir::setCurrent(ordner.path());
        for (const char *klang : {"Falsch.WAV", "Richtig.WAV"}) {
            QFile::remove(QLatin1String(klang));
            QVERIFY(QFile::copy(QDir(start).filePath(QLatin1String(klang)), QLatin1String(klang)));
        }
    }
    void cleanup()
    {
        QDir::setCurrent(start);
        qunsetenv("QUORVEL_ATTRAPPE");
    }

    // A sound the sound system cannot play is found only when loading it:
    // one box then, after the window is shown, and only that sound stays
    // silent; the other plays at the answers.
    void erstBeimLadenFalsch()
    {
        qputenv("QUORVEL_ATTRAPPE", "Falsch.WAV=fehler:100");
        DialogBeantworter beantworter;
        Fenster fenster;
        QVERIFY(beantworter.boxen.isEmpty());

        fenster.Form1->show();
        QTRY_COMPARE(beantworter.boxen.size(), 1);
        QCOMPARE(beantworter.boxen[0].text, QStringLiteral("Die Klangdatei \"Falsch.WAV\" kann nicht geöffnet werden: "
                                                           "Der Computer kann diesen Klang nicht abspielen."));
        QCOMPARE(beantworter.boxen[0].symbol, QMessageBox::Critical);
        QVERIFY(!fenster.Form1->TonFalsch);
        QVERIFY(fenster.Form1->TonRichtig);
        QVERIFY(!Klang(fenster.Form1.get(), "MediaPlayerFalsch"));
        QTRY_VERIFY(Klang(fenster.Form1.get(), "MediaPlayerRichtig")->property("bereit").toBool());
        QTest::qWait(50);
        QCOMPARE(beantworter.boxen.size(), 1);
    }

    // Failures found while loading keep the order of the start: the wrong
    // answer's sound first, even when the right answer's fails sooner.
    void inReihenfolge()
    {
        qputenv("QUORVEL_ATTRAPPE", "Falsch.WAV=fehler:600;Richtig.WAV=fehler:20");
        DialogBeantworter beantworter;
        Fenster fenster;
        fenster.Form1->show();
        QTRY_VERIFY(!fenster.Form1->TonRichtig);
        QVERIFY(fenster.Form1->TonFalsch);
        QVERIFY(beantworter.boxen.isEmpty());
        QTRY_COMPARE(beantworter.boxen.size(), 2);
        QVERIFY(beantworter.boxen[0].text.contains(QStringLiteral("\"Falsch.WAV\"")));
        QVERIFY(beantworter.boxen[1].text.contains(QStringLiteral("\"Richtig.WAV\"")));
        QVERIFY(!fenster.Form1->TonFalsch);
        QVERIFY(fenster.Form1->findChildren<QObject *>(QStringLiteral("MediaPlayerFalsch")).isEmpty());
        QVERIFY(fenster.Form1->findChildren<QObject *>(QStringLiteral("MediaPlayerRichtig")).isEmpty());
    }

    // Once loaded, a wrong answer plays the wrong answer's sound and a right
    // one at the first attempt the right answer's; a sound still loading
    // stays silent, also later.
    void spielen()
    {
        qputenv("QUORVEL_ATTRAPPE", "Richtig.WAV=bereit:400");
        std::unique_ptr<DialogBeantworter> beantworter;
        std::unique_ptr<Fenster> fenster;
        ProgrammStarten(beantworter, fenster);
        TForm1 *form = fenster->Form1.get();
        QTRY_VERIFY(Klang(form, "MediaPlayerFalsch") && Klang(form, "MediaPlayerFalsch")->property("bereit").toBool());
        QObject *richtig = Klang(form, "MediaPlayerRichtig");
        QVERIFY(richtig && !richtig->property("bereit").toBool());

        EigeneZahl(*beantworter, form, QStringLiteral("MenZehnerinsZweier"), QStringLiteral("13"));
        RichtigAntworten(*beantworter, form);
        QCOMPARE(richtig->property("gespielt").toInt(), 0);
        QTRY_VERIFY(richtig->property("bereit").toBool());
        QCOMPARE(richtig->property("gespielt").toInt(), 0);

        EigeneZahl(*beantworter, form, QStringLiteral("MenZehnerinsZweier"), QStringLiteral("13"));
        RueckmeldungBeantworten(*beantworter, 4, false, [](const Rueckmeldung &) {});
        QLineEdit *feld = Antwortfeld(form);
        QTest::keyClicks(feld, QStringLiteral("1111"));
        QTest::keyClick(feld, Qt::Key_Return);
        QTRY_COMPARE(Klang(form, "MediaPlayerFalsch")->property("gespielt").toInt(), 1);
        Aufraeumen(*beantworter, form);
        EigeneZahl(*beantworter, form, QStringLiteral("MenZehnerinsZweier"), QStringLiteral("13"));
        RichtigAntworten(*beantworter, form);
        QCOMPARE(richtig->property("gespielt").toInt(), 1);
        QCOMPARE(Klang(form, "MediaPlayerFalsch")->property("gespielt").toInt(), 1);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TestKlangfehler test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_klangfehler.moc"
