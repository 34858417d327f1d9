// The real program on a real X server: Xvfb with the openbox window manager,
// Qt's xcb platform, and real input (XTest key presses and mouse clicks
// through xdotool). Window managers, popups and the keyboard focus exist
// only there. A probe loaded into the program (Desktopprobe.cpp) reports
// what it shows; it presses nothing itself.
#include "Pdftext.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString werkzeug(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString text(const QJsonObject &o, const char *schluessel)
{
    return o.value(QLatin1String(schluessel)).toString();
}

QJsonObject teil(const QJsonObject &o, const char *schluessel)
{
    return o.value(QLatin1String(schluessel)).toObject();
}

QString modal(const QJsonObject &z)
{
    return text(teil(z, "modal"), "klasse");
}

QString feld(const QJsonObject &fenster, const char *name)
{
    return text(teil(fenster, "felder"), name);
}

// The state for a failure message, without the main window's many fields.
QByteArray kurz(QJsonObject z)
{
    QJsonObject haupt = teil(z, "haupt");
    const QJsonObject felder = teil(haupt, "felder");
    haupt.remove(QStringLiteral("felder"));
    haupt[QStringLiteral("LAufgabeNr")] = text(felder, "LAufgabeNr");
    z[QStringLiteral("haupt")] = haupt;
    return QJsonDocument(z).toJson(QJsonDocument::Compact);
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

    QTemporaryDir laufzeit;
    QProcess xserver;
    QProcess fensterverwalter;
    QString anzeige;
    QTemporaryDir arbeitsordner;
    std::unique_ptr<QProcess> programm;
    QString hauptklasse = QStringLiteral("TForm1"); // the main window's class of the program running
    // XDG_STATE_HOME of the programs started: never the user's own, so that
    // a run cut off after typing leaves no recovery file for later runs.
    QTemporaryDir zustandsablage;
    QString zustandsordner;
    // XDG_CONFIG_HOME of the programs started: settings kept between runs.
    QTemporaryDir einstellungsablage;

    QProcessEnvironment umgebung() const
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("DISPLAY"), anzeige);
        u.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        u.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungsablage.path());
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        u.remove(QStringLiteral("WAYLAND_DISPLAY"));
        u.remove(QStringLiteral("QT_SCALE_FACTOR"));
        return u;
    }

    // Runs an X tool on the test's display; its output, or nothing when it
    // failed.
    std::optional<QString> x(const char *name, const QStringList &argumente)
    {
        QProcess p;
        p.setProcessEnvironment(umgebung());
        p.start(werkzeug(name), argumente);
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning().noquote() << name << argumente.join(u' ') << "failed:" << p.readAllStandardError();
            return std::nullopt;
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QByteArray fragen(const QByteArray &befehl)
    {
        if (!programm || programm->state() != QProcess::Running)
            return {};
        programm->write(befehl + '\n');
        QElapsedTimer uhr;
        uhr.start();
        while (!programm->canReadLine() && uhr.elapsed() < 10000)
            programm->waitForReadyRead(100);
        return programm->readLine().trimmed();
    }

    QJsonObject zustand() { return QJsonDocument::fromJson(fragen("zustand")).object(); }

    // Waits until the program shows what `gilt` looks for; the last state
    // seen goes into `zuletzt` for the failure message.
    bool warten(const std::function<bool(const QJsonObject &)> &gilt, QJsonObject *zuletzt = nullptr, int ms = 8000)
    {
        QElapsedTimer uhr;
        uhr.start();
        QJsonObject z;
        do {
            z = zustand();
            if (!z.isEmpty() && gilt(z))
                break;
            QTest::qWait(50);
        } while (uhr.elapsed() < ms);
        if (zuletzt)
            *zuletzt = z;
        return !z.isEmpty() && gilt(z);
    }
    // Waits until the modal window of that class is shown, active and has
    // the keyboard ("-" for none: the main window is active again).
    bool wartenAuf(const QString &klasse)
    {
        QJsonObject z;
        const bool ok = warten(
            [&](const QJsonObject &s) {
                const QString aktiv = text(s, "aktiv");
                if (klasse == u"-")
                    return modal(s).isEmpty() && aktiv == hauptklasse;
                return modal(s) == klasse && aktiv == klasse;
            },
            &z);
        if (!ok)
            qWarning().noquote() << "waiting for" << klasse << "saw" << kurz(z);
        return ok;
    }

    bool taste(const QString &tasten) { return x("xdotool", {"key", "--delay", "60", tasten}).has_value(); }
    bool tippen(const QString &text) { return x("xdotool", {"type", "--delay", "60", text}).has_value(); }
    bool klicken(const QString &name)
    {
        // A menu opened by the click before shows its items a moment later.
        QList<QByteArray> stelle;
        QElapsedTimer uhr;
        uhr.start();
        while ((stelle = fragen("stelle " + name.toUtf8()).split(' ')).size() != 2 && uhr.elapsed() < 5000)
            QTest::qWait(50);
        if (stelle.size() != 2) {
            qWarning().noquote() << name << "is not shown";
            return false;
        }
        return x("xdotool", {"mousemove", stelle[0], stelle[1], "click", "1"}).has_value();
    }

    // Steps of a pupil, one string each: "klick:NAME", "tippen:TEXT",
    // "taste:KEY", "warte:CLASS" (a modal window of that class, "-" none).
    bool schritte(const QStringList &liste)
    {
        for (const QString &schritt : liste) {
            const QString art = schritt.section(u':', 0, 0);
            const QString wert = schritt.section(u':', 1);
            bool ok = false;
            if (art == u"klick")
                ok = klicken(wert);
            else if (art == u"tippen")
                ok = tippen(wert);
            else if (art == u"taste")
                ok = taste(wert);
            else if (art == u"warte")
                ok = wartenAuf(wert);
            if (!ok) {
                qWarning().noquote() << "step failed:" << schritt;
                return false;
            }
        }
        return true;
    }

    // The X window's map state as the X server has it.
    QString abgebildet(const QString &id)
    {
        const QString info = x("xwininfo", {"-id", id}).value_or(QString());
        const qsizetype stelle = info.indexOf(QStringLiteral("Map State: "));
        return stelle < 0 ? QString() : info.mid(stelle + 11).section(u'\n', 0, 0).trimmed();
    }

    // `zuerst`: the modal window the program shows on its own at the start
    // ("-" for none).
    void programmStarten(const QString &pfad = QStringLiteral(QUORVEL_PROGRAMM), const QStringList &argumente = {},
                         const QString &haupt = QStringLiteral("TForm1"), const QString &zuerst = QStringLiteral("-"))
    {
        hauptklasse = haupt;
        programm = std::make_unique<QProcess>();
        programm->setProcessEnvironment([this] {
            QProcessEnvironment u = umgebung();
            u.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVEL_DESKTOPPROBE));
            if (!zustandsordner.isEmpty())
                u.insert(QStringLiteral("XDG_STATE_HOME"), zustandsordner);
            return u;
        }());
        programm->setWorkingDirectory(arbeitsordner.path());
        programm->setProcessChannelMode(QProcess::SeparateChannels);
        programm->start(pfad, argumente);
        QVERIFY(programm->waitForStarted());
        QVERIFY2(wartenAuf(zuerst), "the program did not come up as expected");
    }

    void programmBeenden()
    {
        if (!programm)
            return;
        programm->closeWriteChannel();
        programm->kill();
        programm->waitForFinished(5000);
        programm.reset();
    }

    // The workshop started on a file (or none), the editor with the keys.
    // A task file in the working folder with these bytes; its path.
    QString aufgabendatei(const QString &name, const QByteArray &inhalt)
    {
        const QString pfad = QDir(arbeitsordner.path()).filePath(name);
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
            qWarning().noquote() << pfad << "not written:" << datei.errorString();
        return pfad;
    }

    bool werkstattStarten(const QStringList &argumente = {})
    {
        programmBeenden();
        programmStarten(QStringLiteral(QUORVEL_WERKSTATT), argumente, QStringLiteral("Werkstattfenster"));
        QJsonObject z;
        const bool bereit = !QTest::currentTestFailed()
                            && warten([](const QJsonObject &s) { return text(s, "fokus") == u"EText"; }, &z);
        if (!bereit)
            qWarning().noquote() << kurz(z);
        return bereit;
    }
    bool werkstattBeenden()
    {
        if (!taste(QStringLiteral("ctrl+q")) || !programm->waitForFinished(5000))
            return false;
        const bool ok = programm->exitStatus() == QProcess::NormalExit && programm->exitCode() == 0;
        programm.reset();
        return ok;
    }
    bool wartenAufFeld(const char *name, const QString &wert)
    {
        QJsonObject z;
        const bool ok = warten([&](const QJsonObject &s) { return feld(teil(s, "haupt"), name) == wert; }, &z);
        if (!ok)
            qWarning().noquote() << name << "is" << feld(teil(z, "haupt"), name) << "not" << wert;
        return ok;
    }
    bool wartenAufFokus(const char *name)
    {
        QJsonObject z;
        const bool ok = warten([&](const QJsonObject &s) { return text(s, "fokus") == QLatin1String(name); }, &z);
        if (!ok)
            qWarning().noquote() << "focus on" << text(z, "fokus") << "not" << name;
        return ok;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(zustandsablage.isValid());
        zustandsordner = zustandsablage.path();
        for (const char *name : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"})
            QVERIFY2(!werkzeug(name).isEmpty(),
                     qPrintable(QStringLiteral("%1 is missing; ./check installs it").arg(name)));
        QVERIFY(laufzeit.isValid() && arbeitsordner.isValid());
        QFile::setPermissions(laufzeit.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // A display nobody uses: Xvfb writes its number to its standard
        // output (-displayfd 1) once it listens, and ends at once when
        // another server has that number, also one starting at the same time.
        // On a machine busy with other tests, openbox has once failed to
        // open a display just started; then both start again on the next.
        xserver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // What openbox says goes to the test's log, should it not start.
        fensterverwalter.setProcessChannelMode(QProcess::ForwardedChannels);
        int naechste = 90 + int(QCoreApplication::applicationPid() % 50);
        bool verwaltet = false;
        for (int versuch = 0; versuch < 3 && !verwaltet; ++versuch) {
            if (!anzeige.isEmpty()) {
                fensterverwalter.kill();
                fensterverwalter.waitForFinished(5000);
                xserver.kill();
                xserver.waitForFinished(5000);
                anzeige.clear();
            }
            for (int n = naechste; anzeige.isEmpty() && n < 400; ++n) {
                naechste = n + 1;
                xserver.start(werkzeug("Xvfb"), {QStringLiteral(":%1").arg(n), "-displayfd", "1", "-screen", "0",
                                                 "1024x768x24", "-nolisten", "tcp"});
                QVERIFY(xserver.waitForStarted());
                QElapsedTimer uhr;
                uhr.start();
                while (!xserver.canReadLine() && xserver.state() == QProcess::Running && uhr.elapsed() < 10000)
                    xserver.waitForReadyRead(100);
                if (xserver.canReadLine() && xserver.readLine().trimmed() == QByteArray::number(n))
                    anzeige = QStringLiteral(":%1").arg(n);
                else if (!xserver.waitForFinished(5000)) {
                    xserver.kill();
                    xserver.waitForFinished(5000);
                }
            }
            QVERIFY2(!anzeige.isEmpty(), "Xvfb did not start");

            fensterverwalter.setProcessEnvironment(umgebung());
            fensterverwalter.start(werkzeug("openbox"), {"--sm-disable"});
            QVERIFY(fensterverwalter.waitForStarted());
            // openbox announces itself on the root window once it manages
            // windows; on a machine busy with a build that may take a while.
            QElapsedTimer uhr;
            uhr.start();
            while (!verwaltet && fensterverwalter.state() == QProcess::Running && uhr.elapsed() < 30000) {
                verwaltet =
                    x("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).value_or(QString()).contains(u"window id");
                if (!verwaltet)
                    QTest::qWait(100);
            }
        }
        QVERIFY2(verwaltet, qPrintable(QStringLiteral("openbox: %1")
                                           .arg(fensterverwalter.state() == QProcess::Running
                                                    ? QStringLiteral("läuft, meldet sich aber nicht")
                                                    : QStringLiteral("beendet"))));

        // The program's folder: its sounds and the example task files.
        for (const char *klang : {"Falsch.WAV", "Richtig.WAV"})
            QVERIFY(QFile::copy(QDir(QStringLiteral(QUORVEL_BAU)).filePath(QLatin1String(klang)),
                                arbeitsordner.filePath(QLatin1String(klang))));
        const QDir beispiele(QStringLiteral(QUORVEL_QUELLE "/examples"));
        for (const QString &datei : beispiele.entryList({QStringLiteral("*.kwt")}))
            QVERIFY(QFile::copy(beispiele.filePath(datei), arbeitsordner.filePath(datei)));
    }

    void init() { programmStarten(); }
    void cleanup()
    {
        programmBeenden();
        zustandsordner = zustandsablage.path();
    }

    void cleanupTestCase()
    {
        fensterverwalter.terminate();
        fensterverwalter.waitForFinished(5000);
        xserver.terminate();
        xserver.waitForFinished(5000);
    }

    // The pupil opens a task file by keyboard alone: the menu with Alt and
    // the arrows, the name typed, Return; then types the first answer at
    // once. Every key must reach the main window, and the next opening
    // starts with an empty name field.
    void aufgabendateiPerTastatur()
    {
        QVERIFY(schritte({"taste:alt", "taste:Down", "taste:Return", "warte:QFileDialog"}));
        QJsonObject z;
        QVERIFY(warten([](const QJsonObject &s) { return text(s, "fokus") == u"fileNameEdit"; }, &z));
        QVERIFY(tippen(QStringLiteral("Gemischt.kwt")));
        // The field's list of matching names is open when Return comes.
        QVERIFY2(warten([](const QJsonObject &s) { return !text(s, "popup").isEmpty(); }, &z), kurz(z).constData());
        QVERIFY(schritte({"taste:Return", "warte:-"}));
        QVERIFY(warten([](const QJsonObject &s) { return text(s, "fokus") == u"EErgFuenfer"; }, &z));
        QCOMPARE(feld(teil(z, "haupt"), "LAufgabeNr"), QStringLiteral("Aufgabe 1 (aus Datei)"));
        QCOMPARE(feld(teil(z, "haupt"), "LZahlLinks"), QStringLiteral("6"));
        QCOMPARE(text(z, "popup"), QString());

        QVERIFY(schritte({"tippen:110"}));
        QVERIFY(warten([](const QJsonObject &s) { return feld(teil(s, "haupt"), "EErgFuenfer") == u"110"; }, &z));
        QVERIFY(schritte({"taste:Return", "warte:TForm5", "taste:Return", "warte:-"}));
        QVERIFY(warten(
            [](const QJsonObject &s) { return feld(teil(s, "haupt"), "LAufgabeNr").startsWith(u"Aufgabe 2"); }, &z));

        QVERIFY(schritte({"klick:BAbbruch", "taste:alt", "taste:Down", "taste:Return", "warte:QFileDialog"}));
        z = zustand();
        QCOMPARE(feld(teil(z, "modal"), "fileNameEdit"), QString());
        QVERIFY(schritte({"taste:Escape", "warte:-"}));
    }

    // Pupils press Return twice out of habit. After "Nein" the second Return
    // (or the second click of a double click on "Weiter") reaches the next
    // task's empty answer field: it is no answer, and the task keeps its
    // first-attempt credit. Once the series has ended, no key checks an
    // answer again, whether it ended after praise or after "Weiter".
    void weiterDoppelt_data()
    {
        QTest::addColumn<bool>("doppelklick");
        QTest::addColumn<bool>("letzteFalsch"); // the last task also wrong, then "Nein" and "Weiter"
        QTest::addColumn<QString>("prozent");
        QTest::newRow("Return twice") << false << false << "75";
        QTest::newRow("double click, series ends after Weiter") << true << true << "50";
    }
    void weiterDoppelt()
    {
        QFETCH(bool, doppelklick);
        QFETCH(bool, letzteFalsch);
        QFETCH(QString, prozent);
        // 1 to 4 into the binary system: 1, 10, 11, 100.
        QFile datei(arbeitsordner.filePath(QStringLiteral("vier.kwt")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n2z  1\r\n2z  2\r\n2z  3\r\n2z  4\r\n");
        datei.close();
        QVERIFY(schritte({"taste:alt", "taste:Down", "taste:Return", "warte:QFileDialog"}));
        QJsonObject z;
        QVERIFY(warten([](const QJsonObject &s) { return text(s, "fokus") == u"fileNameEdit"; }, &z));
        QVERIFY(tippen(QStringLiteral("vier.kwt")));
        QVERIFY2(warten([](const QJsonObject &s) { return !text(s, "popup").isEmpty(); }, &z), kurz(z).constData());
        QVERIFY(schritte({"taste:Return", "warte:-"}));
        auto aufgabe = [&](int nummer) {
            return warten(
                [nummer](const QJsonObject &s) {
                    return feld(teil(s, "haupt"), "LAufgabeNr").startsWith(QStringLiteral("Aufgabe %1 ").arg(nummer))
                           && text(s, "fokus") == u"EErgFuenfer" && modal(s).isEmpty();
                },
                &z);
        };
        auto falschUndNein = [&] {
            QVERIFY(schritte({"tippen:0", "taste:Return", "warte:TForm4", "klick:Button2", "warte:-"}));
            QVERIFY(warten([](const QJsonObject &s) { return text(s, "fokus") == u"BOk"; }, &z));
        };
        QVERIFY(aufgabe(1));
        falschUndNein();
        if (QTest::currentTestFailed())
            return;
        if (doppelklick) {
            const QList<QByteArray> stelle = fragen("stelle BOk").split(' ');
            QCOMPARE(stelle.size(), 2);
            QVERIFY(x("xdotool", {"mousemove", stelle[0], stelle[1], "click", "--repeat", "2", "--delay", "80", "1"}));
        } else {
            QVERIFY(x("xdotool", {"key", "--delay", "60", "Return", "Return"}));
        }
        QVERIFY2(aufgabe(2), kurz(z).constData());
        // Nothing judged the fresh task: no window comes.
        QTest::qWait(700);
        z = zustand();
        QVERIFY2(modal(z).isEmpty(), kurz(z).constData());
        QCOMPARE(feld(teil(z, "haupt"), "EErgFuenfer"), QString());
        for (const char *antwort : {"10", "11", "100"}) {
            if (letzteFalsch && qstrcmp(antwort, "100") == 0) {
                falschUndNein();
                if (QTest::currentTestFailed())
                    return;
                QVERIFY(taste(QStringLiteral("Return")));
                break;
            }
            QVERIFY(schritte({QStringLiteral("tippen:") + QLatin1String(antwort), "taste:Return", "warte:TForm5",
                              "taste:Return", "warte:-"}));
        }
        QVERIFY2(warten([&](const QJsonObject &s) { return feld(teil(s, "haupt"), "GaugeAufg") == prozent; }, &z),
                 kurz(z).constData());
        QCOMPARE(feld(teil(z, "haupt"), "Laufg2"), QStringLiteral("Bearbeitet: 4"));
        // The series is over: Return and Space check nothing.
        QVERIFY(x("xdotool", {"key", "--delay", "60", "Return", "space", "Return"}));
        QTest::qWait(700);
        z = zustand();
        QVERIFY2(modal(z).isEmpty(), kurz(z).constData());
        QCOMPARE(feld(teil(z, "haupt"), "GaugeAufg"), prozent);
    }

    // A wrong answer, then "So geht's…" by keys from the wrong-result
    // window: Return and Space show two steps, Alt+A the rest, Escape goes
    // back to the question, "Ja" to the answer, which is then right.
    void soGehtsPerTastatur()
    {
        QVERIFY(schritte({"klick:MenAufgaben", "klick:MenZahlumwandeln", "klick:MenZehnerinsZweier", "warte:TForm2",
                          "tippen:13", "taste:Return", "warte:-", "tippen:1111", "taste:Return", "warte:TForm4",
                          "taste:Tab", "taste:Tab", "taste:space", "warte:TSoGehts", "taste:Return", "taste:space"}));
        QJsonObject z;
        const auto soGehts = [](const QJsonObject &s) { return teil(s, "modal"); };
        QVERIFY2(warten([&](const QJsonObject &s) { return !feld(soGehts(s), "LSchritt2").isEmpty(); }, &z),
                 kurz(z).constData());
        QCOMPARE(feld(soGehts(z), "LSchritt1"), QStringLiteral("1. 8 g passt (bleiben 5 g)"));
        QCOMPARE(feld(soGehts(z), "LSchritt3"), QString());
        QVERIFY(taste(QStringLiteral("alt+a")));
        QVERIFY2(warten([&](const QJsonObject &s) { return !feld(soGehts(s), "LErgebnis").isEmpty(); }, &z),
                 kurz(z).constData());
        QCOMPARE(feld(soGehts(z), "LSchritt4"), QStringLiteral("4. 1 g passt (bleiben 0 g)"));
        QCOMPARE(feld(soGehts(z), "LErgebnis"), QString::fromUtf8("13 = (1101)₂"));
        QCOMPARE(text(z, "fokus"), QStringLiteral("BZurueck"));
        QVERIFY(schritte({"taste:Escape", "warte:TForm4"}));
        QVERIFY2(warten([](const QJsonObject &s) { return text(s, "fokus") == u"Button1"; }, &z), kurz(z).constData());
        QVERIFY(schritte({"taste:Return", "warte:-"}));
        QVERIFY2(warten([](const QJsonObject &s) { return text(s, "fokus") == u"EErgFuenfer"; }, &z),
                 kurz(z).constData());
        QCOMPARE(feld(teil(z, "haupt"), "EErgFuenfer"), QStringLiteral("1111"));
        QVERIFY(schritte({"taste:BackSpace", "taste:BackSpace", "taste:BackSpace", "taste:BackSpace", "tippen:1101",
                          "taste:Return", "warte:TForm5", "taste:Return", "warte:-"}));
    }

    // "So geht's…" before the first answer, with real keys: the notice
    // opens on "Zurück", and Return goes back to the task. Alt+N goes on,
    // Return shows the steps one by one, and one Return more in the same
    // rhythm leaves the result on screen; a second later Return closes
    // the window.
    void soGehtsHinweisPerTastatur()
    {
        const auto soGehts = [](const QJsonObject &s) { return teil(s, "modal"); };
        const auto fokus = [this](const char *name) {
            QJsonObject z;
            const bool da =
                warten([name](const QJsonObject &s) { return text(s, "fokus") == QLatin1String(name); }, &z);
            if (!da)
                qWarning().noquote() << kurz(z);
            return da;
        };
        QVERIFY(schritte({"klick:MenAufgaben", "klick:MenZahlumwandeln", "klick:MenZehnerinsZweier", "warte:TForm2",
                          "tippen:13", "taste:Return", "warte:-"}));
        QVERIFY(fokus("EErgFuenfer"));
        QVERIFY(schritte({"taste:alt+d", "taste:s", "warte:TSoGehts"}));
        QVERIFY(fokus("BZurueck"));
        QVERIFY(schritte({"taste:Return", "warte:-"}));
        QVERIFY(fokus("EErgFuenfer"));

        QVERIFY(schritte({"taste:alt+d", "taste:s", "warte:TSoGehts", "taste:alt+n"}));
        QVERIFY(fokus("BNaechster"));
        QVERIFY(x("xdotool", {"key", "--delay", "80", "Return", "Return", "Return", "Return", "Return"}));
        QJsonObject z;
        QVERIFY2(warten([&](const QJsonObject &s) { return !feld(soGehts(s), "LErgebnis").isEmpty(); }, &z),
                 kurz(z).constData());
        QTest::qWait(300);
        z = zustand();
        QCOMPARE(modal(z), QStringLiteral("TSoGehts"));
        QCOMPARE(feld(soGehts(z), "LSchritt4"), QStringLiteral("4. 1 g passt (bleiben 0 g)"));
        QCOMPARE(feld(soGehts(z), "LErgebnis"), QString::fromUtf8("13 = (1101)₂"));
        QCOMPARE(text(z, "fokus"), QStringLiteral("BZurueck"));
        QTest::qWait(1000);
        QVERIFY(schritte({"taste:Return", "warte:-"}));
        QVERIFY(fokus("EErgFuenfer"));
        QVERIFY(schritte({"tippen:1101", "taste:Return", "warte:TForm5", "taste:Return", "warte:-"}));
    }

    // Every menu command by its underlined letters, the task file also by
    // Ctrl+O, with real keys under a window manager. During a series,
    // Ctrl+O and Alt+A start nothing and the next digits still reach the
    // answer field; the visual aids open by their letters.
    void menuesPerBuchstaben()
    {
        QVERIFY(schritte({"taste:ctrl+o", "warte:QFileDialog", "taste:Escape", "warte:-", "taste:alt+a", "taste:a",
                          "warte:QFileDialog", "taste:Escape", "warte:-", "taste:alt+a", "taste:e", "taste:z",
                          "warte:TForm2", "tippen:13", "taste:Return", "warte:-"}));
        QJsonObject z;
        QVERIFY2(warten(
                     [](const QJsonObject &s) {
                         return feld(teil(s, "haupt"), "LZahlLinks") == u"13" && text(s, "fokus") == u"EErgFuenfer";
                     },
                     &z),
                 kurz(z).constData());
        QVERIFY(schritte({"taste:ctrl+o", "taste:alt+a", "tippen:11"}));
        QVERIFY2(warten([](const QJsonObject &s) { return feld(teil(s, "haupt"), "EErgFuenfer") == u"11"; }, &z),
                 kurz(z).constData());
        QTest::qWait(500);
        z = zustand();
        QVERIFY2(modal(z).isEmpty() && text(z, "popup").isEmpty(), kurz(z).constData());
        QCOMPARE(text(z, "fokus"), QStringLiteral("EErgFuenfer"));

        QCOMPARE(fragen("stelle PGewichteTab"), QByteArray("-"));
        QVERIFY(schritte({"taste:alt+d", "taste:g"}));
        QElapsedTimer uhr;
        uhr.start();
        while (fragen("stelle PGewichteTab") == "-" && uhr.elapsed() < 5000)
            QTest::qWait(50);
        QVERIFY2(fragen("stelle PGewichteTab") != "-", "the weights table did not open");
        QVERIFY(schritte({"taste:alt+i", "warte:TAboutBox", "taste:Escape", "warte:-"}));
    }

    // clang-format off
    void modalMinimieren_data()
    {
        QTest::addColumn<QStringList>("hin");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("hauptfenster"); // the blocked main window minimised instead
        const QStringList zahl6{"klick:MenAufgaben", "klick:MenZahlumwandeln", "klick:MenZehnerinsZweier",
                                "warte:TForm2",      "tippen:6",               "taste:Return",
                                "warte:-"};
        QTest::newRow("number entry") << QStringList{"klick:MenAufgaben", "klick:MenZahlumwandeln",
                                                     "klick:MenZehnerinsZweier"}
                                      << "TForm2" << "Escape" << false;
        QTest::newRow("options") << QStringList{"klick:MenAufgaben", "klick:MenZufall"} << "TForm3" << "Escape" << false;
        QTest::newRow("open file") << QStringList{"klick:MenAufgaben", "klick:MenDateiEinlesen"} << "QFileDialog"
                                   << "Escape" << false;
        QTest::newRow("program information") << QStringList{"klick:MenInfo"} << "TAboutBox" << "Escape" << false;
        QTest::newRow("didactic notes") << QStringList{"klick:MenInfo", "warte:TAboutBox", "klick:Button1"}
                                        << "TForm6" << "Escape" << false;
        QTest::newRow("wrong result") << zahl6 + QStringList{"tippen:1", "taste:Return"} << "TForm4" << "Return" << false;
        QTest::newRow("right result") << zahl6 + QStringList{"tippen:110", "taste:Return"} << "TForm5" << "Return" << false;
        QTest::newRow("error box") << QStringList{"klick:MenAufgaben", "klick:MenZahlumwandeln",
                                                  "klick:MenZweierInsZehner", "warte:TForm2", "tippen:2"}
                                   << "QMessageBox" << "Return" << false;
        QTest::newRow("close question") << zahl6 + QStringList{"klick:MenBeenden"} << "QMessageBox" << "Escape" << false;
        QTest::newRow("main window behind wrong result")
            << zahl6 + QStringList{"tippen:1", "taste:Return"} << "TForm4" << "Return" << true;
    }
    // clang-format on

    // A minimise request sent through the window manager to a modal window
    // (or to the main window it blocks): both stay, or come straight back,
    // on the screen, and the modal window answers the keyboard. What the
    // window manager is asked for (the Motif hints, which openbox does not
    // follow for these buttons): no minimise and maximise, and a close
    // button only where the window has one.
    void modalMinimieren()
    {
        QFETCH(QStringList, hin);
        QFETCH(QString, klasse);
        QFETCH(QString, weg);
        QFETCH(bool, hauptfenster);
        QVERIFY(schritte(hin + QStringList{"warte:" + klasse}));
        const QJsonObject vorher = zustand();
        const QString id = text(teil(vorher, "modal"), "id");
        QVERIFY(!id.isEmpty());
        const QString ziel = hauptfenster ? text(teil(vorher, "haupt"), "id") : id;

        const QString hinweise = x("xprop", {"-id", id, "_MOTIF_WM_HINTS"}).value_or(QString());
        const QStringList teile = hinweise.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
        QVERIFY2(teile.size() == 5, qPrintable(hinweise));
        QVERIFY(teile[0].trimmed().toUInt(nullptr, 16) & 1); // functions given
        const uint funktionen = teile[1].trimmed().toUInt(nullptr, 16);
        QCOMPARE(funktionen & (1 | 8 | 16), 0u); // not all, no minimise, no maximise
        QCOMPARE(bool(funktionen & 32),
                 klasse == u"QMessageBox" || klasse == u"QFileDialog" || klasse == u"TAboutBox" || klasse == u"TForm6");

        QVERIFY(x("xdotool", {"windowminimize", ziel}));
        QTest::qWait(300);
        QJsonObject z;
        QVERIFY2(warten(
                     [&](const QJsonObject &s) {
                         const QJsonObject m = teil(s, "modal");
                         return modal(s) == klasse && text(m, "id") == id && m.value(QLatin1String("sichtbar")).toBool()
                                && !m.value(QLatin1String("minimiert")).toBool() && text(s, "aktiv") == klasse;
                     },
                     &z, 3000),
                 kurz(z).constData());
        QCOMPARE(abgebildet(id), QStringLiteral("IsViewable"));
        QTRY_VERIFY(!teil(zustand(), "haupt").value(QLatin1String("minimiert")).toBool());
        QCOMPARE(abgebildet(text(teil(z, "haupt"), "id")), QStringLiteral("IsViewable"));

        QVERIFY(taste(weg));
        QVERIFY(warten([&](const QJsonObject &s) { return modal(s) != klasse || text(teil(s, "modal"), "id") != id; }));
    }

    // Minimised and back, the number entry keeps what was typed, and typing
    // goes on in it.
    void zahleneingabeNachMinimieren()
    {
        QVERIFY(schritte(
            {"klick:MenAufgaben", "klick:MenZahlumwandeln", "klick:MenZweierInsZehner", "warte:TForm2", "tippen:101"}));
        const QString id = text(teil(zustand(), "modal"), "id");
        QVERIFY(x("xdotool", {"windowminimize", id}));
        QTest::qWait(300);
        QVERIFY(schritte({"warte:TForm2", "tippen:1"}));
        QJsonObject z;
        QVERIFY2(warten([](const QJsonObject &s) { return feld(teil(s, "modal"), "EZahlEingabe") == u"1011"; }, &z),
                 kurz(z).constData());
        QVERIFY(schritte({"taste:Return", "warte:-"}));
        QVERIFY(warten([](const QJsonObject &s) { return feld(teil(s, "haupt"), "LZahlLinksTo10") == u"(1011)"; }));
    }

    // Alt+F4 asks the window manager to close the active window: the options
    // close (as "Abbrechen"), the wrong-result window refuses.
    void schliessenUeberFensterverwalter()
    {
        QVERIFY(schritte({"klick:MenAufgaben", "klick:MenZufall", "warte:TForm3", "taste:alt+F4", "warte:-"}));
        QVERIFY(schritte({"klick:MenAufgaben", "klick:MenZahlumwandeln", "klick:MenZehnerinsZweier", "warte:TForm2",
                          "tippen:6", "taste:Return", "warte:-", "tippen:1", "taste:Return", "warte:TForm4",
                          "taste:alt+F4"}));
        QTest::qWait(500);
        QVERIFY(schritte({"warte:TForm4", "taste:Return", "warte:-"}));
    }

    // The teachers' workshop by keyboard: a Linux editor's file opened from
    // the command line, a line typed, saved in the program's format; "Speichern
    // unter" with a name the field's list completes, Return while that list
    // is open, and the next keys reach the editor; quitting asks nothing when
    // all is saved.
    void werkstattPerTastatur()
    {
        programmBeenden();
        const QDir ordner(arbeitsordner.path());
        QFile datei(ordner.filePath(QStringLiteral("Klasse5.txt")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("* Aufgabendatei f\xc3\xbcr Quorvel von Ilvaro *\n2z  13\n");
        datei.close();
        programmStarten(QStringLiteral(QUORVEL_WERKSTATT), {datei.fileName()}, QStringLiteral("Werkstattfenster"));
        QJsonObject z;
        QVERIFY2(warten([](const QJsonObject &s) { return text(s, "fokus") == u"EText"; }, &z), kurz(z).constData());
        QVERIFY(schritte({"taste:ctrl+End", "tippen:5z  312", "taste:Return", "taste:ctrl+s"}));
        const QByteArray kopf("* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n");
        auto inhalt = [&](const QString &name) {
            QFile f(ordner.filePath(name));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QTRY_COMPARE_WITH_TIMEOUT(inhalt(QStringLiteral("Klasse5.txt")), kopf + "2z  13\r\n5z  312\r\n", 5000);

        QVERIFY(schritte({"taste:ctrl+shift+s", "warte:QFileDialog"}));
        QVERIFY(warten([](const QJsonObject &s) { return text(s, "fokus") == u"fileNameEdit"; }, &z));
        // "Neu-alt.kwt" lies in the folder: the list offers it for "Neu", and
        // is open when Return saves "Neu.kwt".
        QFile alt(ordner.filePath(QStringLiteral("Neu-alt.kwt")));
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.close();
        QVERIFY(schritte({"taste:ctrl+a", "tippen:Neu"}));
        QVERIFY2(warten([](const QJsonObject &s) { return !text(s, "popup").isEmpty(); }, &z), kurz(z).constData());
        QVERIFY(schritte({"taste:Return", "warte:-"}));
        QVERIFY(warten([](const QJsonObject &s) { return text(s, "fokus") == u"EText"; }, &z));
        QCOMPARE(text(z, "popup"), QString());
        QVERIFY(schritte({"taste:ctrl+End", "tippen:* ende", "taste:ctrl+s"}));
        QTRY_COMPARE_WITH_TIMEOUT(inhalt(QStringLiteral("Neu.kwt")), kopf + "2z  13\r\n5z  312\r\n* ende\r\n", 5000);
        QVERIFY(taste(QStringLiteral("ctrl+q")));
        QVERIFY(programm->waitForFinished(5000));
        QCOMPARE(programm->exitCode(), 0);
        programm.reset();
    }

    // The learning goal's set and its worksheet by keys alone: Ctrl+L, Ctrl+P,
    // "Als PDF speichern" with a name typed and Return; sheet and key lie
    // beside each other, and the keys go back to the sheet's dialog.
    void werkstattArbeitsblatt()
    {
        programmBeenden();
        const QDir ordner(arbeitsordner.path());
        QFile::remove(ordner.filePath(QStringLiteral("Lernziel.pdf")));
        QFile::remove(ordner.filePath(QStringLiteral("Lernziel-Loesungen.pdf")));
        programmStarten(QStringLiteral(QUORVEL_WERKSTATT), {}, QStringLiteral("Werkstattfenster"));
        QJsonObject z;
        QVERIFY2(warten([](const QJsonObject &s) { return text(s, "fokus") == u"EText"; }, &z), kurz(z).constData());
        QVERIFY(schritte({"taste:ctrl+l", "taste:ctrl+p", "warte:Blattdialog", "taste:alt+p", "warte:QFileDialog"}));
        QVERIFY(warten([](const QJsonObject &s) { return text(s, "fokus") == u"fileNameEdit"; }, &z));
        QVERIFY(schritte({"taste:ctrl+a", "tippen:" + ordner.filePath(QStringLiteral("Lernziel")), "taste:Return",
                          "warte:Blattdialog"}));
        const auto pdf = [&](const QString &name) {
            QFile f(ordner.filePath(name));
            return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
        };
        QTRY_COMPARE_WITH_TIMEOUT(pdf(QStringLiteral("Lernziel.pdf")), QByteArray("%PDF-"), 5000);
        QCOMPARE(pdf(QStringLiteral("Lernziel-Loesungen.pdf")), QByteArray("%PDF-"));
        QVERIFY(schritte({"taste:Escape", "warte:-", "taste:ctrl+q", "warte:QMessageBox", "taste:alt+v"}));
        QVERIFY(programm->waitForFinished(5000));
        QCOMPARE(programm->exitCode(), 0);
        programm.reset();
    }

    // A class set by keys only: versions A and B, four copies, points and
    // squared paper chosen in the worksheet dialog, saved as PDF; the file
    // holds the four copies alternating A and B, each with its points line,
    // and the key file one key per group.
    void werkstattKlassensatz()
    {
        programmBeenden();
        const QDir ordner(arbeitsordner.path());
        const QString pdf = ordner.filePath(QStringLiteral("Klassensatz.pdf"));
        const QString loesungen = ordner.filePath(QStringLiteral("Klassensatz-Loesungen.pdf"));
        QFile::remove(pdf);
        QFile::remove(loesungen);
        programmStarten(QStringLiteral(QUORVEL_WERKSTATT), {}, QStringLiteral("Werkstattfenster"));
        QJsonObject z;
        QVERIFY2(warten([](const QJsonObject &s) { return text(s, "fokus") == u"EText"; }, &z), kurz(z).constData());
        QVERIFY(schritte({"taste:ctrl+l", "taste:ctrl+p", "warte:Blattdialog", "taste:alt+a", "taste:alt+z",
                          "taste:ctrl+a", "tippen:4", "taste:alt+u", "taste:ctrl+a", "tippen:2", "taste:alt+r",
                          "taste:alt+p", "warte:QFileDialog"}));
        QVERIFY(warten([](const QJsonObject &s) { return text(s, "fokus") == u"fileNameEdit"; }, &z));
        QVERIFY(schritte({"taste:ctrl+a", "tippen:" + ordner.filePath(QStringLiteral("Klassensatz")), "taste:Return",
                          "warte:Blattdialog"}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(loesungen) && !PdfSeiten(loesungen).isEmpty(), 10000);
        // Each copy begins with its first page and ends with the points of
        // its 20 tasks, two each.
        const QStringList blatt = PdfSeiten(pdf);
        QString gruppen;
        int punkte = 0;
        for (const QString &seite : blatt) {
            if (seite.contains(QStringLiteral("Seite 1 von")))
                gruppen += seite.contains(QStringLiteral("Gruppe A")) ? u'A' : u'B';
            punkte += seite.contains(QStringLiteral("Punkte:"))
                      && seite.section(QStringLiteral("Punkte:"), 1)
                             .simplified()
                             .remove(u' ')
                             .startsWith(QStringLiteral("/40"));
        }
        QCOMPARE(gruppen, QStringLiteral("ABAB"));
        QCOMPARE(punkte, 4);
        const QStringList schluessel = PdfSeiten(loesungen);
        QVERIFY(schluessel.first().contains(QStringLiteral("Lösungen · Gruppe A · Seite 1 von")));
        QVERIFY(schluessel.last().contains(QStringLiteral("Lösungen · Gruppe B")));
        QVERIFY(schritte({"taste:Escape", "warte:-", "taste:ctrl+q", "warte:QMessageBox", "taste:alt+v"}));
        QVERIFY(programm->waitForFinished(5000));
        QCOMPARE(programm->exitCode(), 0);
        programm.reset();
    }

    // Killed while a line typed is not saved, the workshop offers it at the
    // next start: the box names the file and the time, Return restores the
    // text into the editor, marked modified, and the file on disk stays as
    // it was. Kept text is private and in the user's state folder only; a
    // normal end that discards the changes leaves nothing behind.
    void werkstattAbsturz()
    {
        programmBeenden();
        QTemporaryDir ablage;
        QTemporaryDir privat;
        QVERIFY(ablage.isValid() && privat.isValid());
        zustandsordner = privat.path();
        const QString pfad = ablage.filePath(QStringLiteral("Absturz.kwt"));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_QUELLE "/examples/Zehner-ins-Zweier.kwt"), pfad));
        const auto inhalt = [&pfad] {
            QFile f(pfad);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray vorher = inhalt();
        QVERIFY(!vorher.isEmpty());
        const QDir wiederherstellung(privat.filePath(QStringLiteral("quorvel-werkstatt/wiederherstellung")));
        const auto abgelegt = [&wiederherstellung](const char *muster) {
            return wiederherstellung.entryList({QLatin1String(muster)}, QDir::Files | QDir::Hidden);
        };

        programmStarten(QStringLiteral(QUORVEL_WERKSTATT), {pfad}, QStringLiteral("Werkstattfenster"));
        if (QTest::currentTestFailed())
            return;
        QJsonObject z;
        QVERIFY2(warten([](const QJsonObject &s) { return text(s, "fokus") == u"EText"; }, &z), kurz(z).constData());
        const QString zeile = QStringLiteral("* nach dem Absturz");
        QVERIFY(schritte({"taste:ctrl+End", "tippen:" + zeile, "taste:Return"}));
        // Kept when typing pauses, not at once.
        QElapsedTimer seitTaste;
        seitTaste.start();
        const QDateTime ab = QDateTime::currentDateTime();
        QCOMPARE(abgelegt("*.txt"), QStringList());
        while (abgelegt("*.txt").isEmpty() && seitTaste.elapsed() < 10000)
            QTest::qWait(50);
        const QDateTime bis = QDateTime::currentDateTime();
        const QStringList dateien = abgelegt("*.txt");
        QVERIFY2(dateien.size() == 1, qPrintable(dateien.join(u' ')));
        QVERIFY2(seitTaste.elapsed() >= 1000, qPrintable(QString::number(seitTaste.elapsed())));
        const QString datei = wiederherstellung.filePath(dateien.first());
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(datei).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        // The running workshop holds its lock.
        const QString sperre = datei.chopped(4) + QStringLiteral(".sperre");
        const int fd = ::open(QFile::encodeName(sperre).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY2(fd >= 0, qPrintable(sperre));
        const bool gesperrt = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        QVERIFY(gesperrt);
        // What the editor showed when the text was kept.
        const QString getippt = feld(teil(zustand(), "haupt"), "EText");
        QVERIFY2(getippt.endsWith(u'\n' + zeile + u'\n'), qPrintable(getippt));

        QVERIFY(::kill(pid_t(programm->processId()), SIGKILL) == 0);
        QVERIFY(programm->waitForFinished(5000));
        QCOMPARE(programm->exitStatus(), QProcess::CrashExit);
        programm.reset();
        QCOMPARE(inhalt(), vorher);

        programmStarten(QStringLiteral(QUORVEL_WERKSTATT), {pfad}, QStringLiteral("Werkstattfenster"),
                        QStringLiteral("QMessageBox"));
        if (QTest::currentTestFailed())
            return;
        const QJsonObject box = teil(zustand(), "modal");
        QCOMPARE(text(box, "titel"), QStringLiteral("Aufgaben-Werkstatt"));
        QStringList erwartet;
        for (QDateTime t(ab.date(), QTime(ab.time().hour(), ab.time().minute())); t <= bis; t = t.addSecs(60))
            erwartet.append(QStringLiteral("Die Aufgaben-Werkstatt wurde nicht richtig beendet.\nUngespeicherte "
                                           "Änderungen an „%1“ vom %2.%3.%4 um %5:%6 Uhr lassen sich wiederherstellen.")
                                .arg(QFileInfo(pfad).absoluteFilePath())
                                .arg(t.date().day(), 2, 10, QLatin1Char('0'))
                                .arg(t.date().month(), 2, 10, QLatin1Char('0'))
                                .arg(t.date().year())
                                .arg(t.time().hour(), 2, 10, QLatin1Char('0'))
                                .arg(t.time().minute(), 2, 10, QLatin1Char('0')));
        QVERIFY2(erwartet.contains(text(box, "text")), qPrintable(text(box, "text") + u'\n' + erwartet.join(u'\n')));
        QStringList knoepfe;
        for (const QJsonValue &k : box.value(QLatin1String("knoepfe")).toArray())
            knoepfe.append(k.toString());
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{"&Später", "&Verwerfen", "&Wiederherstellen"}));

        QVERIFY(schritte({"taste:Return", "warte:-"}));
        QVERIFY2(warten([&](const QJsonObject &s) { return feld(teil(s, "haupt"), "EText") == getippt; }, &z),
                 qPrintable(feld(teil(z, "haupt"), "EText") + QStringLiteral("\n----\n") + getippt));
        QVERIFY(teil(z, "haupt").value(QLatin1String("geaendert")).toBool());
        QCOMPARE(text(z, "fokus"), QStringLiteral("EText"));
        QCOMPARE(inhalt(), vorher);
        // Taken over: the text the crash left is not offered a second time.
        QVERIFY(!abgelegt("*").contains(dateien.first()));

        QVERIFY(schritte({"taste:ctrl+q", "warte:QMessageBox"}));
        QVERIFY2(text(teil(zustand(), "modal"), "text").startsWith(u"Die Änderungen an „Absturz.kwt“"),
                 kurz(zustand()).constData());
        QVERIFY(taste(QStringLiteral("alt+v")));
        QVERIFY(programm->waitForFinished(5000));
        QCOMPARE(programm->exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm->exitCode(), 0);
        programm.reset();
        QCOMPARE(abgelegt("*.txt") + abgelegt("*.sperre"), QStringList());
        QCOMPARE(inhalt(), vorher);
    }

    // Ctrl+F, typing, F3 round the end, Escape back to the text; Ctrl+H,
    // "Alle ersetzen" by its key, one Ctrl+Z takes it all back.
    void werkstattSuchen()
    {
        const QString pfad =
            aufgabendatei(QStringLiteral("Suchen.kwt"),
                          "* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n2z  13\r\n* 13 mal\r\n5z  13\r\n");
        QVERIFY(werkstattStarten({pfad}));
        QVERIFY(schritte({"taste:ctrl+f"}));
        QVERIFY(wartenAufFokus("ESuchen"));
        QVERIFY(schritte({"tippen:13", "taste:F3", "taste:F3"}));
        QVERIFY(wartenAufFeld("LGefunden", QString()));
        QVERIFY(schritte({"taste:F3"}));
        QVERIFY(wartenAufFeld("LGefunden", QStringLiteral("Vom Anfang an weitergesucht")));
        QVERIFY(schritte({"taste:Escape"}));
        QVERIFY(wartenAufFokus("EText"));
        // The place found is selected: typing replaces it.
        QVERIFY(schritte({"tippen:7"}));
        QVERIFY(wartenAufFeld("EText", QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *\n2z  7\n* 13 mal\n"
                                                      "5z  13\n")));

        QVERIFY(schritte({"taste:ctrl+h"}));
        QVERIFY(wartenAufFokus("ESuchen"));
        QVERIFY(schritte({"taste:alt+r"}));
        QVERIFY(wartenAufFokus("EErsetzen"));
        QVERIFY(schritte({"tippen:12", "taste:alt+l"}));
        QVERIFY(wartenAufFeld("LGefunden", QStringLiteral("2 Stellen ersetzt")));
        QVERIFY(wartenAufFeld("EText", QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *\n2z  7\n* 12 mal\n"
                                                      "5z  12\n")));
        QVERIFY(schritte({"taste:Escape"}));
        QVERIFY(wartenAufFokus("EText"));
        QVERIFY(schritte({"taste:ctrl+z"}));
        QVERIFY(wartenAufFeld("EText", QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *\n2z  7\n* 13 mal\n"
                                                      "5z  13\n")));
        QVERIFY(schritte({"taste:ctrl+q", "warte:QMessageBox", "taste:alt+v"}));
        QVERIFY(programm->waitForFinished(5000));
        programm.reset();
    }

    // A file opened is in Datei → Zuletzt geöffnet at the next start,
    // reached by keys alone.
    void werkstattZuletzt()
    {
        const QString pfad =
            aufgabendatei(QStringLiteral("Zuletzt.kwt"), "* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n5x  44\r\n");
        QVERIFY(werkstattStarten({pfad}));
        QVERIFY(werkstattBeenden());
        QVERIFY(werkstattStarten());
        QVERIFY(schritte({"taste:alt+d", "taste:z", "taste:1"}));
        QJsonObject z;
        QVERIFY2(
            warten([](const QJsonObject &s) { return text(teil(s, "haupt"), "titel").startsWith(u"Zuletzt.kwt"); }, &z),
            kurz(z).constData());
        QVERIFY(wartenAufFokus("EText"));
        QVERIFY(werkstattBeenden());
    }

    // Ctrl++ enlarges the text; the size is there again at the next start.
    void werkstattZoom()
    {
        const QString einstellungen = einstellungsablage.filePath(QStringLiteral("quorvel/werkstatt.conf"));
        const auto zoom = [&] {
            QFile f(einstellungen);
            if (!f.open(QIODevice::ReadOnly))
                return QByteArray();
            for (const QByteArray &zeile : f.readAll().split('\n'))
                if (zeile.startsWith("Zoom="))
                    return zeile.mid(5).trimmed();
            return QByteArray();
        };
        QVERIFY(werkstattStarten());
        QVERIFY(schritte({"taste:ctrl+0", "taste:ctrl+plus", "taste:ctrl+plus"}));
        QVERIFY(werkstattBeenden());
        QCOMPARE(zoom(), QByteArray("125"));
        QVERIFY(werkstattStarten());
        QVERIFY(schritte({"taste:ctrl+plus"}));
        QVERIFY(werkstattBeenden());
        QCOMPARE(zoom(), QByteArray("150"));
        QVERIFY(werkstattStarten());
        QVERIFY(schritte({"taste:ctrl+minus", "taste:ctrl+0"}));
        QVERIFY(werkstattBeenden());
        QCOMPARE(zoom(), QByteArray("100"));
    }

    // Tab after "2z" goes to the value's column, and the digits typed next
    // land there; Ctrl+Tab leaves the editor.
    void werkstattTab()
    {
        QVERIFY(werkstattStarten());
        QVERIFY(schritte({"tippen:2z", "taste:Tab", "tippen:13"}));
        QVERIFY(wartenAufFeld("EText", QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *\n2z  13")));
        QCOMPARE(text(zustand(), "fokus"), QStringLiteral("EText"));
        QVERIFY(schritte({"taste:ctrl+Tab"}));
        QJsonObject z;
        QVERIFY2(
            warten([](const QJsonObject &s) { return !text(s, "fokus").isEmpty() && text(s, "fokus") != u"EText"; },
                   &z),
            kurz(z).constData());
        QVERIFY(schritte({"taste:ctrl+q", "warte:QMessageBox", "taste:alt+v"}));
        QVERIFY(programm->waitForFinished(5000));
        programm.reset();
    }

    // F1 opens the help; Escape closes it and the keys go to the text.
    void werkstattHilfe()
    {
        QVERIFY(werkstattStarten());
        QVERIFY(schritte({"taste:F1", "warte:Hilfedialog", "taste:Escape", "warte:-"}));
        QVERIFY(wartenAufFokus("EText"));
        QVERIFY(werkstattBeenden());
    }

    // "quorvel-werkstatt neu.kwt" for a file that does not exist yet: the
    // window is named after it, and Ctrl+S makes it with the header.
    void werkstattNeueDatei()
    {
        const QString pfad = QDir(arbeitsordner.path()).filePath(QStringLiteral("neu.kwt"));
        QFile::remove(pfad);
        QVERIFY(werkstattStarten({QStringLiteral("neu.kwt")}));
        QJsonObject z;
        QVERIFY2(warten([](const QJsonObject &s) { return text(teil(s, "haupt"), "titel").contains(u"neu.kwt"); }, &z),
                 kurz(z).constData());
        QVERIFY(!QFile::exists(pfad));
        QVERIFY(schritte({"taste:ctrl+s"}));
        const auto inhalt = [&pfad] {
            QFile f(pfad);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QTRY_COMPARE_WITH_TIMEOUT(inhalt(), QByteArray("* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n"), 5000);
        QVERIFY(werkstattBeenden());
    }

    // An arrow put into a comment: Ctrl+S offers to write it as "->",
    // Alt+E takes the offer, and the file holds the plain arrow. The arrow
    // is pasted: xdotool types a character the keyboard lacks by mapping a
    // key to it for a moment, and on a busy machine the program may read
    // the keyboard's map only after that moment and get nothing.
    void werkstattZeichenersatz()
    {
        const QString xclip = werkzeug("xclip");
        if (xclip.isEmpty())
            QSKIP("xclip is missing; ./check installs it");
        const QString pfad = QDir(arbeitsordner.path()).filePath(QStringLiteral("Pfeil.kwt"));
        QFile::remove(pfad);
        const QString ablage = QDir(arbeitsordner.path()).filePath(QStringLiteral("Pfeil.txt"));
        {
            QFile f(ablage);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QStringLiteral("→").toUtf8()) > 0);
        }
        QProcess besitzer;
        besitzer.setProcessEnvironment(umgebung());
        besitzer.setStandardOutputFile(QProcess::nullDevice());
        besitzer.setStandardErrorFile(QProcess::nullDevice());
        besitzer.start(xclip, {"-quiet", "-selection", "clipboard", ablage});
        QVERIFY(besitzer.waitForStarted());
        const auto aufraeumen = qScopeGuard([&besitzer] {
            besitzer.kill();
            besitzer.waitForFinished(5000);
        });
        QTRY_COMPARE_WITH_TIMEOUT(x("xclip", {"-o", "-selection", "clipboard"}).value_or(QString()),
                                  QStringLiteral("→"), 5000);

        QVERIFY(werkstattStarten({pfad}));
        QVERIFY(schritte({QStringLiteral("tippen:* 3 "), "taste:ctrl+v", QStringLiteral("tippen: 11")}));
        QVERIFY(wartenAufFeld("EText", QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *\n* 3 → 11")));
        QVERIFY(schritte({"taste:ctrl+s", "warte:QMessageBox"}));
        QVERIFY(zustand().value(QStringLiteral("modal"))[QStringLiteral("text")].toString().contains(
            QStringLiteral("„→“ durch „->“")));
        QVERIFY(schritte({"taste:alt+e", "warte:-"}));
        const auto inhalt = [&pfad] {
            QFile f(pfad);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QTRY_COMPARE_WITH_TIMEOUT(inhalt(), QByteArray("* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n* 3 -> 11\r\n"),
                                  5000);
        QVERIFY(wartenAufFeld("EText", QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *\n* 3 -> 11")));
        QVERIFY(werkstattBeenden());
    }

    // Datei → Druckvorschau by its key: the preview of the worksheet opens
    // and Escape brings the keys back to the text.
    void werkstattDruckvorschau()
    {
        QVERIFY(werkstattStarten());
        QVERIFY(
            schritte({"taste:ctrl+l", "taste:ctrl+shift+p", "warte:QPrintPreviewDialog", "taste:Escape", "warte:-"}));
        QVERIFY(wartenAufFokus("EText"));
        QVERIFY(schritte({"taste:ctrl+q", "warte:QMessageBox", "taste:alt+v"}));
        QVERIFY(programm->waitForFinished(5000));
        programm.reset();
    }

    // The teacher's own instruction and large print chosen by keys: the PDF
    // has those words instead of the standard sentence, and its letters are
    // larger than on the sheet in normal print of the same tasks.
    void werkstattAnweisungGross()
    {
        const QDir ordner(arbeitsordner.path());
        const QString aufgaben = aufgabendatei(QStringLiteral("Gross.kwt"),
                                               "* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n2z  13\r\n5x  432\r\n");
        const QString gross = ordner.filePath(QStringLiteral("Gross.pdf"));
        const QString normal = ordner.filePath(QStringLiteral("Normal.pdf"));
        QFile::remove(gross);
        // The choices of earlier scripts are not this one's.
        QFile::remove(einstellungsablage.filePath(QStringLiteral("quorvel/werkstatt.conf")));
        QVERIFY(werkstattStarten({aufgaben}));
        QVERIFY(schritte({"taste:ctrl+p", "warte:Blattdialog", "taste:alt+e", "tippen:Rechne im Heft.", "taste:alt+t",
                          "taste:Down", "taste:alt+l", "taste:alt+p", "warte:QFileDialog"}));
        QVERIFY(wartenAufFokus("fileNameEdit"));
        QVERIFY(schritte(
            {"taste:ctrl+a", "tippen:" + gross, "taste:Return", "warte:Blattdialog", "taste:Escape", "warte:-"}));
        QVERIFY(werkstattBeenden());

        QProcess blatt;
        blatt.start(QStringLiteral(QUORVEL_WERKSTATT), {"--blatt", aufgaben, "--pdf", normal});
        QVERIFY(blatt.waitForFinished(30000) && blatt.exitCode() == 0);
        // The text of the first page, and the height of the word "Name:".
        const auto lesen = [](const QString &pdf, double *hoehe) {
            QProcess p;
            p.start(werkzeug("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), "1", QStringLiteral("-l"), "1", pdf, "-"});
            if (!p.waitForFinished(30000) || p.exitCode() != 0)
                return QString();
            const QString html = QString::fromUtf8(p.readAllStandardOutput());
            const QRegularExpression wort(QStringLiteral(
                R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
            QStringList woerter;
            for (const QRegularExpressionMatch &m : wort.globalMatch(html)) {
                woerter << m.captured(3);
                if (m.captured(3) == u"Name:" && *hoehe == 0)
                    *hoehe = m.captured(2).toDouble() - m.captured(1).toDouble();
            }
            return woerter.join(u' ');
        };
        double hoeheGross = 0, hoeheNormal = 0;
        const QString textGross = lesen(gross, &hoeheGross), textNormal = lesen(normal, &hoeheNormal);
        QVERIFY2(textGross.contains(QStringLiteral("Rechne im Heft.")), qPrintable(textGross));
        QVERIFY(!textGross.contains(QStringLiteral("Schreibe jede Zahl")));
        QVERIFY(textNormal.contains(QStringLiteral("Schreibe jede Zahl")));
        QVERIFY2(hoeheNormal > 0 && hoeheGross > 1.3 * hoeheNormal,
                 qPrintable(QStringLiteral("%1 / %2").arg(hoeheGross).arg(hoeheNormal)));
        // No key was asked for.
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("Gross-Loesungen.pdf"))));
    }

    // Ctrl+V again and again while two other programs keep taking the
    // clipboard from each other, every owner giving its text once and then
    // ending, so that now and then nobody holds it, or the owner that gave
    // the list of formats is gone when the text is asked for: the workshop
    // stays up, and after the header its text is whole pasted texts only.
    void werkstattEinfuegenImWechsel()
    {
        const QString xclip = werkzeug("xclip");
        if (xclip.isEmpty())
            QSKIP("xclip is missing; ./check installs it");
        // Tab, emoji, Hebrew, German quotes, arrow, less-or-equal and a
        // no-break space, which the editor's text as the probe reads it
        // has as a blank.
        const QStringList texte{QStringLiteral("[A\t😀 שלום „Fuß“ → ≤\u00a0a]"),
                                QStringLiteral("[B\t😀 שלום „Fuß“ → ≤\u00a0b]")};
        QStringList muster;
        for (const QString &t : texte)
            muster << QRegularExpression::escape(QString(t).replace(QChar(0xa0), u' '));
        const QRegularExpression ganze(QStringLiteral("^(?:%1)*$").arg(muster.join(u'|')));

        QVERIFY(werkstattStarten());
        // Each owner's loop in a process group of its own, ended as a whole.
        std::vector<std::unique_ptr<QProcess>> besitzer;
        const auto besitzerBeenden = [&besitzer] {
            for (auto &p : besitzer) {
                if (p->processId() > 0)
                    ::kill(-pid_t(p->processId()), SIGKILL);
                p->waitForFinished(5000);
            }
            besitzer.clear();
        };
        const auto aufraeumen = qScopeGuard(besitzerBeenden);
        for (const QString &t : texte) {
            const QString datei = QDir(arbeitsordner.path()).filePath(QStringLiteral("Ablage-%1.txt").arg(t.at(1)));
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(t.toUtf8()) > 0);
            f.close();
            auto &p = besitzer.emplace_back(std::make_unique<QProcess>());
            p->setProcessEnvironment(umgebung());
            p->setChildProcessModifier([] { ::setsid(); });
            p->setStandardOutputFile(QProcess::nullDevice());
            p->setStandardErrorFile(QProcess::nullDevice());
            p->start(QStringLiteral("sh"),
                     {"-c", "while :; do \"$0\" -quiet -selection clipboard -loops 1 \"$1\"; sleep 0.01; done", xclip,
                      datei});
            QVERIFY(p->waitForStarted());
        }

        QVERIFY(taste(QStringLiteral("ctrl+End")));
        const QStringList fuenfzig(50, QStringLiteral("ctrl+v"));
        for (int runde = 0; runde < 6; ++runde) {
            QVERIFY(x("xdotool", QStringList{"key", "--delay", "25"} + fuenfzig).has_value());
            QVERIFY2(!programm->waitForFinished(1),
                     qPrintable(QStringLiteral("the workshop ended while pasting (round %1 of 6, %2)")
                                    .arg(runde + 1)
                                    .arg(programm->exitStatus() == QProcess::CrashExit
                                             ? QStringLiteral("crashed")
                                             : QStringLiteral("exit code %1").arg(programm->exitCode()))));
        }
        besitzerBeenden();
        // Typed after the last Ctrl+V, seen once all of them are done.
        QVERIFY(tippen(QStringLiteral("Ende")));
        QJsonObject z;
        QVERIFY2(
            warten([](const QJsonObject &s) { return feld(teil(s, "haupt"), "EText").endsWith(u"Ende"); }, &z, 30000),
            kurz(z).constData());
        QString eingefuegt = feld(teil(z, "haupt"), "EText");
        QVERIFY(eingefuegt.startsWith(QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *\n")));
        eingefuegt = eingefuegt.mid(41).chopped(4);
        QVERIFY2(!eingefuegt.isEmpty() && ganze.match(eingefuegt).hasMatch(), qPrintable(eingefuegt));
        QVERIFY(schritte({"taste:ctrl+q", "warte:QMessageBox", "taste:alt+v"}));
        QVERIFY(programm->waitForFinished(5000));
        programm.reset();
    }

    // Pictures of the real desktop, beside the gallery of the offscreen runs.
    void bilder()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("gallery/xcb")));
        const auto bild = [this](const char *name) {
            const QString pfad = QDir(QStringLiteral("gallery/xcb")).absoluteFilePath(QLatin1String(name));
            return fragen("bild " + pfad.toUtf8()) == "ok";
        };
        QVERIFY(schritte({"klick:MenAufgaben", "klick:MenZahlumwandeln", "klick:MenZehnerInsFuenfer", "warte:TForm2",
                          "tippen:117", "taste:Return", "warte:-"}));
        QVERIFY(bild("aufgabe.png"));
        QVERIFY(schritte({"tippen:423", "taste:Return", "warte:TForm4"}));
        QVERIFY(bild("falsches-ergebnis.png"));
        QVERIFY(schritte({"taste:Return", "warte:-", "klick:MenBeenden", "warte:QMessageBox"}));
        QVERIFY(bild("frage-beenden.png"));
        const QJsonObject frage = teil(zustand(), "modal");
        QCOMPARE(text(frage, "text"), QStringLiteral("Willst Du das Programm wirklich verlassen?"));
        QCOMPARE(frage.value(QLatin1String("knoepfe")).toArray(), (QJsonArray{"&Ja", "&Nein"}));
        QVERIFY(schritte({"taste:Escape", "warte:-", "taste:ctrl+a", "tippen:432", "taste:Return", "warte:TForm5"}));
        QVERIFY(bild("richtiges-ergebnis.png"));
        QVERIFY(schritte({"taste:Return", "warte:-"}));
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
