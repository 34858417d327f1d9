// The program's sound module: Qt Multimedia's QSoundEffect behind the
// Klangsystem interface, built as quorvel_klang.so and loaded by the
// program after its first paint (sound/Klang.h).
#include "sound/Klang.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// When the last sound using a file lets go of it (deleted, or asked for
// another file) while any file is still loading, Qt's sample cache blocks
// until all loading has ended: the window would freeze, and for a file it
// never finishes reading, for good, also when the program ends. So each
// file keeps one sound of its own, never deleted, neither by a parent nor at
// exit; the program's sounds can then be asked again or deleted at any time.
// The list is never freed, so that it still holds them at exit.
void Festhalten(const QUrl &quelle)
{
    static auto *const halter = new QHash<QUrl, QSoundEffect *>;
    QSoundEffect *&klang = (*halter)[quelle];
    if (!klang) {
        klang = new QSoundEffect;
        klang->setSource(quelle);
    }
}

// Watches one sound while it loads, as its child: it goes with the sound.
// The sound system loads in the background and now and then never reports
// back to a sound; asked again for the same file, the sound learns how it
// stands. So it asks again after each of a few rounds, within the whole time
// allowed, and then gives up.
class Ladevorgang : public QObject
{
public:
    Ladevorgang(QSoundEffect *klang, const QString &datei, int warteMs, KlangFertig fertig)
        : QObject(klang)
        , m_klang(klang)
        , m_quelle(QUrl::fromLocalFile(datei))
        , m_fertig(std::move(fertig))
    {
        m_runde.setInterval(std::max(warteMs / runden, 1));
        QObject::connect(&m_runde, &QTimer::timeout, this, [this] { Runde(); });
        // Only the outcome counts: asking again passes through "none".
        QObject::connect(klang, &QSoundEffect::statusChanged, this, [this] {
            if (Entschieden())
                Abschliessen();
        });
        m_runde.start();
        Anfordern();
    }

private:
    static constexpr int runden = 4;

    void Anfordern()
    {
        m_klang->setSource(QUrl());
        m_klang->setSource(m_quelle);
        // A file the sound system holds already may be ready at once.
        if (Entschieden())
            Abschliessen();
    }

    bool Entschieden() const
    {
        return m_klang->status() == QSoundEffect::Ready || m_klang->status() == QSoundEffect::Error;
    }

    void Runde()
    {
        if (++m_gefragt < runden)
            Anfordern();
        else
            Abschliessen();
    }

    // Reports the outcome once, from the event loop and outside the sound
    // system's own signals, for the receiver may show a box there. A sound
    // that failed is deleted first.
    void Abschliessen()
    {
        if (m_abgeschlossen)
            return;
        m_abgeschlossen = true;
        m_runde.stop();
        QObject::disconnect(m_klang, nullptr, this, nullptr);
        QString grund;
        if (m_klang->status() == QSoundEffect::Error)
            grund = QStringLiteral("Der Computer kann diesen Klang nicht abspielen.");
        else if (m_klang->status() != QSoundEffect::Ready)
            grund = QStringLiteral("Der Klang ließ sich nicht schnell genug laden.");
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [klang = QPointer<QSoundEffect>(m_klang), grund, fertig = std::move(m_fertig)] {
                // Gone with its parent meanwhile: nobody waits for it.
                if (!klang)
                    return;
                if (!grund.isEmpty())
                    delete klang.data();
                fertig(grund);
            },
            Qt::QueuedConnection);
        deleteLater();
    }

    QSoundEffect *const m_klang;
    const QUrl m_quelle;
    KlangFertig m_fertig;
    QTimer m_runde;
    int m_gefragt = 0;
    bool m_abgeschlossen = false;
};

} // namespace

class Klangmodul
    : public QObject
    , public Klangsystem
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID Klangsystem_iid)
    Q_INTERFACES(Klangsystem)

public:
    bool AusgabeDa() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    QObject *Laden(QObject *eltern, const QString &name, const QString &datei, int warteMs, KlangFertig fertig) override
    {
        auto *klang = new QSoundEffect(eltern);
        klang->setObjectName(name);
        new Ladevorgang(klang, datei, warteMs, std::move(fertig));
        Festhalten(klang->source());
        return klang;
    }

    void Spielen(QObject *klang) override
    {
        // QSoundEffect keeps a play asked for while loading and starts it
        // when loading ends.
        auto *effekt = qobject_cast<QSoundEffect *>(klang);
        if (effekt && effekt->status() == QSoundEffect::Ready)
            effekt->play();
    }
};

#include "Klangmodul.moc"
