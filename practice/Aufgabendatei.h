#pragma once
// The teacher's task file, read as a stream of lines in code page 1252.
//
// A line ends at a carriage return; a line feed right after it is skipped, a
// line feed alone is an ordinary character. Ctrl-Z ends the file. Lines may be
// of any length, but the reader only ever keeps the first few bytes of a line
// that its caller asks for and skips the rest in a fixed buffer, so a file
// without a single carriage return costs no more memory than a short one.

#include "practice/Systeme.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

// The first line of every task file, byte for byte (the "ü" is byte 252).
inline constexpr std::string_view Kopfzeile = "* Aufgabendatei f\xfc"
                                              "r Quorvel von Ilvaro *";

// An open text file, or none. Only regular files are opened: a device, a pipe
// or a folder is refused before anything is read from it.
class Textdatei
{
public:
    static constexpr qsizetype StandardPuffer = 128 * 1024;
    // A smaller buffer reads the same lines; tests use one of a few bytes to
    // put line ends at the buffer's edges.
    explicit Textdatei(qsizetype puffergroesse = StandardPuffer);
    ~Textdatei();
    Textdatei(const Textdatei &) = delete;
    Textdatei &operator=(const Textdatei &) = delete;

    // Opens the file for reading. Returns an empty text on success, otherwise
    // the reason in German (e.g. "Datei nicht gefunden"), without a full stop,
    // which Fehler() then holds too.
    QString Oeffnen(const QString &pfad);
    bool IstOffen() const { return m_fd >= 0; }
    void Schliessen();

    // True when nothing is left to read: the end of the file, a Ctrl-Z, or a
    // read error (then Fehler() holds its reason). Skips the rest of the line
    // read last first.
    bool Eof();

    // The first bytes of the next line, at most `hoechstens` of them, without
    // its carriage return. `ganz` tells whether the line ended within them;
    // when it did not, the rest of the line is skipped by the next Eof() or
    // ZeileLesen(), never kept.
    QByteArray ZeileLesen(qsizetype hoechstens, bool *ganz = nullptr);

    // Passes over the next lines whole as long as they start with
    // `erstesZeichen`, keeping nothing of them.
    void ZeilenUeberspringen(char erstesZeichen);

    // How many lines were begun since opening, read by ZeileLesen or passed
    // over: the number of the line read last, from 1. Kept after closing.
    qint64 Zeile() const { return m_zeile; }

    // Why the file could not be opened, or the reason of the last read error,
    // in German; empty when there was none.
    const QString &Fehler() const { return m_fehler; }

private:
    int Naechstes();   // the next byte without taking it, or -1 at the end
    bool Auffuellen(); // false at the end of the file or on a read error
    void ZeilenendeNehmen();
    void RestUeberspringen();

    int m_fd = -1;
    qsizetype m_puffergroesse;
    std::unique_ptr<char[]> m_puffer;
    qsizetype m_anfang = 0;
    qsizetype m_ende = 0;
    bool m_amEnde = false;
    bool m_strgZ = false; // the buffer ends at a Ctrl-Z
    bool m_restOffen = false;
    qint64 m_zeile = 0;
    QString m_fehler;
};

// Opens a regular file for reading: a device, a pipe or a folder is refused
// before anything is read from it. The descriptor (the caller closes it) and
// the file's size, or -1 with the reason in German in `grund`.
int GewoehnlicheDateiOeffnen(const QString &pfad, QString &grund, qint64 *groesse = nullptr);

// The German reason for a system error number, without a full stop.
QString SystemGrund(int fehlernummer);

// Bytes in code page 1252 as text. Control characters become their visible
// pictures (U+2400 ...), so that a message naming them can show them.
QString AusCodeseite1252(const QByteArray &bytes);

// Bytes in code page 1252 as text, each byte one character, controls as they
// are; the five places the code page leaves unused keep their Latin-1 value.
QString Codeseite1252Lesen(const QByteArray &bytes);

// The text in code page 1252, the exact reverse of Codeseite1252Lesen; none
// when a character has no place in it (its index then goes to `stelle`).
std::optional<QByteArray> Codeseite1252Schreiben(const QString &text, qsizetype *stelle = nullptr);
// One character in code page 1252; none when it has no place there.
std::optional<char> Zeichen1252Schreiben(QChar zeichen);

// A failure while reading a task file: the message, and whether it goes into
// the program's generic error box (a file that cannot be opened or read, a
// value that cannot be read at all) or into an error box of its own.
// What went wrong, for a program that words it differently (the teachers'
// workshop); the pupils' program shows `text`.
enum class Fehlerart
{
    Lesen,          // the file cannot be opened or read
    KeineDaten,     // not a single line
    Kopf,           // the first line is not the header
    ErstesZeichen,  // a line starts with neither 2, 5 nor *
    ZweitesZeichen, // the second character is neither z nor x
    FalscheZiffer,  // an x value holds a digit outside its system
    ZuVieleStellen, // an x value has more digits than a task can show
    ZuGross,        // a z value beyond the largest number of its system
    Negativ,        // a negative z value
    Unlesbar,       // a value that cannot be read as a number at all
};

struct Lesefehler {
    QString text;
    bool allgemein = false;
    Fehlerart art = Fehlerart::Lesen;
};

// One task read from the file.
struct DateiAufgabe {
    Umwandlung Richtung;
    int32_t Zahl = 0;
};

// The regular end of the tasks: the end of the file or a Ctrl-Z.
struct Dateiende {
};

// A teacher's task file as a source of tasks. Knows the format; shows nothing.
// After any failure, and at the end, the file is closed.
class Aufgabenleser
{
public:
    explicit Aufgabenleser(qsizetype puffergroesse = Textdatei::StandardPuffer)
        : m_datei(puffergroesse)
    {}

    // Opens the file and checks its first line.
    std::optional<Lesefehler> Oeffnen(const QString &pfad);

    // The next task, skipping comment lines.
    std::variant<DateiAufgabe, Dateiende, Lesefehler> Naechste();

    bool IstOffen() const { return m_datei.IstOffen(); }
    void Schliessen() { m_datei.Schliessen(); }

    // Where the reader is, counted in the file's own lines (a line ends at a
    // carriage return): the number of the line read last, from 1 for the
    // header; after a failure, the line it stopped at (line 1 for a file
    // without a single line; the line before when reading failed between
    // two lines). 0 when the file could not be opened.
    qint64 Zeile() const;
    // What was read of the task line the reader stopped at (its first
    // GelesenerTeil bytes); empty when no task line stopped it.
    const QByteArray &Haltzeile() const { return m_haltzeile; }
    // Why the file could not be opened or read further, in German without a
    // full stop, as the failure's text quotes it.
    const QString &Grund() const { return m_datei.Fehler(); }

private:
    Textdatei m_datei;
    bool m_geoeffnet = false;
    QByteArray m_haltzeile;
};

// Of a task line only positions 1, 2 and 5 to 24 are read.
inline constexpr qsizetype GelesenerTeil = 24;
inline constexpr qsizetype WertAnfang = 4;

// Whether a first line, without its line end, is the header.
bool IstKopfzeile(const QByteArray &zeile);

// The task a line of a task file gives, or why it gives none. `zeile` is the
// line without its line end and not a comment; bytes beyond GelesenerTeil
// are ignored.
std::variant<DateiAufgabe, Lesefehler> AufgabenzeileLesen(const QByteArray &zeile);

// The largest values a task can show in its digit slots.
inline constexpr int32_t GroessteZweierZahl = SystemZu(System::Zweier).Groesste();
inline constexpr int32_t GroessteFuenferZahl = SystemZu(System::Fuenfer).Groesste();
