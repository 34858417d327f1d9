#pragma once
// What a teacher chooses for a worksheet, in the window or on the command
// line, and the table of those choices (`Blattoptionen`): one row per
// option drives the command line, its --help, the dialog's controls, the F1
// help and the settings the dialog keeps. A new option is a field here, its
// row below, the control in werkstatt/fenster/Blattdialog.ui and its effect
// in werkstatt/blatt/Arbeitsblatt.cpp.

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

struct Blattwahl {
    enum Hilfe
    {
        KeineHilfe,
        UnterJederAufgabe, // the weights or the euro notes under each task
        AufErsterSeite     // both tables once, on the first page
    };
    QString titel = QStringLiteral("Zahlen umrechnen");
    bool farbig = true; // binary blue, base five red; otherwise all black
    Hilfe hilfe = KeineHilfe;
    // The answer key shows under each task how it is worked out, step by
    // step; the pupils' sheet never does.
    bool loesungsweg = false;

    // A class set: version A is the file's tasks, version B the same kinds
    // of task with other numbers (VersionB, drawn from `startwert`, so that
    // the preview, the print and the key show the same B). With both, the
    // copies alternate A, B, A, B ..., at least one of each however few
    // copies are asked for, and every page names its version.
    bool versionA = true;
    bool versionB = false;
    uint32_t startwert = 1;
    int kopien = 1; // copies of the sheet in one job; the keys come once, at the end
    // Instead of the standard sentence above the tasks; empty: the standard.
    QString anweisung;
    // Points per task (0: none): "Jede Aufgabe gibt N Punkte." on a line
    // of its own under the instruction, "Punkte: ___ / T" at the foot of
    // each copy's last page.
    int punkte = 0;
    bool rechenkaestchen = false; // squared paper to work on under each task
    bool gross = false;           // large print
    // Printed on both sides of the paper: a copy with an odd number of
    // pages gets a blank page, so that no copy begins on the back of
    // another.
    bool beidseitig = false;
};

inline constexpr int HoechstensKopien = 60;
inline constexpr int HoechstensPunkte = 100;
inline constexpr int HoechstensAnweisung = 300; // characters

// A word an option takes on the command line, and the value it stands for.
struct Blattwort {
    const char *wort;
    int wert;
};

// How a row reads and sets its choice in a Blattwahl, as the value the
// settings keep and the dialog's control shows: a bool, an int (also for an
// enum) or a QString.
struct Blattfeld {
    QVariant (*lesen)(const Blattwahl &) = nullptr;
    void (*setzen)(Blattwahl &, const QVariant &) = nullptr;
};

template <auto feld>
QVariant BlattfeldLesen(const Blattwahl &wahl)
{
    if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(wahl.*feld)>>)
        return int(wahl.*feld);
    else
        return QVariant::fromValue(wahl.*feld);
}

template <auto feld>
void BlattfeldSetzen(Blattwahl &wahl, const QVariant &wert)
{
    using T = std::remove_cvref_t<decltype(wahl.*feld)>;
    if constexpr (std::is_enum_v<T>)
        wahl.*feld = static_cast<T>(wert.toInt());
    else
        wahl.*feld = wert.value<T>();
}

// The access to one field of Blattwahl, as in BlattfeldVon<&Blattwahl::gross>.
template <auto feld>
inline constexpr Blattfeld BlattfeldVon{&BlattfeldLesen<feld>, &BlattfeldSetzen<feld>};

// One option of the worksheet.
struct Blattoption {
    enum Art
    {
        Schalter, // no value: sets the opposite of the field's default
        Zahl,     // a whole number from `von` to `bis`
        Text,     // at most `bis` characters (0: any number)
        Wort      // one of `woerter`
    };
    const char *name = nullptr;        // on the command line; none: the dialog's alone
    const char *platzhalter = nullptr; // the value's name in --help ("N" of "--kopien N")
    const char *hilfe = nullptr;       // its --help text; "\n" begins a line under the one before
    Art art = Schalter;
    int von = 0;
    int bis = 0;
    std::span<const Blattwort> woerter = {};
    // Wort: the end of the message for another word ("erlaubt sind …");
    // none: "unbekannter Wert".
    const char *erlaubt = nullptr;
    bool grossbuchstaben = false; // Wort: read in capitals, without spaces
    bool wiederholbar = false;    // Schalter: may be given twice
    // None: the row is the dialog's own, kept as its control shows it.
    Blattfeld feld = {};
    const char *schluessel = nullptr;    // in the group "Arbeitsblatt" of the settings; none: not kept
    const char *steuerelement = nullptr; // the dialog's control, by object name; none: command line only

    // The row's value in `wahl`.
    QVariant Lesen(const Blattwahl &wahl) const { return feld.lesen(wahl); }
    // A value from the settings or a control, made one the row allows:
    // `vorgabe` (the default) gives its type, and stands in for a value
    // that is missing or no number; a number is brought into its range,
    // a text cut to its length.
    QVariant Gueltig(const QVariant &wert, const QVariant &vorgabe) const;
    // Sets the value given on the command line; or says why it cannot.
    std::optional<QString> Setzen(Blattwahl &wahl, const QString &wert) const;
    // Its lines in --help.
    QString Hilfezeilen() const;
};

inline constexpr Blattwort HilfeWoerter[] = {
    {"keine", Blattwahl::KeineHilfe}, {"aufgaben", Blattwahl::UnterJederAufgabe}, {"seite", Blattwahl::AufErsterSeite}};
// The dialog and the settings know A alone (0) or A and B (1), as their
// false and true; B alone is the command line's only.
inline constexpr Blattwort VersionenWoerter[] = {{"A", 0}, {"B", 2}, {"A,B", 1}, {"B,A", 1}};

// In the order of --help.
inline constexpr Blattoption Blattoptionen[] = {
    {.name = "--loesungsweg",
     .hilfe = "im Lösungsblatt unter jeder Aufgabe den Lösungsweg,\nSchritt für Schritt (nur mit --loesungen)",
     .wiederholbar = true,
     .feld = BlattfeldVon<&Blattwahl::loesungsweg>,
     .schluessel = "loesungsweg",
     .steuerelement = "CBLoesungsweg"},
    {.name = "--titel",
     .platzhalter = "TEXT",
     .hilfe = "Überschrift des Blattes (Zahlen umrechnen)",
     .art = Blattoption::Text,
     .feld = BlattfeldVon<&Blattwahl::titel>,
     .steuerelement = "ETitel"},
    {.name = "--hilfe",
     .platzhalter = "H",
     .hilfe = "keine, aufgaben (unter jeder Aufgabe) oder seite\n(auf der ersten Seite): Gewichte und "
              "Euroscheine;\nunter einer großen Zahl eine Spalte je Ziffer",
     .art = Blattoption::Wort,
     .von = Blattwahl::KeineHilfe,
     .bis = Blattwahl::AufErsterSeite,
     .woerter = HilfeWoerter,
     .feld = BlattfeldVon<&Blattwahl::hilfe>,
     .schluessel = "hilfe",
     .steuerelement = "CBHilfe"},
    {.name = "--schwarzweiss",
     .hilfe = "alles schwarz statt blau und rot",
     .wiederholbar = true,
     .feld = BlattfeldVon<&Blattwahl::farbig>,
     .schluessel = "farbig",
     .steuerelement = "RBFarbig"},
    {.name = "--versionen",
     .platzhalter = "V",
     .hilfe = "A (die Aufgaben der Datei), B (andere Zahlen derselben\nArt) oder A,B (abwechselnd A, B, A …, "
              "mindestens ein\nBlatt je Gruppe); jede Seite nennt ihre Gruppe, jede\nGruppe hat ihr Lösungsblatt (A)",
     .art = Blattoption::Wort,
     .woerter = VersionenWoerter,
     .erlaubt = "A, B oder A,B",
     .grossbuchstaben = true,
     .feld = {[](const Blattwahl &wahl) { return QVariant(wahl.versionB); },
              [](Blattwahl &wahl, const QVariant &wert) {
                  wahl.versionA = wert.toInt() != 2;
                  wahl.versionB = wert.toInt() != 0;
              }},
     .schluessel = "versionen",
     .steuerelement = "CBVersionen"},
    {.name = "--kopien",
     .platzhalter = "N",
     .hilfe = "1 bis 60 Exemplare des Blattes in der PDF-Datei (1);\nmit A,B wenigstens 2, auch bei --kopien 1",
     .art = Blattoption::Zahl,
     .von = 1,
     .bis = HoechstensKopien,
     .feld = BlattfeldVon<&Blattwahl::kopien>,
     .schluessel = "anzahl",
     .steuerelement = "SEAnzahl"},
    // The print dialog asks this itself.
    {.name = "--beidseitig",
     .hilfe = "eine leere Seite nach jedem Exemplar mit ungerader\nSeitenzahl, für den Druck auf beiden Seiten",
     .feld = BlattfeldVon<&Blattwahl::beidseitig>},
    {.name = "--anweisung",
     .platzhalter = "TEXT",
     .hilfe = "statt des Satzes, was zu tun ist",
     .art = Blattoption::Text,
     .bis = HoechstensAnweisung,
     .feld = BlattfeldVon<&Blattwahl::anweisung>,
     .schluessel = "anweisung",
     .steuerelement = "EAnweisung"},
    {.name = "--punkte",
     .platzhalter = "N",
     .hilfe = "0 bis 100 Punkte je Aufgabe (0): „Jede Aufgabe gibt N\nPunkte.“ in einer Zeile unter der Anweisung, "
              "unten\n„Punkte: ___ / …“",
     .art = Blattoption::Zahl,
     .von = 0,
     .bis = HoechstensPunkte,
     .feld = BlattfeldVon<&Blattwahl::punkte>,
     .schluessel = "punkte",
     .steuerelement = "SEPunkte"},
    {.name = "--rechenkaestchen",
     .hilfe = "Rechenkästchen (5 mm) unter jeder Aufgabe",
     .feld = BlattfeldVon<&Blattwahl::rechenkaestchen>,
     .schluessel = "rechenkaestchen",
     .steuerelement = "CBRechenkaestchen"},
    {.name = "--gross",
     .hilfe = "große Schrift",
     .feld = BlattfeldVon<&Blattwahl::gross>,
     .schluessel = "gross",
     .steuerelement = "CBSchrift"},
    // Whether the key comes with the sheet: on the command line
    // --loesungen names its file.
    {.schluessel = "loesungen", .steuerelement = "CBLoesungen"},
};

// The row of a command-line option, or none.
const Blattoption *BlattoptionZu(const QString &name);

// The choices kept in the current group of `einstellungen`, each one its
// row allows; a choice not kept is the default.
Blattwahl BlattwahlGespeichert(const QSettings &einstellungen);
// Keeps the choices of `wahl` that have a key.
void BlattwahlSpeichern(QSettings &einstellungen, const Blattwahl &wahl);
