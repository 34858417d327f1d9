/*
 * Runs a practice series as a small state machine around m_phase and m_modus. One of three
 * starters sets the mode and clears the counter; AufgabeHolen then brings each task, counts it in
 * its category and opens the first attempt. Wrong answers, wrong tables and a look at the worked
 * solution can only take that credit away, and RichtigGeloest books it if it is still there.
 * Beenden leaves the series without an active task.
 */
#include "practice/Serie.h"

#include <variant>

std::optional<Lesefehler> Serie::DateiSerieOeffnen(const QString &pfad)
{
    // On failure the mode and the counter stay as they were.
    if (auto fehler = m_aufgabendatei.Oeffnen(pfad))
        return fehler;
    m_modus = ModusDatei;
    m_aufgabenZaehler = 0;
    return std::nullopt;
}

void Serie::ZufallsSerieSetzen(Systemwahl zahlsystem, int stufe)
{
    m_zahlsystem = zahlsystem;
    m_modus = StufenModus(stufe);
    m_aufgabenZaehler = 0;
}

void Serie::EigeneZahlSetzen(int32_t zahl, Umwandlung richtung)
{
    m_zahl = zahl;
    m_richtung = richtung;
    m_modus = ModusEigeneZahl;
    m_aufgabenZaehler = 0;
}

std::optional<Serie::Statistik> Serie::StatistikStand() const
{
    // The check for 0 also keeps Prozent from being asked for a share of no tasks.
    const std::optional<std::size_t> k = KategorieZu(m_modus);
    if (!k || m_bearbeitet[*k] == 0)
        return std::nullopt;
    return Statistik{*k, Prozent(m_aufAnhiebRichtig[*k], m_bearbeitet[*k]), m_bearbeitet[*k]};
}

Serie::Aufgabenwechsel Serie::AufgabeHolen()
{
    // A series runs from here on, until Beenden.
    m_phase = Phase::Versucht;
    Aufgabenwechsel wechsel;
    switch (NaechsterSchritt(m_modus, m_aufgabenZaehler)) {
    case Schritt::Ende:
        return wechsel;
    case Schritt::Dateiaufgabe:
        if (!DateiAufgabeLesen(wechsel.fehler)) {
            // Replaces the file mode, which is why Beenden closes the file for Quelle::Ende as
            // well.
            m_modus = ModusEnde;
            return wechsel;
        }
        wechsel.art = Aufgabenwechsel::Neu;
        break;
    case Schritt::Zufallsaufgabe:
        Zufall.Randomize();
        ZufallsAufgabe(Zufall, m_modus, m_zahlsystem, m_richtung, m_zahl);
        wechsel.art = Aufgabenwechsel::Neu;
        break;
    case Schritt::Vorgegeben:
        wechsel.art = Aufgabenwechsel::Vorgegeben;
        break;
    }
    // Reached only with a task in m_zahl and m_richtung, so an ended series is neither laid out
    // nor counted.
    wechsel.anordnung = AufgabeAnordnen(m_richtung, m_zahl);
    ++m_aufgabenZaehler;
    if (const std::optional<std::size_t> k = KategorieZu(m_modus))
        ++m_bearbeitet[*k];
    m_phase = Phase::ErsterVersuch;
    return wechsel;
}

bool Serie::DateiAufgabeLesen(std::optional<Lesefehler> &fehler)
{
    const auto ergebnis = m_aufgabendatei.Naechste();
    if (const auto *aufgabe = std::get_if<DateiAufgabe>(&ergebnis)) {
        m_zahl = aufgabe->Zahl;
        m_richtung = aufgabe->Richtung;
        return true;
    }
    // A result that is neither a task nor an error leaves fehler empty: the series ends without a
    // reason to report.
    if (const auto *grund = std::get_if<Lesefehler>(&ergebnis))
        fehler = *grund;
    return false;
}

void Serie::AnhiebVerloren()
{
    // Changes the first attempt only, so a solution on show keeps waiting for WartenBeenden.
    if (m_phase == Phase::ErsterVersuch)
        m_phase = Phase::Versucht;
}

Antworturteil Serie::Antworten(const QString &antwort)
{
    Antworturteil urteil = AntwortBeurteilen(m_richtung, m_zahl, antwort);
    if (urteil.art == Antworturteil::FalscheZiffer)
        AnhiebVerloren();
    return urteil;
}

bool Serie::RichtigGeloest()
{
    // Read before AnhiebVerloren clears it; a second call for the same task returns false and
    // counts nothing.
    const bool anhieb = AufAnhieb();
    if (const std::optional<std::size_t> k = KategorieZu(m_modus); anhieb && k)
        ++m_aufAnhiebRichtig[*k];
    AnhiebVerloren();
    return anhieb;
}

void Serie::FalschBeantwortet()
{
    AnhiebVerloren();
}

void Serie::AufWeiterWarten()
{
    m_phase = Phase::LoesungGezeigt;
}

bool Serie::WartenBeenden()
{
    if (m_phase != Phase::LoesungGezeigt)
        return false;
    m_phase = Phase::Versucht;
    return true;
}

Tabellenurteil Serie::TabellePruefen(const QStringList &ziffern)
{
    Tabellenurteil urteil = TabelleBeurteilen(m_richtung, m_zahl, ziffern);
    if (!urteil.richtig)
        AnhiebVerloren();
    return urteil;
}

bool Serie::LoesungswegKostetAnhieb() const
{
    return AufAnhieb();
}

void Serie::LoesungswegAnsehen()
{
    AnhiebVerloren();
}

void Serie::Beenden()
{
    m_phase = Phase::KeineAufgabe;
    const Quelle quelle = ArtZu(m_modus).quelle;
    if (quelle == Quelle::Datei || quelle == Quelle::Ende)
        m_aufgabendatei.Schliessen();
}
