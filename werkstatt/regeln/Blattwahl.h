#pragma once
// What a teacher chooses for a worksheet, in the window or on the command
// line.

#include <QString>

#include <cstdint>

struct Blattwahl {
    enum Hilfe
    {
        KeineHilfe,
        UnterJederAufgabe, // the weights or the euro notes under each task
        AufErsterSeite     // both tables once, on the first page
    };
    QString titel = QStringLiteral("Zahlen umrechnen");
    bool farbig = true; // binary blue, base five red; otherwise all black
    Hilfe hilfe = KeineHilfe;
    // The answer key shows under each task how it is worked out, step by
    // step; the pupils' sheet never does.
    bool loesungsweg = false;

    // A class set: version A is the file's tasks, version B the same kinds
    // of task with other numbers (VersionB, drawn from `startwert`, so that
    // the preview, the print and the key show the same B). With both, the
    // copies alternate A, B, A, B ..., at least one of each however few
    // copies are asked for, and every page names its version.
    bool versionA = true;
    bool versionB = false;
    uint32_t startwert = 1;
    int kopien = 1; // copies of the sheet in one job; the keys come once, at the end
    // Instead of the standard sentence above the tasks; empty: the standard.
    QString anweisung;
    // Points per task (0: none): "Jede Aufgabe gibt N Punkte." on a line
    // of its own under the instruction, "Punkte: ___ / T" at the foot of
    // each copy's last page.
    int punkte = 0;
    bool rechenkaestchen = false; // squared paper to work on under each task
    bool gross = false;           // large print
    // Printed on both sides of the paper: a copy with an odd number of
    // pages gets a blank page, so that no copy begins on the back of
    // another.
    bool beidseitig = false;
};

inline constexpr int HoechstensKopien = 60;
inline constexpr int HoechstensPunkte = 100;
inline constexpr int HoechstensAnweisung = 300; // characters
