#include "werkstatt/regeln/Versionen.h"

#include <QSet>

namespace {

// The base the task's number is written in, in the file.
int Basis(Umwandlung richtung)
{
    return int(SystemZu(richtung.von).basis);
}

uint64_t Schluessel(Umwandlung richtung, int32_t zahl)
{
    return (uint64_t{RichtungsCode(richtung)} << 32) | static_cast<uint32_t>(zahl);
}

bool Gueltig(const DateiAufgabe &a)
{
    return a.Richtung.Gueltig() && a.Zahl >= 0;
}

// Below this many numbers a digit count's numbers are listed; above it
// drawing again finds a free one quickly.
constexpr int64_t Auflisten = 4096;

} // namespace

int GelesenStellen(const DateiAufgabe &aufgabe)
{
    int stellen = 1;
    const int basis = Basis(aufgabe.Richtung);
    for (int64_t rest = aufgabe.Zahl; rest >= basis; rest /= basis)
        ++stellen;
    return stellen;
}

std::optional<std::pair<int32_t, int32_t>> Stellenbereich(Umwandlung richtung, int stellen)
{
    if (!richtung.Gueltig() || stellen < 1)
        return std::nullopt;
    const int64_t groesste = richtung.Zeile().Groesste();
    const int basis = Basis(richtung);
    int64_t von = 1;
    for (int i = 1; i < stellen && von <= groesste; ++i)
        von *= basis;
    if (stellen == 1)
        von = 0;
    if (von > groesste)
        return std::nullopt;
    const int64_t bis = std::min(groesste, von == 0 ? basis - 1 : von * basis - 1);
    return std::pair{static_cast<int32_t>(von), static_cast<int32_t>(bis)};
}

QList<DateiAufgabe> VersionB(const QList<DateiAufgabe> &a, Zufallsgenerator &zufall)
{
    QSet<uint64_t> inA;
    for (const DateiAufgabe &aufgabe : a)
        inA.insert(Schluessel(aufgabe.Richtung, aufgabe.Zahl));
    QSet<uint64_t> inB;
    QList<DateiAufgabe> b;
    b.reserve(a.size());
    for (const DateiAufgabe &vorbild : a) {
        const auto bereich =
            Gueltig(vorbild) ? Stellenbereich(vorbild.Richtung, GelesenStellen(vorbild)) : std::nullopt;
        if (!bereich) {
            b.append(vorbild);
            continue;
        }
        const auto [von, bis] = *bereich;
        const Umwandlung r = vorbild.Richtung;
        // What a number must not be, strictest first: the last rule always
        // leaves one, as every digit count holds two numbers or more.
        const auto frei = [&](int32_t z, int stufe) {
            if (z == vorbild.Zahl)
                return false;
            if (stufe >= 3)
                return true;
            if (inA.contains(Schluessel(r, z)))
                return false;
            if (stufe >= 2)
                return true;
            if (stufe == 0 && z == 0)
                return false;
            return !inB.contains(Schluessel(r, z));
        };
        const int64_t anzahl = int64_t{bis} - von + 1;
        std::optional<int32_t> gezogen;
        for (int stufe = 0; stufe <= 3 && !gezogen; ++stufe) {
            if (anzahl > Auflisten) {
                // At most a few thousand tasks are taken: almost every draw
                // is free.
                for (int versuch = 0; versuch < 256 && !gezogen; ++versuch) {
                    const int32_t z = von + static_cast<int32_t>(zufall.Random(static_cast<uint32_t>(anzahl)));
                    if (frei(z, stufe))
                        gezogen = z;
                }
                continue;
            }
            QList<int32_t> moeglich;
            for (int32_t z = von; z <= bis; ++z)
                if (frei(z, stufe))
                    moeglich.append(z);
            if (!moeglich.isEmpty())
                gezogen = moeglich.at(zufall.Random(static_cast<uint32_t>(moeglich.size())));
        }
        DateiAufgabe neu{r, gezogen.value_or(vorbild.Zahl)};
        inB.insert(Schluessel(neu.Richtung, neu.Zahl));
        b.append(neu);
    }
    return b;
}
