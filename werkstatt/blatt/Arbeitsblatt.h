#pragma once
// The worksheet of a task file: the tasks numbered, in the file's order, as
// a pupil writes them on paper, on A4 pages for a printer or a PDF file, and
// the same sheet with the solutions filled in as the answer key.

#include "practice/Aufgabendatei.h"
#include "werkstatt/regeln/Blattwahl.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

// Where everything lies on the pages, in tenths of a millimetre from the
// top left corner of an A4 page (2100 x 2970).
struct Blattplan {
    static constexpr double Breite = 2100;
    static constexpr double Hoehe = 2970;
    static constexpr double Links = 180; // margins left and right
    static constexpr double Oben = 150;
    static constexpr double Unten = 2800; // the tasks end above this; the page number below
    // Large print: everything drawn this much larger, laid out on a page
    // this much smaller (seitenbreite x seitenhoehe) with the same margins.
    static constexpr double Grossdruck = 1.4;

    struct Platz {
        qsizetype aufgabe = 0; // index into the tasks
        int seite = 0;         // from 0
        QRectF rechteck;       // the task with its help row and worked steps
        bool hilfe = false;    // a help row under the task
        double tafel = 0;      // its height: one row of columns, or more for a large number
        double weg = 0;        // height of the worked steps under it; 0: none
        double kaestchen = 0;  // height of the squared paper under it; 0: none
    };
    QList<Platz> plaetze; // in the order of the tasks
    int seiten = 1;
    bool zweispaltig = false;
    // Room for the answer, per direction by its code (RichtungsCode).
    std::array<double, 1 + 2 * AnzahlAufgabensysteme> luecke{};
    double kopf = 0; // where the tasks begin on the first page
    double mass = 1; // 1, or Grossdruck for large print
    double seitenbreite = Breite;
    double seitenhoehe = Hoehe;
    double ende = Unten; // the tasks end above this: above the points line, if any
    // Tasks (indexes) whose help row would not let them fit on one page:
    // left out there.
    QList<qsizetype> ohneHilfe;
};

// Lays out the tasks of the sheet or, with `loesungen`, of its key: two
// columns (numbered row by row) when every task fits half the width and no
// help row or worked steps go under them, one column otherwise. A task, its
// help row and its worked steps always stay on one page; the longest steps
// (21 binary digits) take about half of one. Without worked steps or
// squared paper the key has the sheet's layout. Squared paper
// (Rechenkaestchen) goes under each task of the sheet, never into the key;
// large print lays the page out at 1/Grossdruck of its size. With points a
// line at the foot of every page is kept free for them.
Blattplan BlattPlanen(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, bool loesungen = false);

enum class Blatteile
{
    Blatt,             // the worksheet: all copies (Blattzahl), alternating the versions
    Loesungen,         // the answer key: one of each version
    BlattUndLoesungen, // the keys on pages of their own after the copies
};

// The versions printed: 'A', 'B' or both, in this order.
QList<char> Versionen(const Blattwahl &wahl);
// How many copies of the sheet one job holds: Blattwahl::kopien, but at
// least one of each version, so that A and B with one copy give A, B.
int Blattzahl(const Blattwahl &wahl);
// The tasks of version 'A' (the file's) or 'B' (VersionB, drawn from
// wahl.startwert).
QList<DateiAufgabe> Versionsaufgaben(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, char version);
// The standard sentence above the tasks, which the teacher's own replaces.
QString StandardAnweisung(const QList<DateiAufgabe> &aufgaben);

// The tasks that go without the help row asked for under each task, in
// the sheet or (`loesungen`) in the key of any version, and why, e.g.
// "Aufgaben 1 und 2 ohne Gewichte: bei so großen Zahlen passt die Tabelle
// mit dem Lösungsweg nicht auf eine Seite"; empty when every task has it.
// Only a very large number's table with its worked steps in large print
// leaves no room for it (Blattplan::ohneHilfe).
QString OhneHilfe(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, bool loesungen);

// How many pages BlattAusgeben paints, blank pages included.
struct Blattumfang {
    int blattseiten = 0;    // all copies
    int loesungsseiten = 0; // all keys
    int leerseiten = 0;     // of these, blank for printing on both sides
    int Seiten() const { return blattseiten + loesungsseiten; }
};
Blattumfang Umfang(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, Blatteile teile);

// Paints the pages onto a printer or a PDF writer, set up for A4 here.
// False when the device cannot be painted on.
bool BlattAusgeben(QPagedPaintDevice &geraet, const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl,
                   Blatteile teile);

// The sheet or the key as the bytes of a PDF file.
QByteArray BlattAlsPdf(const QList<DateiAufgabe> &aufgaben, const Blattwahl &wahl, Blatteile teile);

// Why the sheet, or its key, may not be written where asked: it would
// replace the task file, or the one the other; empty when all is well.
// Links are followed, so another name of the same file is found too.
QString BlattzieleKonflikt(const QString &aufgabendatei, const QString &blatt, const QString &loesungen);
