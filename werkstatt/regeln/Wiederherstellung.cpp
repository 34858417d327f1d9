#include "werkstatt/regeln/Wiederherstellung.h"

#include "werkstatt/regeln/Sichern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView Kennung = "QUORVEL-WERKSTATT-WIEDERHERSTELLUNG\n";
// Far more than any task file holds; a larger file is no recovery of ours.
constexpr qint64 Hoechstens = 16 * 1024 * 1024;

QByteArray Name(const QString &ordner, const QString &name, const char *endung)
{
    return QFile::encodeName(ordner + u'/' + name + QLatin1String(endung));
}

std::optional<Wiederherstellung::Eintrag> EintragLesen(const QString &ordner, const QString &name)
{
    QFile datei(QFile::decodeName(Name(ordner, name, ".txt")));
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > Hoechstens)
        return std::nullopt;
    const QByteArray inhalt = datei.readAll();
    if (!inhalt.startsWith(Kennung))
        return std::nullopt;
    // Three lines (file, time, fingerprint), then the text.
    QList<QByteArray> kopf;
    qsizetype anfang = Kennung.size();
    for (int i = 0; i < 3; ++i) {
        const qsizetype ende = inhalt.indexOf('\n', anfang);
        if (ende < 0)
            return std::nullopt;
        kopf.append(inhalt.mid(anfang, ende - anfang));
        anfang = ende + 1;
    }
    Wiederherstellung::Eintrag eintrag;
    eintrag.name = name;
    eintrag.datei = QFile::decodeName(QByteArray::fromPercentEncoding(kopf.at(0)));
    eintrag.zeit = QDateTime::fromString(QString::fromLatin1(kopf.at(1)), Qt::ISODate);
    eintrag.stand = QByteArray::fromHex(kopf.at(2));
    eintrag.text = QString::fromUtf8(inhalt.mid(anfang));
    return eintrag;
}

} // namespace

QString Wiederherstellung::Ordner(bool anlegen)
{
    return Zustandsordner(anlegen, QStringLiteral("wiederherstellung"));
}

Wiederherstellung::Wiederherstellung()
    : m_name(QStringLiteral("sitzung-%1-%2")
                 .arg(::getpid())
                 .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0')))
{}

Wiederherstellung::~Wiederherstellung()
{
    Entfernen();
}

QString Wiederherstellung::Ablegen(const QString &datei, const QString &text, const QByteArray &stand)
{
    const QString ordner = Ordner();
    if (ordner.isEmpty())
        return QStringLiteral("Der Ordner für die Wiederherstellung lässt sich nicht anlegen");
    if (m_sperre < 0) {
        // Held as long as this workshop runs: the next start tells by it
        // whether the text's workshop is still there. Locked under a
        // temporary name first, so that no other workshop ever sees it
        // unlocked and takes it for one left behind.
        const QByteArray vorlaeufig = Name(ordner, m_name, ".neu");
        const QByteArray sperre = Name(ordner, m_name, ".sperre");
        m_sperre = ::open(vorlaeufig.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_sperre < 0 || ::flock(m_sperre, LOCK_EX | LOCK_NB) != 0
            || ::rename(vorlaeufig.constData(), sperre.constData()) != 0) {
            ::unlink(vorlaeufig.constData());
            if (m_sperre >= 0)
                ::close(m_sperre);
            m_sperre = -1;
            return QStringLiteral("Die Sperrdatei der Wiederherstellung lässt sich nicht anlegen");
        }
    }
    // Made private once; every later save keeps the mode.
    const QByteArray pfad = Name(ordner, m_name, ".txt");
    const int neu = ::open(pfad.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (neu >= 0)
        ::close(neu);
    const QByteArray inhalt = Kennung.toByteArray() + QFile::encodeName(datei).toPercentEncoding() + '\n'
                              + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n' + stand.toHex()
                              + '\n' + text.toUtf8();
    const Schreibergebnis ergebnis = SicherSchreiben(QFile::decodeName(pfad), inhalt);
    m_abgelegt = ergebnis.Ok();
    return ergebnis.grund;
}

void Wiederherstellung::Entfernen()
{
    if (m_sperre < 0)
        return;
    const QString ordner = Ordner(false);
    if (!ordner.isEmpty()) {
        ::unlink(Name(ordner, m_name, ".txt").constData());
        ::unlink(Name(ordner, m_name, ".sperre").constData());
    }
    ::close(m_sperre);
    m_sperre = -1;
    m_abgelegt = false;
}

QList<Wiederherstellung::Eintrag> Wiederherstellung::Verwaiste()
{
    QList<Eintrag> eintraege;
    // Only looked at: a workshop that never kept anything makes no folder.
    const QString ordner = Ordner(false);
    if (ordner.isEmpty())
        return eintraege;
    QSet<QString> namen;
    for (const QString &datei :
         QDir(ordner).entryList({QStringLiteral("*.txt"), QStringLiteral("*.sperre")}, QDir::Files | QDir::Hidden))
        namen.insert(datei.left(datei.lastIndexOf(u'.')));
    for (const QString &name : namen) {
        const int sperre = ::open(Name(ordner, name, ".sperre").constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        const bool lebt = sperre >= 0 && ::flock(sperre, LOCK_EX | LOCK_NB) != 0;
        if (sperre >= 0)
            ::close(sperre);
        if (lebt)
            continue;
        if (auto eintrag = EintragLesen(ordner, name))
            eintraege.append(*eintrag);
        else
            Verwerfen({name, {}, {}, {}, {}});
    }
    std::sort(eintraege.begin(), eintraege.end(), [](const Eintrag &a, const Eintrag &b) { return a.zeit > b.zeit; });
    return eintraege;
}

void Wiederherstellung::Verwerfen(const Eintrag &eintrag)
{
    const QString ordner = Ordner(false);
    if (ordner.isEmpty() || eintrag.name.isEmpty() || eintrag.name.contains(u'/'))
        return;
    ::unlink(Name(ordner, eintrag.name, ".txt").constData());
    ::unlink(Name(ordner, eintrag.name, ".sperre").constData());
}
