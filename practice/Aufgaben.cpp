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

int32_t Obergrenze(uint8_t Modus, uint8_t Richtung)
{
    const Stufe *stufe = StufeZu(Modus);
    if (!stufe)
        return 0;
    return IstZweierRichtung(Richtung) ? stufe->zweierGrenze : stufe->fuenferGrenze;
}

void ZufallsAufgabe(Zufallsgenerator &zufall, uint8_t Modus, uint8_t Zahlsystem, uint8_t &Richtung, int32_t &Zahl)
{
    const uint8_t r = static_cast<uint8_t>(zufall.Random(2));
    if (Zahlsystem == 2)
        Richtung = ZehnerInsZweier + r;
    else if (Zahlsystem == 5)
        Richtung = ZehnerInsFuenfer + r;
    else
        Richtung = static_cast<uint8_t>(zufall.Random(4) + 1);
    Zahl = ZufallsZahl(zufall, Modus, Richtung);
}

int32_t ZufallsZahl(Zufallsgenerator &zufall, uint8_t Modus, uint8_t Richtung)
{
    return 1 + static_cast<int32_t>(zufall.Random(static_cast<uint32_t>(Obergrenze(Modus, Richtung))));
}

bool SerieZuEnde(uint8_t Modus, int32_t AufgabenZaehler)
{
    return (StufeZu(Modus) && AufgabenZaehler == AufgabenProSerie) || (Modus == ModusEigeneZahl && AufgabenZaehler == 1)
           || Modus > ModusEigeneZahl;
}

Schritt NaechsterSchritt(uint8_t Modus, int32_t AufgabenZaehler)
{
    if (SerieZuEnde(Modus, AufgabenZaehler))
        return Schritt::Ende;
    if (Modus == ModusDatei)
        return Schritt::Dateiaufgabe;
    if (StufeZu(Modus))
        return Schritt::Zufallsaufgabe;
    return Schritt::Vorgegeben;
}

QString Ueberschrift(uint8_t Modus, int32_t AufgabenZaehler)
{
    if (Modus >= ModusEigeneZahl)
        return QStringLiteral("Selbst eingegebene Zahl (ohne Wertung)");
    const Stufe *stufe = StufeZu(Modus);
    return QStringLiteral("Aufgabe %1 (%2)")
        .arg(AufgabenZaehler)
        .arg(stufe ? QString::fromUtf16(stufe->ueberschrift) : QStringLiteral("aus Datei"));
}

int Prozent(uint32_t AufAnhiebRichtig, uint32_t Bearbeitet)
{
    if (Bearbeitet == 0)
        return 0;
    return static_cast<int>(std::min<uint32_t>(AufAnhiebRichtig * 100u / Bearbeitet, 100u));
}

QString Loesungstext(uint8_t Richtung, int32_t Zahl)
{
    switch (Richtung) {
    case ZehnerInsZweier:
        return ZehnerToZweier(Zahl);
    case ZehnerInsFuenfer:
        return ZehnerToFuenfer(Zahl);
    default:
        return QString::number(Zahl);
    }
}
