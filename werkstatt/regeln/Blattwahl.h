#pragma once
// What a teacher chooses for a worksheet, in the window or on the command
// line.

#include <QString>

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
};
