// Worksheets and answer keys as a teacher gets them: PDF files read back
// with poppler's pdftotext and pdftoppm. Every task in the file's order,
// every solution in the key, page breaks that never split a task, colours
// or black, and the command line without a display. The solutions are
// written out here; the pages go to gallery/arbeitsblatt.
#include "Werkstattproben.h"
#include "practice/Aufgaben.h"
#include "werkstatt/blatt/Arbeitsblatt.h"
#include "werkstatt/regeln/Erzeugen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray K("* Aufgabendatei f\xfcr Quorvel von Ilvaro *\r\n");

// A task, how the sheet shows it and its solution.
struct Fall {
    DateiAufgabe aufgabe;
    QString gezeigt;
    QString loesung;
};
const QList<Fall> Faelle = {
    {{ZehnerInsZweier, 13}, "13", "1101"},
    {{ZweierInsZehner, 11}, "1011", "11"},
    {{ZehnerInsFuenfer, 312}, "312", "2222"},
    {{FuenferInsZehner, 117}, "432", "117"},
    {{ZehnerInsZweier, 300}, "300", "100101100"},
    {{FuenferInsZehner, 3124}, "44444", "3124"},
    {{ZweierInsZehner, 1023}, "1111111111", "1023"},
    {{ZehnerInsFuenfer, 3500}, "3500", "103000"},
    {{ZehnerInsZweier, 1}, "1", "1"},
    {{ZehnerInsFuenfer, 0}, "0", "0"},
};

QList<DateiAufgabe> Aufgaben(const QList<Fall> &faelle)
{
    QList<DateiAufgabe> aufgaben;
    for (const Fall &f : faelle)
        aufgaben << f.aufgabe;
    return aufgaben;
}

// What a pupil reads for task `nummer`, as pdftotext lays it out: "13 = (
// )2" and "(1011)2 = ", with the solution in the key.
QRegularExpression Muster(int nummer, const Fall &f, bool loesungen)
{
    const QString basis = IstZweierRichtung(f.aufgabe.Richtung) ? QStringLiteral("2") : QStringLiteral("5");
    const QString l = loesungen ? QRegularExpression::escape(f.loesung) : QString();
    if (IstVomZehner(f.aufgabe.Richtung))
        return QRegularExpression(
            QStringLiteral("\\b%1\\. +%2 = \\( *%3 *\\) *%4").arg(nummer).arg(f.gezeigt, l, basis));
    return QRegularExpression(
        QStringLiteral("\\b%1\\. +\\(%2\\) *%3 = *%4").arg(nummer).arg(f.gezeigt, basis, loesungen ? l + "\\b" : ""));
}

QString Programm(const char *name)
{
    const QString pfad = QStandardPaths::findExecutable(QLatin1String(name));
    if (pfad.isEmpty())
        qWarning("%s fehlt: poppler-utils installieren (./check tut es)", name);
    return pfad;
}

// The text of a PDF file, page by page.
QStringList Seitentexte(const QString &pdf)
{
    QProcess p;
    p.start(Programm("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {QStringLiteral("(pdftotext gescheitert)")};
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

// The pages as pictures: `ziel`-1.png, `ziel`-2.png ...
bool Seitenbilder(const QString &pdf, const QString &ziel, int dpi)
{
    QProcess p;
    p.start(Programm("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, ziel});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

bool Gespeichert(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

} // namespace

class TestArbeitsblatt : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;
    QDir bilder;

    QString pdf(const QString &name, const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, Blatteile teile)
    {
        const QString pfad = ordner.filePath(name);
        const QByteArray bytes = BlattAlsPdf(aufgaben, wahl, teile);
        if (!bytes.startsWith("%PDF-") || !Gespeichert(pfad, bytes))
            return {};
        return pfad;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QVERIFY2(!Programm("pdftotext").isEmpty() && !Programm("pdftoppm").isEmpty(), "poppler-utils fehlt");
        bilder.setPath(QDir::current().filePath(QStringLiteral("gallery/arbeitsblatt")));
        QVERIFY(bilder.mkpath(QStringLiteral(".")));
    }

    // Every task in order on the sheet, every solution in the key, with
    // each kind of help and in black and white.
    void aufgabenUndLoesungen_data()
    {
        QTest::addColumn<int>("hilfe");
        QTest::addColumn<bool>("farbig");
        QTest::newRow("plain") << int(Blattwahl::KeineHilfe) << true;
        QTest::newRow("help under each task") << int(Blattwahl::UnterJederAufgabe) << true;
        QTest::newRow("tables on the first page, black") << int(Blattwahl::AufErsterSeite) << false;
    }
    void aufgabenUndLoesungen()
    {
        QFETCH(int, hilfe);
        QFETCH(bool, farbig);
        Blattwahl wahl;
        wahl.titel = QStringLiteral("Übung für die 5b");
        wahl.hilfe = Blattwahl::Hilfe(hilfe);
        wahl.farbig = farbig;
        for (bool loesungen : {false, true}) {
            const QString datei = pdf(QStringLiteral("blatt.pdf"), Aufgaben(Faelle), wahl,
                                      loesungen ? Blatteile::Loesungen : Blatteile::Blatt);
            QVERIFY(!datei.isEmpty());
            const QString text = Seitentexte(datei).join(u'\f');
            QVERIFY2(text.contains(loesungen ? QStringLiteral("Übung für die 5b – Lösungen")
                                             : QStringLiteral("Übung für die 5b")),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Name:")) && text.contains(QStringLiteral("Klasse:"))
                    && text.contains(QStringLiteral("Datum:")));
            qsizetype bisher = -1;
            for (qsizetype i = 0; i < Faelle.size(); ++i) {
                const auto treffer = Muster(int(i + 1), Faelle.at(i), loesungen).match(text);
                QVERIFY2(treffer.hasMatch(),
                         qPrintable(QStringLiteral("Aufgabe %1 fehlt in:\n%2").arg(i + 1).arg(text)));
                QVERIFY2(treffer.capturedStart() > bisher,
                         qPrintable(QStringLiteral("Aufgabe %1 nicht an ihrer Stelle").arg(i + 1)));
                bisher = treffer.capturedStart();
            }
            // The sheet shows no solution of a task from decimal.
            if (!loesungen)
                QVERIFY(!text.contains(QStringLiteral("1101")) && !text.contains(QStringLiteral("2222")));
        }
    }

    // Sixty tasks: pages break between tasks, never inside one, and the
    // key breaks where the sheet does.
    void seitenumbruch_data()
    {
        QTest::addColumn<int>("hilfe");
        QTest::addColumn<int>("seitenWenigstens");
        QTest::newRow("two columns") << int(Blattwahl::KeineHilfe) << 2;
        QTest::newRow("help under each task") << int(Blattwahl::UnterJederAufgabe) << 10;
        QTest::newRow("tables on the first page") << int(Blattwahl::AufErsterSeite) << 2;
    }
    void seitenumbruch()
    {
        QFETCH(int, hilfe);
        QFETCH(int, seitenWenigstens);
        Zufallsgenerator zufall;
        zufall.RandSeed = 60;
        const QList<DateiAufgabe> aufgaben = AufgabenErzeugen({60, 0, ModusNormal, Richtungswahl::Beide}, zufall);
        QList<Fall> faelle;
        for (const DateiAufgabe &a : aufgaben) {
            const int basis = IstZweierRichtung(a.Richtung) ? 2 : 5;
            const QString zahl = QString::number(a.Zahl), ziffern = QString::number(a.Zahl, basis);
            faelle.append(IstVomZehner(a.Richtung) ? Fall{a, zahl, ziffern} : Fall{a, ziffern, zahl});
        }
        Blattwahl wahl;
        wahl.hilfe = Blattwahl::Hilfe(hilfe);
        const Blattplan plan = BlattPlanen(aufgaben, wahl);
        QVERIFY2(plan.seiten >= seitenWenigstens, qPrintable(QString::number(plan.seiten)));
        QCOMPARE(plan.plaetze.size(), 60);
        for (qsizetype i = 0; i < plan.plaetze.size(); ++i) {
            const Blattplan::Platz &p = plan.plaetze.at(i);
            QCOMPARE(p.aufgabe, i);
            QVERIFY(p.rechteck.top() >= Blattplan::Oben && p.rechteck.bottom() <= Blattplan::Unten);
            QVERIFY(p.rechteck.left() >= Blattplan::Links
                    && p.rechteck.right() <= Blattplan::Breite - Blattplan::Links + 0.01);
            QCOMPARE(p.hilfe, hilfe == Blattwahl::UnterJederAufgabe);
            if (i > 0) {
                const Blattplan::Platz &vorher = plan.plaetze.at(i - 1);
                QVERIFY(p.seite == vorher.seite || p.seite == vorher.seite + 1);
                QVERIFY(p.seite != vorher.seite || !p.rechteck.intersects(vorher.rechteck));
            }
        }
        for (bool loesungen : {false, true}) {
            const QString datei =
                pdf(QStringLiteral("sechzig.pdf"), aufgaben, wahl, loesungen ? Blatteile::Loesungen : Blatteile::Blatt);
            const QStringList seiten = Seitentexte(datei);
            QCOMPARE(seiten.size(), plan.seiten);
            for (qsizetype i = 0; i < faelle.size(); ++i) {
                const int seite = plan.plaetze.at(i).seite;
                QVERIFY2(Muster(int(i + 1), faelle.at(i), loesungen).match(seiten.at(seite)).hasMatch(),
                         qPrintable(QStringLiteral("Aufgabe %1 nicht ganz auf Seite %2:\n%3")
                                        .arg(i + 1)
                                        .arg(seite + 1)
                                        .arg(seiten.at(seite))));
            }
            QVERIFY(seiten.last().contains(QStringLiteral("Seite %1 von %1").arg(plan.seiten)));
        }
    }

    // Binary blue and base five red, or nothing but grey.
    void farben()
    {
        for (bool farbig : {true, false}) {
            Blattwahl wahl;
            wahl.farbig = farbig;
            const QString datei = pdf(QStringLiteral("farbe.pdf"), Aufgaben(Faelle), wahl, Blatteile::Loesungen);
            QVERIFY(Seitenbilder(datei, ordner.filePath(QStringLiteral("farbe")), 40));
            const QImage bild(ordner.filePath(QStringLiteral("farbe-1.png")));
            QVERIFY(!bild.isNull());
            int blau = 0, rot = 0, bunt = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) {
                    const QColor c = bild.pixelColor(x, y);
                    blau += c.blue() > c.red() + 120 && c.blue() > c.green() + 120;
                    rot += c.red() > c.blue() + 120 && c.red() > c.green() + 120;
                    bunt += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
                }
            if (farbig) {
                QVERIFY2(blau > 20 && rot > 20, qPrintable(QStringLiteral("blau %1, rot %2").arg(blau).arg(rot)));
            } else {
                QCOMPARE(bunt, 0);
            }
        }
    }

    // The real program: --blatt needs no display; a file with problems is
    // refused with the check's own lines; comments stay off the sheet.
    void befehlszeile()
    {
        const QString gut = ordner.filePath(QStringLiteral("gut.kwt"));
        QVERIFY(Gespeichert(gut, K + "* Nur f\xfcr die Lehrerin\r\n2z  13\r\n5x  432\r\n"));
        const QString schlecht = ordner.filePath(QStringLiteral("schlecht.kwt"));
        QVERIFY(Gespeichert(schlecht, K + "2z  13\r\n2x  1021\r\n"));
        QProcess p;
        const auto lauf = [&](const QStringList &argumente) {
            return OhneBildschirm(p, QStringLiteral(QUORVEL_WERKSTATT), argumente, 30000);
        };
        const QString blatt = ordner.filePath(QStringLiteral("aus.pdf"));
        const QString schluessel = ordner.filePath(QStringLiteral("aus-loesungen.pdf"));
        QCOMPARE(lauf({"--blatt", gut, "--pdf", blatt, "--loesungen", schluessel, "--titel", "Klasse 5b"}), 0);
        QString text = Seitentexte(blatt).join(u'\f');
        QVERIFY2(text.contains(QStringLiteral("Klasse 5b")) && Muster(1, Faelle.at(0), false).match(text).hasMatch()
                     && Muster(2, Faelle.at(3), false).match(text).hasMatch()
                     && !text.contains(QStringLiteral("Lehrerin")),
                 qPrintable(text));
        text = Seitentexte(schluessel).join(u'\f');
        QVERIFY2(text.contains(QStringLiteral("Klasse 5b – Lösungen"))
                     && Muster(1, Faelle.at(0), true).match(text).hasMatch()
                     && Muster(2, Faelle.at(3), true).match(text).hasMatch(),
                 qPrintable(text));

        const QString nicht = ordner.filePath(QStringLiteral("nicht.pdf"));
        QCOMPARE(lauf({"--blatt", schlecht, "--pdf", nicht}), 1);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 schlecht
                     + QStringLiteral(":3: „1021“ ist keine Zahl im Zweiersystem: dort gibt es nur die Ziffern 0 "
                                      "und 1\n"));
        QVERIFY(QString::fromUtf8(p.readAllStandardError())
                    .contains(nicht + QStringLiteral(": nicht geschrieben, die Aufgaben-Datei hat Probleme")));
        QVERIFY(!QFile::exists(nicht));
        QCOMPARE(lauf({"--blatt", ordner.filePath(QStringLiteral("fehlt.kwt")), "--pdf", nicht}), 2);
        QVERIFY(!QFile::exists(nicht));
    }

    // The pages a teacher prints, as pictures.
    void galerie()
    {
        const QList<DateiAufgabe> aufgaben = Aufgaben(Faelle);
        Zufallsgenerator zufall;
        zufall.RandSeed = 2026;
        const QList<DateiAufgabe> lernziel = AufgabenErzeugen(Lernziel(), zufall);
        struct Bild {
            const char *name;
            QList<DateiAufgabe> aufgaben;
            Blattwahl::Hilfe hilfe;
            bool farbig;
            Blatteile teile;
        };
        const Bild bilderListe[] = {
            {"01-lernziel", lernziel, Blattwahl::KeineHilfe, true, Blatteile::Blatt},
            {"02-lernziel-loesungen", lernziel, Blattwahl::KeineHilfe, true, Blatteile::Loesungen},
            {"03-hilfe-unter-aufgaben-loesungen", aufgaben, Blattwahl::UnterJederAufgabe, true, Blatteile::Loesungen},
            {"04-tabellen-schwarz", lernziel, Blattwahl::AufErsterSeite, false, Blatteile::Blatt},
        };
        for (const Bild &b : bilderListe) {
            Blattwahl wahl;
            wahl.hilfe = b.hilfe;
            wahl.farbig = b.farbig;
            const QString datei = pdf(QStringLiteral("galerie.pdf"), b.aufgaben, wahl, b.teile);
            QVERIFY(!datei.isEmpty());
            QVERIFY(Seitenbilder(datei, bilder.filePath(QLatin1String(b.name)), 60));
            QVERIFY(QFile::exists(bilder.filePath(QLatin1String(b.name) + QStringLiteral("-1.png"))));
        }
    }
};

QTEST_MAIN(TestArbeitsblatt)
#include "tst_arbeitsblatt.moc"
