#include "practice/Aufgabendatei.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Wagenruecklauf = 13;
constexpr char Zeilenvorschub = 10;
constexpr char StrgZ = 26;
constexpr qsizetype Puffergroesse = 64 * 1024;

} // namespace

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
        return QStringLiteral("Ein-/Ausgabefehler beim Lesen");
    default:
        return QStringLiteral("Systemfehler %1").arg(fehlernummer);
    }
}

QString AusCodeseite1252(const QByteArray &bytes)
{
    // 0x80 to 0x9F differ from Latin-1; the five unused places stay as they are.
    static constexpr char16_t obereSteuerzeichen[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    text.reserve(bytes.size());
    for (const char zeichen : bytes) {
        const auto b = static_cast<unsigned char>(zeichen);
        if (b < 0x20)
            text.append(QChar(char16_t(0x2400 + b)));
        else if (b == 0x7F)
            text.append(QChar(char16_t(0x2421)));
        else if (b >= 0x80 && b < 0xA0)
            text.append(QChar(obereSteuerzeichen[b - 0x80]));
        else
            text.append(QChar(char16_t(b)));
    }
    return text;
}

Textdatei::~Textdatei()
{
    Schliessen();
}

QString Textdatei::Oeffnen(const QString &pfad)
{
    Schliessen();
    const QByteArray name = QFile::encodeName(pfad);
    if (name.isEmpty())
        return SystemGrund(ENOENT);
    // Look before opening: opening a device may have effects of its own, and
    // opening a pipe waits for a writer.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return SystemGrund(errno);
    if (S_ISDIR(info.st_mode))
        return SystemGrund(EISDIR);
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine Verbindung");

    // The file may have been exchanged since; without blocking, a pipe opens
    // at once, and the second look refuses it.
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return SystemGrund(errno);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine Verbindung");
    }
    const int schalter = ::fcntl(fd, F_GETFL);
    if (schalter != -1)
        ::fcntl(fd, F_SETFL, schalter & ~O_NONBLOCK);

    m_fd = fd;
    if (!m_puffer)
        m_puffer = std::make_unique<char[]>(Puffergroesse);
    m_anfang = m_ende = 0;
    m_amEnde = false;
    m_restOffen = false;
    m_fehler.clear();
    return {};
}

void Textdatei::Schliessen()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_puffer.reset();
    m_anfang = m_ende = 0;
    m_amEnde = true;
    m_restOffen = false;
}

bool Textdatei::Auffuellen()
{
    if (m_amEnde || m_fd < 0)
        return false;
    ssize_t gelesen = 0;
    do
        gelesen = ::read(m_fd, m_puffer.get(), Puffergroesse);
    while (gelesen < 0 && errno == EINTR);
    if (gelesen < 0)
        m_fehler = SystemGrund(errno);
    if (gelesen <= 0) {
        m_amEnde = true;
        m_anfang = m_ende = 0;
        return false;
    }
    m_anfang = 0;
    m_ende = gelesen;
    return true;
}

int Textdatei::Naechstes()
{
    if (m_anfang == m_ende && !Auffuellen())
        return -1;
    return static_cast<unsigned char>(m_puffer[m_anfang]);
}

// Called on a carriage return: takes it and a line feed right after it.
void Textdatei::ZeilenendeNehmen()
{
    ++m_anfang;
    if (Naechstes() == Zeilenvorschub)
        ++m_anfang;
}

void Textdatei::RestUeberspringen()
{
    m_restOffen = false;
    while (m_anfang < m_ende || Auffuellen()) {
        const char *start = m_puffer.get() + m_anfang;
        const auto laenge = static_cast<size_t>(m_ende - m_anfang);
        const auto *cr = static_cast<const char *>(std::memchr(start, Wagenruecklauf, laenge));
        const size_t bisCr = cr ? static_cast<size_t>(cr - start) : laenge;
        if (std::memchr(start, StrgZ, bisCr)) {
            m_amEnde = true;
            return;
        }
        if (cr) {
            m_anfang += static_cast<qsizetype>(bisCr);
            ZeilenendeNehmen();
            return;
        }
        m_anfang = m_ende;
    }
}

bool Textdatei::Eof()
{
    if (m_restOffen)
        RestUeberspringen();
    if (m_amEnde)
        return true;
    const int b = Naechstes();
    if (b < 0 || b == StrgZ)
        m_amEnde = true;
    return m_amEnde;
}

QByteArray Textdatei::ZeileLesen(qsizetype hoechstens, bool *ganz)
{
    if (m_restOffen)
        RestUeberspringen();
    QByteArray zeile;
    bool beendet = true;
    for (;;) {
        const int b = m_amEnde ? -1 : Naechstes();
        if (b < 0)
            break;
        if (b == StrgZ) {
            m_amEnde = true;
            break;
        }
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
