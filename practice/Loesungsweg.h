#pragma once
// The worked solution of a task ("So geht's"), told with the story of its
// system (Geschichte): the beam balance with one weight of each kind (1 g,
// 2 g, 4 g, ...) for binary, the euro notes and the coin (1, 5, 25, 125,
// 625 euro, ...) for base five. Plain values: the window and the worksheet
// only show them.

#include "practice/Systeme.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

struct Loesungsschritt {
    QString text;
    // The table's digits once this step is done, one per column, most
    // significant first; -1 where nothing is written yet.
    QList<int> ziffern;
};

struct Loesungsweg {
    // The system other than decimal; its row tells the story.
    System system = System::Zweier;
    // The given number is decimal and the answer binary or base five.
    bool vomZehner = true;
    // The columns of the table, most significant first: as many as the
    // number needs, at least one (1 g or the 1-euro coin).
    QList<uint32_t> spalten;
    // The heading: "So rechnest Du 13 ins Zweiersystem um".
    QString titel;
    // What to do, before the first step.
    QString einleitung;
    QList<Loesungsschritt> schritte;
    // The conversion as an equation, with the base as a subscript:
    // "13 = (1101)₂".
    QString ergebnis;
};

// The worked solution of a task; none for a direction that does not exist
// or a negative number.
std::optional<Loesungsweg> LoesungswegZu(Umwandlung Richtung, int32_t Zahl);

// A column's name: "8 g", "125 €".
QString SpaltenName(System system, uint32_t wert);
