#include "practice/Aufgaben.h"

#include "numbers/Zahlensysteme.h"

#include <QDateTime>
#include <QTime>
#include <algorithm>

void Zufallsgenerator::Randomize()
{
    if (Startwerte) {
        RandSeed = Startwerte();
        return;
    }
    const QTime jetzt = QDateTime::currentDateTimeUtc().time();
    RandSeed = static_cast<uint32_t>(jetzt.msecsSinceStartOfDay());
}

uint32_t Zufallsgenerator::Random(uint32_t n)
{
    RandSeed = RandSeed * 134775813u + 1u;
    return static_cast<uint32_t>((uint64_t{n} * RandSeed) >> 32);
}

const Stufe *StufeZu(uint8_t Modus)
{
    for (const Stufe &stufe : Stufen)
        if (stufe.modus == Modus)
            return &stufe;
    return nullptr;
}

uint8_t StufenModus(int index)
{
    return Stufen[std::clamp<std::size_t>(std::max(index, 0), 0, Stufen.size() - 1)].modus;
}

Serienart ArtZu(uint8_t Modus)
{
    if (Modus == ModusDatei)
        return {Quelle::Datei};
    if (const Stufe *stufe = StufeZu(Modus))
        return {Quelle::Zufall, stufe};
    if (Modus == ModusEigeneZahl)
        return {Quelle::EigeneZahl};
    return {Quelle::Ende};
}

std::optional<std::size_t> KategorieZu(uint8_t Modus)
{
    const Serienart art = ArtZu(Modus);
    if (art.quelle == Quelle::Datei)
        return 0;
    if (art.quelle == Quelle::Zufall)
        return 1 + static_cast<std::size_t>(art.stufe - Stufen.data());
    return std::nullopt;
}

Farbe KategorieFarbe(std::size_t kategorie)
{
    if (kategorie == 0 || kategorie > Stufen.size())
        return Farbe::Schwarz;
    return Stufen[kategorie - 1].farbe;
}

int32_t Obergrenze(uint8_t Modus, Umwandlung Richtung)
{
    const Stufe *stufe = StufeZu(Modus);
    if (!stufe || !Richtung.Gueltig())
        return 0;
    return stufe->grenzen[AufgabensystemIndex(Richtung.Anderes())];
}

void ZufallsAufgabe(Zufallsgenerator &zufall, uint8_t Modus, Systemwahl Zahlsystem, Umwandlung &Richtung, int32_t &Zahl)
{
    // One draw for the way of a chosen system; with all systems a second
    // one among all directions, in the order of their codes.
    const uint32_t r = zufall.Random(2);
    if (Zahlsystem && *Zahlsystem != System::Zehner)
        Richtung = r == 0 ? VomZehnerIns(*Zahlsystem) : InsZehnerVon(*Zahlsystem);
    else
        Richtung = *RichtungAusCode(int(zufall.Random(2 * AnzahlAufgabensysteme)) + 1);
    Zahl = ZufallsZahl(zufall, Modus, Richtung);
}

int32_t ZufallsZahl(Zufallsgenerator &zufall, uint8_t Modus, Umwandlung Richtung)
{
    return 1 + static_cast<int32_t>(zufall.Random(static_cast<uint32_t>(Obergrenze(Modus, Richtung))));
}

bool SerieZuEnde(uint8_t Modus, int32_t AufgabenZaehler)
{
    switch (ArtZu(Modus).quelle) {
    case Quelle::Datei:
        return false;
    case Quelle::Zufall:
        return AufgabenZaehler == AufgabenProSerie;
    case Quelle::EigeneZahl:
        return AufgabenZaehler == 1;
    case Quelle::Ende:
        break;
    }
    return true;
}

Schritt NaechsterSchritt(uint8_t Modus, int32_t AufgabenZaehler)
{
    if (SerieZuEnde(Modus, AufgabenZaehler))
        return Schritt::Ende;
    switch (ArtZu(Modus).quelle) {
    case Quelle::Datei:
        return Schritt::Dateiaufgabe;
    case Quelle::Zufall:
        return Schritt::Zufallsaufgabe;
    case Quelle::EigeneZahl:
    case Quelle::Ende:
        break;
    }
    return Schritt::Vorgegeben;
}

QString Ueberschrift(uint8_t Modus, int32_t AufgabenZaehler)
{
    const Serienart art = ArtZu(Modus);
    if (art.quelle == Quelle::EigeneZahl || art.quelle == Quelle::Ende)
        return QStringLiteral("Selbst eingegebene Zahl (ohne Wertung)");
    return QStringLiteral("Aufgabe %1 (%2)")
        .arg(AufgabenZaehler)
        .arg(art.stufe ? QString::fromUtf16(art.stufe->ueberschrift) : QStringLiteral("aus Datei"));
}

int Prozent(uint32_t AufAnhiebRichtig, uint32_t Bearbeitet)
{
    if (Bearbeitet == 0)
        return 0;
    return static_cast<int>(std::min<uint32_t>(AufAnhiebRichtig * 100u / Bearbeitet, 100u));
}

QString Loesungstext(Umwandlung Richtung, int32_t Zahl)
{
    return SystemSchreiben(Richtung.nach, Zahl);
}
