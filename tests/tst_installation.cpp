// Installs the program into a temporary prefix, as `cmake --install` does for
// a school machine, and checks what the desktop gets: files in their places,
// a desktop entry that starts the installed program in its data folder, the
// icon, the metadata and the task-file type. The prefix holds a blank, as
// folders on such machines sometimes do.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Id = QStringLiteral("de.quorvel.Quorvel");

QByteArray Inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> DesktopEintrag(const QString &pfad)
{
    QMap<QString, QString> werte;
    bool inGruppe = false;
    for (const QByteArray &roh : Inhalt(pfad).split('\n')) {
        const QString zeile = QString::fromUtf8(roh);
        if (zeile.startsWith(u'['))
            inGruppe = zeile == u"[Desktop Entry]";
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
    QString Eintragspfad() const { return Installiert(QStringLiteral("share/applications/%1.desktop").arg(Id)); }

private slots:
    void initTestCase();
    void dateien_data();
    void dateien();
    void symbolbilder_data();
    void symbolbilder();
    void desktopEintrag();
    void gueltig_data();
    void gueltig();
    void aufgabendateiTyp();
    void startet();
};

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
    QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(Id)
                              << q + QStringLiteral("resources/desktop/%1.metainfo.xml").arg(Id);
    QTest::newRow("mime type") << QStringLiteral("share/mime/packages/%1.xml").arg(Id)
                               << q + QStringLiteral("resources/desktop/%1.mime.xml").arg(Id);
    QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(Id)
                                   << q + "resources/bilder/quorvel.svg";
}

void TestInstallation::dateien()
{
    QFETCH(QString, pfad);
    QFETCH(QString, quelle);
    const QFileInfo info(Installiert(pfad));
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    if (quelle.isEmpty())
        QVERIFY(info.isExecutable());
    else
        QVERIFY2(Inhalt(info.filePath()) == Inhalt(quelle), qPrintable(pfad));
}

void TestInstallation::symbolbilder_data()
{
    QTest::addColumn<int>("groesse");
    for (int groesse : {16, 32, 48, 256})
        QTest::newRow(qPrintable(QString::number(groesse))) << groesse;
}

void TestInstallation::symbolbilder()
{
    QFETCH(int, groesse);
    const QImage bild(Installiert(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(groesse).arg(Id)));
    QCOMPARE(bild.size(), QSize(groesse, groesse));
    // Drawn, not empty: a good part of the square is covered.
    int gedeckt = 0;
    for (int y = 0; y < groesse; ++y)
        for (int x = 0; x < groesse; ++x)
            gedeckt += qAlpha(bild.pixel(x, y)) > 200;
    QVERIFY2(gedeckt > groesse * groesse / 2, qPrintable(QString::number(gedeckt)));
}

void TestInstallation::desktopEintrag()
{
    const auto eintrag = DesktopEintrag(Eintragspfad());
    QCOMPARE(eintrag.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(eintrag.value(QStringLiteral("Name")), QStringLiteral("Quorvel"));
    QVERIFY(eintrag.value(QStringLiteral("Comment")).contains(QStringLiteral("Fünfersystem")));
    QVERIFY(eintrag.value(QStringLiteral("Categories")).split(u';').contains(QStringLiteral("Education")));
    QCOMPARE(ExecArgumente(eintrag.value(QStringLiteral("Exec"))),
             QStringList{Installiert(QStringLiteral("bin/quorvel"))});
    QCOMPARE(Entschluesselt(eintrag.value(QStringLiteral("Path"))), daten);
    QCOMPARE(eintrag.value(QStringLiteral("Icon")), Id);
}

void TestInstallation::gueltig_data()
{
    QTest::addColumn<QString>("werkzeug");
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{Eintragspfad()};
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList{"validate", "--no-net", "--strict",
                                             Installiert(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(Id))};
}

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

// The installed program, started as the desktop starts it, finds its sounds
// in the data folder and its pictures inside itself.
void TestInstallation::startet()
{
    const auto eintrag = DesktopEintrag(Eintragspfad());
    const QStringList befehl = ExecArgumente(eintrag.value(QStringLiteral("Exec")));
    QVERIFY(!befehl.isEmpty());

    QProcess programm;
    programm.setWorkingDirectory(Entschluesselt(eintrag.value(QStringLiteral("Path"))));
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVEL_STARTPROBE));
    programm.setProcessEnvironment(umgebung);
    programm.start(befehl.first(), befehl.mid(1));
    QVERIFY(programm.waitForFinished(60000));
    const QStringList zeilen = QString::fromUtf8(programm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QString bericht = zeilen.join(u'\n') + u'\n' + QString::fromUtf8(programm.readAllStandardError());

    QVERIFY2(programm.exitStatus() == QProcess::NormalExit && programm.exitCode() == 0, qPrintable(bericht));
    QVERIFY2(zeilen.filter(QStringLiteral("Meldung:")).isEmpty(), qPrintable(bericht));
    QVERIFY2(zeilen.contains(QStringLiteral("Symbol: ja")), qPrintable(bericht));
    QVERIFY2(zeilen.contains(QStringLiteral("Arbeitsordner: ") + daten), qPrintable(bericht));
    for (const char *klang : {"MediaPlayerFalsch | %1/Falsch.WAV", "MediaPlayerRichtig | %1/Richtig.WAV"}) {
        const QString zeile = QStringLiteral("Klang: %1 | bereit").arg(QString::fromLatin1(klang).arg(daten));
        QVERIFY2(zeilen.contains(zeile), qPrintable(bericht));
    }
    QVERIFY2(zeilen.contains(QStringLiteral("Bild: IHunde | 130x93")), qPrintable(bericht));
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
