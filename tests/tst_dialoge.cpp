// The result windows and the two sounds at start.
#include "About.h"
#include "Dialoge.h"
#include "Meldungen.h"
#include "Programm.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "sound/Klang.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <sys/stat.h>

class TestDialoge : public QObject
{
    Q_OBJECT

    QString start = QDir::currentPath();

    static void schreibe(const QString &pfad, const QByteArray &inhalt)
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // The header of a WAV file of `groesse` bytes (8 kHz, 16 bit, mono).
    static QByteArray wavKopf(qint64 groesse)
    {
        QByteArray kopf;
        auto zahl = [&](quint32 wert, int bytes) {
            for (int i = 0; i < bytes; ++i)
                kopf.append(char(wert >> (8 * i)));
        };
        kopf += "RIFF";
        zahl(quint32(groesse - 8), 4);
        kopf += "WAVEfmt ";
        zahl(16, 4);
        zahl(1, 2); // PCM
        zahl(1, 2); // channels
        zahl(8000, 4);
        zahl(16000, 4); // bytes a second
        zahl(2, 2);     // bytes a frame
        zahl(16, 2);    // bits a sample
        kopf += "data";
        zahl(quint32(groesse - 44), 4);
        return kopf;
    }

    // A well-formed WAV file whose samples are a hole in the file: it costs
    // no disk.
    static void grosseWav(const QString &pfad, qint64 groesse)
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(wavKopf(groesse)), 44);
        QVERIFY(f.resize(groesse));
    }

private slots:
    void cleanup() { QDir::setCurrent(start); }

    // Only "Ja" and "Nein" leave the wrong-result window.
    void falschesErgebnisNurUeberKnoepfe()
    {
        TForm4 form4;
        QVERIFY(!form4.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        form4.NochmalVersuchen = 7;
        form4.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form4));
        QTest::keyClick(&form4, Qt::Key_Escape);
        QVERIFY(form4.isVisible());
        form4.close();
        QVERIFY(form4.isVisible());
        QCOMPARE(form4.NochmalVersuchen, 7);
        form4.findChild<QPushButton *>("Button2")->click();
        QVERIFY(!form4.isVisible());
        QCOMPARE(form4.NochmalVersuchen, 0);
        form4.show();
        form4.findChild<QPushButton *>("Button1")->click();
        QVERIFY(!form4.isVisible());
        QCOMPARE(form4.NochmalVersuchen, 1);
    }

    void richtigesErgebnis()
    {
        TForm5 form5;
        QCOMPARE(form5.windowTitle(), QStringLiteral(" "));
        QCOMPARE(form5.size(), QSize(233, 289));
        auto *bild = form5.findChild<QLabel *>("Image1");
        auto *notiz = form5.findChild<QLabel *>("Label3");
        form5.BildZeigen(true);
        form5.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form5));
        // The pumpkin takes the note's place, which is hidden, and lies below
        // the two black lines.
        QVERIFY(bild->isVisible());
        QVERIFY(bild->geometry().contains(notiz->geometry()));
        for (const char *zeile : {"Label3", "Label4", "Label5"})
            QVERIFY2(!form5.findChild<QLabel *>(zeile)->isVisible(), zeile);
        const QObjectList stapel = form5.children();
        QVERIFY(stapel.indexOf(bild) < stapel.indexOf(form5.findChild<QLabel *>("Label1")));
        QVERIFY(stapel.indexOf(bild) < stapel.indexOf(form5.findChild<QLabel *>("Label2")));
        form5.BildZeigen(false);
        QVERIFY(!bild->isVisible());
        QVERIFY(notiz->isVisible());
        form5.findChild<QPushButton *>("Button1")->click();
        QVERIFY(!form5.isVisible());
    }

    // What a screen reader reads of the praise: the texts of the window as
    // shown, in reading order. The note under the pumpkin is not read while
    // the pumpkin covers it; without the pumpkin it is read once, as one
    // sentence, after the two black lines.
    // clang-format off
    void richtigesErgebnisVorgelesen_data()
    {
        QTest::addColumn<bool>("bild");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("mit Kürbis") << true << "Das Ergebnis ist richtig!";
        QTest::newRow("ohne Kürbis") << false
            << "Das Ergebnis ist richtig! (...aber leider hast Du es nicht auf Anhieb geschafft.)";
    }
    // clang-format on
    void richtigesErgebnisVorgelesen()
    {
        QFETCH(bool, bild);
        QFETCH(QString, gelesen);
        TForm5 form5;
        form5.BildZeigen(bild);
        form5.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form5));
        // The texts a screen reader finds walking the window's children:
        // those not marked invisible, in the order of the tree.
        QStringList texte;
        std::function<void(QAccessibleInterface *)> gehen = [&](QAccessibleInterface *zugang) {
            for (int i = 0; i < zugang->childCount(); ++i) {
                QAccessibleInterface *kind = zugang->child(i);
                if (!kind || kind->state().invisible)
                    continue;
                if (kind->role() == QAccessible::StaticText)
                    texte << kind->text(QAccessible::Name);
                gehen(kind);
            }
        };
        gehen(QAccessible::queryAccessibleInterface(&form5));
        QCOMPARE(texte.join(u' '), gelesen);
    }

    // clang-format off
    void minimierenRueckgaengig_data()
    {
        QTest::addColumn<QString>("art");
        for (const char *art : {"TForm2", "TForm3", "TForm4", "TForm5", "TAboutBox", "TForm6", "QMessageBox"})
            QTest::newRow(art) << art;
    }
    // clang-format on

    // A modal window blocks the main window: minimised, either of them would
    // leave the pupil with nothing that answers. Both come back at once.
    void minimierenRueckgaengig()
    {
        QFETCH(QString, art);
        std::unique_ptr<QWidget> fenster;
        if (art == u"TForm2")
            fenster = std::make_unique<TForm2>();
        else if (art == u"TForm3")
            fenster = std::make_unique<TForm3>();
        else if (art == u"TForm4")
            fenster = std::make_unique<TForm4>();
        else if (art == u"TForm5")
            fenster = std::make_unique<TForm5>();
        else if (art == u"TAboutBox")
            fenster = std::make_unique<TAboutBox>();
        else if (art == u"TForm6")
            fenster = std::make_unique<TForm6>();
        else
            fenster = std::make_unique<QMessageBox>(QMessageBox::Critical, "Fehler", "Text");
        QWidget haupt;
        haupt.resize(200, 100);
        haupt.show();
        fenster->setWindowModality(Qt::ApplicationModal);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));

        fenster->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!fenster->isMinimized());
        QVERIFY(fenster->isVisible());

        haupt.setWindowState(Qt::WindowMinimized);
        fenster->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!fenster->isMinimized());
        QTRY_VERIFY(!haupt.isMinimized());

        // Without a modal window, minimising is the pupil's own business.
        fenster->hide();
        haupt.setWindowState(Qt::WindowMinimized);
        QTest::qWait(200);
        QVERIFY(haupt.isMinimized());
    }

    // The program's boxes speak German also where Qt's translations are not
    // installed.
    void knoepfeOhneUebersetzung()
    {
        for (QTranslator *uebersetzung : qApp->findChildren<QTranslator *>())
            QCoreApplication::removeTranslator(uebersetzung);
        DialogBeantworter beantworter({QStringLiteral("Nein"), QStringLiteral("OK"), QStringLiteral("OK")});
        QVERIFY(!FrageBox(QStringLiteral("Programm beenden?"),
                          QStringLiteral("Willst Du das Programm wirklich verlassen?")));
        FehlerBox(QStringLiteral("Fehler"));
        AllgemeinerFehlerBox(QStringLiteral("Text"));
        QCOMPARE(beantworter.boxen.size(), 3);
        QCOMPARE(beantworter.boxen[0].knoepfe, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
        QCOMPARE(beantworter.boxen[1].knoepfe, QStringList{QStringLiteral("OK")});
        QCOMPARE(beantworter.boxen[2].knoepfe, QStringList{QStringLiteral("OK")});
        QVERIFY(beantworter.unbeantwortet.isEmpty());

        // The open-file dialog names its buttons and fields in German too.
        Fenster fenster;
        QStringList texte;
        QStringList roh;
        beantworter.FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog)
                return false;
            for (auto *knopf : dialog->findChildren<QPushButton *>())
                if (knopf->isVisible())
                    texte << knopf->text().remove(u'&');
            for (auto *label : dialog->findChildren<QLabel *>()) {
                if (!label->isVisible())
                    continue;
                texte << label->text().remove(u'&');
                // Without a buddy, an "&" would be shown as it stands.
                if (!label->buddy() && label->text().contains(u'&'))
                    roh << label->text();
            }
            dialog->reject();
            return true;
        });
        fenster.Form1->findChild<QAction *>("MenDateiEinlesen")->trigger();
        for (const char *text : {"Öffnen", "Abbrechen", "Suchen in:", "Dateiname:", "Dateityp:"})
            QVERIFY2(texte.contains(QString::fromUtf8(text)), qPrintable(texte.join(u'|')));
        QVERIFY2(roh.isEmpty(), qPrintable(roh.join(u'|')));
    }

    // Little-endian numbers, as a RIFF file holds them.
    static QByteArray le(quint32 wert, int bytes)
    {
        QByteArray b;
        for (int i = 0; i < bytes; ++i)
            b.append(char(wert >> (8 * i)));
        return b;
    }
    static QByteArray chunk(const char *name, const QByteArray &inhalt, qint64 laenge = -1)
    {
        return name + le(quint32(laenge < 0 ? inhalt.size() : laenge), 4) + inhalt;
    }
    // The format chunk's contents: format, channels, samples a second, bits
    // a sample, then `mehr` zero bytes.
    static QByteArray format(int art, int kanaele, int rate, int bits, int mehr = 0)
    {
        const int rahmen = kanaele * ((bits + 7) / 8);
        return le(art, 2) + le(kanaele, 2) + le(rate, 4) + le(rate * rahmen, 4) + le(rahmen, 2) + le(bits, 2)
               + QByteArray(mehr, '\0');
    }
    static QByteArray riff(const QByteArray &chunks) { return "RIFF" + le(4 + chunks.size(), 4) + "WAVE" + chunks; }
    static QByteArray klang(int art, int kanaele, int rate, int bits)
    {
        return riff(chunk("fmt ", format(art, kanaele, rate, bits)) + chunk("data", QByteArray(4000, '\x40')));
    }

    // clang-format off
    void klangPruefen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund"); // empty: played

        const QString keineWav = "Das ist keine WAV-Datei.";
        const QString kaputt = "Die Datei ist unvollständig oder beschädigt.";
        const QString form = "Der Klang ist in einer Form gespeichert, die Quorvel nicht abspielen kann.";
        const QByteArray fmt = chunk("fmt ", format(1, 1, 8000, 16));
        const QByteArray daten = chunk("data", QByteArray(4000, '\x40'));
        QTest::newRow("8 bit, mono") << klang(1, 1, 8000, 8) << QString();
        QTest::newRow("16 bit, stereo, 44.1 kHz") << klang(1, 2, 44100, 16) << QString();
        QTest::newRow("24 bit") << klang(1, 1, 22050, 24) << QString();
        QTest::newRow("32 bit integers") << klang(1, 1, 22050, 32) << QString();
        QTest::newRow("format chunk of 18 bytes") << riff(chunk("fmt ", format(1, 1, 8000, 16, 2)) + daten) << QString();
        QTest::newRow("chunk of even length before the sound") << riff(fmt + chunk("LIST", "INFO") + daten) << QString();
        QTest::newRow("chunk before the format") << riff(chunk("junk", "abcd") + fmt + daten) << QString();
        QTest::newRow("no samples") << riff(fmt + chunk("data", {})) << QString();

        QTest::newRow("text") << QByteArray("das ist kein Klang") << keineWav;
        QTest::newRow("empty") << QByteArray() << keineWav;
        QTest::newRow("RIFF, but no WAVE") << ("RIFF" + le(4, 4) + "AVI ") << keineWav;
        QTest::newRow("floating point") << klang(3, 1, 8000, 32) << form;
        QTest::newRow("extensible format") << klang(0xfffe, 1, 8000, 16) << form;
        QTest::newRow("IMA ADPCM") << klang(17, 1, 8000, 4) << form;
        QTest::newRow("no channels") << klang(1, 0, 8000, 16) << form;
        QTest::newRow("no samples a second") << klang(1, 1, 0, 16) << form;
        QTest::newRow("12 bits") << klang(1, 1, 8000, 12) << form;
        QTest::newRow("chunk of odd length before the sound")
            << riff(fmt + chunk("LIST", QByteArray("INFOa\0", 6), 5) + daten) << form;
        QTest::newRow("format chunk of garbage")
            << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00", 20) + QByteArray(64, '\xff') << form;
        QTest::newRow("sound before its format") << riff(daten + fmt) << kaputt;
        QTest::newRow("no sound") << riff(fmt) << kaputt;
        QTest::newRow("no format") << riff(daten) << kaputt;
        QTest::newRow("format chunk of 14 bytes") << riff(chunk("fmt ", format(1, 1, 8000, 16).left(14)) + daten) << kaputt;
        QTest::newRow("sound cut off") << riff(fmt + chunk("data", QByteArray(4000, '\x40'), 4001)) << kaputt;
        QTest::newRow("chunk claiming a gigabyte")
            << riff(fmt + chunk("LIST", QByteArray(1000, '\0'), 1'000'000'000) + daten) << kaputt;
        QTest::newRow("cut off in a chunk's header") << riff(fmt).append("dat") << kaputt;
    }
    // clang-format on

    // Sound files are checked before the sound system reads them, the same
    // way on every release of the sound system: what the check refuses has
    // a reason, at once, and never reaches it (some of those files leave it
    // loading for ever); what the check lets pass, the sound system plays.
    void klangPruefen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("Falsch.WAV");
        schreibe(pfad, inhalt);
        QObject eltern;
        QObject *klang = nullptr;
        QStringList spaeter;
        const QString meldung =
            KlangOeffnen(klang, &eltern, QStringLiteral("Klang"), pfad, [&](const QString &g) { spaeter << g; }, 2000);
        if (grund.isEmpty()) {
            QCOMPARE(meldung, QString());
            QVERIFY(klang);
            QTRY_COMPARE(spaeter, QStringList{QString()});
            QCOMPARE(qobject_cast<QSoundEffect *>(klang)->status(), QSoundEffect::Ready);
        } else {
            QCOMPARE(meldung, QStringLiteral("Die Klangdatei \"%1\" kann nicht geöffnet werden: %2").arg(pfad, grund));
            QVERIFY(!klang);
            QVERIFY(eltern.children().isEmpty());
            QTest::qWait(20);
            QVERIFY(spaeter.isEmpty());
        }
    }

    // clang-format off
    void klangGroesse_data()
    {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<bool>("angenommen");
        QTest::newRow("50 MB") << qint64(50'000'000) << true;
        QTest::newRow("one byte more") << qint64(50'000'001) << false;
        QTest::newRow("1.2 GB") << qint64(1'200'000'000) << false;
    }
    // clang-format on

    // A sound file beyond 50 MB is refused at the check, before anything
    // reads it: the sound system would hold all of it in memory, and a file
    // that size took seconds to load.
    void klangGroesse()
    {
        QFETCH(qint64, groesse);
        QFETCH(bool, angenommen);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("Falsch.WAV");
        grosseWav(pfad, groesse);
        QCOMPARE(QFileInfo(pfad).size(), groesse);
        QCOMPARE(KlangPruefen(pfad), angenommen ? QString()
                                                : QStringLiteral("Die Klangdatei \"%1\" kann nicht geöffnet werden: "
                                                                 "Die Datei ist größer als 50 MB.")
                                                      .arg(pfad));
    }

    // Loading starts and returns at once, without an event loop of its own
    // that would run the program's timers and handlers inside it; the sound
    // is ready later. Played before that, it stays silent, then and when it
    // has loaded: a sound that comes late belongs to no answer.
    void klangLaedtImHintergrund()
    {
        // A file of its own on each try, which the sound system has not
        // read before. Qt's reader thread may finish a short sound before
        // Qt itself first looks at it when the machine is busy; the sound
        // is then ready at once and the try tells nothing, so another file
        // is tried. An opening that waited for its sound is never seen
        // loading.
        QTemporaryDir ordner;
        bool zeitgeber = false;
        QTimer::singleShot(0, [&] { zeitgeber = true; });
        std::unique_ptr<QObject> eltern;
        QObject *klang = nullptr;
        QSoundEffect *effekt = nullptr;
        QStringList fertig;
        for (int versuch = 0; versuch < 20 && (!effekt || effekt->status() != QSoundEffect::Loading); ++versuch) {
            const QString pfad = ordner.filePath(QStringLiteral("Richtig%1.WAV").arg(versuch));
            QVERIFY(QFile::copy(QDir(start).filePath("Richtig.WAV"), pfad));
            eltern = std::make_unique<QObject>();
            klang = nullptr;
            fertig.clear();
            QCOMPARE(KlangOeffnen(klang, eltern.get(), QStringLiteral("Klang"), pfad,
                                  [&](const QString &g) { fertig << g; }),
                     QString());
            effekt = qobject_cast<QSoundEffect *>(klang);
            QVERIFY(effekt);
        }
        QVERIFY(!zeitgeber);
        QCOMPARE(effekt->parent(), eltern.get());
        QCOMPARE(effekt->objectName(), QStringLiteral("Klang"));
        QCOMPARE(effekt->status(), QSoundEffect::Loading);
        QVERIFY(fertig.isEmpty());

        QSignalSpy spielt(effekt, &QSoundEffect::playingChanged);
        KlangSpielen(klang);
        QTRY_COMPARE(fertig, QStringList{QString()});
        QVERIFY(zeitgeber);
        QCOMPARE(effekt->status(), QSoundEffect::Ready);
        QTest::qWait(50);
        QCOMPARE(spielt.size(), 0);
        QVERIFY(!effekt->isPlaying());

        // Ready, it plays (into the null sink of the tests' sound output).
        KlangSpielen(klang);
        QVERIFY(effekt->isPlaying());
        KlangSpielen(nullptr);
        QCOMPARE(fertig.size(), 1);
    }

    // clang-format off
    void klangOeffnenFehlt_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("grund");
        QTest::newRow("missing") << 0 << "nicht gefunden";
        QTest::newRow("folder") << 1 << "Ordner";
        QTest::newRow("named pipe without writer") << 2 << "keine WAV-Datei";
    }
    // clang-format on

    void klangOeffnenFehlt()
    {
        QFETCH(int, art);
        QFETCH(QString, grund);
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath("Richtig.WAV");
        if (art == 1)
            QVERIFY(QDir().mkdir(pfad));
        if (art == 2)
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        QObject *klang = nullptr;
        bool fertig = false;
        const QString meldung =
            KlangOeffnen(klang, nullptr, QStringLiteral("Klang"), pfad, [&](auto) { fertig = true; });
        QVERIFY2(meldung.contains(grund), qPrintable(meldung));
        QVERIFY(!klang);
        QTest::qWait(20);
        QVERIFY(!fertig);
    }

    // Without sound files the program starts with one box each and stays silent.
    void startOhneKlaenge()
    {
        QTemporaryDir tmp;
        QDir::setCurrent(tmp.path());
        schreibe("Richtig.WAV", "kein Klang");
        DialogBeantworter beantworter;
        Fenster fenster;
        QCOMPARE(beantworter.boxen.size(), 2);
        QCOMPARE(beantworter.boxen[0].titel, QStringLiteral("Plenko"));
        QCOMPARE(beantworter.boxen[0].symbol, QMessageBox::Critical);
        QVERIFY(beantworter.boxen[0].text.contains("Falsch.WAV"));
        QVERIFY(beantworter.boxen[0].text.contains("nicht gefunden"));
        QVERIFY(beantworter.boxen[1].text.contains("Richtig.WAV"));
        QVERIFY(beantworter.boxen[1].text.contains("keine WAV-Datei"));
        QVERIFY(!fenster.Form1->TonFalsch);
        QVERIFY(!fenster.Form1->TonRichtig);
    }

    // A sound file too big to load is refused at start with its box, like a
    // missing one; the other sound loads as always.
    void startMitZuGrosserKlangdatei()
    {
        QTemporaryDir tmp;
        QDir::setCurrent(tmp.path());
        grosseWav("Falsch.WAV", 1'200'000'000);
        QVERIFY(QFile::copy(QDir(start).filePath("Richtig.WAV"), "Richtig.WAV"));
        DialogBeantworter beantworter;
        Fenster fenster;
        QCOMPARE(beantworter.boxen.size(), 1);
        QCOMPARE(beantworter.boxen[0].symbol, QMessageBox::Critical);
        QCOMPARE(beantworter.boxen[0].text, QStringLiteral("Die Klangdatei \"Falsch.WAV\" kann nicht geöffnet werden: "
                                                           "Die Datei ist größer als 50 MB."));
        QVERIFY(!fenster.Form1->TonFalsch);
        QVERIFY(fenster.Form1->TonRichtig);

        fenster.Form1->show();
        QTRY_VERIFY(fenster.Form1->findChild<QSoundEffect *>("MediaPlayerRichtig"));
        QTRY_COMPARE(fenster.Form1->findChild<QSoundEffect *>("MediaPlayerRichtig")->status(), QSoundEffect::Ready);
        QVERIFY(!fenster.Form1->findChild<QSoundEffect *>("MediaPlayerFalsch"));
        QCOMPARE(beantworter.boxen.size(), 1);
    }

    // The sounds are loaded once the window has been painted, not before it.
    void startMitKlaengen()
    {
        DialogBeantworter beantworter;
        Fenster fenster;
        QVERIFY(beantworter.boxen.isEmpty());
        QVERIFY(fenster.Form1->TonFalsch);
        QVERIFY(fenster.Form1->TonRichtig);
        QVERIFY(fenster.Form1->findChildren<QSoundEffect *>().isEmpty());

        fenster.Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.Form1.get()));
        QTRY_COMPARE(fenster.Form1->findChildren<QSoundEffect *>().size(), 2);
        for (const char *name : {"MediaPlayerFalsch", "MediaPlayerRichtig"})
            QTRY_COMPARE(fenster.Form1->findChild<QSoundEffect *>(name)->status(), QSoundEffect::Ready);
        QVERIFY(beantworter.boxen.isEmpty());
        QVERIFY(fenster.Form1->TonFalsch);
        QVERIFY(fenster.Form1->TonRichtig);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TestDialoge test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dialoge.moc"
