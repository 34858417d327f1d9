#include "werkstatt/blatt/Arbeitsblatt.h"

#include "common/Zeichnen.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"
#include "practice/Loesungsweg.h"
#include "practice/Urteile.h"
#include "werkstatt/regeln/Pruefung.h"
#include "werkstatt/regeln/Sichern.h"
#include "werkstatt/regeln/Versionen.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace {

// Sizes in tenths of a millimetre.
constexpr double Zeile = 150;         // a task: room to write by hand
constexpr double Nummernbreite = 90;  // "12." right-aligned in it
constexpr double Einzug = 120;        // where the task itself begins
constexpr double Spaltenabstand = 80; // between two columns of tasks
constexpr double Ziffernplatz = 50;   // a digit written by hand
constexpr double Grundlinie = 95;     // of the task's text, from its top
constexpr double Tafelabstand = 40;   // above and below a table
constexpr double Bildhoehe = 120;     // the pictures of a table
constexpr double Kastenhoehe = 95;    // a box to write a digit in
constexpr double Wegabstand = 15;     // above the worked steps' list and result
constexpr double Wegende = 45;        // below the worked steps, before the next task
constexpr double Kaestchen = 50;      // a square of the squared paper: 5 mm
constexpr double Kaestchenhoehe = 5 * Kaestchen;
constexpr double Kaestchenende = 40; // below the squared paper, before the next task
constexpr double Punkteband = 90;    // the points line above the page number

QFont Schrift(double hoehe, bool fett = false)
{
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(qRound(hoehe));
    schrift.setBold(fett);
    return schrift;
}
// 20, 11, 14, 10 and 9 points.
QFont Titelschrift()
{
    return Schrift(71, true);
}
QFont Textschrift(bool fett = false)
{
    return Schrift(39, fett);
}
QFont Aufgabenschrift(bool fett = false)
{
    return Schrift(49, fett);
}
QFont Basisschrift()
{
    return Schrift(32);
}
QFont Randschrift()
{
    return Schrift(32);
}
// The worked steps: a little smaller than the tasks.
QFont Wegschrift(bool fett = false)
{
    return Schrift(39, fett);
}

double Breite(const QFont &schrift, const QString &text)
{
    return QFontMetricsF(schrift).horizontalAdvance(text);
}

bool Gueltig(Umwandlung richtung)
{
    return richtung.Gueltig();
}

// The task as written; only for a valid direction.
Aufgabentext Text(const DateiAufgabe &a)
{
    return AufgabeSchreiben(a.Richtung, a.Zahl).value_or(Aufgabentext{});
}

// The colour of the binary or base-five side of a task.
QColor Systemfarbe(const Aufgabentext &t, bool farbig)
{
    return farbig ? QColor::fromRgb(Farbwert(t.farbe)) : QColor(Qt::black);
}

// Width of a task without its number.
double Ausdrucksbreite(const DateiAufgabe &a, double luecke)
{
    const QFont schrift = Aufgabenschrift();
    const Aufgabentext t = Text(a);
    if (t.vomZehner)
        return Breite(schrift, t.gezeigt + QStringLiteral(" = (")) + luecke + Breite(schrift, QStringLiteral(")"))
               + Breite(Basisschrift(), t.basis);
    return Breite(schrift, u'(' + t.gezeigt + u')') + Breite(Basisschrift(), t.basis)
           + Breite(schrift, QStringLiteral(" = ")) + luecke;
}

// Every task of a valid direction gets its help row: the program's table,
// or a wider one for a larger number (TafelFuer).
bool HilfeMoeglich(const DateiAufgabe &a)
{
    return Gueltig(a.Richtung) && a.Zahl >= 0;
}

// A value beyond the pictures is written on a tile: 8 points, so that
// the 21 places of the largest binary number take two rows on A4 and three
// in large print.
QFont Kachelschrift()
{
    return Schrift(28, true);
}

// The table of a system: the weights (binary) or the euro notes and the
// coin (base five) as in the program; for a number larger than that table
// holds, a column for each of its digits (1048576 g, 244140625 euro ...),
// the values beyond the pictures on tiles. A table wider than `platz` goes
// on in rows of equal length, the largest values first.
struct Tafel {
    QList<uint32_t> werte; // largest first
    double spalte = 0;     // width of a column
    qsizetype proReihe = 1;
    qsizetype Reihen() const { return (werte.size() + proReihe - 1) / proReihe; }
};
constexpr double Reihenabstand = 30; // between the rows of a wide table

Tafel TafelFuer(System system, std::optional<int32_t> zahl, double platz)
{
    const Stellensystem &zeile = SystemZu(system);
    const std::span<const uint32_t> programmtafel = TafelWerte(zeile.tafel);
    Tafel tafel;
    tafel.werte = QList<uint32_t>(programmtafel.begin(), programmtafel.end());
    const qsizetype programm = tafel.werte.size();
    const uint32_t basis = zeile.basis;
    if (zahl && *zahl > 0) {
        const qsizetype stellen = ZiffernInBasis(*zahl, basis).size();
        if (stellen > programm || programm == 0) {
            tafel.werte.clear();
            uint32_t wert = 1;
            for (qsizetype i = 0; i < stellen; ++i, wert *= basis)
                tafel.werte.prepend(wert);
        }
    }
    const double ueblich = zeile.geschichte == Geschichte::Geld ? 200 : 150;
    const qsizetype n = tafel.werte.size();
    if (n <= programm || n * ueblich <= platz) {
        // The program's table stays one row; large print narrows it a
        // little, its pictures and boxes keep their height.
        tafel.proReihe = n;
        tafel.spalte = std::min(ueblich, platz / double(n));
        return tafel;
    }
    // In as few rows as fit with the widest tile and room around its
    // value, the columns as wide as usual where there is room.
    const QString groesster = SpaltenName(system, tafel.werte.first());
    const double kachel = std::max(100.0, Breite(Kachelschrift(), groesster.left(groesster.lastIndexOf(u' '))) + 22);
    const qsizetype passen = std::max<qsizetype>(1, qsizetype(platz / kachel));
    const qsizetype reihen = (n + passen - 1) / passen;
    tafel.proReihe = (n + reihen - 1) / reihen;
    tafel.spalte = std::min(std::max(ueblich, kachel), platz / double(tafel.proReihe));
    return tafel;
}

// The program's pictures, each drawn once per sheet and size at 300 dpi:
// a printer shows them as sharp as the screen, and a PDF file holds each
// image once however many tasks show it.
class Bilder
{
public:
    void Zeichnen(QPainter &p, const QString &name, const QRectF &platz)
    {
        auto &zeichnung = m_zeichnungen[name];
        if (!zeichnung)
            zeichnung = std::make_unique<QSvgRenderer>(QStringLiteral(":/bilder/%1.svg").arg(name));
        QSizeF groesse = zeichnung->defaultSize();
        if (groesse.isEmpty())
            return;
        groesse.scale(platz.size(), Qt::KeepAspectRatio);
        const QRectF ziel(platz.center().x() - groesse.width() / 2, platz.bottom() - groesse.height(), groesse.width(),
                          groesse.height());
        const QSize punkte = (groesse * (300 / 254.0)).toSize();
        QImage &bild = m_bilder[{name, punkte.width(), punkte.height()}];
        if (bild.isNull())
            bild = ZeichnungMalen(*zeichnung, punkte);
        p.drawImage(ziel, bild);
    }

private:
    std::map<QString, std::unique_ptr<QSvgRenderer>> m_zeichnungen;
    std::map<std::tuple<QString, int, int>, QImage> m_bilder;
};

// What a page is painted with; no painter while only measuring.
struct Maler {
    QPainter *p = nullptr;
    Bilder *bilder = nullptr;
    bool farbig = true;
    bool loesungen = false;
    char version = 0; // 'A' or 'B' named on every page; 0: none
    // The page as laid out: smaller for large print.
    double breite = Blattplan::Breite;
    double hoehe = Blattplan::Hoehe;
};

// A value beyond the pictures: a tile in the colours of its kind with the
// value and its unit, at the foot of `platz`.
void KachelZeichnen(QPainter &p, const QRectF &platz, System system, uint32_t wert)
{
    const bool euro = SystemZu(system).geschichte == Geschichte::Geld;
    const QFont schrift = Kachelschrift();
    const QFontMetricsF masse(schrift);
    const double hoehe = std::min(platz.height(), 2 * masse.lineSpacing() + 20);
    const QRectF kachel(platz.left(), platz.bottom() - hoehe, platz.width(), hoehe);
    p.setPen(QPen(euro ? QColor(0x4a, 0x14, 0x70) : QColor(0x3b, 0x30, 0x30), 3));
    p.setBrush(euro ? QColor(0xf3, 0xe5, 0xf5) : QColor(0xff, 0xc1, 0x07));
    p.drawRoundedRect(kachel, 12, 12);
    p.setBrush(Qt::NoBrush);
    p.setFont(schrift);
    // The value as the worked solution writes it, in groups of three, its
    // unit below it.
    QString text = SpaltenName(system, wert);
    text[text.lastIndexOf(u' ')] = u'\n';
    p.drawText(kachel, Qt::AlignCenter, text);
}

// A table with `zeilen` rows of boxes under its pictures, at (x, y), for
// `zahl` (TafelFuer) when given; in the answer key the digits of `zahl` in
// the first row of boxes. Returns its height.
double TafelZeichnen(Maler &m, double x, double y, System system, int zeilen, std::optional<int32_t> zahl)
{
    const Stellensystem &zeile = SystemZu(system);
    // Large print keeps a table within the margin.
    const Tafel tafel = TafelFuer(system, zahl, m.breite - Blattplan::Links - x);
    const double reihe = Bildhoehe + 10 + zeilen * (Kastenhoehe + 10);
    const double hoehe = tafel.Reihen() * reihe + (tafel.Reihen() - 1) * Reihenabstand;
    if (!m.p)
        return hoehe;
    QPainter &p = *m.p;
    QString ziffern;
    if (zahl)
        ziffern = ZiffernInBasis(*zahl, zeile.basis).rightJustified(tafel.werte.size(), u'0');
    const double kasten = std::min(tafel.spalte - 30, Kastenhoehe);
    for (qsizetype i = 0; i < tafel.werte.size(); ++i) {
        const double links = x + (i % tafel.proReihe) * tafel.spalte;
        const double oben = y + (i / tafel.proReihe) * (reihe + Reihenabstand);
        const uint32_t wert = tafel.werte.at(i);
        const QRectF bild(links + 8, oben, tafel.spalte - 16, Bildhoehe);
        if (TafelHatBild(zeile.tafel, wert))
            m.bilder->Zeichnen(p, TafelBild(zeile.tafel, wert), bild);
        else
            KachelZeichnen(p, bild, system, wert);
        for (int z = 0; z < zeilen; ++z) {
            const QRectF feld(links + (tafel.spalte - kasten) / 2, oben + Bildhoehe + 10 + z * (Kastenhoehe + 10),
                              kasten, Kastenhoehe);
            p.setPen(QPen(Qt::black, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(feld);
            if (z == 0 && m.loesungen && !ziffern.isEmpty()) {
                p.setFont(Aufgabenschrift(true));
                p.setPen(m.farbig ? QColor::fromRgb(Farbwert(zeile.farbe)) : QColor(Qt::black));
                p.drawText(feld, Qt::AlignCenter, ziffern.mid(i, 1));
            }
        }
    }
    return hoehe;
}

// The lines of `text` at most `breite` wide, broken between words (within
// a word only when it alone is wider). Measuring and painting use the same
// lines, so the room the plan keeps is the room the text takes.
QStringList Umbrechen(const QFont &schrift, const QString &text, double breite)
{
    QTextLayout satz(text, schrift);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(option);
    QStringList zeilen;
    satz.beginLayout();
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
        zeile.setLineWidth(breite);
        zeilen << text.mid(zeile.textStart(), zeile.textLength()).trimmed();
    }
    satz.endLayout();
    return zeilen;
}

// A task's worked steps at (x, y), `breite` wide: what to do, the steps as
// a numbered list, the result in the system's colour. Returns their height.
double WegZeichnen(Maler &m, double x, double y, double breite, const Loesungsweg &weg, const QColor &farbe)
{
    double unten = y;
    const auto absatz = [&](const QString &text, double links, const QFont &schrift, const QColor &c) {
        const QFontMetricsF masse(schrift);
        for (const QString &teil : Umbrechen(schrift, text, x + breite - links)) {
            if (m.p) {
                m.p->setFont(schrift);
                m.p->setPen(c);
                m.p->drawText(QPointF(links, unten + masse.ascent()), teil);
            }
            unten += masse.lineSpacing();
        }
    };
    const QFont schrift = Wegschrift();
    absatz(weg.einleitung, x, schrift, Qt::black);
    unten += Wegabstand;
    // Room for the widest number, "22.", and a space.
    const double nummern = Breite(schrift, QStringLiteral("00.")) + 20;
    for (qsizetype i = 0; i < weg.schritte.size(); ++i) {
        if (m.p) {
            const QString nummer = QStringLiteral("%1.").arg(i + 1);
            m.p->setFont(schrift);
            m.p->setPen(Qt::black);
            m.p->drawText(QPointF(x + nummern - 20 - Breite(schrift, nummer), unten + QFontMetricsF(schrift).ascent()),
                          nummer);
        }
        absatz(weg.schritte.at(i).text, x + nummern, schrift, Qt::black);
    }
    unten += Wegabstand;
    absatz(weg.ergebnis, x, Wegschrift(true), farbe);
    return unten - y;
}

// Where the worked steps begin under a task: below its help row, if any.
double Wegoben(const Blattplan::Platz &platz)
{
    return platz.rechteck.y() + Zeile + (platz.hilfe ? platz.tafel + Tafelabstand / 2 : -Tafelabstand / 2);
}

// Where the squared paper begins under a task: below its help row, if any.
double Kaestchenoben(const Blattplan::Platz &platz)
{
    return platz.rechteck.y() + Zeile + (platz.hilfe ? platz.tafel + Tafelabstand / 2 : 0);
}

// Squared paper of 5 mm squares in light grey, as wide as whole squares fit.
void KaestchenZeichnen(QPainter &p, double x, double y, double breite, double hoehe)
{
    const int spalten = int(breite / Kaestchen), zeilen = int(hoehe / Kaestchen);
    p.setPen(QPen(QColor(175, 175, 175), 2));
    for (int i = 0; i <= spalten; ++i)
        p.drawLine(QPointF(x + i * Kaestchen, y), QPointF(x + i * Kaestchen, y + zeilen * Kaestchen));
    for (int k = 0; k <= zeilen; ++k)
        p.drawLine(QPointF(x, y + k * Kaestchen), QPointF(x + spalten * Kaestchen, y + k * Kaestchen));
}

// One task at (x, y), with its help row and worked steps when it has them.
void AufgabeZeichnen(Maler &m, const Blattplan &plan, const Blattplan::Platz &platz, const DateiAufgabe &a)
{
    QPainter &p = *m.p;
    const double x = platz.rechteck.x();
    const double grund = platz.rechteck.y() + Grundlinie;
    const QFont schrift = Aufgabenschrift();
    const QFont basisschrift = Basisschrift();
    const Aufgabentext t = Text(a);
    const QColor farbe = Systemfarbe(t, m.farbig);
    const double luecke = plan.luecke[RichtungsCode(a.Richtung)];

    p.setFont(schrift);
    p.setPen(Qt::black);
    const QString nummer = QStringLiteral("%1.").arg(platz.aufgabe + 1);
    p.drawText(QPointF(x + Nummernbreite - Breite(schrift, nummer), grund), nummer);

    double links = x + Einzug;
    const auto schreiben = [&](const QString &text, const QFont &f, const QColor &c, double tiefer = 0) {
        p.setFont(f);
        p.setPen(c);
        p.drawText(QPointF(links, grund + tiefer), text);
        links += Breite(f, text);
    };
    const auto loesung = [&](const QColor &c) {
        if (!m.loesungen)
            return;
        const QFont fett = Aufgabenschrift(true);
        p.setFont(fett);
        p.setPen(c);
        p.drawText(QPointF(links + (luecke - Breite(fett, t.loesung)) / 2, grund), t.loesung);
    };
    if (t.vomZehner) {
        schreiben(t.gezeigt + QStringLiteral(" = "), schrift, Qt::black);
        schreiben(QStringLiteral("("), schrift, farbe);
        loesung(farbe);
        links += luecke;
        schreiben(QStringLiteral(")"), schrift, farbe);
        schreiben(t.basis, basisschrift, farbe, 18);
    } else {
        schreiben(u'(' + t.gezeigt + u')', schrift, farbe);
        schreiben(t.basis, basisschrift, farbe, 18);
        schreiben(QStringLiteral(" = "), schrift, Qt::black);
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(QPointF(links, grund + 12), QPointF(links + luecke, grund + 12));
        loesung(Qt::black);
    }
    if (platz.hilfe)
        TafelZeichnen(m, x + Einzug, platz.rechteck.y() + Zeile, a.Richtung.Anderes(), 1, a.Zahl);
    if (platz.weg > 0)
        if (const auto weg = LoesungswegZu(a.Richtung, a.Zahl))
            WegZeichnen(m, x + Einzug, Wegoben(platz), platz.rechteck.width() - Einzug, *weg, farbe);
    if (platz.kaestchen > 0)
        KaestchenZeichnen(p, x + Einzug, Kaestchenoben(platz), platz.rechteck.width() - Einzug, platz.kaestchen);
}

// Which systems the tasks use: binary, base five.
std::pair<bool, bool> GenutzteSysteme(const QList<DateiAufgabe> &aufgaben)
{
    bool zweier = false, fuenfer = false;
    for (const DateiAufgabe &a : aufgaben) {
        zweier = zweier || (a.Richtung.Gueltig() && a.Richtung.Anderes() == System::Zweier);
        fuenfer = fuenfer || (a.Richtung.Gueltig() && a.Richtung.Anderes() == System::Fuenfer);
    }
    return {zweier, fuenfer};
}

QString Titel(const Blattwahl &wahl, bool loesungen)
{
    const QString titel = wahl.titel.simplified();
    if (!loesungen)
        return titel;
    return titel.isEmpty() ? QStringLiteral("Lösungen") : titel + QStringLiteral(" – Lösungen");
}

QString Gruppe(char version)
{
    return QStringLiteral("Gruppe %1").arg(QChar::fromLatin1(version));
}

// What to do: the teacher's own words or the standard, and on the next
// line what each task scores. All tasks score the same, so this is said once here rather than
// beside every task, where it would cost the room of two columns.
QString Anweisung(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl)
{
    QString text = wahl.anweisung.simplified().left(HoechstensAnweisung);
    if (text.isEmpty())
        text = StandardAnweisung(aufgaben);
    // On a line of its own: the teacher's words may end without a full
    // stop, and are printed as written.
    if (wahl.punkte > 0)
        text += QStringLiteral("\nJede Aufgabe gibt %1 %2.")
                    .arg(wahl.punkte)
                    .arg(wahl.punkte == 1 ? QStringLiteral("Punkt") : QStringLiteral("Punkte"));
    return text;
}

// The head of the first page: title (and version), lines for name, class
// and date (in the key the points there are to get instead), what to do,
// and the tables when they go there. Returns where the tasks begin.
double KopfZeichnen(Maler &m, const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl)
{
    const double links = Blattplan::Links, rechts = m.breite - Blattplan::Links;
    double y = Blattplan::Oben;
    const QString titel = Titel(wahl, m.loesungen);
    // The row of the title is kept free without one: the sheet and its key
    // have the same layout.
    {
        double titelende = rechts;
        if (m.p && m.version) {
            const QString gruppe = Gruppe(m.version);
            m.p->setFont(Titelschrift());
            m.p->setPen(Qt::black);
            m.p->drawText(QRectF(links, y, rechts - links, 100), Qt::AlignRight | Qt::AlignVCenter, gruppe);
            titelende -= Breite(Titelschrift(), gruppe) + 60;
        }
        if (m.p && !titel.isEmpty()) {
            m.p->setFont(Titelschrift());
            m.p->setPen(Qt::black);
            const QString gekuerzt = QFontMetricsF(Titelschrift()).elidedText(titel, Qt::ElideRight, titelende - links);
            m.p->drawText(QRectF(links, y, titelende - links, 100), Qt::AlignLeft | Qt::AlignVCenter, gekuerzt);
        }
        y += 130;
    }

    // The key is not handed out with a name on it; its row tells the
    // teacher the points there are to get.
    if (m.p && m.loesungen && wahl.punkte > 0) {
        m.p->setFont(Textschrift());
        m.p->setPen(Qt::black);
        m.p->drawText(QPointF(links, y + 50), QStringLiteral("Erreichbare Punkte: %1 (%2 je Aufgabe)")
                                                  .arg(wahl.punkte * aufgaben.size())
                                                  .arg(wahl.punkte));
    }
    if (m.p && !m.loesungen) {
        QPainter &p = *m.p;
        p.setFont(Textschrift());
        const double grund = y + 50;
        double x = links;
        // Where each line ends: on A4 at 108 and 142 mm and the margin; in
        // large print the words take more of the row, so class and date
        // get more of it.
        const double breite = rechts - links;
        const bool gross = m.breite < Blattplan::Breite;
        const std::pair<const char *, double> felder[] = {{"Name:", links + breite * (gross ? 0.42 : 900.0 / 1740)},
                                                          {"Klasse:", links + breite * (gross ? 0.72 : 1240.0 / 1740)},
                                                          {"Datum:", rechts}};
        for (const auto &[wort, ende] : felder) {
            const QString text = QString::fromUtf8(wort);
            p.setPen(Qt::black);
            p.drawText(QPointF(x, grund), text);
            x += Breite(Textschrift(), text) + 15;
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(QPointF(x, grund + 6), QPointF(ende, grund + 6));
            x = ende + 50;
        }
    }
    y += 110;

    const auto [zweier, fuenfer] = GenutzteSysteme(aufgaben);
    const QString auftrag = Anweisung(aufgaben, wahl);
    const QRectF auftragsplatz(links, y, rechts - links, 400);
    const QRectF auftragsrahmen = QFontMetricsF(Textschrift()).boundingRect(auftragsplatz, Qt::TextWordWrap, auftrag);
    if (m.p) {
        m.p->setFont(Textschrift());
        m.p->setPen(Qt::black);
        m.p->drawText(auftragsplatz, Qt::TextWordWrap, auftrag);
    }
    y += auftragsrahmen.height() + 60;

    if (wahl.hilfe == Blattwahl::AufErsterSeite) {
        const std::pair<System, QString> tafeln[] = {
            {System::Zweier, QStringLiteral("Gewichte-Tabelle (Zweiersystem)")},
            {System::Fuenfer, QStringLiteral("Eurotabelle (Fünfersystem)")}};
        for (const auto &[system, name] : tafeln) {
            if (system == System::Fuenfer ? !fuenfer : !zweier)
                continue;
            if (m.p) {
                m.p->setFont(Schrift(39, true));
                m.p->setPen(Qt::black);
                m.p->drawText(QPointF(links, y + 40), name);
            }
            y += 60;
            y += TafelZeichnen(m, links, y, system, 2, std::nullopt) + Tafelabstand;
        }
        y += 20;
    }
    return y;
}

// Where the tasks begin on the following pages, below a line with the title.
constexpr double Folgekopf = Blattplan::Oben + 110;

void FolgekopfZeichnen(const Maler &m, const QString &titel)
{
    QPainter &p = *m.p;
    const double links = Blattplan::Links, rechts = m.breite - Blattplan::Links;
    double titelende = rechts;
    p.setFont(Textschrift(true));
    p.setPen(Qt::black);
    if (m.version) {
        p.drawText(QRectF(links, Blattplan::Oben, rechts - links, 50), Qt::AlignRight | Qt::AlignVCenter,
                   Gruppe(m.version));
        titelende -= Breite(Textschrift(true), Gruppe(m.version)) + 40;
    }
    p.setFont(Textschrift());
    p.drawText(QRectF(links, Blattplan::Oben, titelende - links, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(Textschrift()).elidedText(titel, Qt::ElideRight, titelende - links));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(links, Blattplan::Oben + 65), QPointF(rechts, Blattplan::Oben + 65));
}

// Where the page number goes, below the tasks and the points.
double Fusszeile(const Maler &m)
{
    return m.hoehe - (Blattplan::Hoehe - Blattplan::Unten) + 20;
}

void SeitenzahlZeichnen(const Maler &m, int seite, int seiten)
{
    QString text = QStringLiteral("Seite %1 von %2").arg(seite + 1).arg(seiten);
    if (m.version)
        text = Gruppe(m.version) + QStringLiteral(" · ") + text;
    if (m.loesungen)
        text = QStringLiteral("Lösungen · ") + text;
    m.p->setFont(Randschrift());
    m.p->setPen(Qt::black);
    m.p->drawText(QRectF(0, Fusszeile(m), m.breite, 60), Qt::AlignCenter, text);
}

// "Punkte: ____ / 40" at the right, above the page number.
void PunkteZeichnen(const Maler &m, int gesamt)
{
    QPainter &p = *m.p;
    const QFont schrift = Textschrift(true);
    const QString vorne = QStringLiteral("Punkte:"), hinten = QStringLiteral("/ %1").arg(gesamt);
    const double grund = Fusszeile(m) - 40;
    const double rechts = m.breite - Blattplan::Links;
    const double linie = 220;
    double x = rechts - Breite(schrift, hinten);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(QPointF(x, grund), hinten);
    x -= 20 + linie;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(x, grund + 6), QPointF(x + linie, grund + 6));
    x -= 20 + Breite(schrift, vorne);
    p.setPen(Qt::black);
    p.drawText(QPointF(x, grund), vorne);
}

// What one job paints, in order: each copy of the sheet, then each key.
struct Blattstueck {
    char version;
    bool loesungen;
};
QList<Blattstueck> Folge(const Blattwahl &wahl, Blatteile teile)
{
    QList<Blattstueck> folge;
    const QList<char> versionen = Versionen(wahl);
    if (teile != Blatteile::Loesungen)
        for (int k = 0; k < Blattzahl(wahl); ++k)
            folge.append({versionen.at(k % versionen.size()), false});
    if (teile != Blatteile::Blatt)
        for (char v : versionen)
            folge.append({v, true});
    return folge;
}

// The tasks and plans of each version and part, each made once per job.
class Plaene
{
public:
    Plaene(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl)
        : m_aufgaben(aufgaben)
        , m_wahl(wahl)
    {}
    const QList<DateiAufgabe> &Aufgaben(char version)
    {
        auto &a = m_versionen[version];
        if (!a)
            a = Versionsaufgaben(m_aufgaben, m_wahl, version);
        return *a;
    }
    const Blattplan &Plan(const Blattstueck &stueck)
    {
        auto &plan = m_plaene[{stueck.version, stueck.loesungen}];
        if (!plan)
            plan = BlattPlanen(Aufgaben(stueck.version), m_wahl, stueck.loesungen);
        return *plan;
    }

private:
    const QList<DateiAufgabe> &m_aufgaben;
    const Blattwahl &m_wahl;
    std::map<char, std::optional<QList<DateiAufgabe>>> m_versionen;
    std::map<std::pair<char, bool>, std::optional<Blattplan>> m_plaene;
};

// A copy with an odd number of pages printed on both sides of the paper
// gets a blank page, so that the next copy does not begin on its back; the
// last part needs none.
bool Leerseite(const Blattwahl &wahl, const Blattplan &plan, bool letztes)
{
    return wahl.beidseitig && plan.seiten % 2 == 1 && !letztes;
}

} // namespace

QList<char> Versionen(const Blattwahl &wahl)
{
    QList<char> versionen;
    if (wahl.versionA || !wahl.versionB)
        versionen << 'A';
    if (wahl.versionB)
        versionen << 'B';
    return versionen;
}

int Blattzahl(const Blattwahl &wahl)
{
    return std::max(std::clamp(wahl.kopien, 1, HoechstensKopien), int(Versionen(wahl).size()));
}

QList<DateiAufgabe> Versionsaufgaben(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, char version)
{
    if (version != 'B')
        return aufgaben;
    Zufallsgenerator zufall;
    zufall.RandSeed = wahl.startwert;
    return VersionB(aufgaben, zufall);
}

QString StandardAnweisung(const QList<DateiAufgabe> &aufgaben)
{
    const auto [zweier, fuenfer] = GenutzteSysteme(aufgaben);
    QString auftrag = QStringLiteral("Schreibe jede Zahl im anderen Zahlensystem. Die kleine Zahl hinter der Klammer "
                                     "nennt das Zahlensystem: ");
    if (zweier && fuenfer)
        auftrag += QStringLiteral("2 heißt Zweiersystem, 5 heißt Fünfersystem.");
    else if (fuenfer)
        auftrag += QStringLiteral("5 heißt Fünfersystem.");
    else
        auftrag += QStringLiteral("2 heißt Zweiersystem.");
    return auftrag;
}

Blattumfang Umfang(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, Blatteile teile)
{
    Blattumfang umfang;
    Plaene plaene(aufgaben, wahl);
    const QList<Blattstueck> folge = Folge(wahl, teile);
    for (qsizetype i = 0; i < folge.size(); ++i) {
        const Blattplan &plan = plaene.Plan(folge.at(i));
        const int leer = Leerseite(wahl, plan, i + 1 == folge.size()) ? 1 : 0;
        (folge.at(i).loesungen ? umfang.loesungsseiten : umfang.blattseiten) += plan.seiten + leer;
        umfang.leerseiten += leer;
    }
    return umfang;
}

QString OhneHilfe(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, bool loesungen)
{
    if (wahl.hilfe != Blattwahl::UnterJederAufgabe)
        return {};
    // Versions A and B have the same tasks' kinds and digit counts, but
    // B's worked steps may take a line more or less.
    Plaene plaene(aufgaben, wahl);
    QList<qsizetype> ohne;
    bool gewichte = false, scheine = false;
    for (char version : Versionen(wahl)) {
        for (qsizetype i : plaene.Plan({version, loesungen}).ohneHilfe) {
            if (!ohne.contains(i))
                ohne.append(i);
            (aufgaben.at(i).Richtung.Anderes() == System::Fuenfer ? scheine : gewichte) = true;
        }
    }
    if (ohne.isEmpty())
        return {};
    std::sort(ohne.begin(), ohne.end());
    QStringList nummern;
    for (qsizetype i : ohne)
        nummern << QString::number(i + 1);
    const QString letzte = nummern.takeLast();
    const QString welche = nummern.isEmpty()
                               ? QStringLiteral("Aufgabe %1").arg(letzte)
                               : QStringLiteral("Aufgaben %1 und %2").arg(nummern.join(QStringLiteral(", ")), letzte);
    return QStringLiteral("%1 ohne %2: bei so großen Zahlen passt die Tabelle mit %3 nicht auf eine Seite")
        .arg(welche,
             gewichte && scheine ? QStringLiteral("Gewichte oder Euroscheine")
             : gewichte          ? QStringLiteral("Gewichte")
                                 : QStringLiteral("Euroscheine"),
             loesungen && wahl.loesungsweg ? QStringLiteral("dem Lösungsweg") : QStringLiteral("den Rechenkästchen"));
}

Blattplan BlattPlanen(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, bool loesungen)
{
    Blattplan plan;
    plan.mass = wahl.gross ? Blattplan::Grossdruck : 1;
    plan.seitenbreite = Blattplan::Breite / plan.mass;
    plan.seitenhoehe = Blattplan::Hoehe / plan.mass;
    plan.ende = plan.seitenhoehe - (Blattplan::Hoehe - Blattplan::Unten) - (wahl.punkte > 0 ? Punkteband : 0);
    // The same room in every task of one direction, so that its width tells
    // nothing about the answer.
    for (std::size_t code = 1; code < plan.luecke.size(); ++code)
        plan.luecke[code] = RichtungAusCode(int(code)) == ZehnerInsZweier ? 360 : 300;
    for (const DateiAufgabe &a : aufgaben)
        if (Gueltig(a.Richtung)) {
            double &luecke = plan.luecke[RichtungsCode(a.Richtung)];
            luecke = std::max(luecke, Text(a).loesung.size() * Ziffernplatz + 50);
        }

    const double breite = plan.seitenbreite - 2 * Blattplan::Links;
    // Large print: a gap for many digits is narrowed so that its task still
    // fits the width of the page.
    for (const DateiAufgabe &a : aufgaben)
        if (Gueltig(a.Richtung))
            if (const double zuviel = Einzug + Ausdrucksbreite(a, plan.luecke[RichtungsCode(a.Richtung)]) - breite;
                zuviel > 0)
                plan.luecke[RichtungsCode(a.Richtung)] -= zuviel;

    Maler messen;
    messen.breite = plan.seitenbreite;
    messen.hoehe = plan.seitenhoehe;
    plan.kopf = KopfZeichnen(messen, aufgaben, wahl);

    const double halbe = (breite - Spaltenabstand) / 2;
    const bool unterAufgaben = wahl.hilfe == Blattwahl::UnterJederAufgabe;
    const bool mitWeg = loesungen && wahl.loesungsweg;
    // The key needs no room to work in: it stays short.
    const bool mitKaestchen = wahl.rechenkaestchen && !loesungen;
    plan.zweispaltig =
        !unterAufgaben && !mitWeg && std::all_of(aufgaben.begin(), aufgaben.end(), [&](const DateiAufgabe &a) {
            return !Gueltig(a.Richtung) || Einzug + Ausdrucksbreite(a, plan.luecke[RichtungsCode(a.Richtung)]) <= halbe;
        });
    const int proZeile = plan.zweispaltig ? 2 : 1;
    const double spalte = plan.zweispaltig ? halbe : breite;

    int seite = 0;
    double y = plan.kopf;
    for (qsizetype i = 0; i < aufgaben.size(); i += proZeile) {
        double hoehe = Zeile;
        QList<Blattplan::Platz> zeile;
        for (qsizetype k = i; k < std::min(i + proZeile, aufgaben.size()); ++k) {
            Blattplan::Platz platz;
            platz.aufgabe = k;
            const DateiAufgabe &aufgabe = aufgaben.at(k);
            platz.rechteck = QRectF(Blattplan::Links + (k - i) * (halbe + Spaltenabstand), 0, spalte, 0);
            if (unterAufgaben && HilfeMoeglich(aufgabe)) {
                platz.hilfe = true;
                platz.tafel =
                    TafelZeichnen(messen, platz.rechteck.x() + Einzug, 0, aufgabe.Richtung.Anderes(), 1, aufgabe.Zahl);
            }
            // The steps of the largest numbers a file may hold (21 binary
            // digits, 13 in base five) take well under a page, so a task
            // with them only ever moves to the next page as a whole.
            const auto weg = mitWeg ? LoesungswegZu(aufgabe.Richtung, aufgabe.Zahl) : std::nullopt;
            if (weg)
                platz.weg = WegZeichnen(messen, 0, 0, spalte - Einzug, *weg, Qt::black);
            if (mitKaestchen)
                platz.kaestchen = Kaestchenhoehe;
            const auto hoeheMit = [&](const Blattplan::Platz &p) {
                if (p.weg > 0)
                    return Wegoben(p) + p.weg + Wegende;
                if (p.kaestchen > 0)
                    return Kaestchenoben(p) + p.kaestchen + Kaestchenende;
                return Zeile + (p.hilfe ? p.tafel + Tafelabstand : 0);
            };
            double h = hoeheMit(platz);
            // A task always stays on one page: a help row that would not let
            // it (a very large number's table with its worked steps in
            // large print) is left out, and said so (OhneHilfe).
            if (platz.hilfe && h > plan.ende - Folgekopf) {
                platz.hilfe = false;
                platz.tafel = 0;
                plan.ohneHilfe.append(k);
                h = hoeheMit(platz);
            }
            platz.rechteck.setHeight(h);
            hoehe = std::max(hoehe, h);
            zeile.append(platz);
        }
        if (y + hoehe > plan.ende) {
            ++seite;
            y = Folgekopf;
        }
        for (Blattplan::Platz &platz : zeile) {
            platz.seite = seite;
            platz.rechteck.moveTop(y);
            plan.plaetze.append(platz);
        }
        y += hoehe;
    }
    plan.seiten = seite + 1;
    return plan;
}

bool BlattAusgeben(QPagedPaintDevice &geraet, const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl,
                   Blatteile teile)
{
    geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&geraet))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    Bilder bilder;
    Plaene plaene(aufgaben, wahl);
    const QList<Blattstueck> folge = Folge(wahl, teile);
    bool erste = true;
    for (qsizetype stueck = 0; stueck < folge.size(); ++stueck) {
        const auto [version, loesungen] = folge.at(stueck);
        const QList<DateiAufgabe> &dieAufgaben = plaene.Aufgaben(version);
        // The key has the sheet's layout unless worked steps make room.
        const Blattplan &plan = plaene.Plan(folge.at(stueck));
        Maler m{&p,
                &bilder,
                wahl.farbig,
                loesungen,
                wahl.versionB ? version : char(0),
                plan.seitenbreite,
                plan.seitenhoehe};
        qsizetype naechste = 0;
        for (int seite = 0; seite < plan.seiten; ++seite) {
            if (!erste)
                geraet.newPage();
            erste = false;
            p.save();
            p.scale(plan.mass * geraet.logicalDpiX() / 254.0, plan.mass * geraet.logicalDpiY() / 254.0);
            if (seite == 0)
                KopfZeichnen(m, dieAufgaben, wahl);
            else
                FolgekopfZeichnen(m, Titel(wahl, loesungen));
            for (; naechste < plan.plaetze.size() && plan.plaetze.at(naechste).seite == seite; ++naechste) {
                const Blattplan::Platz &platz = plan.plaetze.at(naechste);
                if (Gueltig(dieAufgaben.at(platz.aufgabe).Richtung))
                    AufgabeZeichnen(m, plan, platz, dieAufgaben.at(platz.aufgabe));
            }
            if (!loesungen && wahl.punkte > 0 && seite + 1 == plan.seiten)
                PunkteZeichnen(m, wahl.punkte * int(dieAufgaben.size()));
            SeitenzahlZeichnen(m, seite, plan.seiten);
            p.restore();
        }
        if (Leerseite(wahl, plan, stueck + 1 == folge.size()))
            geraet.newPage();
    }
    return p.end();
}

QByteArray BlattAlsPdf(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, Blatteile teile)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setTitle(Titel(wahl, teile == Blatteile::Loesungen));
        pdf.setCreator(QStringLiteral("Quorvel Aufgaben-Werkstatt"));
        pdf.setResolution(600);
        if (!BlattAusgeben(pdf, aufgaben, wahl, teile))
            return {};
    }
    return puffer.data();
}

QString BlattzieleKonflikt(const QString &aufgabendatei, const QString &blatt, const QString &loesungen)
{
    if (!aufgabendatei.isEmpty() && DieselbeDatei(blatt, aufgabendatei))
        return QStringLiteral("Das Arbeitsblatt %1 wäre die Aufgaben-Datei %2 selbst und würde sie ersetzen")
            .arg(Zitat(blatt), Zitat(aufgabendatei));
    if (loesungen.isEmpty())
        return {};
    if (!aufgabendatei.isEmpty() && DieselbeDatei(loesungen, aufgabendatei))
        return QStringLiteral("Das Lösungsblatt %1 wäre die Aufgaben-Datei %2 selbst und würde sie ersetzen")
            .arg(Zitat(loesungen), Zitat(aufgabendatei));
    if (DieselbeDatei(loesungen, blatt))
        return QStringLiteral("Das Lösungsblatt %1 wäre dieselbe Datei wie das Arbeitsblatt %2 und würde es ersetzen")
            .arg(Zitat(loesungen), Zitat(blatt));
    return {};
}
