// The program keeps nothing between runs, so it writes no file: the real
// program plays a whole session (tests/Spielprobe.cpp drives it from inside)
// under strace, and every file it opens for writing, creates, renames or
// removes is looked at. Only the system's own places may appear (devices,
// /proc, the per-user runtime folder, the libraries' font cache) and the
// private folder of the run in which Qt's file dialog leaves its state, which
// must be gone when the program has ended.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The check works from outside the process: one slot runs the program under strace, then judges
// the recorded system calls and what is left in the folders. Both halves are needed, since a file
// that was created and deleted again shows up in the log alone.
class TestNichtsGeschrieben : public QObject
{
    Q_OBJECT

private slots:
    void sitzung();
};

void TestNichtsGeschrieben::sitzung()
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    // findExecutable gives an empty string when nothing is found on the search path; the test is
    // then skipped instead of failing on machines without strace.
    if (strace.isEmpty())
        QSKIP("strace is not installed");

    // The folders handed to the program and the log lie below this one root, which QTemporaryDir
    // deletes when the function returns, also after a failed check.
    QTemporaryDir wurzel;
    QVERIFY(wurzel.isValid());
    const QString daten = wurzel.filePath(QStringLiteral("daten"));
    const QString heim = wurzel.filePath(QStringLiteral("heim"));
    const QString laufzeit = wurzel.filePath(QStringLiteral("laufzeit"));
    const QString temp = wurzel.filePath(QStringLiteral("temp"));
    for (const QString &ordner : {daten, heim, laufzeit, temp})
        QVERIFY(QDir().mkpath(ordner));
    // Qt expects the runtime folder to be accessible to its owner alone (mode 0700) and complains
    // about other permissions, so the mode is set explicitly and not left to the umask.
    QVERIFY(QFile::setPermissions(laufzeit, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    for (const char *datei : {"Falsch.WAV", "Richtig.WAV", "Gemischt.kwt"})
        QVERIFY(
            QFile::copy(QStringLiteral(QUORVEL_BAU "/") + QLatin1String(datei), daten + u'/' + QLatin1String(datei)));
    // Taken after the three files have been copied in, so they belong to the expected state and
    // the comparison at the end finds additions as well as losses.
    const QStringList vorher = QDir(daten).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const QString protokoll = wurzel.filePath(QStringLiteral("strace.log"));
    QProcess programm;
    programm.setWorkingDirectory(daten);
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("HOME"), heim);
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit);
    umgebung.insert(QStringLiteral("TMPDIR"), temp);
    // With these variables unset the defaults below HOME apply. Values inherited from the caller
    // would lead the program to folders outside heim, where the prefixes and the final listings
    // would not match.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        umgebung.remove(QLatin1String(name));
    umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVEL_SPIELPROBE));
    // The leak checker cannot run under strace.
    umgebung.insert(QStringLiteral("ASAN_OPTIONS"),
                    umgebung.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    programm.setProcessEnvironment(umgebung);
    // With -f, child processes and threads are traced too and each line in the log begins with a
    // process number, which the pattern aufruf requires.
    programm.start(strace,
                   {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), protokoll, QStringLiteral("-e"),
                    QStringLiteral("trace=open,openat,openat2,creat,mkdir,mkdirat,unlink,unlinkat,rmdir,rename,"
                                   "renameat,renameat2,link,linkat,symlink,symlinkat,truncate,ftruncate"),
                    QStringLiteral(QUORVEL_PROGRAMM)});
    // The limit is in milliseconds, so a session that hangs fails after two minutes.
    QVERIFY(programm.waitForFinished(120000));
    const QString ausgabe = QString::fromUtf8(programm.readAllStandardOutput());
    const QString bericht = ausgabe + QString::fromUtf8(programm.readAllStandardError());
    // strace ends with the exit code of the program it traced, so a failure inside the session
    // arrives here.
    QVERIFY2(programm.exitStatus() == QProcess::NormalExit && programm.exitCode() == 0, qPrintable(bericht));

    // The session was played to its end.
    QVERIFY2(ausgabe.contains(QStringLiteral("Schritt: MenDateiEinlesen")), qPrintable(bericht));
    const QRegularExpressionMatch fertig =
        QRegularExpression(QStringLiteral("Fertig: (\\d+) Aufgaben, (\\d+) Tabellen")).match(ausgabe);
    QVERIFY2(fertig.hasMatch(), qPrintable(bericht));
    QVERIFY2(fertig.captured(1).toInt() == 29, qPrintable(bericht)); // 3 series of 5, 4 numbers, 10 in the file
    QVERIFY2(fertig.captured(2).toInt() >= 5, qPrintable(bericht));

    QFile log(protokoll);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // 1234 openat(AT_FDCWD, "/path", O_RDONLY|O_CLOEXEC) = 3
    const QRegularExpression aufruf(QStringLiteral("^\\d+\\s+(\\w+)\\((.*)\\)\\s+="));
    const QRegularExpression pfadArg(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    // These are plain string prefixes, not folders: the last entry stops in the middle of a name
    // so that a folder with an arbitrary ending after "quorvel-" matches.
    const QStringList erlaubt{QStringLiteral("/dev/"),
                              QStringLiteral("/proc/"),
                              QStringLiteral("/sys/"),
                              laufzeit,
                              heim + QStringLiteral("/.cache/fontconfig"),
                              temp + QStringLiteral("/quorvel-")};
    QStringList geschrieben;
    int geoeffnet = 0;
    for (const QByteArray &roh : log.readAll().split('\n')) {
        const QString zeile = QString::fromUtf8(roh);
        const QRegularExpressionMatch m = aufruf.match(zeile);
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(1);
        const QString argumente = m.captured(2);
        const bool oeffnen = name.startsWith(QStringLiteral("open"));
        // The bool adds 1 for an open call and 0 otherwise. Read-only opens are counted here
        // before they are skipped, which gives the plausibility check below its large number.
        geoeffnet += oeffnen;
        // An open counts as writing if one of these flags appears among its arguments;
        // O_RDONLY|O_CLOEXEC contains none and is skipped. The result after the equals sign is not
        // looked at, so a failed attempt to write is reported as well.
        if (oeffnen
            && !QRegularExpression(QStringLiteral("O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND"))
                    .match(argumente)
                    .hasMatch())
            continue;
        if (name == u"ftruncate")
            continue; // on a descriptor already opened for writing, seen above
        const QString pfad = pfadArg.match(argumente).captured(1);
        // A relative path is completed with the program's working directory: "neu.txt" becomes a
        // path below daten, which no permitted prefix covers, and is reported.
        const QString voll = QDir::isAbsolutePath(pfad) ? pfad : daten + u'/' + pfad;
        bool frei = false;
        for (const QString &ort : erlaubt)
            frei = frei || voll.startsWith(ort);
        if (!frei)
            geschrieben << zeile;
    }
    // Without this floor an empty or unreadable log would leave geschrieben empty and the test
    // would pass without having seen anything.
    QVERIFY2(geoeffnet > 100, "strace recorded too little to be trusted");
    QVERIFY2(geschrieben.isEmpty(), qPrintable(geschrieben.join(u'\n')));
    QCOMPARE(QDir(daten).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), vorher);
    // The private folder was permitted while the program ran; here temp must be empty again, so
    // leaving that folder behind fails.
    QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // The negative lookahead keeps every name except exactly ".cache". That one may remain,
    // because the font cache is permitted above; a name such as ".cache2" would still fail.
    QCOMPARE(QDir(heim)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .filter(QRegularExpression(QStringLiteral("^(?!\\.cache$)"))),
             QStringList());
}

// A QCoreApplication is enough here, since the windows belong to the child process, which gets its
// own offscreen platform.
QTEST_GUILESS_MAIN(TestNichtsGeschrieben)
#include "tst_nichtsgeschrieben.moc"
