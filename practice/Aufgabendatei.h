#pragma once
// The teacher's task file, read as a stream of lines in code page 1252.
//
// A line ends at a carriage return; a line feed right after it is skipped, a
// line feed alone is an ordinary character. Ctrl-Z ends the file. Lines may be
// of any length, but the reader only ever keeps the first few bytes of a line
// that its caller asks for and skips the rest in a fixed buffer, so a file
// without a single carriage return costs no more memory than a short one.

#include <QByteArray>
#include <QString>
#include <memory>
#include <string_view>

// The first line of every task file, byte for byte (the "ü" is byte 252).
inline constexpr std::string_view Kopfzeile = "* Aufgabendatei f\xfc"
                                              "r Quorvel von Ilvaro *";

// An open text file, or none. Only regular files are opened: a device, a pipe
// or a folder is refused before anything is read from it.
class Textdatei
{
public:
    Textdatei() = default;
    ~Textdatei();
    Textdatei(const Textdatei &) = delete;
    Textdatei &operator=(const Textdatei &) = delete;

    // Opens the file for reading. Returns an empty text on success, otherwise
    // the reason in German (e.g. "Datei nicht gefunden"), without a full stop.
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

    // The reason of the last read error in German, empty when there was none.
    const QString &Fehler() const { return m_fehler; }

private:
    int Naechstes();   // the next byte without taking it, or -1 at the end
    bool Auffuellen(); // false at the end of the file or on a read error
    void ZeilenendeNehmen();
    void RestUeberspringen();

    int m_fd = -1;
    std::unique_ptr<char[]> m_puffer;
    qsizetype m_anfang = 0;
    qsizetype m_ende = 0;
    bool m_amEnde = false;
    bool m_restOffen = false;
    QString m_fehler;
};

// The German reason for a system error number, without a full stop.
QString SystemGrund(int fehlernummer);

// Bytes in code page 1252 as text. Control characters become their visible
// pictures (U+2400 ...), so that a message naming them can show them.
QString AusCodeseite1252(const QByteArray &bytes);
