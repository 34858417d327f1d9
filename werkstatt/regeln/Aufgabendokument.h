#pragma once
// The task file the workshop's window edits, as a document: which file it
// is, what was read from it or written to it last (its fingerprint,
// encoding and line ends), and whether the text must still be saved. Only
// the steps below change it; the window shows what it says.

#include "werkstatt/regeln/Pruefung.h"
#include "werkstatt/regeln/Sichern.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Aufgabendokument
{
public:
    // What the file on disk is to the document now (see Vergleichen).
    enum class Plattenlage
    {
        Gleich,       // as read or saved last, or nothing to compare
        Uebergangen,  // changed, but the teacher closed the bar about it
        Verschwunden, // no longer there
        Veraendert,   // changed by someone else
    };

    // The steps. Those that put a text into the window (Neu to
    // Wiederhergestellt) forget a change on disk the teacher passed over.

    // A new text, not yet in any file.
    void Neu();
    // After Neu: the new text is for `pfad`, a file not on disk yet; saving
    // makes it, and asks before replacing one someone has made since.
    void Angelegt(const QString &pfad);
    // The file `pfad` read, as `bytes` lay on disk and as TextErkennen
    // found them; also when it is read again after a change on disk. A
    // file not in the pupils' program's format (Windows-1252 or ASCII, CR
    // LF or none) starts changed and is to be saved again (Umspeichern)
    // until it is saved.
    void Geoeffnet(const QString &pfad, const QByteArray &bytes, const Textinhalt &inhalt);
    // The text saved to `pfad` as `bytes`, in the program's format.
    void Gespeichert(const QString &pfad, const QByteArray &bytes);
    // Unsaved text from the recovery file, after the file it was for was
    // opened (or, when it cannot be, after Neu): for the file `datei` (none
    // when empty), based on the content with the fingerprint `stand` (none
    // when empty). Changed until it is saved.
    void Wiederhergestellt(const QString &datei, const QByteArray &stand);
    // The editor's word on its text: changed, or back (by undoing) to what
    // was read or saved, or marked unchanged. Whether the file must be saved
    // in the program's format stays as it is.
    void Bearbeitet(bool geaendert);
    // The teacher closed the bar about the file on disk, which has the
    // fingerprint `fingerabdruck` now: it is not shown again for that
    // content.
    void Uebergehen(const QByteArray &fingerabdruck);

    // The file's absolute path; empty for a text without a file.
    const QString &Pfad() const { return m_pfad; }
    // The fingerprint of the file's content as read or saved last; none
    // for a text not from a file.
    const std::optional<QByteArray> &Stand() const { return m_stand; }
    // The encoding and line ends of the file as read or saved last; for a
    // text not from a file, ASCII without line ends.
    Kodierung Textkodierung() const { return m_kodierung; }
    Zeilenende Zeilenenden() const { return m_zeilenende; }
    bool Geaendert() const { return m_geaendert; }
    // The file on disk is not in the pupils' program's format: the text is
    // saved in it even unchanged.
    bool Umspeichern() const { return m_umspeichern; }
    bool NochNichtAufPlatte() const { return m_nochNichtAufPlatte; }

    // The file's name, or "Neue Aufgaben-Datei".
    QString Name() const;
    // The window's title, with Qt's mark for a changed text.
    QString Titel(const QString &programm) const;
    // How the text came and how it will be saved, for the status bar.
    QString Format() const;

    // The fingerprint saving to `ziel` expects on disk: the file is
    // replaced only while it is still the one read. None for another file
    // or a text not read from one.
    std::optional<QByteArray> Erwartet(const QString &ziel) const;
    // Whether saving to `ziel` asks first: a file named new that someone
    // has made since is not replaced unasked.
    bool ErsetzenFragen(const QString &ziel) const;
    // Whether there is a file with a known content to watch on disk.
    bool Vergleichbar() const { return !m_pfad.isEmpty() && m_stand; }
    // What `stand`, the file on disk now, is to the document.
    Plattenlage Vergleichen(const Plattenstand &stand) const;

private:
    enum class Herkunft
    {
        Neu,
        Angelegt,
        Gelesen,
        Gespeichert,
        Wiederhergestellt,
    };

    Herkunft m_herkunft = Herkunft::Neu;
    QString m_pfad;
    std::optional<QByteArray> m_stand;
    Kodierung m_kodierung = Kodierung::Ascii;
    Zeilenende m_zeilenende = Zeilenende::Keines;
    QString m_zeilenendenName; // the line ends read, mixed ones named
    bool m_geaendert = false;
    bool m_umspeichern = false;
    bool m_nochNichtAufPlatte = false;
    QByteArray m_uebergangen;
};
