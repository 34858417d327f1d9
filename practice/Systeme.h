#pragma once
// The number systems of the program, one row each: everything the program
// knows of a system (its base, digits, colour, the texts that name it, the
// task file's character, the pictures and the stories that show its place
// values), and the direction of a task, a pair of systems. The decimal
// system is the first row; a task converts between it and one of the
// others. Nothing else in the program decides by a system's name or base.

#include "numbers/Zahlensysteme.h"

#include <QString>
#include <algorithm>
#include <array>
#include <climits>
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
    System system = System::Zehner;
    uint32_t basis = 10;
    Farbe farbe = Farbe::Schwarz;
    // How many digits the writers have for it; larger values do not fit.
    int stellen = 10;
    // Its first character in a task file's line ('2', '5'); none for decimal.
    char dateiZeichen = '\0';
    Tafelart tafel = Tafelart::Keine;
    Geschichte geschichte = Geschichte::Geld;
    // The main window's picture panel shown during its tasks.
    const char *bild = "";
    // The radio button of the random-series window that chooses it alone.
    const char *auswahlKnopf = "";
    // The menu commands for a number of the pupil's own, from decimal into
    // it and back.
    const char *menueVomZehner = "";
    const char *menueInsZehner = "";
    // How many characters the own-number window takes: a number in this
    // system, and a decimal number to convert into it.
    int eingabeLaenge = 0;
    int zehnerLaenge = 0;

    // Its texts.
    const char16_t *name = u"";           // "Zweiersystem"
    const char16_t *zahlIm = u"";         // the task panel's column heading
    const char16_t *ziffernMeldung = u""; // a digit above the base typed
    const char16_t *ziffernLauten = u"";  // a wrong decimal answer explained
    const char16_t *eingeben = u"";       // the own-number window's prompt
    const char16_t *vomZehnerTitel = u""; // the own-number window's titles
    const char16_t *insZehnerTitel = u"";
    const char16_t *soGehtsTitel = u"";        // "So geht's": %1 the decimal number
    const char16_t *dateiZiffernMeldung = u""; // a task file's digit above the base

    // The largest value a task can show: every digit at its highest (at
    // most the largest 32-bit value).
    constexpr int32_t Groesste() const
    {
        int64_t wert = 1;
        for (int i = 0; i < stellen && wert <= int64_t{INT32_MAX}; ++i)
            wert *= basis;
        return int32_t(std::min<int64_t>(wert - 1, INT32_MAX));
    }
};

inline constexpr std::array<Stellensystem, 3> Systeme = {{
    {.system = System::Zehner,
     .name = u"Zehnersystem",
     .zahlIm = u"Zahl im Zehnersystem",
     .eingeben = u"Zehnersystem eingeben:"},
    {.system = System::Zweier,
     .basis = 2,
     .farbe = Farbe::Blau,
     .stellen = ZweierStellen,
     .dateiZeichen = '2',
     .tafel = Tafelart::Gewichte,
     .geschichte = Geschichte::Waage,
     .bild = "PRaeder",
     .auswahlKnopf = "RBAuswahlZweier",
     .menueVomZehner = "MenZehnerinsZweier",
     .menueInsZehner = "MenZweierInsZehner",
     .eingabeLaenge = 11,
     .zehnerLaenge = 4,
     .name = u"Zweiersystem",
     .zahlIm = u"Zahl im Zweiersystem",
     .ziffernMeldung = u"Im Zweiersystem sind nur die Ziffern 0 und 1 erlaubt!!!",
     .ziffernLauten = u"Die Ziffern Deiner Zahl im Zweiersystem lauten",
     .eingeben = u"Zweiersystem eingeben:",
     .vomZehnerTitel = u"Zehnersystem -> Zweiersystem",
     .insZehnerTitel = u"Zweiersystem -> Zehnersystem",
     .soGehtsTitel = u"So rechnest Du %1 ins Zweiersystem um",
     .dateiZiffernMeldung = u"Falsche Ziffer einer Zweiersystem-Zahl in der Aufgaben-Datei!"},
    {.system = System::Fuenfer,
     .basis = 5,
     .farbe = Farbe::Rot,
     .stellen = FuenferStellen,
     .dateiZeichen = '5',
     .tafel = Tafelart::Euro,
     .geschichte = Geschichte::Geld,
     .bild = "PHunde",
     .auswahlKnopf = "RBAuswahlFuenfer",
     .menueVomZehner = "MenZehnerInsFuenfer",
     .menueInsZehner = "MenFuenferInsZehner",
     .eingabeLaenge = 7,
     .zehnerLaenge = 5,
     .name = u"Fünfersystem",
     .zahlIm = u"Zahl im Fünfersystem",
     .ziffernMeldung = u"Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!",
     .ziffernLauten = u"Die Ziffern Deiner Zahl im Fünfersystem lauten",
     .eingeben = u"Fünfersystem eingeben:",
     .vomZehnerTitel = u"Zehnersystem -> Fünfersystem",
     .insZehnerTitel = u"Fünfersystem -> Zehnersystem",
     .soGehtsTitel = u"So rechnest Du %1 ins Fünfersystem um",
     .dateiZiffernMeldung = u"Falsche Ziffer einer Fünfersystem-Zahl in der Aufgaben-Datei!"},
}};

// The rows in the table's order, each with its own system, a base whose
// digits are 0 to 9 and digit slots the writers have.
constexpr bool SystemeGeordnet()
{
    for (std::size_t i = 0; i < Systeme.size(); ++i) {
        const Stellensystem &s = Systeme[i];
        if (std::size_t(s.system) != i || s.basis < 2 || s.basis > 10 || s.stellen < 1 || s.stellen > 32)
            return false;
    }
    return true;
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
