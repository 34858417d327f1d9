#pragma once
// Saving a teacher's file without ever losing it: the file on disk is
// compared with the one that was read, a file the user may not write is
// never replaced, owner, group, mode, ACL and hard links stay as they were,
// and a crash at any moment leaves either the old or the new content.
//
// Two ways to save an existing file:
// - Replacing it (the usual way): the new content is written into a file
//   without a name in the same folder (O_TMPFILE), given the old file's
//   owner, group, mode and extended attributes (the ACL), synced, and only
//   then named and renamed over the old file; the folder is synced after.
// - Writing into it, where a new file could not keep what the old one has:
//   it belongs to someone else, it has more than one hard link, or the
//   folder may not be written. The old content is first copied into the
//   user's own state folder and synced; the new content is then written
//   into the file and synced, and the copy deleted. A save cut off half-way
//   leaves that copy behind, and the next start puts it back.
// A new file is made the first way, with the mode and ACL that the folder's
// defaults and the umask give, and named only once it is complete.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

// The fingerprint of a file's content (SHA-256).
QByteArray Fingerabdruck(const QByteArray &bytes);

// What lies on disk at a path now: nothing, a readable file with its
// fingerprint, or something that cannot be read (then `grund`).
struct Plattenstand {
    bool gibt = false;
    QByteArray fingerabdruck;
    QString grund;
};
Plattenstand StandAufPlatte(const QString &pfad);

enum class Schreibweg
{
    Anlegen,        // no file yet
    Ersetzen,       // a new file renamed over the old one
    Hineinschreiben // the old file written anew, after a safety copy
};

// The way a save takes, decided from the file's owner and links alone; a
// replacement that then cannot keep everything writes into the file.
struct Dateiangaben {
    bool gibt = false;
    uid_t besitzer = 0;
    nlink_t links = 1;
};
Schreibweg WegWaehlen(const Dateiangaben &datei, uid_t benutzer);

struct Schreibergebnis {
    enum Art
    {
        Geschrieben,
        Geaendert,         // the file on disk is not the one that was read
        Schreibgeschuetzt, // the user may not write the file
        Fehler
    };
    Art art = Fehler;
    QString grund; // for all but Geschrieben: a German clause naming the file or folder
    Schreibweg weg = Schreibweg::Anlegen;
    bool Ok() const { return art == Geschrieben; }
};

// One save, in two steps, so that two files (a worksheet and its answer
// key) are both written or neither: Vorbereiten does everything that can
// fail while the file is still untouched, Abschliessen puts the content in
// place. Dropped before Abschliessen, it leaves the file as it was.
class Speichervorgang
{
public:
    explicit Speichervorgang(const QString &pfad);
    ~Speichervorgang();
    Speichervorgang(const Speichervorgang &) = delete;
    Speichervorgang &operator=(const Speichervorgang &) = delete;

    // `erwartet`: the fingerprint of the content read from the file; when
    // the file on disk now holds something else, nothing is written
    // (Geaendert). A file deleted since is simply made anew.
    Schreibergebnis Vorbereiten(const QByteArray &bytes, const std::optional<QByteArray> &erwartet = std::nullopt);
    Schreibergebnis Abschliessen();

    // The file that is written: symbolic links followed to the end, also
    // to a target that does not exist yet (it is made).
    const QString &Ziel() const { return m_ziel; }

private:
    Schreibergebnis Fehlschlag(Schreibergebnis::Art art, const QString &grund);
    Schreibergebnis Fehlschlag(int fehler, bool ordner);
    bool NeueDateiVorbereiten(Schreibergebnis &ergebnis, const struct stat *alt, int altFd);
    Schreibergebnis HineinschreibenVorbereiten(const std::optional<QByteArray> &erwartet);
    Schreibergebnis HineinschreibenAbschliessen();
    void Aufraeumen();

    QString m_pfad;
    QString m_ziel;
    QString m_ordner;
    QString m_name;
    QByteArray m_bytes;
    Schreibweg m_weg = Schreibweg::Anlegen;
    bool m_vorbereitet = false;
    int m_ordnerFd = -1;
    int m_neuFd = -1;             // the new content, without a name or under m_neuName
    QByteArray m_neuName;         // set when the system has no files without a name
    int m_dateiFd = -1;           // Hineinschreiben: the file itself
    QString m_sicherung;          // Hineinschreiben: the copy of the old content
    qint64 m_sicherungAnfang = 0; // where the old content starts in the copy
};

// Saves in one go.
Schreibergebnis SicherSchreiben(const QString &pfad, const QByteArray &bytes,
                                const std::optional<QByteArray> &erwartet = std::nullopt);

// Writes several files so that either all are written or, when one cannot
// be, none: every one is prepared before the first is put in place. On a
// failure, `welche` is the path that failed.
Schreibergebnis AlleSchreiben(const QList<std::pair<QString, QByteArray>> &dateien, QString *welche = nullptr);

// Whether two paths name the same file: the same file on disk (through any
// links), or the same place for a file that does not exist yet.
bool DieselbeDatei(const QString &a, const QString &b);

// The workshop's private folder under the user's XDG state folder
// (~/.local/state/quorvel-werkstatt), or a folder in it, made with mode
// 0700 when missing and `anlegen`; an empty text when it is not there and
// cannot be made.
QString Zustandsordner(bool anlegen = true, const QString &unterordner = {});

// Safety copies left by saves that were cut off (a crash, a power cut)
// where the file now holds neither the old nor the new content; copies of
// saves that never began or did finish are deleted on the way.
struct Unterbrochen {
    QString sicherung; // the copy
    QString datei;     // the file that was being written
};
QList<Unterbrochen> UnterbrocheneSpeicherungen();
// Writes the old content back into the file (in the same safe way) and
// deletes the copy; an empty text on success, otherwise the reason.
QString AltenInhaltZurueckschreiben(const Unterbrochen &u);
// Deletes the copy.
void SicherungVerwerfen(const Unterbrochen &u);
