// Installs the programs into a temporary prefix, as `cmake --install` does for
// a school machine, and checks what the desktop gets: files in their places,
// a desktop entry that starts the pupils' program in its data folder and one
// that opens a task file in the teachers' workshop, the icons, the metadata
// and the task-file type. The prefix holds a blank, as folders on such
// machines sometimes do.

#include "Changelog.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Id = QStringLiteral("de.quorvel.Quorvel");
const QString WerkstattId = QStringLiteral("de.quorvel.Werkstatt");
const QString Aufgabentyp = QStringLiteral("application/x-quorvel-aufgaben");

QByteArray Inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The keys of one group of a desktop entry (or of a file in its format).
QMap<QString, QString> DesktopEintrag(const QString &pfad, QStringView gruppe = u"[Desktop Entry]")
{
    QMap<QString, QString> werte;
    bool inGruppe = false;
    for (const QByteArray &roh : Inhalt(pfad).split('\n')) {
        const QString zeile = QString::fromUtf8(roh);
        if (zeile.startsWith(u'['))
            inGruppe = zeile == gruppe;
        else if (inGruppe && zeile.contains(u'=') && !zeile.startsWith(u'#'))
            werte.insert(zeile.section(u'=', 0, 0), zeile.section(u'=', 1));
    }
    return werte;
}

// A string value: \s \n \t \r \\ are escapes.
QString Entschluesselt(const QString &wert)
{
    QString klar;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        if (wert[i] != u'\\' || i + 1 == wert.size()) {
            klar += wert[i];
            continue;
        }
        const QChar c = wert[++i];
        switch (c.unicode()) {
        case u's':
            klar += u' ';
            break;
        case u'n':
            klar += u'\n';
            break;
        case u't':
            klar += u'\t';
            break;
        case u'r':
            klar += u'\r';
            break;
        default:
            klar += c;
        }
    }
    return klar;
}

// The Exec line split into arguments: quoted arguments keep their blanks,
// and inside quotes a backslash protects " ` $ and itself.
QStringList ExecArgumente(const QString &exec)
{
    const QString zeile = Entschluesselt(exec);
    QStringList argumente;
    QString aktuell;
    bool zitiert = false, begonnen = false;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        if (zitiert) {
            if (c == u'\\' && i + 1 < zeile.size())
                aktuell += zeile[++i];
            else if (c == u'"')
                zitiert = false;
            else
                aktuell += c;
        } else if (c == u'"') {
            zitiert = begonnen = true;
        } else if (c == u' ') {
            if (begonnen)
                argumente << aktuell;
            aktuell.clear();
            begonnen = false;
        } else {
            aktuell += c;
            begonnen = true;
        }
    }
    if (begonnen)
        argumente << aktuell;
    return argumente;
}

} // namespace

class TestInstallation : public QObject
{
    Q_OBJECT

    QTemporaryDir wurzel;
    QString prefix;
    QString daten;

    QString Installiert(const QString &relativ) const { return prefix + u'/' + relativ; }
    QString Eintragspfad(const QString &id = Id) const
    {
        return Installiert(QStringLiteral("share/applications/%1.desktop").arg(id));
    }
    QString Metainfopfad(const QString &id) const
    {
        return Installiert(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id));
    }

private slots:
    void initTestCase();
    void dateien_data();
    void dateien();
    void symbolbilder_data();
    void symbolbilder();
    void desktopEintrag_data();
    void desktopEintrag();
    void gueltig_data();
    void gueltig();
    void aufgabendateiTyp();
    void version();
    void aufgabendateiOeffnen();
    void startet();
    void ohneKlangmodul();
    void ohneTonausgabe();
    void startordner_data();
    void startordner();
    void ohneRunpath();
    void werkstattOeffnetDatei();
    void werkstattKommandozeile_data();
    void werkstattKommandozeile();
};

// Starts an installed program as the desktop would, on the offscreen
// platform, with the start probe loaded: the lines the probe reported and a
// report for failure messages; true when it ended normally with status 0.
namespace {
bool MitProbeStarten(const QStringList &befehl, const QString &ordner, QStringList &zeilen, QString &bericht,
                     const QProcessEnvironment &dazu = {})
{
    QProcess programm;
    programm.setWorkingDirectory(ordner);
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(dazu);
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVEL_STARTPROBE));
    // The program finds its own sound module, not the build's.
    umgebung.remove(QStringLiteral("QUORVEL_KLANGMODUL"));
    programm.setProcessEnvironment(umgebung);
    programm.start(befehl.first(), befehl.mid(1));
    const bool fertig = programm.waitForFinished(60000);
    zeilen = QString::fromUtf8(programm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    bericht = zeilen.join(u'\n') + u'\n' + QString::fromUtf8(programm.readAllStandardError());
    return fertig && programm.exitStatus() == QProcess::NormalExit && programm.exitCode() == 0;
}
} // namespace

void TestInstallation::initTestCase()
{
    QVERIFY(wurzel.isValid());
    prefix = wurzel.path() + QStringLiteral("/Programme der Schule");
    daten = Installiert(QStringLiteral("share/quorvel"));

    QProcess cmake;
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DESTDIR"));
    cmake.setProcessEnvironment(umgebung);
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(QUORVEL_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(QUORVEL_BAU), QStringLiteral("--prefix"), prefix});
    QVERIFY(cmake.waitForFinished(120000));
    const QByteArray ausgabe = cmake.readAll();
    QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0, ausgabe.constData());
}

// clang-format off
void TestInstallation::dateien_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("quelle"); // a file that must arrive unchanged, or empty

    const QString q = QStringLiteral(QUORVEL_QUELLE) + u'/';
    QTest::newRow("program") << "bin/quorvel" << QString();
    QTest::newRow("wrong sound") << "share/quorvel/Falsch.WAV" << q + "resources/Falsch.WAV";
    QTest::newRow("right sound") << "share/quorvel/Richtig.WAV" << q + "resources/Richtig.WAV";
    for (const QString &beispiel : QDir(q + "examples").entryList({QStringLiteral("*.kwt")}, QDir::Files))
        QTest::newRow(qPrintable(beispiel)) << "share/quorvel/" + beispiel << q + "examples/" + beispiel;
    QTest::newRow("mime type") << QStringLiteral("share/mime/packages/%1.xml").arg(Id)
                               << q + QStringLiteral("resources/desktop/%1.mime.xml").arg(Id);
    QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(Id)
                                   << q + "resources/bilder/quorvel.svg";
    QTest::newRow("sound module") << QStringLiteral(QUORVEL_MODULORDNER "/quorvel_klang.so") << QString();
    QTest::newRow("workshop") << "bin/quorvel-werkstatt" << QString();
    QTest::newRow("workshop scalable icon")
        << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(WerkstattId)
        << q + "resources/bilder/werkstatt.svg";
}
// clang-format on

void TestInstallation::dateien()
{
    QFETCH(QString, pfad);
    QFETCH(QString, quelle);
    const QFileInfo info(Installiert(pfad));
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    if (pfad.endsWith(QLatin1String(".so"))) // a module is loaded, not run
        QVERIFY(info.isReadable());
    else if (quelle.isEmpty())
        QVERIFY(info.isExecutable());
    else
        QVERIFY2(Inhalt(info.filePath()) == Inhalt(quelle), qPrintable(pfad));
}

// clang-format off
void TestInstallation::symbolbilder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("groesse");
    for (const QString &id : {Id, WerkstattId})
        for (int groesse : {16, 32, 48, 256})
            QTest::addRow("%s %d", qPrintable(id), groesse) << id << groesse;
}
// clang-format on

void TestInstallation::symbolbilder()
{
    QFETCH(QString, id);
    QFETCH(int, groesse);
    const QImage bild(Installiert(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(groesse).arg(id)));
    QCOMPARE(bild.size(), QSize(groesse, groesse));
    // Drawn, not empty: a good part of the square is covered.
    int gedeckt = 0;
    for (int y = 0; y < groesse; ++y)
        for (int x = 0; x < groesse; ++x)
            gedeckt += qAlpha(bild.pixel(x, y)) > 200;
    QVERIFY2(gedeckt > groesse * groesse / 2, qPrintable(QString::number(gedeckt)));
}

// The pupils' program takes no arguments and starts in its data folder; the
// workshop is handed the file, and only it claims the task-file type, so that
// a double-click on a task file opens it for editing.
// clang-format off
void TestInstallation::desktopEintrag_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung"); // a word of the comment
    QTest::addColumn<QStringList>("befehl");
    QTest::addColumn<QString>("ordner");       // Path=, or empty when there is none
    QTest::addColumn<QStringList>("typen");    // MimeType=

    QTest::newRow("pupils") << Id << "Quorvel" << "Fünfersystem"
                            << QStringList{Installiert(QStringLiteral("bin/quorvel"))} << daten << QStringList();
    QTest::newRow("workshop") << WerkstattId << "Aufgaben-Werkstatt" << "Aufgaben-Dateien"
                              << QStringList{Installiert(QStringLiteral("bin/quorvel-werkstatt")), "%f"}
                              << QString() << QStringList{Aufgabentyp};
}
// clang-format on

void TestInstallation::desktopEintrag()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, beschreibung);
    QFETCH(QStringList, befehl);
    QFETCH(QString, ordner);
    QFETCH(QStringList, typen);

    const auto eintrag = DesktopEintrag(Eintragspfad(id));
    QCOMPARE(eintrag.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(eintrag.value(QStringLiteral("Name")), name);
    QVERIFY(eintrag.value(QStringLiteral("Comment")).contains(beschreibung));
    QVERIFY(eintrag.value(QStringLiteral("Categories")).split(u';').contains(QStringLiteral("Education")));
    QCOMPARE(ExecArgumente(eintrag.value(QStringLiteral("Exec"))), befehl);
    QCOMPARE(eintrag.contains(QStringLiteral("Path")), !ordner.isEmpty());
    QCOMPARE(Entschluesselt(eintrag.value(QStringLiteral("Path"))), ordner);
    QCOMPARE(eintrag.value(QStringLiteral("Icon")), id);
    QCOMPARE(eintrag.value(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts), typen);
}

// clang-format off
void TestInstallation::gueltig_data()
{
    QTest::addColumn<QString>("werkzeug");
    QTest::addColumn<QStringList>("argumente");
    for (const QString &id : {Id, WerkstattId}) {
        QTest::addRow("%s desktop entry", qPrintable(id)) << "desktop-file-validate" << QStringList{Eintragspfad(id)};
        QTest::addRow("%s metainfo", qPrintable(id))
            << QUORVEL_QUELLE "/tools/metainfo-pruefen" << QStringList{Metainfopfad(id)};
    }
}
// clang-format on

void TestInstallation::gueltig()
{
    QFETCH(QString, werkzeug);
    QFETCH(QStringList, argumente);
    const QString programm = QStandardPaths::findExecutable(werkzeug);
    if (programm.isEmpty())
        QSKIP(qPrintable(werkzeug + QStringLiteral(" is not installed")));
    QProcess pruefer;
    pruefer.setProcessChannelMode(QProcess::MergedChannels);
    pruefer.start(programm, argumente);
    QVERIFY(pruefer.waitForFinished(60000));
    const QByteArray ausgabe = pruefer.readAll();
    QVERIFY2(pruefer.exitStatus() == QProcess::NormalExit && pruefer.exitCode() == 0, ausgabe.constData());
    // desktop-file-validate passes with hints; there should be none either.
    if (werkzeug == u"desktop-file-validate")
        QVERIFY2(ausgabe.trimmed().isEmpty(), ausgabe.constData());
}

// The desktop (and the program's own file dialog) names task files by the
// installed type, by name and by their first line.
// The version is written once, in the changelog: the metadata list its
// releases, newest first, and the workshop names the newest.
void TestInstallation::version()
{
    const QList<Ausgabe> ausgaben = ChangelogAusgaben();
    QVERIFY(!ausgaben.isEmpty());
    QStringList releases;
    for (const Ausgabe &ausgabe : ausgaben) {
        QVERIFY2(ausgabe.datum.isValid(), qPrintable(ausgabe.version));
        releases << QStringLiteral("    <release version=\"%1\" date=\"%2\"/>")
                        .arg(ausgabe.version, ausgabe.datum.toString(Qt::ISODate));
    }
    for (const QString &id : {Id, WerkstattId}) {
        QByteArray erwartet = Inhalt(QStringLiteral(QUORVEL_QUELLE "/resources/desktop/%1.metainfo.xml.in").arg(id));
        QVERIFY(erwartet.contains("@QUORVEL_RELEASES_XML@"));
        erwartet.replace("@QUORVEL_RELEASES_XML@", releases.join(u'\n').toUtf8());
        QCOMPARE(Inhalt(Metainfopfad(id)), erwartet);
    }

    QProcess werkstatt;
    werkstatt.start(Installiert(QStringLiteral("bin/quorvel-werkstatt")), {QStringLiteral("--version")});
    QVERIFY(werkstatt.waitForFinished(30000));
    QCOMPARE(werkstatt.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(werkstatt.readAllStandardOutput()),
             QStringLiteral("quorvel-werkstatt %1\n").arg(ausgaben.first().version));
}

void TestInstallation::aufgabendateiTyp()
{
    const QString ordner = Installiert(QStringLiteral("share")) + QStringLiteral(":/usr/local/share:/usr/share");
    qputenv("XDG_DATA_DIRS", ordner.toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QMimeDatabase typen;
    const QMimeType typ = typen.mimeTypeForFile(daten + QStringLiteral("/Gemischt.kwt"));
    QCOMPARE(typ.name(), QStringLiteral("application/x-quorvel-aufgaben"));
    QCOMPARE(typ.comment(), QStringLiteral("Quorvel-Aufgabendatei"));
    QVERIFY(typ.inherits(QStringLiteral("text/plain")));
    QCOMPARE(typen.mimeTypeForData(Inhalt(daten + QStringLiteral("/Gemischt.kwt"))).name(), typ.name());
}

// The desktop opens a task file with the workshop. Installing refreshed the
// prefix's list of which entry opens which type (when the tool is there), and
// it names the workshop alone for task files; GLib, asked about that prefix
// only, chooses the workshop.
void TestInstallation::aufgabendateiOeffnen()
{
    if (QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        QSKIP("update-desktop-database is not installed");
    const auto zuordnung =
        DesktopEintrag(Installiert(QStringLiteral("share/applications/mimeinfo.cache")), u"[MIME Cache]");
    QCOMPARE(zuordnung.value(Aufgabentyp).split(u';', Qt::SkipEmptyParts), QStringList{WerkstattId + ".desktop"});

    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        QSKIP("gio is not installed");
    QTemporaryDir leer;
    QVERIFY(leer.isValid());
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_DATA_DIRS"), Installiert(QStringLiteral("share")));
    for (const char *ordner : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        umgebung.insert(QString::fromLatin1(ordner), leer.path());
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess abfrage;
    abfrage.setProcessEnvironment(umgebung);
    abfrage.start(gio, {QStringLiteral("mime"), Aufgabentyp});
    QVERIFY(abfrage.waitForFinished(60000));
    const QString ausgabe = QString::fromUtf8(abfrage.readAllStandardOutput());
    QVERIFY2(abfrage.exitStatus() == QProcess::NormalExit && abfrage.exitCode() == 0,
             abfrage.readAllStandardError().constData());
    QVERIFY2(ausgabe.section(u'\n', 0, 0).endsWith(QStringLiteral(": ") + WerkstattId + ".desktop"),
             qPrintable(ausgabe));
}

// The installed program, started as the desktop starts it, finds its sounds
// in the data folder and its pictures inside itself.
void TestInstallation::startet()
{
    const auto eintrag = DesktopEintrag(Eintragspfad());
    const QStringList befehl = ExecArgumente(eintrag.value(QStringLiteral("Exec")));
    QVERIFY(!befehl.isEmpty());

    QStringList zeilen;
    QString bericht;
    QVERIFY2(MitProbeStarten(befehl, Entschluesselt(eintrag.value(QStringLiteral("Path"))), zeilen, bericht),
             qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Meldung:")).isEmpty(), qPrintable(bericht));
    QVERIFY2(zeilen.contains(QStringLiteral("Symbol: ja")), qPrintable(bericht));
    QVERIFY2(zeilen.contains(QStringLiteral("Arbeitsordner: ") + daten), qPrintable(bericht));
    for (const char *klang : {"MediaPlayerFalsch | %1/Falsch.WAV", "MediaPlayerRichtig | %1/Richtig.WAV"}) {
        const QString zeile = QStringLiteral("Klang: %1 | bereit").arg(QString::fromLatin1(klang).arg(daten));
        QVERIFY2(zeilen.contains(zeile), qPrintable(bericht));
    }
    QVERIFY2(zeilen.contains(QStringLiteral("Bild: IHunde | 130x93")), qPrintable(bericht));
    // The sound system comes from the program's module, after the window.
    QVERIFY2(zeilen.contains(QStringLiteral("Multimedia beim ersten Bild: nein")), qPrintable(bericht));
}

// Without its sound module (or the libraries it needs) the program is
// silent, as without an audio device: no message, the window as always.
void TestInstallation::ohneKlangmodul()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString programm = ordner.filePath(QStringLiteral("bin/quorvel"));
    QVERIFY(QDir().mkpath(ordner.filePath(QStringLiteral("bin"))));
    QVERIFY(QFile::copy(Installiert(QStringLiteral("bin/quorvel")), programm));
    for (const char *klang : {"Falsch.WAV", "Richtig.WAV"})
        QVERIFY(QFile::copy(daten + u'/' + QLatin1String(klang), ordner.filePath(QLatin1String(klang))));
    QStringList zeilen;
    QString bericht;
    QVERIFY2(MitProbeStarten({programm}, ordner.path(), zeilen, bericht), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Meldung:")).isEmpty(), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Klang:")).isEmpty(), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Fenster: ")).size() == 1, qPrintable(bericht));
    QVERIFY2(zeilen.contains(QStringLiteral("Multimedia beim ersten Bild: nein")), qPrintable(bericht));

    // A module that cannot be loaded (as when a library it needs is
    // missing) is the same, with one line for the administrator.
    QFile kaputt(ordner.filePath(QStringLiteral("bin/quorvel_klang.so")));
    QVERIFY(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Modul");
    kaputt.close();
    QVERIFY2(MitProbeStarten({programm}, ordner.path(), zeilen, bericht), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Meldung:")).isEmpty(), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Klang:")).isEmpty(), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Fenster: ")).size() == 1, qPrintable(bericht));
    QVERIFY2(bericht.contains(QStringLiteral("Klangmodul ") + kaputt.fileName()), qPrintable(bericht));
}

// On a machine without a sound output (no loudspeakers, no headphones, no
// sound server) the program is silent: a sound file that is fine is no
// fault, and the pupil sees no box. A file that is not fine is still named,
// since a teacher can mend it.
void TestInstallation::ohneTonausgabe()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QProcessEnvironment umgebung;
    umgebung.insert(QStringLiteral("PULSE_SERVER"),
                    QStringLiteral("unix:") + ordner.filePath(QStringLiteral("keiner")));
    for (const char *klang : {"Falsch.WAV", "Richtig.WAV"})
        QVERIFY(QFile::copy(daten + u'/' + QLatin1String(klang), ordner.filePath(QLatin1String(klang))));
    QStringList zeilen;
    QString bericht;
    const QStringList programm{Installiert(QStringLiteral("bin/quorvel"))};
    QVERIFY2(MitProbeStarten(programm, ordner.path(), zeilen, bericht, umgebung), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Meldung:")).isEmpty(), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Klang:")).isEmpty(), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Fenster: ")).size() == 1, qPrintable(bericht));
    QVERIFY2(bericht.contains(QStringLiteral("keine Tonausgabe")), qPrintable(bericht));

    // The wrong answer's sound cut off after its header: the box names it.
    QFile falsch(ordner.filePath(QStringLiteral("Falsch.WAV")));
    QVERIFY(falsch.resize(100));
    MitProbeStarten(programm, ordner.path(), zeilen, bericht, umgebung); // fails: it showed a box
    QVERIFY2(zeilen.filter(QStringLiteral("Fenster: ")).size() == 1, qPrintable(bericht));
    QCOMPARE(zeilen.filter(QStringLiteral("Meldung:")),
             QStringList{QStringLiteral("Meldung: Plenko | Die Klangdatei \"Falsch.WAV\" kann nicht geöffnet werden: "
                                        "Die Datei ist unvollständig oder beschädigt.")});
    QVERIFY2(zeilen.filter(QStringLiteral("Klang:")).isEmpty(), qPrintable(bericht));
}

// Started from the menu entry (in the data folder) or from a terminal in the
// pupil's home, the installed program finds its sounds in the data folder,
// and "Aufgaben-Datei einlesen..." opens in the school's folder once that
// holds a task file, else among the examples. Started in a class's own
// folder, it takes the sounds and the task files there. The side bar names
// the school's folder and the examples.
// clang-format off
void TestInstallation::startordner_data()
{
    QTest::addColumn<QString>("start");     // "daten", "home" or "klasse"
    QTest::addColumn<QString>("schule");    // "fehlt", "leer" or "aufgaben"
    QTest::addColumn<bool>("eigeneKlaenge"); // the working folder has sounds of its own
    QTest::addColumn<QString>("dialog");    // where the dialog opens: "daten", "schule" or "start"

    QTest::newRow("menu entry, school folder empty") << "daten" << "leer" << false << "daten";
    QTest::newRow("menu entry, school's task files") << "daten" << "aufgaben" << false << "schule";
    QTest::newRow("terminal in home, school folder empty") << "home" << "leer" << false << "daten";
    QTest::newRow("terminal in home, school's task files") << "home" << "aufgaben" << false << "schule";
    QTest::newRow("terminal in home, no school folder") << "home" << "fehlt" << false << "daten";
    QTest::newRow("class folder with its own sounds") << "klasse" << "aufgaben" << true << "start";
    QTest::newRow("class folder without sounds") << "klasse" << "aufgaben" << false << "start";
}
// clang-format on

void TestInstallation::startordner()
{
    QFETCH(QString, start);
    QFETCH(QString, schule);
    QFETCH(bool, eigeneKlaenge);
    QFETCH(QString, dialog);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString home = tmp.filePath(QStringLiteral("home/schueler"));
    const QString klasse = tmp.filePath(QStringLiteral("Klasse 5b"));
    const QString schulordner = tmp.filePath(QStringLiteral("local/share/quorvel"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(klasse));
    if (schule != u"fehlt")
        QVERIFY(QDir().mkpath(schulordner));
    if (schule == u"aufgaben")
        QVERIFY(QFile::copy(daten + QStringLiteral("/Gemischt.kwt"), schulordner + QStringLiteral("/Klasse5.kwt")));
    const QString ordner = start == u"daten" ? daten : start == u"home" ? home : klasse;
    if (eigeneKlaenge)
        for (const char *klang : {"Falsch.WAV", "Richtig.WAV"})
            QVERIFY(QFile::copy(daten + u'/' + QLatin1String(klang), ordner + u'/' + QLatin1String(klang)));

    const QStringList befehl = start == u"daten"
                                   ? ExecArgumente(DesktopEintrag(Eintragspfad()).value(QStringLiteral("Exec")))
                                   : QStringList{Installiert(QStringLiteral("bin/quorvel"))};
    QProcessEnvironment umgebung;
    umgebung.insert(QStringLiteral("HOME"), home);
    umgebung.insert(QStringLiteral("QUORVEL_SCHULORDNER"), schulordner);
    QStringList zeilen;
    QString bericht;
    QVERIFY2(MitProbeStarten(befehl, ordner, zeilen, bericht, umgebung), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Meldung:")).isEmpty(), qPrintable(bericht));
    const QString klangordner = eigeneKlaenge ? ordner : daten;
    for (const char *klang : {"MediaPlayerFalsch | %1/Falsch.WAV", "MediaPlayerRichtig | %1/Richtig.WAV"}) {
        const QString zeile = QStringLiteral("Klang: %1 | bereit").arg(QString::fromLatin1(klang).arg(klangordner));
        QVERIFY2(zeilen.contains(zeile), qPrintable(bericht));
    }
    const QString erwartet = dialog == u"daten" ? daten : dialog == u"schule" ? schulordner : ordner;
    QVERIFY2(zeilen.contains(QStringLiteral("Dateidialog: ") + erwartet), qPrintable(bericht));
    QStringList leiste = zeilen.filter(QRegularExpression(QStringLiteral("^Seitenleiste: ")));
    QStringList erwarteteLeiste;
    if (schule != u"fehlt")
        erwarteteLeiste << QStringLiteral("Seitenleiste: Aufgaben der Schule | ") + schulordner;
    erwarteteLeiste << QStringLiteral("Seitenleiste: Beispiele | ") + daten;
    QVERIFY2(leiste.mid(0, erwarteteLeiste.size()) == erwarteteLeiste, qPrintable(bericht));
}

// No installed program or module carries a search path for libraries: Qt's
// libraries are in the system's folders, and the sound module is loaded by
// its full path.
void TestInstallation::ohneRunpath()
{
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty())
        QSKIP("readelf is not installed");
    for (const QString &datei : {QStringLiteral("bin/quorvel"), QStringLiteral("bin/quorvel-werkstatt"),
                                 QStringLiteral(QUORVEL_MODULORDNER "/quorvel_klang.so")}) {
        QProcess abfrage;
        abfrage.start(readelf, {QStringLiteral("--dynamic"), Installiert(datei)});
        QVERIFY(abfrage.waitForFinished(30000));
        QCOMPARE(abfrage.exitCode(), 0);
        const QByteArray abschnitt = abfrage.readAllStandardOutput();
        QVERIFY2(abschnitt.contains("(NEEDED)"), qPrintable(datei)); // the dynamic section was read
        QVERIFY2(!abschnitt.contains("(RUNPATH)") && !abschnitt.contains("(RPATH)"),
                 qPrintable(datei + u'\n' + QString::fromUtf8(abschnitt)));
    }
}

// A double-click on a task file: the installed workshop, started as its
// desktop entry says with the file in place of %f, opens it in its window
// without a message.
void TestInstallation::werkstattOeffnetDatei()
{
    const QString datei = daten + QStringLiteral("/Gemischt.kwt");
    QStringList befehl = ExecArgumente(DesktopEintrag(Eintragspfad(WerkstattId)).value(QStringLiteral("Exec")));
    QCOMPARE(befehl.count(QStringLiteral("%f")), 1);
    befehl.replace(befehl.indexOf(QStringLiteral("%f")), datei);

    QTemporaryDir irgendwo; // the desktop's working folder is not the file's
    QVERIFY(irgendwo.isValid());
    QStringList zeilen;
    QString bericht;
    QVERIFY2(MitProbeStarten(befehl, irgendwo.path(), zeilen, bericht), qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Meldung:")).isEmpty(), qPrintable(bericht));
    QVERIFY2(zeilen.contains(QStringLiteral("Symbol: ja")), qPrintable(bericht));
    const QStringList fenster = zeilen.filter(QRegularExpression(QStringLiteral("^Fenster: .*Gemischt\\.kwt")));
    QVERIFY2(fenster.size() == 1, qPrintable(bericht));
}

// The installed workshop's command line needs no display: a school server
// checks files over ssh. The examples installed beside Quorvel pass its
// check as they are.
// clang-format off
void TestInstallation::werkstattKommandozeile_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("anfang"); // how standard output begins

    QStringList beispiele;
    for (const QString &name : QDir(daten).entryList({QStringLiteral("*.kwt")}, QDir::Files))
        beispiele << daten + u'/' + name;
    QTest::newRow("help") << QStringList{"--help"} << "Aufruf:";
    QTest::newRow("examples checked") << QStringList{"--pruefen"} + beispiele << QString();
}
// clang-format on

void TestInstallation::werkstattKommandozeile()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, anfang);

    QProcess programm;
    auto umgebung = QProcessEnvironment::systemEnvironment();
    for (const char *anzeige : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        umgebung.remove(QString::fromLatin1(anzeige));
    programm.setProcessEnvironment(umgebung);
    programm.start(Installiert(QStringLiteral("bin/quorvel-werkstatt")), argumente);
    QVERIFY(programm.waitForFinished(60000));
    const QString ausgabe = QString::fromUtf8(programm.readAllStandardOutput());
    const QString bericht = ausgabe + QString::fromUtf8(programm.readAllStandardError());
    QVERIFY2(programm.exitStatus() == QProcess::NormalExit && programm.exitCode() == 0, qPrintable(bericht));
    if (anfang.isEmpty())
        QVERIFY2(ausgabe.isEmpty(), qPrintable(bericht));
    else
        QVERIFY2(ausgabe.startsWith(anfang), qPrintable(bericht));
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
