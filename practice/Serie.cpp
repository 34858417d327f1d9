#include "practice/Serie.h"

#include <variant>

std::optional<Lesefehler> Serie::DateiSerieOeffnen(const QString &pfad)
{
    if (auto fehler = Aufgabendatei.Oeffnen(pfad))
        return fehler;
    Modus = ModusDatei;
    AufgabenZaehler = 0;
    return std::nullopt;
}

void Serie::ZufallsSerieSetzen(uint8_t zahlsystem, int stufe)
{
    Zahlsystem = zahlsystem;
    Modus = StufenModus(stufe);
    AufgabenZaehler = 0;
}

void Serie::EigeneZahlSetzen(int32_t zahl, uint8_t richtung)
{
    Zahl = zahl;
    Richtung = richtung;
    Modus = ModusEigeneZahl;
    AufgabenZaehler = 0;
}

std::optional<Serie::Statistik> Serie::StatistikStand() const
{
    const std::optional<std::size_t> k = KategorieZu(Modus);
    if (!k || Bearbeitet[*k] == 0)
        return std::nullopt;
    return Statistik{*k, Prozent(AufAnhiebRichtig[*k], Bearbeitet[*k]), Bearbeitet[*k]};
}

Serie::Aufgabenwechsel Serie::AufgabeHolen()
{
    WarteAufWeiter = false;
    KeineAufgabeAktiv = false;
    Aufgabenwechsel wechsel;
    switch (NaechsterSchritt(Modus, AufgabenZaehler)) {
    case Schritt::Ende:
        return wechsel;
    case Schritt::Dateiaufgabe:
        Modus = DateiAufgabeLesen(wechsel.fehler);
        if (Modus == ModusEnde)
            return wechsel;
        wechsel.art = Aufgabenwechsel::Neu;
        break;
    case Schritt::Zufallsaufgabe:
        Zufall.Randomize();
        ZufallsAufgabe(Zufall, Modus, Zahlsystem, Richtung, Zahl);
        wechsel.art = Aufgabenwechsel::Neu;
        break;
    case Schritt::Vorgegeben:
        wechsel.art = Aufgabenwechsel::Vorgegeben;
        break;
    }
    wechsel.anordnung = AufgabeAnordnen(Richtung, Zahl);
    ++AufgabenZaehler;
    if (const std::optional<std::size_t> k = KategorieZu(Modus))
        ++Bearbeitet[*k];
    AufAnhieb = true;
    return wechsel;
}

uint8_t Serie::DateiAufgabeLesen(std::optional<Lesefehler> &fehler)
{
    ZiffernOk = true;
    const auto ergebnis = Aufgabendatei.Naechste();
    if (const auto *aufgabe = std::get_if<DateiAufgabe>(&ergebnis)) {
        Zahl = aufgabe->Zahl;
        Richtung = aufgabe->Richtung;
        return 0;
    }
    if (const auto *grund = std::get_if<Lesefehler>(&ergebnis))
        fehler = *grund;
    return ModusEnde;
}

Antworturteil Serie::Antworten(const QString &antwort)
{
    Antworturteil urteil = AntwortBeurteilen(Richtung, Zahl, antwort, ZiffernOk);
    if (urteil.art == Antworturteil::FalscheZiffer)
        AufAnhieb = false;
    return urteil;
}

bool Serie::RichtigGeloest()
{
    const bool anhieb = AufAnhieb;
    if (const std::optional<std::size_t> k = KategorieZu(Modus); anhieb && k)
        ++AufAnhiebRichtig[*k];
    AufAnhieb = false;
    return anhieb;
}

void Serie::FalschBeantwortet()
{
    AufAnhieb = false;
}

void Serie::AufWeiterWarten()
{
    WarteAufWeiter = true;
}

bool Serie::WartenBeenden()
{
    const bool wartete = WarteAufWeiter;
    WarteAufWeiter = false;
    return wartete;
}

Tabellenurteil Serie::TabellePruefen(const QStringList &ziffern)
{
    Tabellenurteil urteil = TabelleBeurteilen(Richtung, Zahl, ziffern);
    if (!urteil.richtig)
        AufAnhieb = false;
    return urteil;
}

bool Serie::LoesungswegKostetAnhieb() const
{
    return AufAnhieb;
}

void Serie::LoesungswegAnsehen()
{
    AufAnhieb = false;
}

void Serie::Beenden()
{
    KeineAufgabeAktiv = true;
    const Quelle quelle = ArtZu(Modus).quelle;
    if (quelle == Quelle::Datei || quelle == Quelle::Ende)
        Aufgabendatei.Schliessen();
}
