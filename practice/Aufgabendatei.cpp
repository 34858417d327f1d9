/*
 * Reads a teacher's task file line by line and turns each task line into a conversion task or a
 * reason why it gives none. Textdatei passes the bytes through one fixed buffer: Auffuellen fills
 * it, Naechstes looks at the next byte, and the line methods advance m_anfang. Aufgabenleser sits
 * on top: Oeffnen comes first because it consumes the header, then Naechste is called until it
 * returns an end or a failure. To the reading methods a read error looks like the end of the file,
 * so Aufgabenleser asks Fehler() before it uses a result. The code page functions share one table
 * for both directions.
 */
#include "practice/Aufgabendatei.h"

#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"
#include "practice/Systeme.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Wagenruecklauf = 13;
constexpr char Zeilenvorschub = 10;
constexpr char StrgZ = 26;

} // namespace

// Callers pass errno straight after the failed call, before another system call can overwrite it.
// Codes that mean the same to the user share one text.
QString SystemGrund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOENT:
        return QStringLiteral("Datei nicht gefunden");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner");
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert");
    case EISDIR:
        return QStringLiteral("Das ist ein Ordner, keine Datei");
    case ELOOP:
        return QStringLiteral("Zu viele symbolische Verknüpfungen im Pfad");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Zu viele geöffnete Dateien");
    case ENOMEM:
        return QStringLiteral("Nicht genügend Arbeitsspeicher");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("Das Gerät ist nicht vorhanden");
    case ESTALE:
        return QStringLiteral("Die Datei im Netzwerk ist nicht mehr erreichbar");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler: Der Datenträger ist beschädigt oder die Verbindung zu ihm "
                              "unterbrochen");
    case ENOSPC:
        return QStringLiteral("Der Datenträger ist voll");
    case EDQUOT:
        return QStringLiteral("Ihr Speicherplatz auf dem Datenträger ist aufgebraucht (Quota überschritten)");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt (nur zum Lesen eingebunden)");
    case EFBIG:
    case EOVERFLOW:
        return QStringLiteral("Die Datei ist zu groß für diesen Datenträger");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("Die Datei wird gerade von einem anderen Programm benutzt");
    case EAGAIN:
    case ENOLCK:
        return QStringLiteral("Die Datei ist gerade gesperrt; bitte gleich noch einmal versuchen");
    case EMLINK:
        return QStringLiteral("Die Datei oder der Ordner hat zu viele Verknüpfungen");
    case EEXIST:
        return QStringLiteral("Eine Datei dieses Namens ist inzwischen entstanden");
    case EXDEV:
        return QStringLiteral("Die Datei liegt auf einem anderen Datenträger als ihr Ordner");
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return QStringLiteral("Die Verbindung zum Netzlaufwerk ist unterbrochen");
    case EINVAL:
    case EOPNOTSUPP:
        return QStringLiteral("Der Datenträger kann diesen Vorgang nicht ausführen");
    case EINTR:
        return QStringLiteral("Der Vorgang wurde unterbrochen");
    default: {
        // The system's name of the error (such as EBADMSG) helps an
        // administrator; a bare number helps nobody.
        const char *name = ::strerrorname_np(fehlernummer);
        return QStringLiteral("Unerwarteter Fehler des Betriebssystems (%1)")
            .arg(name ? QString::fromLatin1(name) : QStringLiteral("unbekannt"));
    }
    }
}

namespace {

// 0x80 to 0x9F differ from Latin-1; the five unused places stay as they are.
constexpr char16_t ObereZeichen[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The parameter is unsigned so that the upper half compares and indexes correctly. Byte 0x80 takes
// index 0 and becomes U+20AC, byte 0x9F takes index 31 and becomes U+0178.
QChar Zeichen1252(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? QChar(ObereZeichen[b - 0x80]) : QChar(char16_t(b));
}

} // namespace

// For display only, as the result cannot be written back: a tab (9) becomes U+2409, which has no
// place in the code page. Codeseite1252Lesen is the reversible one.
QString AusCodeseite1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char zeichen : bytes) {
        // Plain char may be signed; without the cast, byte 0xFC would be negative and pass for a
        // control character below.
        const auto b = static_cast<unsigned char>(zeichen);
        if (b < 0x20)
            text.append(QChar(char16_t(0x2400 + b)));
        else if (b == 0x7F)
            text.append(QChar(char16_t(0x2421)));
        else
            text.append(Zeichen1252(b));
    }
    return text;
}

QString Codeseite1252Lesen(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char zeichen : bytes)
        text.append(Zeichen1252(static_cast<unsigned char>(zeichen)));
    return text;
}

std::optional<char> Zeichen1252Schreiben(QChar zeichen)
{
    const char16_t z = zeichen.unicode();
    // Outside 0x80 to 0x9F the code page agrees with Latin-1, so the character's number is its
    // byte. A character numbered 0x80 to 0x9F must go through the table: U+0081 is found there,
    // U+0080 is not and gives none.
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
        return char(z);
    const char16_t *gefunden = std::find(std::begin(ObereZeichen), std::end(ObereZeichen), z);
    if (gefunden == std::end(ObereZeichen))
        return std::nullopt;
    // The position in the table is the distance from 0x80: U+201E stands at index 4 and gives byte
    // 0x84.
    return char(0x80 + (gefunden - std::begin(ObereZeichen)));
}

// All or nothing: one character without a place discards the bytes collected so far. `stelle` is
// written only in that case and counts UTF-16 units, so a character made of a surrogate pair is
// reported at its first half.
std::optional<QByteArray> Codeseite1252Schreiben(const QString &text, qsizetype *stelle)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = Zeichen1252Schreiben(text.at(i));
        if (!byte) {
            if (stelle)
                *stelle = i;
            return std::nullopt;
        }
        bytes.append(*byte);
    }
    return bytes;
}

// At least one byte, because a read of zero bytes returns 0, which Auffuellen takes for the end of
// the file.
Textdatei::Textdatei(qsizetype puffergroesse)
    : m_puffergroesse(std::max<qsizetype>(puffergroesse, 1))
{}

Textdatei::~Textdatei()
{
    Schliessen();
}

// Checks the path twice, by name before opening and by descriptor after it; only the second check
// speaks for the file actually opened. `groesse` is written only on success.
int GewoehnlicheDateiOeffnen(const QString &pfad, QString &grund, qint64 *groesse)
{
    const QByteArray name = QFile::encodeName(pfad);
    if (name.isEmpty()) {
        grund = SystemGrund(ENOENT);
        return -1;
    }
    // Look before opening: opening a device may have effects of its own, and
    // opening a pipe waits for a writer.
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0) {
        grund = SystemGrund(errno);
        return -1;
    }
    const QString keineDatei =
        QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine Verbindung");
    if (S_ISDIR(info.st_mode) || !S_ISREG(info.st_mode)) {
        grund = S_ISDIR(info.st_mode) ? SystemGrund(EISDIR) : keineDatei;
        return -1;
    }

    // The file may have been exchanged since; without blocking, a pipe opens
    // at once, and the second look refuses it.
    int fd = -1;
    // A signal can interrupt the opening before it is done; that is no failure, so it is tried
    // again.
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        grund = SystemGrund(errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        grund = keineDatei;
        return -1;
    }
    const int schalter = ::fcntl(fd, F_GETFL);
    // Non-blocking mode was wanted only for the opening; the caller gets a descriptor with
    // ordinary blocking reads.
    if (schalter != -1)
        ::fcntl(fd, F_SETFL, schalter & ~O_NONBLOCK);
    // The size comes from the second look, so it belongs to the opened file even if the name was
    // given to another one in between.
    if (groesse)
        *groesse = qint64(info.st_size);
    return fd;
}

QString Textdatei::Oeffnen(const QString &pfad)
{
    Schliessen();
    // Reset here and not in Schliessen, so that Zeile() still answers after the file was closed.
    m_zeile = 0;
    QString grund;
    const int fd = GewoehnlicheDateiOeffnen(pfad, grund);
    // Schliessen has left m_amEnde set, so after a failed opening the reading methods find nothing
    // and do not touch the missing buffer.
    if (fd < 0) {
        m_fehler = grund;
        return grund;
    }

    m_fd = fd;
    // Allocated only once a file is open. The bytes are uninitialised; only those from m_anfang up
    // to m_ende may be read.
    if (!m_puffer)
        m_puffer = std::make_unique_for_overwrite<char[]>(size_t(m_puffergroesse));
    m_anfang = m_ende = 0;
    m_amEnde = false;
    m_strgZ = false;
    m_restOffen = false;
    m_fehler.clear();
    return {};
}

// May be called repeatedly. m_fehler and m_zeile stay, because Aufgabenleser closes the file first
// and is asked for the reason and the line afterwards.
void Textdatei::Schliessen()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_puffer.reset();
    m_anfang = m_ende = 0;
    m_amEnde = true;
    m_strgZ = false;
    m_restOffen = false;
}

// Overwrites the buffer from its start, so it may be called only when m_anfang has reached m_ende.
bool Textdatei::Auffuellen()
{
    if (m_amEnde || m_fd < 0)
        return false;
    // The bytes before the Ctrl-Z have been handed out by now; the file ends here without another
    // read.
    if (m_strgZ) {
        m_amEnde = true;
        m_anfang = m_ende = 0;
        return false;
    }
    ssize_t gelesen = 0;
    do
        gelesen = ::read(m_fd, m_puffer.get(), size_t(m_puffergroesse));
    while (gelesen < 0 && errno == EINTR);
    if (gelesen < 0)
        m_fehler = SystemGrund(errno);
    // End of file (0) and error (below 0) both end the reading; only the error leaves a text in
    // m_fehler.
    if (gelesen <= 0) {
        m_amEnde = true;
        m_anfang = m_ende = 0;
        return false;
    }
    m_anfang = 0;
    m_ende = gelesen;
    // A Ctrl-Z ends the file: what follows it is never handed out, and
    // nothing after this buffer is read.
    if (const auto *strgZ = static_cast<const char *>(std::memchr(m_puffer.get(), StrgZ, size_t(gelesen)))) {
        // Cuts the buffer off before the Ctrl-Z: of "ab", Ctrl-Z, "cd" m_ende becomes 2, so a and
        // b are still read and the next call reports the end.
        m_ende = strgZ - m_puffer.get();
        m_strgZ = true;
        // With the Ctrl-Z as first byte there is nothing to hand out; returning true would make
        // Naechstes read the Ctrl-Z itself.
        if (m_ende == 0) {
            m_amEnde = true;
            return false;
        }
    }
    return true;
}

int Textdatei::Naechstes()
{
    if (m_anfang == m_ende && !Auffuellen())
        return -1;
    // Through unsigned char, so that byte 0xFF gives 255 and is not mistaken for the -1 of the
    // end.
    return static_cast<unsigned char>(m_puffer[m_anfang]);
}

// Called on a carriage return: takes it and a line feed right after it.
void Textdatei::ZeilenendeNehmen()
{
    // The line feed may be the first byte of the next buffer, so it is looked up through
    // Naechstes, which refills when needed. At the end of the file -1 is no line feed and nothing
    // more is taken.
    ++m_anfang;
    if (Naechstes() == Zeilenvorschub)
        ++m_anfang;
}

void Textdatei::RestUeberspringen()
{
    m_restOffen = false;
    while (m_anfang < m_ende || Auffuellen()) {
        const char *start = m_puffer.get() + m_anfang;
        const auto *cr = static_cast<const char *>(std::memchr(start, Wagenruecklauf, size_t(m_ende - m_anfang)));
        if (cr) {
            m_anfang += cr - start;
            ZeilenendeNehmen();
            return;
        }
        // No carriage return in the whole buffer: it counts as used up, which makes the loop
        // condition refill it.
        m_anfang = m_ende;
    }
}

void Textdatei::ZeilenUeberspringen(char erstesZeichen)
{
    // The unread rest of a long line could itself start with erstesZeichen and would be counted as
    // a new line.
    if (m_restOffen)
        RestUeberspringen();
    while (!m_amEnde && Naechstes() == static_cast<unsigned char>(erstesZeichen)) {
        // The lines that end inside the buffer are passed over here; a line
        // whose end lies beyond it goes the longer way.
        const char *const puffer = m_puffer.get();
        // Taken only after Naechstes in the loop condition, which may have refilled the buffer and
        // moved m_ende.
        const char *const ende = puffer + m_ende;
        const char *zeile = puffer + m_anfang; // starts with erstesZeichen
        qint64 uebergangen = 1;                // lines begun here, the one at `zeile` included
        // Whether the line after the carriage return at `cr` starts with
        // erstesZeichen too; sets `zeile` to it. Its bytes must lie inside.
        auto weiter = [&](const char *cr) {
            zeile = cr + 1;
            if (*zeile == Zeilenvorschub)
                ++zeile;
            return *zeile == erstesZeichen;
        };
        // From one carriage return to the next, as long as the lines start
        // with erstesZeichen; memchr keeps this within twice a plain read.
        bool langsam = false; // the line at `zeile` ends beyond the buffer's last but one byte
        for (const char *suche = zeile + 1;; suche = zeile + 1) {
            const char *cr =
                static_cast<const char *>(std::memchr(suche, Wagenruecklauf, static_cast<size_t>(ende - suche)));
            // `weiter` looks at up to two bytes after the carriage return, a line feed and the
            // first byte of the next line, so three bytes must remain. Otherwise RestUeberspringen
            // finds the same line end again and can refill on the way.
            if (!cr || ende - cr < 3) {
                langsam = true;
                break;
            }
            if (!weiter(cr))
                break; // a line not to pass over begins at `zeile`
            ++uebergangen;
        }
        // With "*a", CR LF, "*b", CR LF, "2z" in the buffer, the count reaches 2 and `zeile` ends
        // at offset 8, on the 2. In the slow case the line at `zeile` is already counted, and only
        // its bytes remain to be skipped.
        m_zeile += uebergangen;
        m_anfang = zeile - puffer;
        if (langsam)
            RestUeberspringen();
    }
}

bool Textdatei::Eof()
{
    if (m_restOffen)
        RestUeberspringen();
    if (m_amEnde)
        return true;
    // Only looks, so the byte stays for ZeileLesen. Setting the flag here also covers an object
    // that never opened a file, where Auffuellen returns without setting it.
    if (Naechstes() < 0)
        m_amEnde = true;
    return m_amEnde;
}

QByteArray Textdatei::ZeileLesen(qsizetype hoechstens, bool *ganz)
{
    if (m_restOffen)
        RestUeberspringen();
    QByteArray zeile;
    bool beendet = true;
    // A line begins with its first byte; at the end there is none.
    if (!m_amEnde && Naechstes() >= 0)
        ++m_zeile;
    for (;;) {
        const int b = m_amEnde ? -1 : Naechstes();
        if (b < 0)
            break;
        // Tested before the length, so a line of exactly `hoechstens` bytes counts as whole: with
        // 3, "abc" gives abc and true, "abcd" gives abc and false, with the d left for
        // RestUeberspringen. A line that stops at the end of the file is whole too.
        if (b == Wagenruecklauf) {
            ZeilenendeNehmen();
            break;
        }
        if (zeile.size() == hoechstens) {
            beendet = false;
            m_restOffen = true;
            break;
        }
        zeile.append(static_cast<char>(b));
        ++m_anfang;
    }
    if (ganz)
        *ganz = beendet;
    return zeile;
}

namespace {

// The number of digits of a digit string without blanks and leading zeros.
qsizetype Stellenzahl(const QString &ziffern)
{
    // "0012" has 2 digits, "000" has none, so leading zeros never make a value too long.
    const QString ohne = LeerzeichenEntfernen(ziffern);
    qsizetype i = 0;
    while (i < ohne.size() && ohne.at(i) == u'0')
        ++i;
    return ohne.size() - i;
}

} // namespace

std::optional<Lesefehler> Aufgabenleser::Oeffnen(const QString &pfad)
{
    m_haltzeile.clear();
    const QString grund = m_datei.Oeffnen(pfad);
    // Stays true after the file is closed, so that Zeile() can tell a file that stopped from one
    // that never opened.
    m_geoeffnet = grund.isEmpty();
    if (!m_geoeffnet)
        return Lesefehler{QStringLiteral("Die Aufgaben-Datei \"%1\" kann nicht geöffnet werden: %2").arg(pfad, grund),
                          true};
    auto fehler = [this](Lesefehler f) {
        m_datei.Schliessen();
        return f;
    };
    auto lesefehler = [&] {
        return fehler(
            {QStringLiteral("Die Aufgaben-Datei \"%1\" kann nicht gelesen werden: %2").arg(pfad, m_datei.Fehler()),
             true});
    };
    // Eof is true for an empty file and for a read error alike; the error must be asked for first,
    // or it would be reported as missing data.
    if (m_datei.Eof()) {
        if (!m_datei.Fehler().isEmpty())
            return lesefehler();
        return fehler({QStringLiteral("Es fehlen Daten in der Aufgaben-Datei."), false, Fehlerart::KeineDaten});
    }
    // One byte more than the header tells a longer first line from it, and
    // nothing of a longer line is read beyond that.
    bool ganz = false;
    const QByteArray kopf = m_datei.ZeileLesen(qsizetype(Kopfzeile.size()) + 1, &ganz);
    // Before the header check, so that a first line cut short by a read error is not reported as a
    // wrong header.
    if (!m_datei.Fehler().isEmpty())
        return lesefehler();
    if (!ganz || !IstKopfzeile(kopf))
        return fehler(
            {QStringLiteral("Die ausgewählte Datei ist keine korrekte Aufgaben-Datei."), false, Fehlerart::Kopf});
    return std::nullopt;
}

// Stop at the first Lesefehler: after a faulty line the file is closed, and a further call would
// report a regular Dateiende. After a read error, further calls repeat the error.
std::variant<DateiAufgabe, Dateiende, Lesefehler> Aufgabenleser::Naechste()
{
    // Comment lines are passed over without keeping any of them.
    m_datei.ZeilenUeberspringen('*');
    if (!m_datei.Eof()) {
        const QByteArray zeile = m_datei.ZeileLesen(GelesenerTeil);
        // A line broken off by a read error is not interpreted, since its shortened value could
        // pass for a valid one.
        if (m_datei.Fehler().isEmpty()) {
            auto ergebnis = AufgabenzeileLesen(zeile);
            if (auto *aufgabe = std::get_if<DateiAufgabe>(&ergebnis))
                return *aufgabe;
            m_datei.Schliessen();
            m_haltzeile = zeile;
            return std::get<Lesefehler>(ergebnis);
        }
    } else if (m_datei.Fehler().isEmpty()) {
        m_datei.Schliessen();
        return Dateiende{};
    }
    // Reached from both branches above, whether the error came up while looking for a line or
    // while reading it.
    Lesefehler fehler{QStringLiteral("Die Aufgaben-Datei kann nicht weiter gelesen werden: %1").arg(m_datei.Fehler()),
                      true};
    m_datei.Schliessen();
    return fehler;
}

qint64 Aufgabenleser::Zeile() const
{
    // A file without a single line stops where its header belongs.
    return m_geoeffnet ? std::max<qint64>(m_datei.Zeile(), 1) : 0;
}

bool IstKopfzeile(const QByteArray &zeile)
{
    return std::string_view(zeile.constData(), size_t(zeile.size())) == Kopfzeile;
}

// Byte 0 selects the system, byte 1 the direction, bytes 4 to 23 hold the value; bytes 2 and 3 are
// ignored. In "2x  101" the value is 101, written in the system's digits and to be converted to
// decimal; with z it is a decimal number to be converted into the system.
std::variant<DateiAufgabe, Lesefehler> AufgabenzeileLesen(const QByteArray &zeile)
{
    using enum Fehlerart;
    const char zeichen = zeile.isEmpty() ? '\0' : zeile.at(0);
    const Stellensystem *gefunden = SystemZuDateiZeichen(zeichen);
    if (!gefunden)
        return Lesefehler{QStringLiteral("Die Daten in der Aufgaben-Datei (1. Zeichen) sind nicht korrekt!"), false,
                          ErstesZeichen};
    const Stellensystem &system = *gefunden;
    // A line of one byte gets '\0' here and fails as ZweitesZeichen instead of being read past its
    // end.
    const char art = zeile.size() > 1 ? zeile.at(1) : '\0';
    if (art != 'x' && art != 'z')
        return Lesefehler{QStringLiteral("Die Daten in der Aufgaben-Datei (2. Zeichen) sind nicht korrekt!"), false,
                          ZweitesZeichen};
    // A line of four bytes or fewer gives an empty value, which is passed on to SystemLesen like
    // any other.
    const QString wert = AusCodeseite1252(zeile.mid(WertAnfang, GelesenerTeil - WertAnfang));

    // A value the conversions cannot read ends the series like a faulty line.
    bool ziffernOk = true;
    int32_t zahl = 0;
    try {
        zahl = SystemLesen(art == 'z' ? System::Zehner : system.system, wert, ziffernOk);
    } catch (const EUmwandlungsfehler &fehler) {
        return Lesefehler{fehler.Meldung(), true, Unlesbar};
    }

    const QString name = QString::fromUtf16(system.name);
    if (art == 'x') {
        if (!ziffernOk)
            return Lesefehler{QString::fromUtf16(system.dateiZiffernMeldung), false, FalscheZiffer};
        // The digit slots of the writers bound what a task can show.
        if (Stellenzahl(wert) > system.stellen)
            return Lesefehler{QStringLiteral("Die Zahl %1 in der Aufgaben-Datei ist zu groß für eine Aufgabe im %2 "
                                             "(höchstens %3 Stellen)!")
                                  .arg(wert.trimmed(), name)
                                  .arg(system.stellen),
                              false, ZuVieleStellen};
        return DateiAufgabe{InsZehnerVon(system.system), zahl};
    }
    // Needs its own test, as a negative number would pass the upper bound below.
    if (zahl < 0)
        return Lesefehler{QStringLiteral("Die Zahl %1 in der Aufgaben-Datei ist negativ; Aufgaben gibt es nur mit "
                                         "Zahlen ab 0!")
                              .arg(zahl),
                          false, Negativ};
    // The bound itself is still allowed; it is the largest number the system's digit slots can
    // show.
    if (zahl > system.Groesste())
        return Lesefehler{QStringLiteral("Die Zahl %1 in der Aufgaben-Datei ist zu groß für eine Aufgabe im %2 "
                                         "(höchstens %3)!")
                              .arg(zahl)
                              .arg(name)
                              .arg(system.Groesste()),
                          false, ZuGross};
    return DateiAufgabe{VomZehnerIns(system.system), zahl};
}
