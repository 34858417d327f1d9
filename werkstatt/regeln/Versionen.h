#pragma once
// Version B of a worksheet: the same tasks with other numbers of the same
// kind, so that neighbours in class cannot copy from each other.

#include "practice/Aufgaben.h"
#include "practice/Aufgabendatei.h"

#include <QList>

// How many digits the pupil reads in a task: of the decimal number for a
// task from decimal ("2z 13": 2), of the binary or base-five number for one
// into decimal ("2x 1011": 4).
int GelesenStellen(const DateiAufgabe &aufgabe);

// The smallest and largest number with `stellen` digits in the system a
// task shows its number in, within what a task file may hold; 0 to
// basis - 1 for one digit. Empty when there is none.
std::optional<std::pair<int32_t, int32_t>> Stellenbereich(Umwandlung richtung, int stellen);

// Version B of the tasks `a` (version A): task by task the same direction
// and system and a number with as many digits as the pupil reads in A's
// task, drawn with `zufall`. No task of B is a task of A, and no task of B
// repeats another, while the digit count holds an unused number; 0 is
// drawn only when nothing else is left. Where a digit count has fewer
// numbers than needed (one binary digit: 0 and 1), a task of B still
// differs from the same task of A, and repeats one of A elsewhere only when
// even that is impossible. A task of no valid direction stays as it is.
QList<DateiAufgabe> VersionB(const QList<DateiAufgabe> &a, Zufallsgenerator &zufall);
