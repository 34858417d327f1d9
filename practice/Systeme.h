#pragma once
// The number systems of the program, one row each: everything the program
// knows of a system (its base, digits, colour, the texts that name it, the
// task file's character, the pictures and the stories that show its place
// values), and the direction of a task, a pair of systems. The decimal
// system is the first row; a task converts between it and one of the
// others. Nothing else in the program decides by a system's name or base.

#include "numbers/Zahlensysteme.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The program's colours: of the number systems (decimal black, binary pure
// blue, base five pure red) and of the levels.
enum class Farbe
{
    Schwarz,
    Blau,
    Rot,
    Gruen
};
// A colour as 0xRRGGBB, for drawing.
constexpr uint32_t Farbwert(Farbe farbe)
{
    switch (farbe) {
    case Farbe::Blau:
        return 0x0000ffu;
    case Farbe::Rot:
        return 0xff0000u;
    case Farbe::Gruen:
        return 0x008000u;
    case Farbe::Schwarz:
        break;
    }
    return 0x000000u;
}

enum class System : uint8_t
{
    Zehner,
    Zweier,
    Fuenfer,
};

// The place-value table a pupil may open during a task of the system: the
// weights (binary), the euro notes (base five), or none.
enum class Tafelart : uint8_t
{
    Keine,
    Gewichte,
    Euro,
};

// How the worked solution tells the place values: weights on a beam
// balance (each one on it or not, digits 0 and 1), or notes and coins
// counted out (a digit is how many of a kind).
enum class Geschichte : uint8_t
{
    Waage,
    Geld,
};

struct Stellensystem {
    System system;
    uint32_t basis;
    Farbe farbe;
    // How many digits the writers have for it; larger values do not fit.
    int stellen;
    // The largest value a task can show in those digits.
    int32_t groesste;
    // Its first character in a task file's line ('2', '5'); none for decimal.
    char dateiZeichen;
    Tafelart tafel;
    Geschichte geschichte;
    // The unit of a column's value in the worked solution ("g", "€").
    const char16_t *einheit;
    // The main window's picture panel shown during its tasks.
    const char *bild;
    // The radio button of the random-series window that chooses it alone.
    const char *auswahlKnopf;
    // The menu commands for a number of the pupil's own, from decimal into
    // it and back.
    const char *menueVomZehner;
    const char *menueInsZehner;
    // How many characters the own-number window takes: a number in this
    // system, and a decimal number to convert into it.
    int eingabeLaenge;
    int zehnerLaenge;

    // Its texts.
    const char16_t *name;           // "Zweiersystem"
    const char16_t *zahlIm;         // the task panel's column heading
    const char16_t *ziffernMeldung; // a digit above the base typed
    const char16_t *ziffernLauten;  // a wrong decimal answer explained
    const char16_t *eingeben;       // the own-number window's prompt
    const char16_t *vomZehnerTitel; // the own-number window's titles
    const char16_t *insZehnerTitel;
    const char16_t *soGehtsTitel;        // "So geht's": %1 the decimal number
    const char16_t *dateiZiffernMeldung; // a task file's digit above the base
};

inline constexpr std::array<Stellensystem, 3> Systeme = {{
    {System::Zehner,
     10,
     Farbe::Schwarz,
     10,
     2147483647,
     '\0',
     Tafelart::Keine,
     Geschichte::Geld,
     u"",
     "",
     "",
     "",
     "",
     0,
     0,
     u"Zehnersystem",
     u"Zahl im Zehnersystem",
     u"",
     u"",
     u"Zehnersystem eingeben:",
     u"",
     u"",
     u"",
     u""},
    {System::Zweier,
     2,
     Farbe::Blau,
     ZweierStellen,
     2097151,
     '2',
     Tafelart::Gewichte,
     Geschichte::Waage,
     u"g",
     "PRaeder",
     "RBAuswahlZweier",
     "MenZehnerinsZweier",
     "MenZweierInsZehner",
     11,
     4,
     u"Zweiersystem",
     u"Zahl im Zweiersystem",
     u"Im Zweiersystem sind nur die Ziffern 0 und 1 erlaubt!!!",
     u"Die Ziffern Deiner Zahl im Zweiersystem lauten",
     u"Zweiersystem eingeben:",
     u"Zehnersystem -> Zweiersystem",
     u"Zweiersystem -> Zehnersystem",
     u"So rechnest Du %1 ins Zweiersystem um",
     u"Falsche Ziffer einer Zweiersystem-Zahl in der Aufgaben-Datei!"},
    {System::Fuenfer,
     5,
     Farbe::Rot,
     FuenferStellen,
     1220703124,
     '5',
     Tafelart::Euro,
     Geschichte::Geld,
     u"€",
     "PHunde",
     "RBAuswahlFuenfer",
     "MenZehnerInsFuenfer",
     "MenFuenferInsZehner",
     7,
     5,
     u"Fünfersystem",
     u"Zahl im Fünfersystem",
     u"Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!",
     u"Die Ziffern Deiner Zahl im Fünfersystem lauten",
     u"Fünfersystem eingeben:",
     u"Zehnersystem -> Fünfersystem",
     u"Fünfersystem -> Zehnersystem",
     u"So rechnest Du %1 ins Fünfersystem um",
     u"Falsche Ziffer einer Fünfersystem-Zahl in der Aufgaben-Datei!"},
}};

// The rows in the table's order, each with its own system.
constexpr bool SystemeGeordnet()
{
    for (std::size_t i = 0; i < Systeme.size(); ++i) {
        const Stellensystem &s = Systeme[i];
        if (std::size_t(s.system) != i || s.basis < 2 || s.basis > 10 || s.stellen < 1 || s.stellen > 32)
            return false;
        // The largest value is the one all digits at their highest give.
        int64_t groesste = 1;
        for (int k = 0; k < s.stellen && groesste <= int64_t{1} << 32; ++k)
            groesste *= s.basis;
        if (i > 0 && groesste - 1 != s.groesste)
            return false;
    }
    return Systeme[0].system == System::Zehner;
}
static_assert(SystemeGeordnet());

// The systems a task converts into or out of the decimal one.
inline constexpr std::span<const Stellensystem> Aufgabensysteme{Systeme.data() + 1, Systeme.size() - 1};
inline constexpr std::size_t AnzahlAufgabensysteme = Systeme.size() - 1;

constexpr const Stellensystem &SystemZu(System system)
{
    return Systeme[std::size_t(system)];
}
// The place of a system among Aufgabensysteme; decimal has none.
constexpr std::size_t AufgabensystemIndex(System system)
{
    return std::size_t(system) - 1;
}
inline QString SystemName(System system)
{
    return QString::fromUtf16(SystemZu(system).name);
}
inline QString ZiffernMeldung(System system)
{
    return QString::fromUtf16(SystemZu(system).ziffernMeldung);
}

// The system a task file's line starts with; none for any other character.
constexpr const Stellensystem *SystemZuDateiZeichen(char zeichen)
{
    for (const Stellensystem &s : Aufgabensysteme)
        if (s.dateiZeichen != '\0' && s.dateiZeichen == zeichen)
            return &s;
    return nullptr;
}

// The digits of a system, as a sentence lists them: "0 und 1",
// "0, 1, 2, 3 und 4".
QString ZiffernAufzaehlung(System system);

// Whether a character is a digit of the system.
constexpr bool IstZiffer(System system, char16_t zeichen)
{
    return zeichen >= u'0' && zeichen < u'0' + SystemZu(system).basis;
}

// A value in a system's digits, in its writer's slots ("0" for 0); decimal
// with a sign.
QString SystemSchreiben(System system, int32_t wert);
// A digit string of a system, blanks skipped; a digit above the base clears
// ZiffernOk. Throws EUmwandlungsfehler on anything else. Decimal reads as
// ZehnerLesen does.
int32_t SystemLesen(System system, const QString &text, bool &ZiffernOk);

// The direction of a task: the given number in the first system, the answer
// in the second. One of them is decimal.
struct Umwandlung {
    System von = System::Zehner;
    System nach = System::Zweier;

    constexpr bool VomZehner() const { return von == System::Zehner; }
    // The system other than decimal.
    constexpr System Anderes() const { return VomZehner() ? nach : von; }
    constexpr const Stellensystem &Zeile() const { return SystemZu(Anderes()); }
    // A direction that exists: between decimal and one other system.
    constexpr bool Gueltig() const { return (von == System::Zehner) != (nach == System::Zehner); }
    constexpr bool operator==(const Umwandlung &) const = default;
};
constexpr Umwandlung VomZehnerIns(System system)
{
    return {System::Zehner, system};
}
constexpr Umwandlung InsZehnerVon(System system)
{
    return {system, System::Zehner};
}

// The directions by the names and byte codes a task's direction has always
// had (1 to 4): from decimal into each system, then back, in the table's
// order. Only at the edges, where a code is written or read.
inline constexpr Umwandlung ZehnerInsZweier = VomZehnerIns(System::Zweier);
inline constexpr Umwandlung ZweierInsZehner = InsZehnerVon(System::Zweier);
inline constexpr Umwandlung ZehnerInsFuenfer = VomZehnerIns(System::Fuenfer);
inline constexpr Umwandlung FuenferInsZehner = InsZehnerVon(System::Fuenfer);
constexpr uint8_t RichtungsCode(Umwandlung richtung)
{
    if (!richtung.Gueltig())
        return 0;
    return uint8_t(1 + 2 * AufgabensystemIndex(richtung.Anderes()) + (richtung.VomZehner() ? 0 : 1));
}
constexpr std::optional<Umwandlung> RichtungAusCode(int code)
{
    if (code < 1 || code > int(2 * AnzahlAufgabensysteme))
        return std::nullopt;
    const System system = Aufgabensysteme[std::size_t(code - 1) / 2].system;
    return code % 2 == 1 ? VomZehnerIns(system) : InsZehnerVon(system);
}
static_assert(RichtungsCode(ZehnerInsZweier) == 1 && RichtungsCode(ZweierInsZehner) == 2
              && RichtungsCode(ZehnerInsFuenfer) == 3 && RichtungsCode(FuenferInsZehner) == 4);

// The columns of the place-value tables, most significant first: the euro
// notes (and the coin) for base five, the weights for binary.
inline constexpr std::array<uint32_t, 5> EuroWerte = {625, 125, 25, 5, 1};
inline constexpr std::array<uint32_t, 10> GewichtWerte = {512, 256, 128, 64, 32, 16, 8, 4, 2, 1};
constexpr std::span<const uint32_t> TafelWerte(Tafelart tafel)
{
    switch (tafel) {
    case Tafelart::Euro:
        return EuroWerte;
    case Tafelart::Gewichte:
        return GewichtWerte;
    case Tafelart::Keine:
        break;
    }
    return {};
}

// Whether a column of the value has a picture of its own: the columns of
// the table (the weights up to 512 g, the notes up to 625 euro and the
// coin). Others are drawn as a named tile.
constexpr bool TafelHatBild(Tafelart tafel, uint32_t wert)
{
    for (uint32_t w : TafelWerte(tafel))
        if (w == wert)
            return true;
    return false;
}

// The picture of one column of a place-value table, by the value it stands
// for: its name in the resources ("schein25", "muenze1", "gewicht8") and
// what a screen reader says of it.
QString TafelBild(Tafelart tafel, uint32_t wert);
QString TafelBildName(Tafelart tafel, uint32_t wert);
