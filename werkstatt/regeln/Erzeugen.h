#pragma once
// Random tasks for a task file, drawn by the pupils' program's own rules
// (practice/Aufgaben.h): the same ranges per level, the same generator.

#include "practice/Aufgaben.h"
#include "practice/Aufgabendatei.h"

#include <QList>
#include <QString>
#include <QStringList>

inline constexpr int WenigstensErzeugt = 1;
inline constexpr int HoechstensErzeugt = 100;

enum class Richtungswahl
{
    VomZehner, // the number in decimal, written in the other system
    InsZehner, // the number in the other system, written in decimal
    Beide      // as the pupils' program draws them
};

struct Erzeugungswunsch {
    int anzahl = 20;
    Systemwahl zahlsystem; // one system or all, as in a random series
    uint8_t modus = ModusNormal;
    Richtungswahl richtung = Richtungswahl::Beide;
};

// The set of the learning goal: 20 tasks of the level normal in both systems.
Erzeugungswunsch Lernziel();

// Draws `wunsch.anzahl` tasks (clamped to 1 to 100). With both directions a
// task is drawn exactly as in a random series; with one direction the system
// is drawn first (when both are asked for), then the number. No task is
// drawn twice, and none that is already in `vorhanden`, while the chosen
// ranges still hold an unused one.
QList<DateiAufgabe> AufgabenErzeugen(const Erzeugungswunsch &wunsch, Zufallsgenerator &zufall,
                                     const QList<DateiAufgabe> &vorhanden = {});

// A task as a line of a task file: "2z  13", "2x  1101", "5z  312", "5x  432".
QString Aufgabenzeile(const DateiAufgabe &aufgabe);

// A comment line that says what was drawn, e.g.
// "* 20 Zufallsaufgaben, Stufe Normal, Zweier- und Fünfersystem, beide Richtungen".
QString Erzeugungskommentar(const Erzeugungswunsch &wunsch, qsizetype anzahl);

// What to append to a text with the lines `zeilen` (as an editor holds them:
// an empty last line is the final line end) so that the comment and the
// tasks follow as lines of their own: the header first when the text is
// empty, a line break before them when the last line is not ended. The
// result ends with a line break.
QString Anhang(const QStringList &zeilen, const QString &kommentar, const QList<DateiAufgabe> &aufgaben);
