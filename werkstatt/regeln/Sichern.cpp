/*
 * Saves bytes to a path in two steps: Vorbereiten does all the work that may fail without changing
 * the old content, and Abschliessen puts the new content in place. Either a complete new file
 * takes over the name, or, where that would lose links, owner or rights, the old file is copied to
 * a backup and then overwritten. Both steps share descriptors, names and the chosen way in
 * Speichervorgang, and Aufraeumen releases them on success, failure and destruction. A backup left
 * by an interrupted save carries the path and the new content's fingerprint, from which
 * UnterbrocheneSpeicherungen tells whether the old content is still needed.
 */
#include "werkstatt/regeln/Sichern.h"

#include "practice/Aufgabendatei.h"
#include "werkstatt/regeln/Pruefung.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int GroessterName = 255; // bytes of one name in a folder
constexpr QByteArrayView SicherungKennung = "QUORVEL-WERKSTATT-SICHERUNG\n";

// Setting the descriptor to -1 makes a second call harmless, so Aufraeumen can run at any stage of
// a save.
void Schliessen(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Writes all bytes at `stelle`; false with errno set when it cannot.
bool GanzSchreiben(int fd, const char *daten, qint64 anzahl, off_t stelle)
{
    qint64 geschrieben = 0;
    while (geschrieben < anzahl) {
        // pwrite may write less than asked, so the loop goes on behind the bytes done. It leaves
        // the descriptor's own position alone, which lets the same descriptor be read from any
        // place later.
        const ssize_t n = ::pwrite(fd, daten + geschrieben, size_t(anzahl - geschrieben), stelle + geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // Without an end here a call that writes nothing would loop forever, and callers read
        // errno after a false, so it has to be set.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        geschrieben += n;
    }
    return true;
}

// Reads from `stelle` to the end, handing each piece to `nimm`; false with
// errno set on a read error.
template <typename Nimm>
bool GanzLesen(int fd, off_t stelle, Nimm nimm)
{
    char puffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::pread(fd, puffer, sizeof puffer, stelle);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        // `nimm` ends the reading by returning false; the caller then takes errno as `nimm` left
        // it, so a failed write inside it is reported like a read error.
        if (!nimm(puffer, n))
            return false;
        stelle += n;
    }
}

// The fingerprint of what the file holds from `stelle` on; none with errno
// set on a read error.
std::optional<QByteArray> InhaltFingerabdruck(int fd, off_t stelle)
{
    // The same hash as Fingerabdruck, but fed piece by piece, so the results of both can be
    // compared and the file need not fit in memory.
    QCryptographicHash summe(QCryptographicHash::Sha256);
    if (!GanzLesen(fd, stelle, [&](const char *d, ssize_t n) {
            summe.addData(QByteArrayView(d, n));
            return true;
        }))
        return std::nullopt;
    return summe.result();
}

// The path with symbolic links followed to the last one, also when that
// names nothing yet; 0 or the error number in `fehler`.
QString ZielAufloesen(const QString &pfad, int &fehler)
{
    fehler = 0;
    QString ziel = QFileInfo(pfad).absoluteFilePath();
    // Follows one link per round and gives up with ELOOP after 40, so links that point at each
    // other end. Only the last name is looked at here; links among the folders are left to the
    // system.
    for (int schritte = 0; schritte < 40; ++schritte) {
        const QByteArray name = QFile::encodeName(ziel);
        struct stat info = {};
        if (::lstat(name.constData(), &info) != 0) {
            // A name that does not exist yet is no error: it is the file to be created, also when
            // a link led there.
            if (errno != ENOENT)
                fehler = errno;
            return ziel;
        }
        if (!S_ISLNK(info.st_mode))
            return ziel;
        QByteArray verweis(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(name.constData(), verweis.data(), size_t(verweis.size()));
        if (n < 0) {
            fehler = errno;
            return ziel;
        }
        verweis.truncate(n);
        const QString naechstes = QFile::decodeName(verweis);
        // A relative link counts from the folder of the link, not from the working folder:
        // /a/b.txt pointing to c.txt becomes /a/c.txt.
        ziel = QDir::cleanPath(QDir::isAbsolutePath(naechstes) ? naechstes
                                                               : QFileInfo(ziel).absolutePath() + u'/' + naechstes);
    }
    fehler = ELOOP;
    return ziel;
}

// Appends ten random characters to `anfang`: ".quorvel-" gives 9 + 10 = 19 bytes, which fits
// however long the target's name is. The array's size counts its closing zero, hence the minus
// one: 37 - 1 = 36 characters to draw from.
QByteArray Zufallsname(const char *anfang)
{
    static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(anfang);
    for (int i = 0; i < 10; ++i)
        name += zeichen[QRandomGenerator::system()->bounded(int(sizeof zeichen - 1))];
    return name;
}

// Gives `von`'s extended attributes (the ACL among them) to `nach`, and
// takes from `nach` an ACL that `von` does not have (one the folder's
// default gave it). 0 or the error number.
int AttributeUebertragen(int von, int nach)
{
    // Asks for the size first and then for the list; when the list grew in between (ERANGE) it
    // asks again, four times at most. A file system without attributes counts as an empty list.
    auto namen = [](int fd, QByteArray &liste) {
        for (int versuch = 0; versuch < 4; ++versuch) {
            const ssize_t groesse = ::flistxattr(fd, nullptr, 0);
            if (groesse < 0)
                return errno == ENOTSUP ? 0 : errno;
            liste.resize(groesse);
            const ssize_t n = ::flistxattr(fd, liste.data(), size_t(liste.size()));
            if (n >= 0) {
                liste.truncate(n);
                return 0;
            }
            if (errno != ERANGE)
                return errno;
        }
        return ERANGE;
    };
    QByteArray alte, neue;
    if (const int f = namen(von, alte))
        return f;
    if (const int f = namen(nach, neue))
        return f;
    // Each name in the list ends in a zero byte, so "user.a", "user.b" split into three pieces,
    // the last one empty. Both loops skip that piece.
    const QList<QByteArray> alteNamen = alte.split('\0');
    for (const QByteArray &name : neue.split('\0'))
        if (!name.isEmpty() && !alteNamen.contains(name) && ::fremovexattr(nach, name.constData()) != 0)
            return errno;
    for (const QByteArray &name : alteNamen) {
        if (name.isEmpty())
            continue;
        const ssize_t groesse = ::fgetxattr(von, name.constData(), nullptr, 0);
        if (groesse < 0)
            return errno;
        QByteArray wert(groesse, Qt::Uninitialized);
        // A value that grew since its size was asked fails here with ERANGE. The caller then gives
        // up the replacement and writes into the old file, which keeps its attributes by itself.
        const ssize_t n = ::fgetxattr(von, name.constData(), wert.data(), size_t(wert.size()));
        if (n < 0)
            return errno;
        if (::fsetxattr(nach, name.constData(), wert.constData(), size_t(n), 0) != 0)
            return errno;
    }
    return 0;
}

// The user's XDG state folder.
QString Zustandsbasis()
{
    const QString basis = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored as the XDG rules demand; otherwise the backups would
    // depend on the folder the program was started from.
    return basis.isEmpty() || !QDir::isAbsolutePath(basis) ? QDir::homePath() + QStringLiteral("/.local/state") : basis;
}

QString Sicherungsordner(bool anlegen)
{
    return Zustandsordner(anlegen, QStringLiteral("sicherungen"));
}

// Makes a new or a deleted name in the folder last through a power cut. A failure is not reported,
// since the callers have already done their own work by then.
void OrdnerSyncen(const QString &ordner)
{
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The head of a backup: the signature line, a line with the target path and a line with the new
// content's fingerprint in hex. The old content follows unchanged from `anfang` on.
struct Sicherungskopf {
    QString datei;
    QByteArray neuerFingerabdruck;
    qint64 anfang = 0;
};

// Reads the head in one piece and refuses a file without the signature or without both line ends,
// such as a copy cut off while its head was written. HineinschreibenVorbereiten writes this
// layout, so both must change together.
std::optional<Sicherungskopf> KopfLesen(int fd)
{
    char puffer[8192];
    ssize_t n = 0;
    do
        n = ::pread(fd, puffer, sizeof puffer, 0);
    while (n < 0 && errno == EINTR);
    if (n <= 0)
        return std::nullopt;
    const QByteArray anfang(puffer, n);
    if (!anfang.startsWith(SicherungKennung))
        return std::nullopt;
    const qsizetype ende1 = anfang.indexOf('\n', SicherungKennung.size());
    const qsizetype ende2 = ende1 < 0 ? -1 : anfang.indexOf('\n', ende1 + 1);
    if (ende2 < 0)
        return std::nullopt;
    Sicherungskopf kopf;
    kopf.datei = QString::fromUtf8(anfang.mid(SicherungKennung.size(), ende1 - SicherungKennung.size()));
    kopf.neuerFingerabdruck = QByteArray::fromHex(anfang.mid(ende1 + 1, ende2 - ende1 - 1));
    // For the target /tmp/a.txt: 28 bytes of signature, 10 of path and a line end, 64 hex digits
    // and a line end, so ende1 is 38, ende2 is 103 and the old content starts at 104.
    kopf.anfang = ende2 + 1;
    return kopf;
}

} // namespace

QByteArray Fingerabdruck(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Gives one of three states: no file, a file with a reason why it cannot be read, or a file with
// its fingerprint. Only ENOENT counts as no file; after other errors of stat the reason comes from
// BytesLesen.
Plattenstand StandAufPlatte(const QString &pfad)
{
    Plattenstand stand;
    struct stat info = {};
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0 && errno == ENOENT)
        return stand;
    stand.gibt = true;
    auto bytes = BytesLesen(pfad);
    if (auto *grund = std::get_if<QString>(&bytes))
        stand.grund = *grund;
    else
        stand.fingerabdruck = Fingerabdruck(std::get<QByteArray>(bytes));
    return stand;
}

// For user 1000: an own file with one link is replaced, one with two links or owned by 1001 is
// written into. For user 0 the owner does not matter, but a second link still does.
Schreibweg WegWaehlen(const Dateiangaben &datei, uid_t benutzer)
{
    if (!datei.gibt)
        return Schreibweg::Anlegen;
    // A replacement is a new file: it would split hard links, and only root
    // may give it to another owner.
    if (datei.links > 1 || (datei.besitzer != benutzer && benutzer != 0))
        return Schreibweg::Hineinschreiben;
    return Schreibweg::Ersetzen;
}

Speichervorgang::Speichervorgang(const QString &pfad)
    : m_pfad(pfad)
{}

// A save given up between Vorbereiten and Abschliessen leaves neither a hidden file nor a backup
// behind.
Speichervorgang::~Speichervorgang()
{
    Aufraeumen();
}

// Deletes by name before closing: unlinkat needs the folder's descriptor, and the backup should be
// gone before closing m_neuFd ends its lock. Whoever wants to keep a file must empty its name
// first. Path, bytes and m_weg stay, so a fallback to the other way can go on with them.
void Speichervorgang::Aufraeumen()
{
    if (!m_neuName.isEmpty() && m_ordnerFd >= 0)
        ::unlinkat(m_ordnerFd, m_neuName.constData(), 0);
    m_neuName.clear();
    if (!m_sicherung.isEmpty())
        ::unlink(QFile::encodeName(m_sicherung).constData());
    m_sicherung.clear();
    Schliessen(m_neuFd);
    Schliessen(m_dateiFd);
    Schliessen(m_ordnerFd);
    m_vorbereitet = false;
}

Schreibergebnis Speichervorgang::Fehlschlag(Schreibergebnis::Art art, const QString &grund)
{
    Aufraeumen();
    return {art, grund, m_weg};
}

// `ordner` says whether the folder or the file refused: EACCES means "no files may be created in
// the folder" in one case and "the file may not be changed" in the other. The error number comes
// by value, so the cleaning up cannot alter it.
Schreibergebnis Speichervorgang::Fehlschlag(int fehler, bool ordner)
{
    QString grund;
    if (ordner && (fehler == EACCES || fehler == EPERM))
        grund = QStringLiteral("Sie dürfen im Ordner %1 keine Dateien anlegen").arg(Zitat(m_ordner));
    else if (ordner && fehler == ENOENT)
        grund = QStringLiteral("Den Ordner %1 gibt es nicht").arg(Zitat(m_ordner));
    else if (ordner && fehler == ENOTDIR)
        grund = QStringLiteral("%1 ist kein Ordner").arg(Zitat(m_ordner));
    else if (fehler == ENAMETOOLONG)
        grund = QStringLiteral("Der Name %1 ist zu lang (höchstens %2 Bytes)").arg(Zitat(m_name)).arg(GroessterName);
    else if (!ordner && (fehler == EACCES || fehler == EPERM))
        grund = QStringLiteral("Sie dürfen die Datei %1 nicht ändern").arg(Zitat(m_ziel));
    else
        grund = SystemGrund(fehler);
    return Fehlschlag(Schreibergebnis::Fehler, grund);
}

// Resolves the target, checks it, chooses the way and gets everything ready; the old content stays
// as it was. With `erwartet` an existing file must still have that fingerprint, otherwise the
// result is Geaendert. After a result that is not Ok everything has been cleaned up.
Schreibergebnis Speichervorgang::Vorbereiten(const QByteArray &bytes, const std::optional<QByteArray> &erwartet)
{
    Aufraeumen();
    m_bytes = bytes;
    int fehler = 0;
    m_ziel = ZielAufloesen(m_pfad, fehler);
    const QFileInfo ziel(m_ziel);
    m_ordner = ziel.absolutePath();
    m_name = ziel.fileName();
    // Failures report m_weg, so it needs a value before the way is chosen.
    m_weg = Schreibweg::Anlegen;
    if (fehler)
        return Fehlschlag(fehler, false);
    const QByteArray name = QFile::encodeName(m_name);
    // The limit counts bytes of the encoded name, not characters: in UTF-8 an umlaut takes two.
    if (name.size() > GroessterName)
        return Fehlschlag(ENAMETOOLONG, false);

    // The later steps name files relative to this descriptor, so they stay in the same folder even
    // when it is renamed meanwhile.
    m_ordnerFd = ::open(QFile::encodeName(m_ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_ordnerFd < 0)
        return Fehlschlag(errno, true);
    struct stat alt = {};
    // Links were followed above, so one found here came in since, and the check for a regular file
    // below refuses it.
    const bool gibt = ::fstatat(m_ordnerFd, name.constData(), &alt, AT_SYMLINK_NOFOLLOW) == 0;
    if (!gibt && errno != ENOENT)
        return Fehlschlag(errno, false);
    if (gibt && S_ISDIR(alt.st_mode))
        return Fehlschlag(EISDIR, false);
    if (gibt && !S_ISREG(alt.st_mode))
        return Fehlschlag(Schreibergebnis::Fehler,
                          QStringLiteral("%1 ist keine gewöhnliche Datei, sondern ein Gerät oder eine Verbindung")
                              .arg(Zitat(m_ziel)));
    // The kernel's answer for this user, ACL included; root may write
    // anything that is not on a read-only medium.
    if (gibt && ::faccessat(m_ordnerFd, name.constData(), W_OK, AT_EACCESS) != 0) {
        // Replacing a file needs rights on the folder only, so without this check a
        // write-protected file would be replaced without a word.
        if (errno == EACCES || errno == EPERM)
            return Fehlschlag(
                Schreibergebnis::Schreibgeschuetzt,
                QStringLiteral("Die Datei %1 ist schreibgeschützt: Sie dürfen sie nicht ändern").arg(Zitat(m_ziel)));
        return Fehlschlag(errno, false);
    }

    m_weg = WegWaehlen({gibt, alt.st_uid, alt.st_nlink}, ::geteuid());
    if (m_weg == Schreibweg::Hineinschreiben)
        return HineinschreibenVorbereiten(erwartet);

    int altFd = -1;
    if (gibt) {
        // O_NONBLOCK keeps the open from waiting should a pipe have taken the name since the
        // check, and O_NOFOLLOW refuses a link put there.
        altFd = ::openat(m_ordnerFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (altFd < 0)
            return Fehlschlag(errno, false);
        // Fills `alt` anew from the opened file, so that owner and mode passed on belong to the
        // very file whose content and attributes are read through altFd.
        if (::fstat(altFd, &alt) != 0 || !S_ISREG(alt.st_mode)) {
            Schliessen(altFd);
            return Fehlschlag(Schreibergebnis::Geaendert,
                              QStringLiteral("Die Datei %1 wurde gerade ausgetauscht").arg(Zitat(m_ziel)));
        }
        if (erwartet) {
            const auto jetzt = InhaltFingerabdruck(altFd, 0);
            if (!jetzt) {
                const int f = errno;
                Schliessen(altFd);
                return Fehlschlag(f, false);
            }
            if (*jetzt != *erwartet) {
                Schliessen(altFd);
                return Fehlschlag(Schreibergebnis::Geaendert,
                                  QStringLiteral("Die Datei %1 wurde inzwischen geändert").arg(Zitat(m_ziel)));
            }
        }
    }
    Schreibergebnis ergebnis{Schreibergebnis::Geschrieben, {}, m_weg};
    const bool bereit = NeueDateiVorbereiten(ergebnis, gibt ? &alt : nullptr, altFd);
    Schliessen(altFd);
    // A false has two meanings, told apart by m_weg: Hineinschreiben means that a replacement is
    // not possible here and the other way is to be tried, otherwise `ergebnis` holds the failure.
    if (!bereit)
        return m_weg == Schreibweg::Hineinschreiben ? HineinschreibenVorbereiten(erwartet) : ergebnis;
    m_vorbereitet = true;
    return ergebnis;
}

// Writes the complete new file beside the old one, under no name or a hidden one. `alt` and
// `altFd` describe the file to be replaced; `alt` is null for a new file.
bool Speichervorgang::NeueDateiVorbereiten(Schreibergebnis &ergebnis, const struct stat *alt, int altFd)
{
    // A new file gets what the folder's defaults and the umask give; a
    // replacement starts private and then gets the old file's rights.
    const mode_t modus = alt ? 0600 : 0666;
    // A file without a name vanishes when its descriptor is closed, so even a crash leaves nothing
    // lying in the folder.
    m_neuFd = ::openat(m_ordnerFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, modus);
    if (m_neuFd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // No files without a name here (some network file systems): a
        // hidden name of fixed length, whatever the file's own name.
        for (int versuch = 0; versuch < 100 && m_neuFd < 0; ++versuch) {
            m_neuName = Zufallsname(".quorvel-");
            m_neuFd = ::openat(m_ordnerFd, m_neuName.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, modus);
            // Only a name already taken is worth another try; other errors would come again with
            // each new name.
            if (m_neuFd < 0 && errno != EEXIST)
                break;
        }
        // The last name tried may belong to someone else's file, and Aufraeumen would delete it if
        // the name stayed set.
        if (m_neuFd < 0)
            m_neuName.clear();
    }
    if (m_neuFd < 0) {
        const int fehler = errno;
        // A folder that may not be written, with a file in it that may.
        if (alt && (fehler == EACCES || fehler == EPERM)) {
            // Closes the folder too; HineinschreibenVorbereiten opens it again.
            Aufraeumen();
            m_weg = Schreibweg::Hineinschreiben;
            return false;
        }
        ergebnis = Fehlschlag(fehler, true);
        return false;
    }
    if (!GanzSchreiben(m_neuFd, m_bytes.constData(), m_bytes.size(), 0)) {
        ergebnis = Fehlschlag(errno, false);
        return false;
    }
    if (alt) {
        // Owner, group, attributes and mode of the old file; where the
        // system does not allow that, the old file is written into instead.
        // (A folder with the setgid bit gives a new file its own group.)
        struct stat neu = {};
        // When fstat fails, owner and group count as different, so fchown is tried rather than
        // left out. The mode is set last, because changing the owner can clear the setuid and
        // setgid bits; & 07777 drops the file type, 0100644 becoming 0644.
        const bool anders = ::fstat(m_neuFd, &neu) != 0 || neu.st_uid != alt->st_uid || neu.st_gid != alt->st_gid;
        if ((anders && ::fchown(m_neuFd, alt->st_uid, alt->st_gid) != 0) || AttributeUebertragen(altFd, m_neuFd) != 0
            || ::fchmod(m_neuFd, alt->st_mode & 07777) != 0) {
            Aufraeumen();
            m_weg = Schreibweg::Hineinschreiben;
            return false;
        }
    }
    // The content has to be on disk before the file gets its name, or a power cut could leave the
    // name pointing to an incomplete file.
    if (::fsync(m_neuFd) != 0) {
        ergebnis = Fehlschlag(errno, false);
        return false;
    }
    return true;
}

// Copies the old content to a backup and reserves room, without changing the file's content yet. A
// file system that cannot reserve does not stop the save; only ENOSPC and EDQUOT do. An empty text
// asks for 1 byte, as fallocate refuses a length of 0.
Schreibergebnis Speichervorgang::HineinschreibenVorbereiten(const std::optional<QByteArray> &erwartet)
{
    m_weg = Schreibweg::Hineinschreiben;
    // Closed when the attempt at a replacement was cleaned up before coming here, still open when
    // WegWaehlen chose this way at once.
    if (m_ordnerFd < 0) {
        m_ordnerFd = ::open(QFile::encodeName(m_ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_ordnerFd < 0)
            return Fehlschlag(errno, true);
    }
    const QByteArray name = QFile::encodeName(m_name);
    // Opened for reading as well: the old content is copied through this descriptor.
    m_dateiFd = ::openat(m_ordnerFd, name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (m_dateiFd < 0)
        return Fehlschlag(errno, false);
    struct stat info = {};
    if (::fstat(m_dateiFd, &info) != 0 || !S_ISREG(info.st_mode))
        return Fehlschlag(Schreibergebnis::Geaendert,
                          QStringLiteral("Die Datei %1 wurde gerade ausgetauscht").arg(Zitat(m_ziel)));
    // O_NONBLOCK was only wanted for the open itself; reading and writing go on in the ordinary
    // mode.
    if (const int schalter = ::fcntl(m_dateiFd, F_GETFL); schalter != -1)
        ::fcntl(m_dateiFd, F_SETFL, schalter & ~O_NONBLOCK);

    // The old content, copied where only this user can read it, before the
    // file is touched.
    const QString ordner = Sicherungsordner(true);
    if (ordner.isEmpty())
        return Fehlschlag(Schreibergebnis::Fehler,
                          QStringLiteral("Für die Sicherungskopie des alten Inhalts lässt sich der Ordner %1 nicht "
                                         "anlegen")
                              .arg(Zitat(Zustandsbasis() + QStringLiteral("/quorvel-werkstatt/sicherungen"))));
    // A failure here is the copy's, in the user's own folder, not the file's.
    auto kopieFehlschlag = [&](int fehler, int kopie) {
        // The copy's descriptor is not in m_neuFd yet, so Aufraeumen would not close it. It does
        // delete the copy, since m_sicherung is set right after the file is created.
        if (kopie >= 0)
            ::close(kopie);
        return Fehlschlag(Schreibergebnis::Fehler,
                          QStringLiteral("Die Sicherungskopie des alten Inhalts in %1 lässt sich nicht schreiben: %2")
                              .arg(Zitat(ordner), SystemGrund(fehler)));
    };
    // mkostemp puts the chosen name in place of the six X in this buffer, so the name is read back
    // from it afterwards.
    QByteArray vorlage = QFile::encodeName(ordner + QStringLiteral("/XXXXXX"));
    const int kopie = ::mkostemp(vorlage.data(), O_CLOEXEC);
    if (kopie < 0)
        return kopieFehlschlag(errno, -1);
    m_sicherung = QFile::decodeName(vorlage);
    // Held while the save runs: a workshop started meanwhile leaves it alone.
    ::flock(kopie, LOCK_EX);
    // The fingerprint is that of the new content: a later start compares it with the file to learn
    // whether the overwriting was finished.
    const QByteArray kopf =
        SicherungKennung.toByteArray() + m_ziel.toUtf8() + '\n' + Fingerabdruck(m_bytes).toHex() + '\n';
    if (!GanzSchreiben(kopie, kopf.constData(), kopf.size(), 0))
        return kopieFehlschlag(errno, kopie);
    m_sicherungAnfang = kopf.size();
    QCryptographicHash summe(QCryptographicHash::Sha256);
    off_t stelle = off_t(kopf.size());
    // Copies and hashes in one pass, so the comparison with `erwartet` below is about exactly the
    // bytes that went into the backup.
    const bool kopiert = GanzLesen(m_dateiFd, 0, [&](const char *d, ssize_t n) {
        summe.addData(QByteArrayView(d, n));
        if (!GanzSchreiben(kopie, d, n, stelle))
            return false;
        stelle += n;
        return true;
    });
    if (!kopiert)
        return kopieFehlschlag(errno, kopie);
    if (erwartet && summe.result() != *erwartet) {
        ::close(kopie);
        return Fehlschlag(Schreibergebnis::Geaendert,
                          QStringLiteral("Die Datei %1 wurde inzwischen geändert").arg(Zitat(m_ziel)));
    }
    // The copy and then its name in the folder must be on disk before Abschliessen overwrites the
    // file; after a power cut it may be the only whole copy of the old content.
    if (::fsync(kopie) != 0)
        return kopieFehlschlag(errno, kopie);
    // Kept open (and locked) until the save is done.
    m_neuFd = kopie;
    OrdnerSyncen(ordner);
    // Room for the new content, reserved before the old is overwritten.
    if (::fallocate(m_dateiFd, FALLOC_FL_KEEP_SIZE, 0, off_t(std::max<qsizetype>(m_bytes.size(), 1))) != 0
        && (errno == ENOSPC || errno == EDQUOT))
        return Fehlschlag(errno, false);
    m_vorbereitet = true;
    return {Schreibergebnis::Geschrieben, {}, m_weg};
}

// Needs a successful Vorbereiten and uses it up: after success or failure a second call only
// answers that there is nothing to save.
Schreibergebnis Speichervorgang::Abschliessen()
{
    if (!m_vorbereitet)
        return {Schreibergebnis::Fehler, QStringLiteral("Nichts zu speichern"), m_weg};
    if (m_weg == Schreibweg::Hineinschreiben)
        return HineinschreibenAbschliessen();

    const QByteArray name = QFile::encodeName(m_name);
    // An empty m_neuName here means that the file was made without a name and must be linked into
    // the folder first.
    if (m_neuName.isEmpty()) {
        // Naming the file without a name: through /proc, which needs no
        // privilege (AT_EMPTY_PATH would).
        const QByteArray eigen = "/proc/self/fd/" + QByteArray::number(m_neuFd);
        auto benennen = [&](const QByteArray &als) {
            if (::linkat(AT_FDCWD, eigen.constData(), m_ordnerFd, als.constData(), AT_SYMLINK_FOLLOW) == 0)
                return 0;
            // ENOENT can mean that /proc is not mounted; then the link is tried straight from the
            // descriptor.
            if (errno == ENOENT && ::linkat(m_neuFd, "", m_ordnerFd, als.constData(), AT_EMPTY_PATH) == 0)
                return 0;
            return errno;
        };
        // linkat does not overwrite, so a new file gets its final name at once, and a file that
        // appeared there since Vorbereiten stays as it is.
        if (m_weg == Schreibweg::Anlegen) {
            if (const int fehler = benennen(name)) {
                if (fehler == EEXIST)
                    return Fehlschlag(Schreibergebnis::Geaendert,
                                      QStringLiteral("Eine Datei %1 ist inzwischen entstanden").arg(Zitat(m_ziel)));
                return Fehlschlag(fehler, true);
            }
        } else {
            // Since linkat cannot replace an existing name, the file first gets a hidden name and
            // the rename below puts it over the old one in a single step. The starting value
            // EEXIST only lets the loop begin.
            int fehler = EEXIST;
            for (int versuch = 0; versuch < 100 && fehler == EEXIST; ++versuch) {
                m_neuName = Zufallsname(".quorvel-");
                fehler = benennen(m_neuName);
            }
            if (fehler) {
                m_neuName.clear();
                return Fehlschlag(fehler, true);
            }
        }
    }
    if (!m_neuName.isEmpty()) {
        if (m_weg == Schreibweg::Anlegen) {
            // The counterpart for a new file that already has a hidden name: RENAME_NOREPLACE
            // refuses where a plain rename would overwrite a file that has appeared meanwhile.
            if (::renameat2(m_ordnerFd, m_neuName.constData(), m_ordnerFd, name.constData(), RENAME_NOREPLACE) != 0) {
                const int fehler = errno;
                if (fehler == EEXIST)
                    return Fehlschlag(Schreibergebnis::Geaendert,
                                      QStringLiteral("Eine Datei %1 ist inzwischen entstanden").arg(Zitat(m_ziel)));
                return Fehlschlag(fehler, true);
            }
        } else if (::renameat(m_ordnerFd, m_neuName.constData(), m_ordnerFd, name.constData()) != 0) {
            return Fehlschlag(errno, true);
        }
        // The hidden name is used up by the rename, so Aufraeumen must not try to delete it.
        m_neuName.clear();
    }
    // The rename itself survives a power cut only once the folder is synced.
    const int fehler = ::fsync(m_ordnerFd) != 0 && errno != EINVAL ? errno : 0;
    m_vorbereitet = false;
    Aufraeumen();
    if (fehler)
        return {Schreibergebnis::Fehler, SystemGrund(fehler), m_weg};
    return {Schreibergebnis::Geschrieben, {}, m_weg};
}

// Writes first and cuts afterwards: with 500 old and 300 new bytes, bytes 0 to 299 are overwritten
// and ftruncate drops 300 to 499. On an error the old content is put back from the backup.
Schreibergebnis Speichervorgang::HineinschreibenAbschliessen()
{
    int fehler = 0;
    if (!GanzSchreiben(m_dateiFd, m_bytes.constData(), m_bytes.size(), 0))
        fehler = errno;
    else if (::ftruncate(m_dateiFd, off_t(m_bytes.size())) != 0)
        fehler = errno;
    else if (::fsync(m_dateiFd) != 0)
        fehler = errno;
    if (fehler) {
        // The old content back from the copy.
        off_t ziel = 0;
        // Starts behind the backup's head and writes from the beginning of the file; at the end
        // `ziel` is the old size, to which the file is cut. Only when that is synced too does the
        // old content count as restored.
        const bool zurueck = GanzLesen(m_neuFd, off_t(m_sicherungAnfang),
                                       [&](const char *d, ssize_t n) {
                                           if (!GanzSchreiben(m_dateiFd, d, n, ziel))
                                               return false;
                                           ziel += n;
                                           return true;
                                       })
                             && ::ftruncate(m_dateiFd, ziel) == 0 && ::fsync(m_dateiFd) == 0;
        // Names the error that stopped the save; errno may have changed during the restoring.
        QString grund = SystemGrund(fehler);
        if (!zurueck) {
            grund += QStringLiteral("; der alte Inhalt ist in %1 gesichert").arg(Zitat(m_sicherung));
            // An empty name keeps Aufraeumen from deleting the backup, so the next search for
            // interrupted saves can find it.
            m_sicherung.clear(); // kept
        }
        return Fehlschlag(Schreibergebnis::Fehler, grund);
    }
    // Taken before Aufraeumen empties m_sicherung; the folder is then synced so that the deletion
    // lasts.
    const QString ordner = QFileInfo(m_sicherung).absolutePath();
    m_vorbereitet = false;
    Aufraeumen(); // deletes the copy
    OrdnerSyncen(ordner);
    return {Schreibergebnis::Geschrieben, {}, m_weg};
}

// Both steps for one file. Without `erwartet` an existing file is overwritten whatever it holds
// now.
Schreibergebnis SicherSchreiben(const QString &pfad, const QByteArray &bytes, const std::optional<QByteArray> &erwartet)
{
    Speichervorgang vorgang(pfad);
    const Schreibergebnis vorbereitet = vorgang.Vorbereiten(bytes, erwartet);
    if (!vorbereitet.Ok())
        return vorbereitet;
    return vorgang.Abschliessen();
}

// Prepares all files before finishing the first, so a failure in preparing leaves every file's
// content as it was. A failure in finishing stops there: the files before it are already written,
// those after it keep their old content. `welche` receives the path that failed; an empty list
// succeeds.
Schreibergebnis AlleSchreiben(const QList<std::pair<QString, QByteArray>> &dateien, QString *welche)
{
    std::vector<std::unique_ptr<Speichervorgang>> vorgaenge;
    for (const auto &[pfad, bytes] : dateien) {
        vorgaenge.push_back(std::make_unique<Speichervorgang>(pfad));
        const Schreibergebnis ergebnis = vorgaenge.back()->Vorbereiten(bytes);
        if (!ergebnis.Ok()) {
            if (welche)
                *welche = pfad;
            return ergebnis;
        }
    }
    Schreibergebnis ergebnis{Schreibergebnis::Geschrieben, {}, Schreibweg::Anlegen};
    for (size_t i = 0; i < vorgaenge.size(); ++i) {
        ergebnis = vorgaenge[i]->Abschliessen();
        if (!ergebnis.Ok()) {
            if (welche)
                *welche = dateien.at(qsizetype(i)).first;
            return ergebnis;
        }
    }
    return ergebnis;
}

// Existing files are compared by device and inode, which also recognises links, hard or symbolic.
// When both are missing, the resolved names and folders decide, so two ways to the same future
// file are found; one existing and one missing are different.
bool DieselbeDatei(const QString &a, const QString &b)
{
    struct stat sa = {}, sb = {};
    const bool gibtA = ::stat(QFile::encodeName(a).constData(), &sa) == 0;
    const bool gibtB = ::stat(QFile::encodeName(b).constData(), &sb) == 0;
    if (gibtA && gibtB)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (gibtA != gibtB)
        return false;
    int fehler = 0;
    const QFileInfo za(ZielAufloesen(a, fehler)), zb(ZielAufloesen(b, fehler));
    // Empty when the folder does not exist; the comparison then falls back to the paths as text.
    const QString ordnerA = QFileInfo(za.absolutePath()).canonicalFilePath();
    const QString ordnerB = QFileInfo(zb.absolutePath()).canonicalFilePath();
    return za.fileName() == zb.fileName()
           && (ordnerA.isEmpty() ? za.absolutePath() == zb.absolutePath() : ordnerA == ordnerB);
}

// Returns the folder's path, or an empty string when it is missing or cannot be written to. With
// "sicherungen" and no XDG_STATE_HOME that is ~/.local/state/quorvel-werkstatt/sicherungen; an
// empty `unterordner` stops one level higher.
QString Zustandsordner(bool anlegen, const QString &unterordner)
{
    const QString basis = Zustandsbasis();
    if (anlegen && !QDir().mkpath(basis))
        return {};
    QString ordner = basis;
    for (const QString &teil : {QStringLiteral("quorvel-werkstatt"), unterordner}) {
        if (teil.isEmpty())
            continue;
        ordner += u'/' + teil;
        // 0700 keeps other users out of the copies. EEXIST is accepted here, and the check below
        // refuses a name that is not a folder.
        if (anlegen && ::mkdir(QFile::encodeName(ordner).constData(), 0700) != 0 && errno != EEXIST)
            return {};
    }
    struct stat info = {};
    if (::stat(QFile::encodeName(ordner).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || ::access(QFile::encodeName(ordner).constData(), W_OK | X_OK) != 0)
        return {};
    return ordner;
}

// Lists the saves whose file holds neither the old nor the new content, and deletes backups that
// are no longer needed on the way.
QList<Unterbrochen> UnterbrocheneSpeicherungen()
{
    QList<Unterbrochen> liste;
    const QString ordner = Sicherungsordner(false);
    if (ordner.isEmpty())
        return liste;
    // QDir::Time puts the newest first, so reversed the oldest backup comes first.
    for (const QString &name : QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Time | QDir::Reversed)) {
        const QString pfad = ordner + u'/' + name;
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // A save still running in another workshop holds its copy locked.
        if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
            ::close(fd);
            // The system releases the lock when a process ends, so the backup of a crashed save
            // passes this test.
            continue;
        }
        const auto kopf = KopfLesen(fd);
        const auto alt = kopf ? InhaltFingerabdruck(fd, off_t(kopf->anfang)) : std::nullopt;
        ::close(fd);
        // What has no complete head or cannot be read is left lying, neither listed nor deleted.
        if (!alt)
            continue;
        // The save either never began or finished: nothing to do.
        const Plattenstand stand = StandAufPlatte(kopf->datei);
        // Equal to the new fingerprint means the save was finished, equal to the old one that it
        // never changed the file. A file that is missing or unreadable proves neither, so its
        // backup is kept and listed.
        if (stand.gibt && stand.grund.isEmpty()
            && (stand.fingerabdruck == kopf->neuerFingerabdruck || stand.fingerabdruck == *alt)) {
            ::unlink(QFile::encodeName(pfad).constData());
            continue;
        }
        liste.append({pfad, kopf->datei});
    }
    return liste;
}

// Returns an empty string on success, otherwise the reason in German. The target path is taken
// from `u`, the content from the backup behind its head.
QString AltenInhaltZurueckschreiben(const Unterbrochen &u)
{
    const int fd = ::open(QFile::encodeName(u.sicherung).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return SystemGrund(errno);
    const auto kopf = KopfLesen(fd);
    QByteArray alt;
    // An old file of 0 bytes counts as read: then the head is there and nothing follows, and an
    // empty file is written back.
    const bool gelesen = kopf && GanzLesen(fd, off_t(kopf->anfang), [&](const char *d, ssize_t n) {
                             alt.append(d, n);
                             return true;
                         });
    ::close(fd);
    if (!gelesen)
        return QStringLiteral("Die Sicherungskopie %1 ist nicht lesbar").arg(Zitat(u.sicherung));
    // No expected fingerprint is given, because the file may hold a half-written mixture that
    // matches nothing.
    const Schreibergebnis ergebnis = SicherSchreiben(u.datei, alt);
    if (!ergebnis.Ok())
        return ergebnis.grund;
    // Only after a successful write, so that a failed attempt can be repeated from the same
    // backup.
    SicherungVerwerfen(u);
    return {};
}

// Gives up the old content for good; the file itself stays as it lies on disk.
void SicherungVerwerfen(const Unterbrochen &u)
{
    ::unlink(QFile::encodeName(u.sicherung).constData());
}
