// The program's sound module: Qt Multimedia's QSoundEffect behind the
// Klangsystem interface, built as quorvel_klang.so and loaded by the
// program after its first paint (ui/Klang.h).
#include "Klang.h"

#include <QEventLoop>
#include <QObject>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

class Klangmodul
    : public QObject
    , public Klangsystem
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID Klangsystem_iid)
    Q_INTERFACES(Klangsystem)

public:
    QObject *Laden(QObject *eltern, const QString &name, const QString &datei, int warteMs, QString &grund) override
    {
        auto *klang = new QSoundEffect(eltern);
        klang->setObjectName(name);
        // The sound system loads in the background and now and then never
        // reports back; a fresh request for the same file then goes
        // through. So wait in short rounds and ask again, within the whole
        // time allowed.
        const QUrl quelle = QUrl::fromLocalFile(datei);
        const int runden = 4;
        for (int runde = 0; runde < runden; ++runde) {
            QEventLoop warten;
            QTimer frist;
            frist.setSingleShot(true);
            QObject::connect(&frist, &QTimer::timeout, &warten, &QEventLoop::quit);
            QObject::connect(klang, &QSoundEffect::statusChanged, &warten, [&] {
                if (klang->status() != QSoundEffect::Loading)
                    warten.quit();
            });
            klang->setSource(QUrl());
            klang->setSource(quelle);
            if (klang->status() == QSoundEffect::Loading) {
                frist.start(warteMs / runden);
                warten.exec(QEventLoop::ExcludeUserInputEvents);
            }
            if (klang->status() != QSoundEffect::Loading)
                break;
        }
        if (klang->status() == QSoundEffect::Ready)
            return klang;
        grund = klang->status() == QSoundEffect::Error
                    ? QStringLiteral("Das Klangsystem kann die Datei nicht abspielen.")
                    : QStringLiteral("Die Datei ließ sich nicht rechtzeitig laden.");
        delete klang;
        return nullptr;
    }
};

#include "Klangmodul.moc"
