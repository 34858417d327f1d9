#pragma once
// The two number systems a task converts into or out of the decimal one,
// one row each: their name, their colour, the message for a digit above the
// base, and the pictures of their place-value table.

#include <QString>
#include <cstdint>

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

struct Stellensystem {
    const char16_t *name;
    Farbe farbe;
    // Shown when a digit above the base is typed.
    const char16_t *ziffernMeldung;
};
inline constexpr Stellensystem Zweiersystem{u"Zweiersystem", Farbe::Blau,
                                            u"Im Zweiersystem sind nur die Ziffern 0 und 1 erlaubt!!!"};
inline constexpr Stellensystem Fuenfersystem{u"Fünfersystem", Farbe::Rot,
                                             u"Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!"};

inline const Stellensystem &SystemZu(bool zweier)
{
    return zweier ? Zweiersystem : Fuenfersystem;
}
inline QString SystemName(bool zweier)
{
    return QString::fromUtf16(SystemZu(zweier).name);
}
inline QString ZiffernMeldung(bool zweier)
{
    return QString::fromUtf16(SystemZu(zweier).ziffernMeldung);
}

// The picture of one column of a place-value table, by the value it stands
// for: its name in the resources ("schein25", "muenze1", "gewicht8") and
// what a screen reader says of it.
QString TafelBild(bool euro, uint32_t wert);
QString TafelBildName(bool euro, uint32_t wert);
