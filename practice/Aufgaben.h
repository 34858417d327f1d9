#pragma once
// The rules of a practice series that do not depend on any window: codes of
// source and direction, the random generator, the number ranges per level,
// the end of a series, the task heading and the first-attempt percentage.

#include "practice/Systeme.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Source and level of a series (Modus), as a byte code: 0 a task file, the
// levels' codes from the table below (1 to 3), 4 the pupil's own number, 6 a
// task file that has ended. Only these constants and the table give codes;
// the rules read a code through ArtZu.
inline constexpr uint8_t ModusDatei = 0;
inline constexpr uint8_t ModusLeicht = 1;
inline constexpr uint8_t ModusNormal = 2;
inline constexpr uint8_t ModusSchwer = 3;
inline constexpr uint8_t ModusEigeneZahl = 4;
inline constexpr uint8_t ModusEnde = 6;

// The direction of a task (Richtung) is an Umwandlung (Systeme.h); the
// choice of systems for a random series (Zahlsystem) one system, or none
// for all of them.
using Systemwahl = std::optional<System>;

inline constexpr int AufgabenProSerie = 5;

// The levels of random series, one row each, easiest first: everything the
// program knows of a level. The forms that offer the levels list them in
// this order, and the statistics column shows them in this order below the
// file tasks.
struct Stufe {
    // Its code in Modus: one not used above (a fourth level takes 5).
    uint8_t modus;
    // In the task heading ("Aufgabe 1 (NORMAL)").
    const char16_t *ueberschrift;
    // As forms, messages and comments name it.
    const char16_t *name;
    // On the workshop's command line (--stufe).
    const char *schluessel;
    // Largest number of a random task, per system in the order of
    // Aufgabensysteme.
    std::array<int32_t, AnzahlAufgabensysteme> grenzen;
    // The place-value tables may not be opened.
    bool tabellenGesperrt;
    // The robot's picture watches the tasks.
    bool roboter;
    // Colour of its statistics panel.
    Farbe farbe;
};
inline constexpr std::array<Stufe, 3> Stufen = {{
    {ModusLeicht, u"leicht", u"leicht", "leicht", {63, 200}, false, false, Farbe::Blau},
    {ModusNormal, u"NORMAL", u"Normal", "normal", {300, 800}, false, false, Farbe::Gruen},
    {ModusSchwer, u"schwer", u"schwer", "schwer", {1023, 3500}, true, true, Farbe::Rot},
}};
// Every level has a bound for every system (a row missing one would draw
// from an empty range).
constexpr bool StufenGrenzenVollstaendig()
{
    for (const Stufe &stufe : Stufen)
        for (std::size_t i = 0; i < AnzahlAufgabensysteme; ++i)
            if (stufe.grenzen[i] < 1 || stufe.grenzen[i] > Aufgabensysteme[i].Groesste())
                return false;
    return true;
}
static_assert(StufenGrenzenVollstaendig());
// The level of a mode; none for a file series, the pupil's own number or
// the end.
const Stufe *StufeZu(uint8_t Modus);
// The mode of the level at a form's index (0 is the easiest); the nearest
// level for an index outside.
uint8_t StufenModus(int index);

// What a mode code means.
enum class Quelle
{
    Datei,      // tasks read from a task file
    Zufall,     // five random tasks of a level
    EigeneZahl, // one number the pupil typed, without a score
    Ende,       // the task file ended; any code not named above
};
struct Serienart {
    Quelle quelle = Quelle::Ende;
    // The level of a random series.
    const Stufe *stufe = nullptr;
};
Serienart ArtZu(uint8_t Modus);

// The statistics categories: the file tasks, then the levels in the
// table's order. A file series and the levels are counted; the pupil's own
// number and the end are not.
inline constexpr std::size_t Kategorien = 1 + Stufen.size();
std::optional<std::size_t> KategorieZu(uint8_t Modus);
// The colour of a category's panel: the file tasks black, a level its own.
Farbe KategorieFarbe(std::size_t kategorie);

// The right answer to a task, as the pupil writes it: the digits of the
// other system, or the decimal number.
QString Loesungstext(Umwandlung Richtung, int32_t Zahl);

// Linear congruential generator: one draw per choice.
class Zufallsgenerator
{
public:
    // Seeds from the seed source.
    void Randomize();
    // A draw from 0 to n - 1.
    uint32_t Random(uint32_t n);

    uint32_t RandSeed = 0;
    // Where Randomize takes its seed: the time of day in UTC, in
    // milliseconds, unless a test sets a source of its own.
    std::function<uint32_t()> Startwerte;
};

// What a series does next, after the statistics have been shown.
enum class Schritt
{
    Ende,           // the series is complete, or its task file ended
    Dateiaufgabe,   // read the next task from the task file
    Zufallsaufgabe, // draw a random task
    Vorgegeben,     // the pupil's own number, set by the command
};
Schritt NaechsterSchritt(uint8_t Modus, int32_t AufgabenZaehler);

// Largest number of a random task of this level in this direction.
int32_t Obergrenze(uint8_t Modus, Umwandlung Richtung);

// Draws the number of a random task of this level in this direction: from 1
// to Obergrenze.
int32_t ZufallsZahl(Zufallsgenerator &zufall, uint8_t Modus, Umwandlung Richtung);

// Draws the direction and the number of a random task: first a direction
// within the chosen systems (one, or all when none is chosen), then the
// number.
void ZufallsAufgabe(Zufallsgenerator &zufall, uint8_t Modus, Systemwahl Zahlsystem, Umwandlung &Richtung,
                    int32_t &Zahl);

// True when the series has presented all its tasks.
bool SerieZuEnde(uint8_t Modus, int32_t AufgabenZaehler);

// The heading of a task, e.g. "Aufgabe 3 (leicht)".
QString Ueberschrift(uint8_t Modus, int32_t AufgabenZaehler);

// Share of first-attempt successes in per cent, truncated.
int Prozent(uint32_t AufAnhiebRichtig, uint32_t Bearbeitet);
