#pragma once
// A practice series without its window: the state of the practice and the
// steps a series goes through, each returning what the window shows. The
// main window inherits it, so that the state keeps its names there
// (form->Zahl, form->AufAnhieb), and applies the results to its controls.

#include "practice/Aufgaben.h"
#include "practice/Aufgabendatei.h"
#include "practice/Urteile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

class Serie
{
public:
    // The state of the practice, read by the window; only the steps below
    // change it.
    int32_t Zahl() const { return m_zahl; }
    uint8_t Modus() const { return m_modus; }
    Umwandlung Richtung() const { return m_richtung; }
    Systemwahl Zahlsystem() const { return m_zahlsystem; }
    int32_t AufgabenZaehler() const { return m_aufgabenZaehler; }
    // Where the series is (Phase): no series, a task on its first attempt,
    // a task whose first attempt is spent, or its solution on show.
    enum class Phase
    {
        KeineAufgabe,
        ErsterVersuch,
        Versucht,
        LoesungGezeigt,
    };
    Phase Stand() const { return m_phase; }
    // The task still counts as solved at the first attempt.
    bool AufAnhieb() const { return m_phase == Phase::ErsterVersuch; }
    // The solution is shown; "Weiter" goes on to the next task.
    bool WarteAufWeiter() const { return m_phase == Phase::LoesungGezeigt; }
    // True while no series runs; closing the window asks only when false.
    bool KeineAufgabeAktiv() const { return m_phase == Phase::KeineAufgabe; }
    // Per statistics category (KategorieZu): tasks presented, and solved at
    // the first attempt.
    const std::array<uint32_t, Kategorien> &Bearbeitet() const { return m_bearbeitet; }
    const std::array<uint32_t, Kategorien> &AufAnhiebRichtig() const { return m_aufAnhiebRichtig; }
    // The task file of a running file series; closed otherwise.
    const Aufgabenleser &Aufgabendatei() const { return m_aufgabendatei; }

    // Where random tasks come from.
    Zufallsgenerator Zufall;

    // Starting a series: each sets the mode and what the series needs and
    // puts the task counter to 0; the next task is then fetched.
    // A file series, if the file opens and has the header.
    std::optional<Lesefehler> DateiSerieOeffnen(const QString &pfad);
    // Five random tasks: of one system or of all, a level 0 to 2 (leicht,
    // Normal, schwer).
    void ZufallsSerieSetzen(Systemwahl zahlsystem, int stufe);
    // The pupil's own number, one task without a score.
    void EigeneZahlSetzen(int32_t zahl, Umwandlung richtung);

    // What the statistics column shows for the level of the series: its
    // category, the share solved at the first attempt and the count; none
    // for the pupil's own number or before the first task.
    struct Statistik {
        std::size_t kategorie = 0;
        int prozent = 0;
        uint32_t bearbeitet = 0;
    };
    std::optional<Statistik> StatistikStand() const;

    // The next task, once the statistics are shown.
    struct Aufgabenwechsel {
        enum Art
        {
            Ende,       // the series is over (fehler: why a task file stopped)
            Neu,        // a task read or drawn: the answer fields are emptied
            Vorgegeben, // the pupil's own number
        };
        Art art = Ende;
        std::optional<Lesefehler> fehler;
        // The layout of the task; none for a direction that does not exist.
        std::optional<Anordnung> anordnung;
    };
    // Counts the task and gives it the first-attempt credit.
    Aufgabenwechsel AufgabeHolen();

    // The answer typed: a digit above the base costs the credit.
    Antworturteil Antworten(const QString &antwort);
    // A right answer: whether it counts as solved at the first attempt,
    // which is then counted; the credit is spent.
    bool RichtigGeloest();
    // A wrong answer costs the credit.
    void FalschBeantwortet();
    // The solution is shown; the series waits for "Weiter".
    void AufWeiterWarten();
    // True when the series waited for "Weiter"; it waits no more.
    bool WartenBeenden();
    // A place-value table's verdict on its digits: a wrong one costs the
    // credit.
    Tabellenurteil TabellePruefen(const QStringList &ziffern);
    // Whether looking at the worked solution now costs the first-attempt
    // credit: the task still has it. An own number too: no statistics count
    // it, but its praise says whether it was solved at the first attempt.
    bool LoesungswegKostetAnhieb() const;
    // The pupil looks at the worked solution: no attempt, but the credit is
    // spent (as with a wrong table verdict).
    void LoesungswegAnsehen();
    // The series ends: no task is active, a task file is closed.
    void Beenden();

private:
    // One task of the file series into Zahl and Richtung; false when the
    // file ended or a line is faulty (fehler says why, when there is
    // something to say).
    bool DateiAufgabeLesen(std::optional<Lesefehler> &fehler);
    // The first-attempt credit is spent.
    void AnhiebVerloren();

    int32_t m_zahl = 0;
    uint8_t m_modus = 0;
    Umwandlung m_richtung;
    Systemwahl m_zahlsystem;
    int32_t m_aufgabenZaehler = 0;
    Phase m_phase = Phase::KeineAufgabe;
    std::array<uint32_t, Kategorien> m_bearbeitet{};
    std::array<uint32_t, Kategorien> m_aufAnhiebRichtig{};
    Aufgabenleser m_aufgabendatei;

    // Tests put a series into a state directly.
    friend struct SerieProbe;
};
