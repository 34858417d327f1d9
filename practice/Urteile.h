#pragma once
// The decisions of the task cycle that the main window shows: how a task is
// laid out for its direction, what an answer is worth and how a wrong one is
// explained, whether a place-value table may open and what its verdict is.
// Each is a plain function that returns its result as a value; the main
// window only applies it to its controls.

#include "practice/Systeme.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// A task as it is written, in the window and on a worksheet.
struct Aufgabentext {
    // Shown in decimal, answered in the other system; otherwise the other
    // way round.
    bool vomZehner = true;
    // The given number: in decimal, or its digits in the other system.
    QString gezeigt;
    // The right answer, as the pupil writes it.
    QString loesung;
    // The small base mark of the non-decimal side ("2", "5") and its
    // colour.
    QString basis;
    Farbe farbe = Farbe::Schwarz;
};
// None for a direction that does not exist.
std::optional<Aufgabentext> AufgabeSchreiben(Umwandlung Richtung, int32_t Zahl);

// The task panel for one direction.
struct Anordnung {
    // Number shown in decimal, answer in binary or base five: the inner
    // panel PAufgToFuenf with the answer field EErgFuenfer. Otherwise
    // PAufgTo10 with EErgzehner.
    bool vomZehner = true;
    // Column headings LzsLinks and LzsRechts; "rechtsbuendig" means
    // right-aligned, otherwise left (left heading) or centred (right one).
    QString spalteLinks;
    QString spalteRechts;
    bool linksRechtsbuendig = false;
    bool rechtsRechtsbuendig = false;
    // The given number as shown: in decimal (LZahlLinks), or its digits in
    // brackets (LZahlLinksTo10).
    QString gezeigt;
    // The small base mark, "2" or "5".
    QString basis;
    // Colour of the non-decimal side.
    Farbe farbe = Farbe::Schwarz;
    // How many characters the answer field takes: at least what the field
    // has always taken, and always enough for the right answer.
    int feldlaenge = 0;
};

// The layout of a task; none for a direction that does not exist.
std::optional<Anordnung> AufgabeAnordnen(Umwandlung Richtung, int32_t Zahl);

// What an answer is worth.
struct Antworturteil {
    enum Art
    {
        Richtig,
        FalscheZiffer,
        Falsch,
        // Nothing typed: no answer, nothing judged, nothing lost.
        KeineAntwort
    };
    Art art = Falsch;
    // FalscheZiffer: the error box's text.
    QString meldung;
    // Falsch: the two lines of the explanation in the wrong-result window.
    QString zeile1;
    QString zeile2;
};

// Reads the answer typed for the task and judges it. An answer in the other
// system may hold digits outside its base (FalscheZiffer). A decimal answer
// that cannot be read throws EUmwandlungsfehler. An empty field is no answer
// (KeineAntwort), nor is one of blanks only in the other system: a Return
// pressed twice, or a double click on "Weiter", reaches the next task's
// empty field before the pupil has seen it, and must not cost the task.
Antworturteil AntwortBeurteilen(Umwandlung Richtung, int32_t Zahl, const QString &antwort);

// The message that refuses to open a place-value table, or none when it may
// open.
std::optional<QString> TabelleGesperrt(Tafelart tafel, uint8_t Modus, int32_t Zahl);

// The verdict of a place-value table.
struct Tabellenurteil {
    bool richtig = false;
    QString text;
};

// Judges the digits of the table of the direction's system (TafelWerte),
// most significant first; an empty field counts as 0. A field that cannot be
// read throws EUmwandlungsfehler.
Tabellenurteil TabelleBeurteilen(Umwandlung Richtung, int32_t Zahl, const QStringList &ziffern);
