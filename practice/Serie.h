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
    // State of the practice.
    int32_t Zahl = 0;
    uint8_t Modus = 0;
    uint8_t Richtung = 0;
    uint8_t Zahlsystem = 0;
    int32_t AufgabenZaehler = 0;
    // The task still counts as solved at the first attempt.
    bool AufAnhieb = false;
    // The solution is shown; "Weiter" goes on to the next task.
    bool WarteAufWeiter = false;
    // Digit-check flag: readers of digit strings clear it on a digit above the base.
    bool ZiffernOk = false;
    // Per statistics category (KategorieZu): tasks presented, and solved at
    // the first attempt.
    std::array<uint32_t, Kategorien> Bearbeitet{};
    std::array<uint32_t, Kategorien> AufAnhiebRichtig{};
    // True while no series runs; closing the window asks only when false.
    bool KeineAufgabeAktiv = true;

    Zufallsgenerator Zufall;
    // The task file of a running file series; closed otherwise.
    Aufgabenleser Aufgabendatei;

    // Starting a series: each sets the mode and what the series needs and
    // puts the task counter to 0; the next task is then fetched.
    // A file series, if the file opens and has the header.
    std::optional<Lesefehler> DateiSerieOeffnen(const QString &pfad);
    // Five random tasks: Zahlsystem 2, 5 or 0 for both, a level 0 to 2
    // (leicht, Normal, schwer).
    void ZufallsSerieSetzen(uint8_t zahlsystem, int stufe);
    // The pupil's own number, one task without a score.
    void EigeneZahlSetzen(int32_t zahl, uint8_t richtung);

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
    // One task of the file series into Zahl and Richtung: 0, or ModusEnde
    // when the file ended or a line is faulty (fehler says why, when there
    // is something to say).
    uint8_t DateiAufgabeLesen(std::optional<Lesefehler> &fehler);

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
};
