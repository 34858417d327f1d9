#pragma once
// What the teachers' workshop knows of a task file, without a window: how a
// text file on disk is read for editing (its encoding and line ends found
// out), what every line of the text means to the pupils' program, how the
// text is written back in the program's format, and what the pupils' program
// does with a file as it lies on disk. The format's rules themselves are the
// pupils' program's own (practice/Aufgabendatei.h).

#include "practice/Aufgabendatei.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <numeric>

#include <optional>
#include <variant>

// No task file comes near these: larger files are refused before reading,
// longer ones when read, and a text beyond them is not saved (the workshop
// could not open it again). They keep the editor quick.
inline constexpr qsizetype GroessteDateigroesse = 1024 * 1024;
inline constexpr qsizetype GroessteZeilenzahl = 100000;

// The header line as text ("* Aufgabendatei für Quorvel von Ilvaro *").
const QString &KopfzeileText();
// A text in German quotation marks: „text“.
QString Zitat(const QString &text);
// The problem of a file without a single task.
const QString &KeineAufgabe();

enum class Kodierung
{
    Ascii,
    Windows1252,
    Utf8,
    Utf8MitBom
};
enum class Zeilenende
{
    Keines,
    CrLf,
    Lf,
    Cr,
    Gemischt
};

QString KodierungName(Kodierung kodierung); // "Windows-1252", "UTF-8 mit BOM", ...
QString ZeilenendeName(Zeilenende ende);    // "CR LF (Windows)", "LF (Linux)", ...

// A text file read for editing: its lines without their line ends (a line
// end at the end of the file makes no empty last line), and what it was.
struct Textinhalt {
    QStringList zeilen;
    Kodierung kodierung = Kodierung::Ascii;
    Zeilenende zeilenende = Zeilenende::Keines;
    // Which line ends occur, for a file whose line ends are mixed.
    bool mitCrLf = false, mitLf = false, mitCr = false;
};

// The line ends of a text as words: "CR LF (Windows)", or for mixed ones
// which they are: "gemischt (CR LF und LF)".
QString ZeilenendenName(const Textinhalt &inhalt);

// The bytes of a text file as lines. UTF-8 (with or without BOM) when the
// bytes are valid UTF-8, Windows-1252 otherwise; lines end at CR LF, LF or
// CR. A message in German when the bytes are neither (a zero byte, a control
// character no text holds, a byte Windows-1252 leaves unused).
std::variant<Textinhalt, QString> TextErkennen(const QByteArray &bytes);

// The bytes of a regular file of at most GroessteDateigroesse bytes, or the
// reason in German why it cannot be read.
std::variant<QByteArray, QString> BytesLesen(const QString &pfad);
// Reads a file for editing: BytesLesen, then TextErkennen. The bytes read
// go to `gelesen` when given (to tell later whether the file changed).
std::variant<Textinhalt, QString> DateiLesen(const QString &pfad, QByteArray *gelesen = nullptr);

// What one line of the text means to the pupils' program. `nummer` counts
// from 1; line 1 is where the header belongs.
struct Zeilenbefund {
    enum Art
    {
        Kopf,
        Kommentar,
        Aufgabe,
        Fehler
    };
    Art art = Fehler;
    DateiAufgabe aufgabe;    // when the line gives a task (also with problems)
    QString beschreibung;    // then: "13 ins Zweiersystem → 1101"
    QStringList probleme;    // each keeps the file from working as it is
    QStringList hinweise;    // worth knowing, but the file works
    bool endetDatei = false; // holds a Ctrl-Z: the pupils' program reads no further
};
Zeilenbefund ZeilePruefen(const QString &zeile, int nummer);
// Whether a line begins as a task line does, with its system and
// direction as the pupils' program reads them (the direction also in
// capitals, which the check asks to write small), whatever follows.
bool AufgabeBegonnen(const QString &zeile);

struct Problem {
    int zeile = 0; // from 1
    QString meldung;
};

// The whole text line by line, all problems at once.
struct Befund {
    QList<Zeilenbefund> zeilen;
    QList<Problem> probleme; // in the order of the lines
    // Tasks per direction, by its code (RichtungsCode; 0 is none).
    std::array<int, 1 + 2 * AnzahlAufgabensysteme> jeRichtung{};
    int Aufgaben() const { return std::accumulate(jeRichtung.begin(), jeRichtung.end(), 0); }
    bool Brauchbar() const { return probleme.isEmpty(); }
};
Befund TextPruefen(const QStringList &zeilen);
// Adds up line results checked one by one (ZeilePruefen), as an editor does.
Befund BefundAus(const QList<Zeilenbefund> &zeilen);

// Where new tasks go (the index of the line they go before): after the
// last task the pupils' program reaches, before trailing comments, and
// never behind a line that ends the series (an empty or faulty line, a
// Ctrl-Z); in a file without tasks after the comments at its top.
qsizetype Einfuegestelle(const QList<Zeilenbefund> &zeilen);

// One line of words: the tasks of each direction and whether the file can
// be used as it is. `nochSpeichern`: the text is right, but the file on disk
// is not yet in the program's format.
QString Zusammenfassung(const Befund &befund, bool nochSpeichern = false);

// The text in the pupils' program's format: the header first (added when
// the first line is not the header), Windows-1252, every line ended by CR LF.
struct Quorvelformat {
    QByteArray bytes;
    bool kopfErgaenzt = false;
};
// Refused with the line and the character that Windows-1252 cannot hold.
std::variant<Quorvelformat, Problem> InQuorvelformat(const QStringList &zeilen);

// What the pupils' program does with a file as it lies on disk: the tasks it
// plays, and where and why it stops early. Counted in the program's own
// lines (a line ends at a carriage return).
struct Quorvelsicht {
    QList<DateiAufgabe> aufgaben;
    std::optional<Lesefehler> halt; // none when every task was played
    int haltZeile = 0;              // the line where it stopped, from 1
    QByteArray haltText;            // what the program read of that line
};
Quorvelsicht WieQuorvelLiest(const QString &pfad);

// A line feed without a carriage return before it: the pupils' program ends
// a line only at a carriage return, so it reads the lines an editor shows
// from `zeile` to `bis` (counted at CR LF, LF and CR) as one line. One for
// each such line of the program's, with what the pupils lose by it.
struct Zeilenverbund {
    int zeile = 0; // the line that ends in the first lone line feed, from 1
    int bis = 0;   // the last line read as part of it
    QString meldung;
};
// `bytes` as they lie on disk, `befund` the check of the lines TextErkennen
// made of them. A file without a single carriage return gives none: that
// one is a file with LF line ends, which the pupils' program refuses whole.
QList<Zeilenverbund> ZeilenvorschubAllein(const QByteArray &bytes, const Befund &befund);

// The workshop's words for a reason the pupils' program stops at a line.
QString FehlerInWorten(const Lesefehler &fehler, const QByteArray &zeile);
