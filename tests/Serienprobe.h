#pragma once
// What the tests need beyond a series' steps: directions and system choices
// by the codes their tables use (1 to 4; 2, 5 and 0 for a random series),
// and a series put into a state directly.

#include "practice/Serie.h"

#include <QString>

// The direction of a code from 1 to 4.
inline Umwandlung R(int code)
{
    return RichtungAusCode(code).value_or(Umwandlung{System::Zweier, System::Fuenfer});
}
inline int Code(Umwandlung richtung)
{
    return RichtungsCode(richtung);
}
// 2 binary, 5 base five, anything else all systems.
inline Systemwahl Wahl(int zahlsystem)
{
    if (zahlsystem == 2)
        return System::Zweier;
    if (zahlsystem == 5)
        return System::Fuenfer;
    return std::nullopt;
}

struct SerieProbe {
    // The statistics of a category as a test wants them.
    static void Statistik(Serie &serie, std::size_t kategorie, uint32_t bearbeitet, uint32_t richtig)
    {
        serie.m_bearbeitet[kategorie] = bearbeitet;
        serie.m_aufAnhiebRichtig[kategorie] = richtig;
    }
    static void StatistikLeeren(Serie &serie)
    {
        serie.m_bearbeitet = {};
        serie.m_aufAnhiebRichtig = {};
    }
    // A series counts as running, with no task on show.
    static void Laeuft(Serie &serie) { serie.m_phase = Serie::Phase::Versucht; }
};

namespace QTest {
inline char *toString(const Umwandlung &richtung)
{
    return qstrdup(QByteArray::number(RichtungsCode(richtung)).constData());
}
} // namespace QTest
