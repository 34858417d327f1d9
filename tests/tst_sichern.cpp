// Saving a teacher's file: nothing lost, nothing replaced behind the
// teacher's back, owner, rights, ACL and links kept, every failure named in
// German. The rules run in this process (as root, as CI runs); what depends
// on being an ordinary user runs the real workshop program under setpriv
// with numeric ids. Crashes are played by a child process that ends at the
// worst moment without cleaning up.
#include "Werkstattproben.h"
#include "practice/Aufgabendatei.h"
#include "werkstatt/regeln/Sichern.h"
#include "werkstatt/regeln/Wiederherstellung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray K("* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n");
const QByteArray Alt = K + "2z  13\r\n";
const QByteArray Neu = K + "2z  13\r\n5x  432\r\n";

// Ids of no one on the machine: the teacher, a colleague, and their group.
constexpr uid_t Lehrerin = 4242;
constexpr uid_t Kollege = 4243;
constexpr gid_t Kollegium = 4244;

struct stat Info(const QString &pfad)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(pfad).constData(), &info) != 0)
        info.st_ino = 0;
    return info;
}

void Besitz(const QString &pfad, uid_t besitzer, gid_t gruppe, mode_t modus)
{
    const QByteArray name = QFile::encodeName(pfad);
    QCOMPARE(::chown(name.constData(), besitzer, gruppe), 0);
    QCOMPARE(::chmod(name.constData(), modus), 0);
}

QStringList Eintraege(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A program's standard output, or its error output when it fails.
QString Ausgabe(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.exitCode() == 0 ? p.readAllStandardOutput() : p.readAllStandardError());
}

// The ACL as getfacl shows it, without the comment lines naming the file.
QString Acl(const QString &pfad)
{
    QStringList zeilen;
    for (const QString &zeile : Ausgabe(QStringLiteral("getfacl"), {QStringLiteral("-p"), pfad}).split(u'\n'))
        if (!zeile.startsWith(u'#') && !zeile.isEmpty())
            zeilen << zeile;
    return zeilen.join(u' ');
}

// Runs `schritt` in a child process, which ends itself with _exit as a
// crash would: no destructor runs, nothing is cleaned up.
bool Absturz(const std::function<void()> &schritt)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        schritt();
        ::_exit(0);
    }
    int status = 0;
    return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TestSichern : public QObject
{
    Q_OBJECT

    QTemporaryDir zustand; // XDG_STATE_HOME of this process
    QString sicherungen() const { return zustand.filePath(QStringLiteral("quorvel-werkstatt/sicherungen")); }

private slots:
    void initTestCase()
    {
        QVERIFY(zustand.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(zustand.path()));
    }

    // A file is replaced whole, with its mode; a new one gets the umask's;
    // links are followed, a dangling one to a file made where it points.
    void ersetzen()
    {
        QTemporaryDir hier;
        const QString pfad = hier.filePath(QStringLiteral("a.kwt"));
        Schreiben(pfad, Alt);
        Besitz(pfad, ::geteuid(), ::getegid(), 0640);
        const ino_t vorher = Info(pfad).st_ino;
        const Schreibergebnis ergebnis = SicherSchreiben(pfad, Neu);
        QVERIFY2(ergebnis.Ok(), qPrintable(ergebnis.grund));
        QCOMPARE(int(ergebnis.weg), int(Schreibweg::Ersetzen));
        QCOMPARE(Lesen(pfad), Neu);
        QCOMPARE(Info(pfad).st_mode & 07777, mode_t(0640));
        QVERIFY(Info(pfad).st_ino != vorher);

        const mode_t maske = ::umask(027);
        const Schreibergebnis neu = SicherSchreiben(hier.filePath(QStringLiteral("b.kwt")), Alt);
        ::umask(maske);
        QCOMPARE(int(neu.weg), int(Schreibweg::Anlegen));
        QCOMPARE(Info(hier.filePath(QStringLiteral("b.kwt"))).st_mode & 07777, mode_t(0640));

        // Through a link the file it names is replaced; the link stays.
        QVERIFY(QFile::link(QStringLiteral("a.kwt"), hier.filePath(QStringLiteral("link.kwt"))));
        QVERIFY(SicherSchreiben(hier.filePath(QStringLiteral("link.kwt")), Alt).Ok());
        QVERIFY(S_ISLNK(Info(hier.filePath(QStringLiteral("link.kwt"))).st_mode));
        QCOMPARE(Lesen(pfad), Alt);
        // A link to nothing yet makes the file it names, and keeps working.
        QVERIFY(QFile::link(QStringLiteral("ziel.kwt"), hier.filePath(QStringLiteral("lose.kwt"))));
        QVERIFY(SicherSchreiben(hier.filePath(QStringLiteral("lose.kwt")), Neu).Ok());
        QVERIFY(S_ISLNK(Info(hier.filePath(QStringLiteral("lose.kwt"))).st_mode));
        QCOMPARE(Lesen(hier.filePath(QStringLiteral("ziel.kwt"))), Neu);

        // The longest name a folder holds saves too: no temporary name is
        // built from it.
        const QString lang = hier.filePath(QString(251, u'x') + QStringLiteral(".kwt"));
        QVERIFY(SicherSchreiben(lang, Alt).Ok());
        QVERIFY(SicherSchreiben(lang, Neu).Ok());
        QCOMPARE(Lesen(lang), Neu);

        // A folder with the setgid bit gives new files its group; the
        // replacement keeps the old file's.
        if (::geteuid() == 0) {
            const QString gruppe = hier.filePath(QStringLiteral("gruppe"));
            QVERIFY(QDir().mkdir(gruppe));
            Besitz(gruppe, 0, Kollegium, 02775);
            const QString eigen = gruppe + QStringLiteral("/eigen.kwt");
            Schreiben(eigen, Alt);
            Besitz(eigen, 0, 0, 0644);
            QVERIFY(SicherSchreiben(eigen, Neu).Ok());
            QCOMPARE(Info(eigen).st_gid, gid_t(0));
            QVERIFY(QDir(gruppe).removeRecursively());
        }

        QCOMPARE(Eintraege(hier.path()), (QStringList{"a.kwt", "b.kwt", "link.kwt", "lose.kwt",
                                                      QString(251, u'x') + QStringLiteral(".kwt"), "ziel.kwt"}));
        QCOMPARE(Eintraege(sicherungen()), QStringList());
    }

    // Failures leave everything as it was and say what and where.
    void fehlschlaege_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grund");
        QTest::newRow("missing folder") << "fehlt/a.kwt"
                                        << "Den Ordner „%1/fehlt“ gibt es nicht";
        QTest::newRow("a folder") << "ordner"
                                  << "Das ist ein Ordner, keine Datei";
        QTest::newRow("name too long") << QString(
            256, u'y') << QStringLiteral("Der Name „%1“ ist zu lang (höchstens 255 Bytes)").arg(QString(256, u'y'));
        QTest::newRow("a pipe") << "rohr"
                                << "„%1/rohr“ ist keine gewöhnliche Datei, sondern ein Gerät oder eine "
                                   "Verbindung";
        QTest::newRow("links in a circle") << "kreis"
                                           << "Zu viele symbolische Verknüpfungen im Pfad";
    }
    void fehlschlaege()
    {
        QFETCH(QString, name);
        QFETCH(QString, grund);
        QTemporaryDir hier;
        QVERIFY(QDir(hier.path()).mkdir(QStringLiteral("ordner")));
        QCOMPARE(::mkfifo(QFile::encodeName(hier.filePath(QStringLiteral("rohr"))).constData(), 0644), 0);
        QVERIFY(QFile::link(QStringLiteral("kreis"), hier.filePath(QStringLiteral("kreis"))));
        const QStringList vorher = Eintraege(hier.path());
        const Schreibergebnis ergebnis = SicherSchreiben(hier.filePath(name), Neu);
        QCOMPARE(int(ergebnis.art), int(Schreibergebnis::Fehler));
        QCOMPARE(ergebnis.grund, grund.contains(QLatin1String("%1")) ? grund.arg(hier.path()) : grund);
        QCOMPARE(Eintraege(hier.path()), vorher);
    }

    // clang-format off
    void wegWaehlen_data()
    {
        QTest::addColumn<bool>("gibt");
        QTest::addColumn<uint>("besitzer");
        QTest::addColumn<uint>("links");
        QTest::addColumn<uint>("benutzer");
        QTest::addColumn<int>("weg");
        QTest::newRow("new file") << false << 0u << 0u << uint(Lehrerin) << int(Schreibweg::Anlegen);
        QTest::newRow("own file") << true << uint(Lehrerin) << 1u << uint(Lehrerin) << int(Schreibweg::Ersetzen);
        QTest::newRow("own, hard-linked") << true << uint(Lehrerin) << 2u << uint(Lehrerin) << int(Schreibweg::Hineinschreiben);
        QTest::newRow("colleague's") << true << uint(Kollege) << 1u << uint(Lehrerin) << int(Schreibweg::Hineinschreiben);
        QTest::newRow("colleague's, by root") << true << uint(Kollege) << 1u << 0u << int(Schreibweg::Ersetzen);
        QTest::newRow("hard-linked, by root") << true << uint(Kollege) << 3u << 0u << int(Schreibweg::Hineinschreiben);
    }
    // clang-format on
    void wegWaehlen()
    {
        QFETCH(bool, gibt);
        QFETCH(uint, besitzer);
        QFETCH(uint, links);
        QFETCH(uint, benutzer);
        QFETCH(int, weg);
        QCOMPARE(int(WegWaehlen({gibt, besitzer, links}, benutzer)), weg);
    }

    // A file that is no longer the one read is not replaced, whichever way
    // the save would take; one deleted since is made anew.
    void geaendert_data()
    {
        QTest::addColumn<bool>("hartVerlinkt");
        QTest::newRow("replaced") << false;
        QTest::newRow("written into") << true;
    }
    void geaendert()
    {
        QFETCH(bool, hartVerlinkt);
        QTemporaryDir hier;
        const QString pfad = hier.filePath(QStringLiteral("a.kwt"));
        Schreiben(pfad, Alt);
        if (hartVerlinkt)
            QCOMPARE(::link(QFile::encodeName(pfad).constData(),
                            QFile::encodeName(hier.filePath(QStringLiteral("b.kwt"))).constData()),
                     0);
        const QByteArray gelesen = Fingerabdruck(Alt);
        const QByteArray kollege = Alt + "5z  99\r\n";
        Schreiben(pfad, kollege);
        const Schreibergebnis ergebnis = SicherSchreiben(pfad, Neu, gelesen);
        QCOMPARE(int(ergebnis.art), int(Schreibergebnis::Geaendert));
        QCOMPARE(ergebnis.grund, QStringLiteral("Die Datei „%1“ wurde inzwischen geändert").arg(pfad));
        QCOMPARE(Lesen(pfad), kollege);
        QCOMPARE(Eintraege(sicherungen()), QStringList());

        // The same content with a new time is no change.
        QVERIFY(SicherSchreiben(pfad, Neu, Fingerabdruck(kollege)).Ok());
        QCOMPARE(Lesen(pfad), Neu);

        QVERIFY(QFile::remove(pfad));
        QVERIFY(SicherSchreiben(pfad, Alt, Fingerabdruck(Neu)).Ok());
        QCOMPARE(Lesen(pfad), Alt);
    }

    // A hard-linked file is written into: every name shows the new content,
    // and the safety copy is gone afterwards.
    void hartVerlinkt()
    {
        QTemporaryDir hier;
        const QString a = hier.filePath(QStringLiteral("a.kwt"));
        const QString b = hier.filePath(QStringLiteral("b.kwt"));
        Schreiben(a, Neu + Neu);
        QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
        const ino_t inode = Info(a).st_ino;
        const Schreibergebnis ergebnis = SicherSchreiben(b, Alt);
        QVERIFY2(ergebnis.Ok(), qPrintable(ergebnis.grund));
        QCOMPARE(int(ergebnis.weg), int(Schreibweg::Hineinschreiben));
        QCOMPARE(Lesen(a), Alt);
        QCOMPARE(Info(b).st_ino, inode);
        QCOMPARE(Info(a).st_nlink, nlink_t(2));
        QCOMPARE(Eintraege(hier.path()), (QStringList{"a.kwt", "b.kwt"}));
        QCOMPARE(Eintraege(sicherungen()), QStringList());
    }

    // An ACL stays with the file; a new file gets what the shell gives it in
    // a folder with a default ACL.
    void acl()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty(),
                 "setfacl fehlt: das Paket acl installieren (./check tut es)");
        QTemporaryDir hier;
        const QString pfad = hier.filePath(QStringLiteral("a.kwt"));
        Schreiben(pfad, Alt);
        QCOMPARE(
            Ausgabe(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:%1:rw").arg(Kollege), pfad}),
            QString());
        const QString vorher = Acl(pfad);
        QVERIFY(vorher.contains(QStringLiteral("user:%1:rw-").arg(Kollege)));
        QVERIFY(SicherSchreiben(pfad, Neu).Ok());
        QCOMPARE(Acl(pfad), vorher);

        const QString gemeinsam = hier.filePath(QStringLiteral("gemeinsam"));
        QVERIFY(QDir().mkdir(gemeinsam));
        QCOMPARE(Ausgabe(QStringLiteral("setfacl"),
                         {QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("g::rw,o::-"), gemeinsam}),
                 QString());
        // A file without an ACL of its own gets none from the folder when it
        // is replaced.
        const QString ohne = gemeinsam + QStringLiteral("/ohne.kwt");
        Schreiben(ohne, Alt);
        QCOMPARE(Ausgabe(QStringLiteral("setfacl"), {QStringLiteral("-b"), ohne}), QString());
        Besitz(ohne, ::geteuid(), ::getegid(), 0644);
        QVERIFY(SicherSchreiben(ohne, Neu).Ok());
        QCOMPARE(Info(ohne).st_mode & 07777, mode_t(0644));
        QCOMPARE(Acl(ohne), QStringLiteral("user::rw- group::r-- other::r--"));

        const mode_t maske = ::umask(022);
        QVERIFY(SicherSchreiben(gemeinsam + QStringLiteral("/neu.kwt"), Neu).Ok());
        ::umask(maske);
        QCOMPARE(Ausgabe(QStringLiteral("sh"),
                         {QStringLiteral("-c"), QStringLiteral("umask 022; touch '%1/shell.kwt'").arg(gemeinsam)}),
                 QString());
        QCOMPARE(Acl(gemeinsam + QStringLiteral("/neu.kwt")), Acl(gemeinsam + QStringLiteral("/shell.kwt")));
        QCOMPARE(Info(gemeinsam + QStringLiteral("/neu.kwt")).st_mode,
                 Info(gemeinsam + QStringLiteral("/shell.kwt")).st_mode);
        QCOMPARE(Info(gemeinsam + QStringLiteral("/neu.kwt")).st_mode & 0777, mode_t(0660));
    }

    // The steps of a save as the system sees them (strace): the content
    // goes into a file without a name and is synced before the file gets a
    // name at all, then replaces the old one, and the folder is synced so
    // that the replacement survives a power cut.
    void schritte()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty(),
                 "strace fehlt (./check installiert es)");
        QTemporaryDir hier;
        const QString ordner = QFileInfo(hier.path()).canonicalFilePath();
        Schreiben(ordner + QStringLiteral("/a.kwt"), Alt);
        const QString protokoll = ordner + QStringLiteral("/strace.txt");
        QProcess p;
        p.setWorkingDirectory(ordner);
        // LeakSanitizer cannot run under strace; the sanitizer build's
        // program is watched without it.
        const QByteArray asan = qgetenv("ASAN_OPTIONS");
        qputenv("ASAN_OPTIONS", asan + ":detect_leaks=0");
        const auto zurueck = qScopeGuard([asan] { qputenv("ASAN_OPTIONS", asan); });
        QCOMPARE(OhneBildschirm(p, QStringLiteral("strace"),
                                {QStringLiteral("-f"), QStringLiteral("-o"), protokoll, QStringLiteral("-e"),
                                 QStringLiteral("trace=openat,linkat,renameat,renameat2,rename,fsync,pwrite64"),
                                 QStringLiteral(QUORVEL_WERKSTATT), QStringLiteral("--erzeugen"),
                                 QStringLiteral("a.kwt"), QStringLiteral("--startwert"), QStringLiteral("1")},
                                30000),
                 0);
        // Each step a pattern; %1 the folder's descriptor, %2 the new
        // file's, %3 its short name.
        const QStringList schritte{
            QStringLiteral(R"~(openat\(AT_FDCWD, "%4", O_RDONLY\|O_CLOEXEC\|O_DIRECTORY\) = (\d+))~"),
            QStringLiteral(R"~(openat\(%1, "\.", [A-Z_|]*O_TMPFILE[A-Z_|]*, 0600\) = (\d+))~"),
            QStringLiteral(R"~(pwrite64\(%2, )~"),
            QStringLiteral(R"~(fsync\(%2\) += 0)~"),
            QStringLiteral(
                R"~(linkat\(AT_FDCWD, "/proc/self/fd/%2", %1, "(\.quorvel-[a-z0-9]+)", AT_SYMLINK_FOLLOW\) = 0)~"),
            QStringLiteral(R"~(renameat2?\(%1, "%3", %1, "a\.kwt"(, 0)?\) = 0)~"),
            QStringLiteral(R"~(fsync\(%1\) += 0)~")};
        QString ordnerFd, neuFd, name;
        qsizetype schritt = 0;
        for (const QString &zeile : QString::fromUtf8(Lesen(protokoll)).split(u'\n')) {
            if (schritt == schritte.size())
                break;
            // Nothing is made under a name in the folder but by linkat.
            if (!ordnerFd.isEmpty())
                QVERIFY2(!zeile.contains(QStringLiteral("openat(%1, ").arg(ordnerFd)) || !zeile.contains(u"O_CREAT"),
                         qPrintable(zeile));
            const QRegularExpression muster(QString(schritte.at(schritt))
                                                .replace(QLatin1String("%1"), ordnerFd)
                                                .replace(QLatin1String("%2"), neuFd)
                                                .replace(QLatin1String("%3"), QRegularExpression::escape(name))
                                                .replace(QLatin1String("%4"), QRegularExpression::escape(ordner)));
            const QRegularExpressionMatch treffer = muster.match(zeile);
            if (!treffer.hasMatch())
                continue;
            if (schritt == 0)
                ordnerFd = treffer.captured(1);
            else if (schritt == 1)
                neuFd = treffer.captured(1);
            else if (schritt == 4)
                name = treffer.captured(1);
            ++schritt;
        }
        QVERIFY2(schritt == schritte.size(),
                 qPrintable(QStringLiteral("step %1 not seen: %2\n%3")
                                .arg(schritt)
                                .arg(schritt < schritte.size() ? schritte.at(schritt) : QString(),
                                     QString::fromUtf8(Lesen(protokoll)))));
    }

    // A full or read-only medium: the old file stays whole, nothing is left
    // behind, and the reason is a sentence.
    void datentraeger_data()
    {
        QTest::addColumn<bool>("hartVerlinkt");
        QTest::addColumn<bool>("nurLesen");
        QTest::addColumn<QString>("grund");
        QTest::newRow("full, replaced") << false << false << "Der Datenträger ist voll";
        QTest::newRow("full, written into") << true << false << "Der Datenträger ist voll";
        QTest::newRow("read-only") << false << true
                                   << "Der Datenträger ist schreibgeschützt (nur zum Lesen eingebunden)";
    }
    void datentraeger()
    {
        QFETCH(bool, hartVerlinkt);
        QFETCH(bool, nurLesen);
        QFETCH(QString, grund);
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root (as CI runs)");
        QTemporaryDir hier;
        const QString platte = hier.path();
        auto einhaengen = [&](const QString &optionen) {
            return QProcess::execute(QStringLiteral("mount"),
                                     {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), optionen,
                                      QStringLiteral("quorvel-test"), platte});
        };
        QCOMPARE(einhaengen(QStringLiteral("size=64k")), 0);
        const auto aushaengen = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {platte}); });
        const QString pfad = platte + QStringLiteral("/a.kwt");
        Schreiben(pfad, Alt);
        if (hartVerlinkt)
            QCOMPARE(::link(QFile::encodeName(pfad).constData(), QFile::encodeName(platte + "/b.kwt").constData()), 0);
        // Filled up to the last block.
        QFile fuellung(platte + QStringLiteral("/fuellung"));
        QVERIFY(fuellung.open(QIODevice::WriteOnly));
        while (fuellung.write(QByteArray(4096, 'x')) == 4096 && fuellung.flush()) {}
        fuellung.close();
        if (nurLesen)
            QCOMPARE(einhaengen(QStringLiteral("remount,ro")), 0);
        const QStringList vorher = Eintraege(platte);
        const Schreibergebnis ergebnis = SicherSchreiben(pfad, Neu + QByteArray(8192, '*'));
        QCOMPARE(int(ergebnis.art), int(Schreibergebnis::Fehler));
        QCOMPARE(ergebnis.grund, grund);
        QCOMPARE(Lesen(pfad), Alt);
        QCOMPARE(Eintraege(platte), vorher);
        QCOMPARE(Eintraege(sicherungen()), QStringList());
    }

    // No system error is ever shown as a number.
    void systemGrund()
    {
        for (int fehler = 1; fehler < 134; ++fehler) {
            const QString grund = SystemGrund(fehler);
            QVERIFY2(!grund.isEmpty() && !grund.contains(QRegularExpression(QStringLiteral("(?<![A-Z0-9])[0-9]"))),
                     qPrintable(QStringLiteral("%1: %2").arg(fehler).arg(grund)));
        }
        QCOMPARE(SystemGrund(ENOSPC), QStringLiteral("Der Datenträger ist voll"));
        QCOMPARE(SystemGrund(EDQUOT),
                 QStringLiteral("Ihr Speicherplatz auf dem Datenträger ist aufgebraucht (Quota überschritten)"));
        QCOMPARE(SystemGrund(EBADMSG), QStringLiteral("Unerwarteter Fehler des Betriebssystems (EBADMSG)"));
    }

    // A save written into the file and cut off half-way: the next start
    // finds the copy and puts the old content back. A copy whose save never
    // began or did finish is just deleted.
    void unterbrochen()
    {
        QTemporaryDir hier;
        const QString a = hier.filePath(QStringLiteral("a.kwt"));
        Schreiben(a, Alt);
        QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(hier.filePath("b.kwt")).constData()), 0);
        const QByteArray halb = Neu.left(10);
        QVERIFY(Absturz([&] {
            Speichervorgang vorgang(a);
            if (!vorgang.Vorbereiten(Neu).Ok())
                ::_exit(1);
            const int fd = ::open(QFile::encodeName(a).constData(), O_WRONLY | O_TRUNC);
            if (fd < 0 || ::write(fd, halb.constData(), size_t(halb.size())) != halb.size())
                ::_exit(1);
            ::_exit(0);
        }));
        QCOMPARE(Lesen(a), halb);
        QCOMPARE(Eintraege(sicherungen()).size(), 1);
        const QList<Unterbrochen> liste = UnterbrocheneSpeicherungen();
        QCOMPARE(liste.size(), 1);
        QCOMPARE(liste.first().datei, a);
        QCOMPARE(AltenInhaltZurueckschreiben(liste.first()), QString());
        QCOMPARE(Lesen(a), Alt);
        QCOMPARE(Lesen(hier.filePath("b.kwt")), Alt);
        QCOMPARE(Eintraege(sicherungen()), QStringList());

        for (const QByteArray &danach : {Alt, Neu}) {
            QVERIFY(Absturz([&] {
                Speichervorgang vorgang(a);
                if (!vorgang.Vorbereiten(Neu).Ok())
                    ::_exit(1);
                Schreiben(a, danach);
                ::_exit(0);
            }));
            QCOMPARE(Eintraege(sicherungen()).size(), 1);
            QCOMPARE(UnterbrocheneSpeicherungen().size(), 0);
            QCOMPARE(Eintraege(sicherungen()), QStringList());
            Schreiben(a, Alt);
        }
    }

    // Unsaved text kept privately; offered only once its workshop is gone.
    void wiederherstellung()
    {
        const QString ordner = Wiederherstellung::Ordner();
        QVERIFY(!ordner.isEmpty());
        QCOMPARE(Info(ordner).st_mode & 0777, mode_t(0700));
        const QString text = QStringLiteral("* Übung\n2z  13\n");
        const QDateTime vorher = QDateTime::currentDateTimeUtc().addSecs(-1);
        QVERIFY(Absturz([&] {
            Wiederherstellung weg;
            if (!weg.Ablegen(QStringLiteral("/schule/Klasse 5a.kwt"), text, Fingerabdruck(Alt)).isEmpty())
                ::_exit(1);
            ::_exit(0);
        }));
        {
            Wiederherstellung lebt;
            QCOMPARE(lebt.Ablegen(QString(), QStringLiteral("noch offen")), QString());
            const QList<Wiederherstellung::Eintrag> verwaist = Wiederherstellung::Verwaiste();
            QCOMPARE(verwaist.size(), 1);
            QCOMPARE(verwaist.first().datei, QStringLiteral("/schule/Klasse 5a.kwt"));
            QCOMPARE(verwaist.first().text, text);
            QCOMPARE(verwaist.first().stand, Fingerabdruck(Alt));
            QVERIFY(verwaist.first().zeit >= vorher && verwaist.first().zeit <= QDateTime::currentDateTimeUtc());
            for (const QString &datei : Eintraege(ordner))
                QCOMPARE(Info(ordner + u'/' + datei).st_mode & 0777, mode_t(0600));
            Wiederherstellung::Verwerfen(verwaist.first());
            QCOMPARE(Eintraege(ordner).size(), 2); // the live one's text and lock
        }
        QCOMPARE(Eintraege(ordner), QStringList());
        QCOMPARE(Wiederherstellung::Verwaiste().size(), 0);
    }

    // As an ordinary user: the real program never replaces a file that user
    // may not write, and keeps a shared file's owner, group and mode.
    void alsBenutzer_data()
    {
        QTest::addColumn<QStringList>("argumente"); // DATEI is the file
        QTest::addColumn<uint>("besitzer");
        QTest::addColumn<uint>("modus");
        QTest::addColumn<int>("status");
        const QStringList erzeugen{"--erzeugen", "DATEI", "--startwert", "1"};
        QTest::newRow("read-only, own, --erzeugen") << erzeugen << uint(Lehrerin) << 0444u << 2;
        QTest::newRow("read-only, own, --umwandeln")
            << QStringList{"--umwandeln", "quelle.txt", "DATEI"} << uint(Lehrerin) << 0444u << 2;
        QTest::newRow("read-only, own, --blatt")
            << QStringList{"--blatt", "quelle.kwt", "--pdf", "DATEI"} << uint(Lehrerin) << 0444u << 2;
        QTest::newRow("colleague's 0644") << erzeugen << uint(Kollege) << 0644u << 2;
        QTest::newRow("colleague's 0664, shared group") << erzeugen << uint(Kollege) << 0664u << 0;
        QTest::newRow("colleague's 0664, --umwandeln")
            << QStringList{"--umwandeln", "quelle.txt", "DATEI"} << uint(Kollege) << 0664u << 0;
    }
    void alsBenutzer()
    {
        QFETCH(QStringList, argumente);
        QFETCH(uint, besitzer);
        QFETCH(uint, modus);
        QFETCH(int, status);
        if (::geteuid() != 0)
            QSKIP("needs root to hand files to other users (as CI runs)");
        QTemporaryDir hier;
        QCOMPARE(::chmod(QFile::encodeName(hier.path()).constData(), 0755), 0);
        // The program copied where the user may run it, whatever folder the
        // build is in.
        const QString programm = hier.filePath(QStringLiteral("quorvel-werkstatt"));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_WERKSTATT), programm));
        const QString heim = hier.filePath(QStringLiteral("heim"));
        QVERIFY(QDir().mkdir(heim));
        Besitz(heim, Lehrerin, Lehrerin, 0700);
        // The shared folder: group-writable, new files in the group.
        const QString gemeinsam = hier.filePath(QStringLiteral("gemeinsam"));
        QVERIFY(QDir().mkdir(gemeinsam));
        Besitz(gemeinsam, 0, Kollegium, 02775);
        Schreiben(gemeinsam + QStringLiteral("/quelle.txt"), "2z  7\n");
        Schreiben(gemeinsam + QStringLiteral("/quelle.kwt"), Alt);
        const QString datei = gemeinsam + QStringLiteral("/datei.kwt");
        Schreiben(datei, Alt);
        Besitz(datei, besitzer, Kollegium, modus);
        const struct stat vorher = Info(datei);

        for (QString &argument : argumente)
            if (argument == u"DATEI")
                argument = datei;
        QProcess p;
        p.setWorkingDirectory(gemeinsam);
        QProcessEnvironment umgebung;
        umgebung.insert(QStringLiteral("HOME"), heim);
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim);
        umgebung.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        // A session's UTF-8 locale: in the C locale Qt 6.8 warns on standard
        // error before the program's own message.
        umgebung.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--reuid=%1").arg(Lehrerin), QStringLiteral("--regid=%1").arg(Lehrerin),
                            QStringLiteral("--groups=%1").arg(Kollegium), QStringLiteral("--"), programm}
                    + argumente);
        QVERIFY(p.waitForFinished(30000));
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), status);
        const struct stat nachher = Info(datei);
        if (status == 2) {
            QCOMPARE(fehler, QStringLiteral("%1: nicht geschrieben: Die Datei „%1“ ist schreibgeschützt: Sie dürfen "
                                            "sie nicht ändern\n")
                                 .arg(datei));
            QCOMPARE(Lesen(datei), Alt);
        } else {
            QVERIFY(Lesen(datei) != Alt);
        }
        QCOMPARE(nachher.st_uid, vorher.st_uid);
        QCOMPARE(nachher.st_gid, vorher.st_gid);
        QCOMPARE(nachher.st_mode, vorher.st_mode);
        QCOMPARE(nachher.st_ino, vorher.st_ino);
        QCOMPARE(Eintraege(gemeinsam), (QStringList{"datei.kwt", "quelle.kwt", "quelle.txt"}));
        QCOMPARE(Eintraege(heim + QStringLiteral("/.local/state/quorvel-werkstatt/sicherungen")), QStringList());
    }

    // The worksheet and its key never replace the task file or each other,
    // under any name; and they are written both or neither.
    void blattZiele_data()
    {
        QTest::addColumn<QStringList>("ausgaben");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("sheet is the task file")
            << QStringList{"--pdf", "a.kwt"}
            << "Das Arbeitsblatt „a.kwt“ wäre die Aufgaben-Datei „a.kwt“ selbst und würde sie ersetzen";
        QTest::newRow("key is the task file")
            << QStringList{"--pdf", "s.pdf", "--loesungen", "a.kwt"}
            << "Das Lösungsblatt „a.kwt“ wäre die Aufgaben-Datei „a.kwt“ selbst und würde sie ersetzen";
        QTest::newRow("through a hard link")
            << QStringList{"--pdf", "hart.pdf"}
            << "Das Arbeitsblatt „hart.pdf“ wäre die Aufgaben-Datei „a.kwt“ selbst und würde sie ersetzen";
        QTest::newRow("through a symbolic link")
            << QStringList{"--pdf", "s.pdf", "--loesungen", "weich.pdf"}
            << "Das Lösungsblatt „weich.pdf“ wäre die Aufgaben-Datei „a.kwt“ selbst und würde sie ersetzen";
        QTest::newRow("key over the sheet")
            << QStringList{"--pdf", "s.pdf", "--loesungen", "./s.pdf"}
            << "Das Lösungsblatt „./s.pdf“ wäre dieselbe Datei wie das Arbeitsblatt „s.pdf“ und würde es ersetzen";
    }
    void blattZiele()
    {
        QFETCH(QStringList, ausgaben);
        QFETCH(QString, meldung);
        QTemporaryDir hier;
        Schreiben(hier.filePath(QStringLiteral("a.kwt")), Alt);
        QCOMPARE(::link(QFile::encodeName(hier.filePath("a.kwt")).constData(),
                        QFile::encodeName(hier.filePath("hart.pdf")).constData()),
                 0);
        QVERIFY(QFile::link(QStringLiteral("a.kwt"), hier.filePath(QStringLiteral("weich.pdf"))));
        QProcess p;
        p.setWorkingDirectory(hier.path());
        QCOMPARE(OhneBildschirm(p, QStringLiteral(QUORVEL_WERKSTATT),
                                QStringList{QStringLiteral("--blatt"), QStringLiteral("a.kwt")} + ausgaben, 30000),
                 2);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()).split(u'\n').filter(QStringLiteral("quorvel-werkstatt:")),
                 QStringList{QStringLiteral("quorvel-werkstatt: ") + meldung + QStringLiteral("; nichts geschrieben")});
        QCOMPARE(Lesen(hier.filePath(QStringLiteral("a.kwt"))), Alt);
        QCOMPARE(Eintraege(hier.path()), (QStringList{"a.kwt", "hart.pdf", "weich.pdf"}));
    }

    void blattBeideOderKeines()
    {
        QTemporaryDir hier;
        Schreiben(hier.filePath(QStringLiteral("a.kwt")), Alt);
        Schreiben(hier.filePath(QStringLiteral("s.pdf")), "altes Blatt");
        QProcess p;
        p.setWorkingDirectory(hier.path());
        QCOMPARE(OhneBildschirm(p, QStringLiteral(QUORVEL_WERKSTATT),
                                {QStringLiteral("--blatt"), QStringLiteral("a.kwt"), QStringLiteral("--pdf"),
                                 QStringLiteral("s.pdf"), QStringLiteral("--loesungen"), QStringLiteral("fehlt/k.pdf")},
                                30000),
                 2);
        QCOMPARE(
            QString::fromUtf8(p.readAllStandardError()).split(u'\n').filter(QStringLiteral("geschrieben")),
            (QStringList{
                QStringLiteral("fehlt/k.pdf: nicht geschrieben: Den Ordner „%1/fehlt“ gibt es nicht").arg(hier.path()),
                QStringLiteral("quorvel-werkstatt: weder Arbeitsblatt noch Lösungsblatt geschrieben")}));
        QCOMPARE(Lesen(hier.filePath(QStringLiteral("s.pdf"))), QByteArray("altes Blatt"));
        QCOMPARE(Eintraege(hier.path()), (QStringList{"a.kwt", "s.pdf"}));

        QCOMPARE(OhneBildschirm(p, QStringLiteral(QUORVEL_WERKSTATT),
                                {QStringLiteral("--blatt"), QStringLiteral("a.kwt"), QStringLiteral("--pdf"),
                                 QStringLiteral("s.pdf"), QStringLiteral("--loesungen"), QStringLiteral("k.pdf")},
                                30000),
                 0);
        QVERIFY(Lesen(hier.filePath(QStringLiteral("s.pdf"))).startsWith("%PDF"));
        QVERIFY(Lesen(hier.filePath(QStringLiteral("k.pdf"))).startsWith("%PDF"));
    }
};

QTEST_GUILESS_MAIN(TestSichern)
#include "tst_sichern.moc"
