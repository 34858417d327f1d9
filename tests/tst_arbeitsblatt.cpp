// Worksheets and answer keys as a teacher gets them: PDF files read back
// with poppler's pdftotext and pdftoppm. Every task in the file's order,
// every solution in the key, page breaks that never split a task, colours
// or black, worked steps in the key only, and the command line without a
// display. The solutions are written out here; the pages go to
// gallery/arbeitsblatt.
#include "Pdftext.h"
#include "Serienprobe.h"
#include "Werkstattproben.h"
#include "practice/Aufgaben.h"
#include "practice/Loesungsweg.h"
#include "werkstatt/blatt/Arbeitsblatt.h"
#include "werkstatt/regeln/Erzeugen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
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

// The tasks with what a pupil reads in each and its solution, worked out
// here with Qt's own number formatting.
QList<Fall> FaelleAus(const QList<DateiAufgabe> &aufgaben)
{
    QList<Fall> faelle;
    for (const DateiAufgabe &a : aufgaben) {
        const QString zahl = QString::number(a.Zahl);
        const QString ziffern = QString::number(a.Zahl, ((a.Richtung).Anderes() == System::Zweier) ? 2 : 5);
        faelle.append((a.Richtung).VomZehner() ? Fall{a, zahl, ziffern} : Fall{a, ziffern, zahl});
    }
    return faelle;
}

// What a pupil reads for task `nummer`, as pdftotext lays it out: "13 = (
// )2" and "(1011)2 = ", with the solution in the key.
QRegularExpression Muster(int nummer, const Fall &f, bool loesungen)
{
    const QString basis =
        ((f.aufgabe.Richtung).Anderes() == System::Zweier) ? QStringLiteral("2") : QStringLiteral("5");
    const QString l = loesungen ? QRegularExpression::escape(f.loesung) : QString();
    if ((f.aufgabe.Richtung).VomZehner())
        return QRegularExpression(
            QStringLiteral("\\b%1\\. +%2 = \\( *%3 *\\) *%4").arg(nummer).arg(f.gezeigt, l, basis));
    return QRegularExpression(
        QStringLiteral("\\b%1\\. +\\(%2\\) *%3 = *%4").arg(nummer).arg(f.gezeigt, basis, loesungen ? l + "\\b" : ""));
}

// The first task that is not whole on the page the plan gives it, with
// that page's text; empty when every task is.
QString NichtGanz(const Blattplan &plan, const QList<Fall> &faelle, const QStringList &seiten, bool loesungen)
{
    if (seiten.size() != plan.seiten)
        return QStringLiteral("%1 Seiten statt %2").arg(seiten.size()).arg(plan.seiten);
    for (qsizetype i = 0; i < faelle.size(); ++i) {
        const int seite = plan.plaetze.at(i).seite;
        if (!Muster(int(i + 1), faelle.at(i), loesungen).match(seiten.at(seite)).hasMatch())
            return QStringLiteral("Aufgabe %1 nicht ganz auf Seite %2:\n%3")
                .arg(i + 1)
                .arg(seite + 1)
                .arg(seiten.at(seite));
    }
    return {};
}

// The result line of a task's worked steps: "13 = (1101)₂", "(432)₅ = 117".
QString Ergebnis(const DateiAufgabe &a)
{
    const int basis = ((a.Richtung).Anderes() == System::Zweier) ? 2 : 5;
    const QString geschrieben = u'(' + QString::number(a.Zahl, basis) + u')' + QChar(char16_t(0x2080 + basis));
    const QString zahl = QString::number(a.Zahl);
    return (a.Richtung).VomZehner() ? zahl + QStringLiteral(" = ") + geschrieben
                                    : geschrieben + QStringLiteral(" = ") + zahl;
}

// Text with every run of spaces and line breaks as one space: wrapped lines
// read as one, whatever room pdftotext puts between words.
// Every run of blanks as one space. The no-break spaces of the worked steps
// (in "4 · 25" and "78 125") count as blanks: pdftotext reads them back as
// plain ones.
QString Einzeilig(QString text)
{
    static const QRegularExpression leer(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.replace(leer, QStringLiteral(" "));
}

QString Programm(const char *name)
{
    const QString pfad = QStandardPaths::findExecutable(QLatin1String(name));
    if (pfad.isEmpty())
        qWarning("%s fehlt: poppler-utils installieren (./check tut es)", name);
    return pfad;
}

// The pages as pictures: `ziel`-1.png, `ziel`-2.png ...
bool Seitenbilder(const QString &pdf, const QString &ziel, int dpi)
{
    QProcess p;
    p.start(Programm("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, ziel});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// A task as read from a page: its number, direction, the number shown and
// (in a key) the answer written in.
struct Gelesen {
    Umwandlung richtung;
    QString gezeigt;
    QString loesung;
};

// The tasks on a page of text by their numbers; answers only from a key
// (on a sheet the next column's number would look like one).
QMap<int, Gelesen> AufgabenLesen(const QString &text, bool loesungen)
{
    static const QRegularExpression vom(QStringLiteral("\\b(\\d+)\\. +(\\d+) = \\( *([0-4]*) *\\) *([25])"));
    static const QRegularExpression insMit(QStringLiteral("\\b(\\d+)\\. +\\(([0-4]+)\\) *([25]) = *(\\d+)"));
    static const QRegularExpression insOhne(QStringLiteral("\\b(\\d+)\\. +\\(([0-4]+)\\) *([25]) ="));
    QMap<int, Gelesen> aufgaben;
    for (auto it = vom.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        aufgaben.insert(m.captured(1).toInt(),
                        {m.captured(4) == u"2" ? ZehnerInsZweier : ZehnerInsFuenfer, m.captured(2), m.captured(3)});
    }
    for (auto it = (loesungen ? insMit : insOhne).globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        aufgaben.insert(m.captured(1).toInt(), {m.captured(3) == u"2" ? ZweierInsZehner : FuenferInsZehner,
                                                m.captured(2), loesungen ? m.captured(4) : QString()});
    }
    return aufgaben;
}

// The right answer, worked out here with Qt's own number conversion.
QString Richtig(const Gelesen &g)
{
    const int basis = ((g.richtung).Anderes() == System::Zweier) ? 2 : 5;
    if ((g.richtung).VomZehner())
        return QString::number(g.gezeigt.toLongLong(), basis);
    return QString::number(g.gezeigt.toLongLong(nullptr, basis));
}

// Page `seite` (from 1) as `ziel`.png, however many pages the file has.
QImage Seitenbild(const QString &pdf, int seite, const QString &ziel, int dpi)
{
    QProcess p;
    p.start(Programm("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                   QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                                   QString::number(seite), QStringLiteral("-singlefile"), pdf, ziel});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(ziel + QStringLiteral(".png"));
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
            const QString text = PdfSeiten(datei).join(u'\f');
            QVERIFY2(text.contains(loesungen ? QStringLiteral("Übung für die 5b – Lösungen")
                                             : QStringLiteral("Übung für die 5b")),
                     qPrintable(text));
            // Lines for name, class and date on the sheet, not on the key.
            for (const char *feld : {"Name:", "Klasse:", "Datum:"})
                QVERIFY2(text.contains(QLatin1String(feld)) != loesungen, feld);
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
        const QList<DateiAufgabe> aufgaben = AufgabenErzeugen({60, Wahl(0), ModusNormal, Richtungswahl::Beide}, zufall);
        const QList<Fall> faelle = FaelleAus(aufgaben);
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
            const QStringList seiten = PdfSeiten(datei);
            const QString fehler = NichtGanz(plan, faelle, seiten, loesungen);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
            QVERIFY(seiten.last().contains(QStringLiteral("Seite %1 von %1").arg(plan.seiten)));
        }
    }

    // The key's worked steps: under each task, in its order, what to do,
    // every step as a numbered line and the result; the pupils' sheet shows
    // none of it and keeps its layout.
    void loesungsweg_data()
    {
        QTest::addColumn<int>("hilfe");
        QTest::addColumn<bool>("farbig");
        QTest::newRow("plain") << int(Blattwahl::KeineHilfe) << true;
        QTest::newRow("help under each task") << int(Blattwahl::UnterJederAufgabe) << true;
        QTest::newRow("tables on the first page, black") << int(Blattwahl::AufErsterSeite) << false;
    }
    void loesungsweg()
    {
        QFETCH(int, hilfe);
        QFETCH(bool, farbig);
        // One task of each direction, with a line of its steps worked out
        // by hand.
        const QList<Fall> faelle = Faelle.mid(0, 4);
        const QStringList vonHand = {
            QStringLiteral("1. 8 g passt (bleiben 5 g)"),
            QStringLiteral("5. Zusammen: 8 + 2 + 1 = 11"),
            QStringLiteral("1. Zwei 125-Euro-Scheine (250 €, bleiben 62 €)"),
            QStringLiteral("4. Zusammen: 4\u00A0·\u00A025 + 3\u00A0·\u00A05 + 2\u00A0·\u00A01 = 117"),
        };
        Blattwahl wahl;
        wahl.hilfe = Blattwahl::Hilfe(hilfe);
        wahl.farbig = farbig;
        wahl.loesungsweg = true;

        const QString schluessel = Einzeilig(
            PdfSeiten(pdf(QStringLiteral("weg.pdf"), Aufgaben(faelle), wahl, Blatteile::Loesungen)).join(u' '));
        qsizetype bisher = -1;
        for (qsizetype i = 0; i < faelle.size(); ++i) {
            const DateiAufgabe &a = faelle.at(i).aufgabe;
            const auto aufgabe = Muster(int(i + 1), faelle.at(i), true).match(schluessel);
            QVERIFY2(aufgabe.hasMatch() && aufgabe.capturedStart() > bisher,
                     qPrintable(QStringLiteral("Aufgabe %1 fehlt in:\n%2").arg(i + 1).arg(schluessel)));
            // What to do, each step numbered in its order, the result: all
            // between the task and the next one.
            const auto weg = LoesungswegZu(a.Richtung, a.Zahl);
            QVERIFY(weg);
            QStringList zeilen{weg->einleitung};
            for (qsizetype k = 0; k < weg->schritte.size(); ++k)
                zeilen << QStringLiteral("%1. %2").arg(k + 1).arg(weg->schritte.at(k).text);
            zeilen << Ergebnis(a);
            QVERIFY(zeilen.contains(vonHand.at(i)));
            bisher = aufgabe.capturedEnd();
            for (const QString &zeile : zeilen) {
                const qsizetype stelle = schluessel.indexOf(Einzeilig(zeile), bisher);
                QVERIFY2(
                    stelle >= 0,
                    qPrintable(
                        QStringLiteral("„%1“ fehlt hinter Aufgabe %2 in:\n%3").arg(zeile).arg(i + 1).arg(schluessel)));
                bisher = stelle + zeile.size();
            }
            if (i + 1 < faelle.size())
                QVERIFY(Muster(int(i + 2), faelle.at(i + 1), true).match(schluessel).capturedStart() >= bisher);
        }

        const QString blatt =
            Einzeilig(PdfSeiten(pdf(QStringLiteral("weg.pdf"), Aufgaben(faelle), wahl, Blatteile::Blatt)).join(u' '));
        QVERIFY(Muster(1, faelle.at(0), false).match(blatt).hasMatch());
        for (const QString &zeile : vonHand)
            QVERIFY2(!blatt.contains(Einzeilig(zeile.mid(3))), qPrintable(blatt));
        for (const char *wort : {"passt", "Zusammen", "Lege", "Zähle"})
            QVERIFY2(!blatt.contains(QString::fromUtf8(wort)), wort);
    }

    // Many large tasks, the longest a file may hold among them (21 binary
    // digits, 13 in base five): each with its steps whole on one page, in
    // order, the key longer than the sheet but the sheet as without steps,
    // and printed together the key's pages after the sheet's.
    void loesungswegGanzAufEinerSeite_data()
    {
        QTest::addColumn<int>("hilfe");
        QTest::newRow("plain") << int(Blattwahl::KeineHilfe);
        QTest::newRow("help under each task") << int(Blattwahl::UnterJederAufgabe);
        QTest::newRow("tables on the first page") << int(Blattwahl::AufErsterSeite);
    }
    void loesungswegGanzAufEinerSeite()
    {
        QFETCH(int, hilfe);
        QList<DateiAufgabe> aufgaben;
        for (int32_t zahl : {GroessteZweierZahl, 1048576, 1398101, 699050})
            aufgaben << DateiAufgabe{ZweierInsZehner, zahl} << DateiAufgabe{ZehnerInsZweier, zahl};
        for (int32_t zahl : {GroessteFuenferZahl, 244140625, 987654321, 48828124})
            aufgaben << DateiAufgabe{FuenferInsZehner, zahl} << DateiAufgabe{ZehnerInsFuenfer, zahl};
        Zufallsgenerator zufall;
        zufall.RandSeed = 7;
        aufgaben << AufgabenErzeugen({14, Wahl(0), ModusSchwer, Richtungswahl::Beide}, zufall, aufgaben);
        const QList<Fall> faelle = FaelleAus(aufgaben);

        Blattwahl wahl;
        wahl.hilfe = Blattwahl::Hilfe(hilfe);
        const Blattplan ohne = BlattPlanen(aufgaben, wahl, true);
        wahl.loesungsweg = true;
        const Blattplan blatt = BlattPlanen(aufgaben, wahl);
        const Blattplan plan = BlattPlanen(aufgaben, wahl, true);
        QCOMPARE(blatt.seiten, ohne.seiten);
        QCOMPARE(blatt.zweispaltig, ohne.zweispaltig);
        for (qsizetype i = 0; i < aufgaben.size(); ++i)
            QCOMPARE(blatt.plaetze.at(i).rechteck, ohne.plaetze.at(i).rechteck);
        QVERIFY2(plan.seiten > blatt.seiten, qPrintable(QString::number(plan.seiten)));
        QVERIFY(!plan.zweispaltig);
        QCOMPARE(plan.plaetze.size(), aufgaben.size());
        for (qsizetype i = 0; i < plan.plaetze.size(); ++i) {
            const Blattplan::Platz &p = plan.plaetze.at(i);
            QCOMPARE(p.aufgabe, i);
            QVERIFY(p.weg > 0);
            QVERIFY(p.rechteck.top() >= Blattplan::Oben && p.rechteck.bottom() <= Blattplan::Unten);
            if (i > 0) {
                const Blattplan::Platz &vorher = plan.plaetze.at(i - 1);
                QVERIFY(p.seite == vorher.seite || p.seite == vorher.seite + 1);
                QVERIFY(p.seite != vorher.seite || p.rechteck.top() >= vorher.rechteck.bottom());
            }
        }

        // The task and its result, its first and last line, on its page.
        const QStringList seiten = PdfSeiten(pdf(QStringLiteral("gross.pdf"), aufgaben, wahl, Blatteile::Loesungen));
        QCOMPARE(seiten.size(), plan.seiten);
        for (qsizetype i = 0; i < faelle.size(); ++i) {
            const QString seite = Einzeilig(seiten.at(plan.plaetze.at(i).seite));
            const auto aufgabe = Muster(int(i + 1), faelle.at(i), true).match(seite);
            QVERIFY2(aufgabe.hasMatch() && seite.indexOf(Ergebnis(aufgaben.at(i)), aufgabe.capturedEnd()) > 0,
                     qPrintable(QStringLiteral("Aufgabe %1 nicht ganz auf Seite %2:\n%3")
                                    .arg(i + 1)
                                    .arg(plan.plaetze.at(i).seite + 1)
                                    .arg(seite)));
        }
        QVERIFY(seiten.last().contains(QStringLiteral("Lösungen · Seite %1 von %1").arg(plan.seiten)));

        // Printed: the sheet's pages, then the key's, with the steps.
        const QStringList beide =
            PdfSeiten(pdf(QStringLiteral("beide.pdf"), aufgaben, wahl, Blatteile::BlattUndLoesungen));
        QCOMPARE(beide.size(), blatt.seiten + plan.seiten);
        for (qsizetype s = 0; s < blatt.seiten; ++s)
            QVERIFY(!beide.at(s).contains(QStringLiteral("Zusammen:"))
                    && !beide.at(s).contains(QStringLiteral("passt")));
        QVERIFY(beide.at(blatt.seiten).contains(QStringLiteral("Lösungen · Seite 1 von %1").arg(plan.seiten)));
        QVERIFY(Einzeilig(beide.at(blatt.seiten + plan.plaetze.at(0).seite)).contains(Ergebnis(aufgaben.at(0))));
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

    // Versions A and B: task by task the same direction, system and count
    // of digits, no task of A in B, every answer of each key right (worked
    // out here from the numbers on the page), and every page of sheet and
    // key naming its group.
    void versionenAundB()
    {
        Zufallsgenerator zufall;
        zufall.RandSeed = 12;
        const QList<DateiAufgabe> aufgaben =
            Aufgaben(Faelle) + AufgabenErzeugen({30, Wahl(0), ModusSchwer, Richtungswahl::Beide}, zufall);
        Blattwahl wahl;
        wahl.versionB = true;
        wahl.startwert = 4711;
        wahl.kopien = 2;
        QMap<char, QMap<int, Gelesen>> blatt, schluessel;
        for (bool loesungen : {false, true}) {
            const QStringList seiten = PdfSeiten(
                pdf(QStringLiteral("ab.pdf"), aufgaben, wahl, loesungen ? Blatteile::Loesungen : Blatteile::Blatt));
            QVERIFY(seiten.size() >= 4);
            QString folge;
            for (const QString &seite : seiten) {
                const bool a = seite.contains(QStringLiteral("Gruppe A")),
                           b = seite.contains(QStringLiteral("Gruppe B"));
                QVERIFY2(a != b, qPrintable(seite));
                QCOMPARE(seite.contains(QStringLiteral("Lösungen")), loesungen);
                const char version = a ? 'A' : 'B';
                if (!folge.endsWith(QLatin1Char(version)))
                    folge += QLatin1Char(version);
                (loesungen ? schluessel : blatt)[version].insert(AufgabenLesen(seite, loesungen));
            }
            QCOMPARE(folge, QStringLiteral("AB"));
        }
        QSet<QString> inA;
        for (const Gelesen &g : blatt['A'])
            inA << QStringLiteral("%1:%2").arg(Code(g.richtung)).arg(g.gezeigt);
        for (char version : {'A', 'B'}) {
            QCOMPARE(blatt[version].size(), aufgaben.size());
            QCOMPARE(schluessel[version].size(), aufgaben.size());
        }
        for (int i = 1; i <= aufgaben.size(); ++i) {
            const DateiAufgabe &datei = aufgaben.at(i - 1);
            const Gelesen a = blatt['A'].value(i), b = blatt['B'].value(i);
            const QString was = QStringLiteral("Aufgabe %1: A %2, B %3").arg(i).arg(a.gezeigt, b.gezeigt);
            // A is the file's task.
            QCOMPARE(a.richtung, datei.Richtung);
            QCOMPARE(a.gezeigt, QString::number(datei.Zahl, (datei.Richtung).VomZehner()                     ? 10
                                                            : ((datei.Richtung).Anderes() == System::Zweier) ? 2
                                                                                                             : 5));
            QCOMPARE(b.richtung, a.richtung);
            QVERIFY2(b.gezeigt.size() == a.gezeigt.size() && (b.gezeigt.size() == 1 || !b.gezeigt.startsWith(u'0')),
                     qPrintable(was));
            QVERIFY2(!inA.contains(QStringLiteral("%1:%2").arg(Code(b.richtung)).arg(b.gezeigt)), qPrintable(was));
            for (char version : {'A', 'B'}) {
                const Gelesen aufgabe = blatt[version].value(i), geloest = schluessel[version].value(i);
                QCOMPARE(geloest.richtung, aufgabe.richtung);
                QCOMPARE(geloest.gezeigt, aufgabe.gezeigt);
                QVERIFY2(geloest.loesung == Richtig(aufgabe),
                         qPrintable(QStringLiteral("%1 %2: %3 statt %4")
                                        .arg(QLatin1Char(version))
                                        .arg(was, geloest.loesung, Richtig(aufgabe))));
            }
        }
    }

    // A class set in one job: the copies alternating A and B, then one key
    // of each version, and nothing else; on both sides of the paper every
    // copy and key begins on a front page.
    void klassensatz_data()
    {
        QTest::addColumn<bool>("beidseitig");
        QTest::newRow("one side") << false;
        QTest::newRow("both sides") << true;
    }
    void klassensatz()
    {
        QFETCH(bool, beidseitig);
        Zufallsgenerator zufall;
        zufall.RandSeed = 28;
        const QList<DateiAufgabe> aufgaben = AufgabenErzeugen(Lernziel(), zufall);
        Blattwahl wahl;
        wahl.versionB = true;
        wahl.startwert = 28;
        wahl.kopien = 28;
        wahl.rechenkaestchen = true;
        wahl.beidseitig = beidseitig;
        const QList<DateiAufgabe> b = Versionsaufgaben(aufgaben, wahl, 'B');
        const QMap<char, int> seitenJe = {{'A', BlattPlanen(aufgaben, wahl).seiten},
                                          {'B', BlattPlanen(b, wahl).seiten}};
        const QMap<char, int> loesungsseiten = {{'A', BlattPlanen(aufgaben, wahl, true).seiten},
                                                {'B', BlattPlanen(b, wahl, true).seiten}};
        const auto leer = [&](int n, bool letztes) { return beidseitig && n % 2 == 1 && !letztes ? 1 : 0; };
        const int erwartet = 14 * (seitenJe['A'] + leer(seitenJe['A'], false))
                             + 14 * (seitenJe['B'] + leer(seitenJe['B'], false)) + loesungsseiten['A']
                             + leer(loesungsseiten['A'], false) + loesungsseiten['B'];
        const QStringList seiten =
            PdfSeiten(pdf(QStringLiteral("klassensatz.pdf"), aufgaben, wahl, Blatteile::BlattUndLoesungen));
        QCOMPARE(seiten.size(), erwartet);
        QCOMPARE(Umfang(aufgaben, wahl, Blatteile::BlattUndLoesungen).Seiten(), erwartet);

        qsizetype stelle = 0;
        const auto teil = [&](char version, bool loesungen, int n) {
            const QString kopf =
                (loesungen ? QStringLiteral("Lösungen · ") : QString()) + QStringLiteral("Gruppe %1 · Seite %2 von %3");
            if (beidseitig)
                QCOMPARE(stelle % 2, 0);
            for (int s = 0; s < n; ++s, ++stelle) {
                QVERIFY2(stelle < seiten.size(), "zu wenige Seiten");
                QVERIFY2(seiten.at(stelle).contains(kopf.arg(QLatin1Char(version)).arg(s + 1).arg(n)),
                         qPrintable(QStringLiteral("Seite %1:\n%2").arg(stelle + 1).arg(seiten.at(stelle))));
                QCOMPARE(seiten.at(stelle).contains(QStringLiteral("Lösungen")), loesungen);
            }
            if (leer(n, stelle == erwartet)) {
                QVERIFY2(seiten.at(stelle).trimmed().isEmpty(), qPrintable(seiten.at(stelle)));
                ++stelle;
            }
        };
        for (int kopie = 0; kopie < 28; ++kopie) {
            const char version = kopie % 2 ? 'B' : 'A';
            teil(version, false, seitenJe[version]);
        }
        teil('A', true, loesungsseiten['A']);
        teil('B', true, loesungsseiten['B']);
        QCOMPARE(stelle, seiten.size());
    }

    // What the teacher asked for is what the sheet holds: every version
    // asked for gets at least one copy, one copy of both versions being one
    // of each; more copies alternate A, B, A ...; each version has one key.
    void blaetterJeVersion_data()
    {
        QTest::addColumn<bool>("a");
        QTest::addColumn<bool>("b");
        QTest::addColumn<int>("kopien");
        QTest::addColumn<QString>("gruppen"); // of the copies in order; '-': no group named
        QTest::addColumn<QString>("schluessel");
        QTest::newRow("A and B, one copy") << true << true << 1 << "AB"
                                           << "AB";
        QTest::newRow("A and B, two copies") << true << true << 2 << "AB"
                                             << "AB";
        QTest::newRow("A and B, three copies") << true << true << 3 << "ABA"
                                               << "AB";
        QTest::newRow("A only, two copies") << true << false << 2 << "--"
                                            << "-";
        QTest::newRow("B only, one copy") << false << true << 1 << "B"
                                          << "B";
    }
    void blaetterJeVersion()
    {
        QFETCH(bool, a);
        QFETCH(bool, b);
        QFETCH(int, kopien);
        QFETCH(QString, gruppen);
        QFETCH(QString, schluessel);
        Blattwahl wahl;
        wahl.versionA = a;
        wahl.versionB = b;
        wahl.kopien = kopien;
        wahl.startwert = 39;
        // Short enough for one page per copy.
        const QList<DateiAufgabe> aufgaben = Aufgaben(Faelle.mid(0, 4));
        const QRegularExpression gruppe(QStringLiteral("Gruppe ([AB]) · Seite 1 von 1"));
        const auto gelesen = [&](const QString &datei, bool loesungen) {
            QString folge;
            for (const QString &seite : PdfSeiten(datei)) {
                const auto treffer = gruppe.match(seite);
                folge += treffer.hasMatch() ? treffer.captured(1) : QStringLiteral("-");
                if (seite.contains(QStringLiteral("Lösungen")) != loesungen
                    || AufgabenLesen(seite, loesungen).size() != 4)
                    return QStringLiteral("Seite %1:\n%2").arg(folge.size()).arg(seite);
            }
            return folge;
        };
        QCOMPARE(gelesen(pdf(QStringLiteral("versionen.pdf"), aufgaben, wahl, Blatteile::Blatt), false), gruppen);
        QCOMPARE(gelesen(pdf(QStringLiteral("versionen-l.pdf"), aufgaben, wahl, Blatteile::Loesungen), true),
                 schluessel);
        const Blattumfang umfang = Umfang(aufgaben, wahl, Blatteile::BlattUndLoesungen);
        QCOMPARE(umfang.blattseiten, gruppen.size());
        QCOMPARE(umfang.loesungsseiten, schluessel.size());
    }

    // Help under each task for every number a file may hold: one larger
    // than the program's table (1023, 3124) gets a column for each of its
    // digits, the places beyond the pictures (1024 g, 3125 euro and up) on
    // tiles that name them, in normal and in large print. Only where the
    // table and the worked steps of a very large number cannot share a
    // page is it left out, and then said for exactly those tasks.
    void hilfeBeiGrossenZahlen_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<bool>("kaestchen");
        QTest::addColumn<bool>("loesungsweg");
        QTest::newRow("normal print") << false << false << false;
        QTest::newRow("large print") << true << false << false;
        QTest::newRow("large print, squared paper") << true << true << false;
        QTest::newRow("normal print, key with worked steps") << false << false << true;
        QTest::newRow("large print, key with worked steps") << true << false << true;
    }
    void hilfeBeiGrossenZahlen()
    {
        QFETCH(bool, gross);
        QFETCH(bool, kaestchen);
        QFETCH(bool, loesungsweg);
        const QList<DateiAufgabe> aufgaben = {
            {ZehnerInsZweier, GroessteZweierZahl},
            {FuenferInsZehner, GroessteFuenferZahl},
            {ZehnerInsFuenfer, 1220703124},
            {ZweierInsZehner, 1048575},
            {ZehnerInsZweier, 1024},
            {FuenferInsZehner, 3125},
        };
        const QList<Fall> faelle = FaelleAus(aufgaben);
        Blattwahl wahl;
        wahl.hilfe = Blattwahl::UnterJederAufgabe;
        wahl.gross = gross;
        wahl.rechenkaestchen = kaestchen;
        wahl.loesungsweg = loesungsweg;
        wahl.punkte = 2;
        const QStringList seiten = PdfSeiten(pdf(QStringLiteral("gross-hilfe.pdf"), aufgaben, wahl,
                                                 loesungsweg ? Blatteile::Loesungen : Blatteile::Blatt));
        const QString text = Einzeilig(seiten.join(u' '));
        const QString ohne = OhneHilfe(aufgaben, wahl, loesungsweg);
        QStringList ohneNummern;
        for (qsizetype i = 0; i < aufgaben.size(); ++i) {
            const DateiAufgabe &a = aufgaben.at(i);
            const bool fuenf = ((a.Richtung).Anderes() == System::Fuenfer);
            const int basis = fuenf ? 5 : 2;
            // The places beyond the program's table, largest first: 1024 g
            // and up, 3125 euro and up, as many as the number has digits.
            const int stellen = int(QString::number(a.Zahl, basis).size());
            QStringList kacheln;
            for (int stelle = stellen - 1; stelle >= (fuenf ? 5 : 10); --stelle) {
                qint64 wert = 1;
                for (int k = 0; k < stelle; ++k)
                    wert *= basis;
                // From five digits on in groups of three, which pdftotext
                // gives back as blanks.
                QString ziffern = QString::number(wert);
                if (wert >= 10000)
                    for (qsizetype k = ziffern.size() - 3; k > 0; k -= 3)
                        ziffern.insert(k, u' ');
                kacheln << ziffern + (fuenf ? QStringLiteral("|€") : QStringLiteral("|g"));
            }
            QVERIFY(!kacheln.isEmpty());
            const auto aufgabe = Muster(int(i + 1), faelle.at(i), loesungsweg).match(text);
            QVERIFY2(aufgabe.hasMatch(), qPrintable(text));
            qsizetype ende = i + 1 < aufgaben.size()
                                 ? Muster(int(i + 2), faelle.at(i + 1), loesungsweg).match(text).capturedStart()
                                 : text.size();
            // The table comes before the worked steps, which name the same
            // values.
            if (loesungsweg) {
                const auto weg = LoesungswegZu(a.Richtung, a.Zahl);
                QVERIFY(weg);
                const qsizetype schritte = text.indexOf(Einzeilig(weg->einleitung).left(30), aufgabe.capturedEnd());
                QVERIFY2(schritte > 0 && schritte < ende, qPrintable(text));
                ende = schritte;
            }
            // pdftotext reads a row of tiles as a row of values, then a row
            // of units.
            const QString tafel = text.mid(aufgabe.capturedEnd(), ende - aufgabe.capturedEnd());
            qsizetype bisher = 0;
            bool gezeigt = true;
            for (const QString &k : kacheln) {
                bisher = tafel.indexOf(
                    QRegularExpression(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(k.section(u'|', 0, 0))), bisher);
                gezeigt = gezeigt && bisher >= 0 && tafel.contains(QStringLiteral(" %1 ").arg(k.section(u'|', 1)));
                if (!gezeigt)
                    break;
            }
            if (!gezeigt)
                ohneNummern << QString::number(i + 1);
            // The sheet shows every table; the key only leaves one out when
            // it says so.
            QVERIFY2(gezeigt || loesungsweg,
                     qPrintable(QStringLiteral("Aufgabe %1 ohne %2 in:\n%3").arg(i + 1).arg(kacheln.join(u','), text)));
        }
        if (ohneNummern.isEmpty()) {
            QCOMPARE(ohne, QString());
        } else {
            const QString letzte = ohneNummern.takeLast();
            const QString welche =
                ohneNummern.isEmpty()
                    ? QStringLiteral("Aufgabe ") + letzte
                    : QStringLiteral("Aufgaben %1 und %2").arg(ohneNummern.join(QStringLiteral(", ")), letzte);
            QVERIFY2(ohne.startsWith(welche + QStringLiteral(" ohne "))
                         && ohne.endsWith(QStringLiteral(": bei so großen Zahlen passt die Tabelle mit dem Lösungsweg "
                                                         "nicht auf eine Seite")),
                     qPrintable(ohne));
        }
        // Only large print with worked steps is too tight for the largest.
        QCOMPARE(ohne.isEmpty(), !(gross && loesungsweg));
        QVERIFY(OhneHilfe(aufgaben, wahl, false).isEmpty());
    }

    // The teacher's own words instead of the standard sentence, the points
    // at the foot of each copy's last page (and what there is to get in the
    // key's head, where the sheet has its lines for name, class and date).
    void anweisungUndPunkte()
    {
        Zufallsgenerator zufall;
        zufall.RandSeed = 60;
        const QList<DateiAufgabe> aufgaben = AufgabenErzeugen({60, Wahl(0), ModusNormal, Richtungswahl::Beide}, zufall);
        Blattwahl wahl;
        wahl.versionB = true;
        wahl.kopien = 2;
        wahl.punkte = 3;
        wahl.hilfe = Blattwahl::UnterJederAufgabe;
        wahl.anweisung = QStringLiteral("  Rechne zuerst im Heft und schreibe\ndann nur das Ergebnis hin. ");
        const QString eigene = QStringLiteral("Rechne zuerst im Heft und schreibe dann nur das Ergebnis hin. Jede "
                                              "Aufgabe gibt 3 Punkte.");
        const QRegularExpression punkte(QStringLiteral("Punkte: +/ *180\\b"));
        const QStringList seiten = PdfSeiten(pdf(QStringLiteral("punkte.pdf"), aufgaben, wahl, Blatteile::Blatt));
        const int a = BlattPlanen(aufgaben, wahl).seiten;
        const int b = BlattPlanen(Versionsaufgaben(aufgaben, wahl, 'B'), wahl).seiten;
        QVERIFY(a > 1);
        QCOMPARE(seiten.size(), a + b);
        for (qsizetype s = 0; s < seiten.size(); ++s) {
            const bool erste = s == 0 || s == a, letzte = s == a - 1 || s == a + b - 1;
            const QString text = Einzeilig(seiten.at(s));
            QVERIFY2(text.contains(eigene) == erste, qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral("Schreibe jede Zahl")));
            QVERIFY(!text.contains(QStringLiteral("nennt das Zahlensystem")));
            QVERIFY2(punkte.match(seiten.at(s)).hasMatch() == letzte, qPrintable(seiten.at(s)));
            QCOMPARE(text.count(QStringLiteral("Punkte:")), letzte ? 1 : 0);
        }
        const QString schluessel =
            PdfSeiten(pdf(QStringLiteral("punkte-l.pdf"), aufgaben, wahl, Blatteile::Loesungen)).join(u'\f');
        QVERIFY2(schluessel.count(QStringLiteral("Erreichbare Punkte: 180 (3 je Aufgabe)")) == 2,
                 qPrintable(schluessel));
        QVERIFY(!punkte.match(schluessel).hasMatch());
        for (const char *feld : {"Name:", "Klasse:", "Datum:"})
            QVERIFY2(!schluessel.contains(QLatin1String(feld)), feld);

        // Without points nothing of them; the standard sentence without
        // words of its own.
        wahl.punkte = 0;
        wahl.anweisung = QStringLiteral(" \n ");
        const QString ohne = Einzeilig(
            PdfSeiten(pdf(QStringLiteral("ohne.pdf"), aufgaben, wahl, Blatteile::BlattUndLoesungen)).join(u' '));
        QVERIFY(!ohne.contains(QStringLiteral("Punkt")));
        QVERIFY(ohne.contains(QStringLiteral("Schreibe jede Zahl im anderen Zahlensystem. Die kleine Zahl")));

        // Words of their own without a closing full stop stay apart from
        // the points: as written on their line, the points on the next, in
        // the sheet and in its key.
        wahl.punkte = 3;
        wahl.anweisung = QStringLiteral("Halbe Aufgabe richtig: ½ Punkt");
        for (const Blatteile teile : {Blatteile::Blatt, Blatteile::Loesungen}) {
            const QStringList zeilen =
                PdfSeiten(pdf(QStringLiteral("anweisung.pdf"), aufgaben, wahl, teile)).value(0).split(u'\n');
            qsizetype anweisung = -1, punktsatz = -1;
            for (qsizetype z = 0; z < zeilen.size(); ++z) {
                const QString zeile = zeilen.at(z).trimmed();
                if (zeile.contains(QStringLiteral("Halbe Aufgabe")))
                    anweisung = zeile == QStringLiteral("Halbe Aufgabe richtig: ½ Punkt") ? z : -2;
                if (zeile.contains(QStringLiteral("Jede Aufgabe")))
                    punktsatz = zeile == QStringLiteral("Jede Aufgabe gibt 3 Punkte.") ? z : -2;
            }
            QVERIFY2(anweisung >= 0 && punktsatz == anweisung + 1, qPrintable(zeilen.join(u'\n')));
        }
    }

    // Squared paper under each task and large print: every task whole on
    // one page, within the margins, on the page the plan says.
    void ganzAufEinerSeite_data()
    {
        QTest::addColumn<bool>("kaestchen");
        QTest::addColumn<bool>("gross");
        QTest::addColumn<int>("hilfe");
        QTest::addColumn<bool>("loesungsweg");
        QTest::addColumn<int>("punkte");
        QTest::newRow("squared paper") << true << false << int(Blattwahl::KeineHilfe) << false << 0;
        QTest::newRow("squared paper, help, points")
            << true << false << int(Blattwahl::UnterJederAufgabe) << false << 2;
        QTest::newRow("large print") << false << true << int(Blattwahl::KeineHilfe) << false << 0;
        QTest::newRow("large print, tables, points") << false << true << int(Blattwahl::AufErsterSeite) << false << 1;
        QTest::newRow("large print, squared paper, help")
            << true << true << int(Blattwahl::UnterJederAufgabe) << false << 5;
        QTest::newRow("large print, worked steps") << true << true << int(Blattwahl::UnterJederAufgabe) << true << 5;
    }
    void ganzAufEinerSeite()
    {
        QFETCH(bool, kaestchen);
        QFETCH(bool, gross);
        QFETCH(int, hilfe);
        QFETCH(bool, loesungsweg);
        QFETCH(int, punkte);
        // The largest numbers a file holds among learning-goal tasks.
        QList<DateiAufgabe> aufgaben;
        for (int32_t zahl : {GroessteZweierZahl, 1048576})
            aufgaben << DateiAufgabe{ZweierInsZehner, zahl} << DateiAufgabe{ZehnerInsZweier, zahl};
        for (int32_t zahl : {GroessteFuenferZahl, 244140625})
            aufgaben << DateiAufgabe{FuenferInsZehner, zahl} << DateiAufgabe{ZehnerInsFuenfer, zahl};
        Zufallsgenerator zufall;
        zufall.RandSeed = 3;
        aufgaben << AufgabenErzeugen(Lernziel(), zufall, aufgaben);
        const QList<Fall> faelle = FaelleAus(aufgaben);
        Blattwahl wahl;
        wahl.rechenkaestchen = kaestchen;
        wahl.gross = gross;
        wahl.hilfe = Blattwahl::Hilfe(hilfe);
        wahl.loesungsweg = loesungsweg;
        wahl.punkte = punkte;
        const Blattplan plan = BlattPlanen(aufgaben, wahl, loesungsweg);
        // The page as laid out: A4, or smaller by the factor of large print.
        const double mass = gross ? 1.4 : 1.0;
        QCOMPARE(plan.seitenbreite, 2100 / mass);
        QVERIFY(plan.ende <= 2970 / mass - 170 - (punkte > 0 ? 80 : 0));
        QCOMPARE(plan.plaetze.size(), aufgaben.size());
        for (qsizetype i = 0; i < plan.plaetze.size(); ++i) {
            const Blattplan::Platz &p = plan.plaetze.at(i);
            QCOMPARE(p.aufgabe, i);
            QVERIFY(p.rechteck.top() >= Blattplan::Oben && p.rechteck.bottom() <= plan.ende);
            QVERIFY(p.rechteck.left() >= Blattplan::Links
                    && p.rechteck.right() <= plan.seitenbreite - Blattplan::Links + 0.01);
            // 5 mm squares, at least four rows of them, under the task.
            if (kaestchen && !loesungsweg)
                QVERIFY2(p.kaestchen >= 200 && p.rechteck.height() >= 150 + p.kaestchen,
                         qPrintable(QString::number(p.kaestchen)));
            else
                QCOMPARE(p.kaestchen, 0.0);
            if (i > 0) {
                const Blattplan::Platz &vorher = plan.plaetze.at(i - 1);
                QVERIFY(p.seite == vorher.seite || p.seite == vorher.seite + 1);
                QVERIFY(p.seite != vorher.seite || !p.rechteck.intersects(vorher.rechteck));
            }
        }
        const QString datei =
            pdf(QStringLiteral("ganz.pdf"), aufgaben, wahl, loesungsweg ? Blatteile::Loesungen : Blatteile::Blatt);
        const QStringList seiten = PdfSeiten(datei);
        const QString fehler = NichtGanz(plan, faelle, seiten, loesungsweg);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        // The squares show as light grey lines: on the page of the last
        // task (of the learning goal's, with the program's small tables when
        // help is asked for) many more light grey pixels than the text's
        // and the tables' edges give without them.
        if (kaestchen && !loesungsweg) {
            const auto grau = [&](bool mit) {
                Blattwahl w = wahl;
                w.rechenkaestchen = mit;
                const QString d = pdf(QStringLiteral("grau.pdf"), aufgaben, w, Blatteile::Blatt);
                const QImage bild = Seitenbild(d, BlattPlanen(aufgaben, w).plaetze.last().seite + 1,
                                               ordner.filePath(QStringLiteral("grau")), 50);
                if (bild.isNull())
                    return -1;
                QFile::remove(ordner.filePath(QStringLiteral("grau.png")));
                int n = 0;
                for (int y = 0; y < bild.height(); ++y)
                    for (int x = 0; x < bild.width(); ++x) {
                        const QColor c = bild.pixelColor(x, y);
                        n += c.red() == c.green() && c.green() == c.blue() && c.red() > 150 && c.red() < 235;
                    }
                return n;
            };
            const int ohne = grau(false), mit = grau(true);
            QVERIFY2(mit > 3 * ohne && mit > 2000, qPrintable(QStringLiteral("mit %1, ohne %2").arg(mit).arg(ohne)));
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
        QString text = PdfSeiten(blatt).join(u'\f');
        QVERIFY2(text.contains(QStringLiteral("Klasse 5b")) && Muster(1, Faelle.at(0), false).match(text).hasMatch()
                     && Muster(2, Faelle.at(3), false).match(text).hasMatch()
                     && !text.contains(QStringLiteral("Lehrerin")),
                 qPrintable(text));
        text = PdfSeiten(schluessel).join(u'\f');
        QVERIFY2(text.contains(QStringLiteral("Klasse 5b – Lösungen"))
                     && Muster(1, Faelle.at(0), true).match(text).hasMatch()
                     && Muster(2, Faelle.at(3), true).match(text).hasMatch(),
                 qPrintable(text));

        // Worked steps in the key only; without a key they are refused.
        QCOMPARE(lauf({"--blatt", gut, "--pdf", blatt, "--loesungen", schluessel, "--loesungsweg"}), 0);
        text = Einzeilig(PdfSeiten(schluessel).join(u' '));
        QVERIFY2(text.contains(QStringLiteral("1. 8 g passt (bleiben 5 g)"))
                     && text.contains(QStringLiteral("4. Zusammen: 4 · 25 + 3 · 5 + 2 · 1 = 117")),
                 qPrintable(text));
        text = PdfSeiten(blatt).join(u'\f');
        QVERIFY2(!text.contains(QStringLiteral("passt")) && !text.contains(QStringLiteral("Zusammen")),
                 qPrintable(text));
        const QString ohneSchluessel = ordner.filePath(QStringLiteral("ohne-schluessel.pdf"));
        QCOMPARE(lauf({"--blatt", gut, "--pdf", ohneSchluessel, "--loesungsweg"}), 2);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QStringLiteral("quorvel-werkstatt: --loesungsweg braucht --loesungen AUS2.pdf: der Lösungsweg steht "
                                "nur im Lösungsblatt\nMehr mit: quorvel-werkstatt --help\n"));
        QVERIFY(!QFile::exists(ohneSchluessel));

        // A class set: three copies A, B, A in one file, both keys in the
        // other, with the teacher's words, points and squared paper in
        // large print.
        QCOMPARE(lauf({"--blatt", gut, "--pdf", blatt, "--loesungen", schluessel, "--versionen", "A,B", "--kopien", "3",
                       "--anweisung", "Rechne genau.", "--punkte", "4", "--rechenkaestchen", "--gross"}),
                 0);
        QStringList seiten = PdfSeiten(blatt);
        QCOMPARE(seiten.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString seite = Einzeilig(seiten.at(i));
            QVERIFY2(seite.contains(QStringLiteral("Gruppe %1 · Seite 1 von 1").arg(QChar(i == 1 ? u'B' : u'A')))
                         && seite.contains(QStringLiteral("Rechne genau. Jede Aufgabe gibt 4 Punkte."))
                         && !seite.contains(QStringLiteral("Schreibe jede Zahl"))
                         && QRegularExpression(QStringLiteral("Punkte: +/ *8\\b")).match(seite).hasMatch(),
                     qPrintable(seite));
        }
        const QMap<int, Gelesen> a = AufgabenLesen(seiten.at(0), false), b = AufgabenLesen(seiten.at(1), false);
        QCOMPARE(AufgabenLesen(seiten.at(2), false).value(1).gezeigt, QStringLiteral("13"));
        QCOMPARE(a.size(), 2);
        QCOMPARE(b.size(), 2);
        QVERIFY(b.value(1).gezeigt.size() == 2 && b.value(1).gezeigt != u"13");
        QVERIFY(b.value(2).gezeigt.size() == 3 && b.value(2).gezeigt != u"432");
        seiten = PdfSeiten(schluessel);
        QCOMPARE(seiten.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(seiten.at(i).contains(QStringLiteral("Lösungen · Gruppe %1").arg(QChar(i ? u'B' : u'A'))),
                     qPrintable(seiten.at(i)));
            const QMap<int, Gelesen> geloest = AufgabenLesen(seiten.at(i), true);
            QCOMPARE(geloest.size(), 2);
            for (int nummer : {1, 2}) {
                QCOMPARE(geloest.value(nummer).gezeigt, (i ? b : a).value(nummer).gezeigt);
                QCOMPARE(geloest.value(nummer).loesung, Richtig(geloest.value(nummer)));
            }
        }
        // Both versions with one copy, as by default: a sheet of each.
        QCOMPARE(lauf({"--blatt", gut, "--pdf", blatt, "--loesungen", schluessel, "--versionen", "A,B"}), 0);
        for (const QString &datei : {blatt, schluessel}) {
            seiten = PdfSeiten(datei);
            QCOMPARE(seiten.size(), 2);
            for (int i = 0; i < 2; ++i)
                QVERIFY2(seiten.at(i).contains(QStringLiteral("Gruppe %1 · Seite 1 von 1").arg(QChar(i ? u'B' : u'A')))
                             && AufgabenLesen(seiten.at(i), datei == schluessel).size() == 2,
                         qPrintable(seiten.at(i)));
        }

        // Help under a task of the largest binary number: on the sheet in
        // large print, and in the key too but with its worked steps, which
        // leave no room for it there; said on stderr.
        const QString riesig = ordner.filePath(QStringLiteral("riesig.kwt"));
        QVERIFY(Gespeichert(riesig, K + "2z  2097151\r\n"));
        QCOMPARE(lauf({"--blatt", riesig, "--pdf", blatt, "--loesungen", schluessel, "--hilfe", "aufgaben"}), 0);
        QVERIFY(!QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("Hinweis")));
        QCOMPARE(lauf({"--blatt", riesig, "--pdf", blatt, "--loesungen", schluessel, "--hilfe", "aufgaben", "--gross",
                       "--loesungsweg"}),
                 0);
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(fehler.contains(schluessel
                                 + QStringLiteral(": Hinweis: Aufgabe 1 ohne Gewichte: bei so großen Zahlen passt die "
                                                  "Tabelle mit dem Lösungsweg nicht auf eine Seite\n"))
                     && fehler.count(QStringLiteral("Hinweis")) == 1,
                 qPrintable(fehler));
        QVERIFY2(Einzeilig(PdfSeiten(blatt).join(u' ')).contains(QStringLiteral("1 048 576 524 288")),
                 qPrintable(PdfSeiten(blatt).join(u' ')));

        QCOMPARE(lauf({"--blatt", gut, "--pdf", blatt, "--kopien", "61"}), 2);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QStringLiteral("quorvel-werkstatt: --kopien 61: erlaubt sind 1 bis 60\nMehr mit: quorvel-werkstatt "
                                "--help\n"));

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
            {"05-loesungsweg", aufgaben, Blattwahl::KeineHilfe, true, Blatteile::Loesungen},
            {"06-loesungsweg-hilfe-unter-aufgaben", aufgaben, Blattwahl::UnterJederAufgabe, true, Blatteile::Loesungen},
        };
        for (const Bild &b : bilderListe) {
            Blattwahl wahl;
            wahl.hilfe = b.hilfe;
            wahl.farbig = b.farbig;
            wahl.loesungsweg = QByteArray(b.name).contains("loesungsweg");
            const QString datei = pdf(QStringLiteral("galerie.pdf"), b.aufgaben, wahl, b.teile);
            QVERIFY(!datei.isEmpty());
            QVERIFY(Seitenbilder(datei, bilder.filePath(QLatin1String(b.name)), 60));
            QVERIFY(QFile::exists(bilder.filePath(QLatin1String(b.name) + QStringLiteral("-1.png"))));
        }
        // A class set: group B with points and squared paper, its key, and
        // group A in large print with help under each task.
        Blattwahl wahl;
        wahl.versionB = true;
        wahl.versionA = false;
        wahl.startwert = 2027;
        wahl.punkte = 2;
        wahl.rechenkaestchen = true;
        wahl.anweisung = QStringLiteral("Rechne in den Kästchen. Schreibe das Ergebnis in die Lücke.");
        for (const auto &[name, teile] : {std::pair{"07-gruppe-b-punkte-kaestchen", Blatteile::Blatt},
                                          std::pair{"08-gruppe-b-loesungen", Blatteile::Loesungen}}) {
            const QString datei = pdf(QStringLiteral("galerie.pdf"), lernziel, wahl, teile);
            QVERIFY(Seitenbilder(datei, bilder.filePath(QLatin1String(name)), 60));
        }
        wahl.versionA = true;
        wahl.gross = true;
        wahl.rechenkaestchen = false;
        wahl.hilfe = Blattwahl::UnterJederAufgabe;
        QVERIFY(Seitenbilder(pdf(QStringLiteral("galerie.pdf"), aufgaben, wahl, Blatteile::Blatt),
                             bilder.filePath(QStringLiteral("09-grosse-schrift-hilfe")), 60));
        // Numbers beyond the program's tables, with a column for each digit,
        // and the points under the teacher's own words.
        wahl = Blattwahl();
        wahl.hilfe = Blattwahl::UnterJederAufgabe;
        wahl.punkte = 2;
        wahl.anweisung = QStringLiteral("Halbe Aufgabe richtig: 1 Punkt");
        const QList<DateiAufgabe> gross = {{ZehnerInsZweier, GroessteZweierZahl},
                                           {FuenferInsZehner, GroessteFuenferZahl},
                                           {ZehnerInsZweier, 1500},
                                           {ZehnerInsFuenfer, 3125}};
        QVERIFY(Seitenbilder(pdf(QStringLiteral("galerie.pdf"), gross, wahl, Blatteile::Loesungen),
                             bilder.filePath(QStringLiteral("10-grosse-zahlen-hilfe-loesungen")), 60));
    }
};

QTEST_MAIN(TestArbeitsblatt)
#include "tst_arbeitsblatt.moc"
