#include "Klang.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// A WAV file starts with "RIFF", a length, and "WAVE".
bool istWav(QFile &datei)
{
    const QByteArray kopf = datei.read(12);
    return kopf.size() == 12 && kopf.startsWith("RIFF") && kopf.mid(8, 4) == "WAVE";
}

} // namespace

namespace {

QString klangFehler(const QString &datei, const QString &grund)
{
    return QStringLiteral("Die Klangdatei \"%1\" kann nicht geöffnet werden: %2").arg(datei, grund);
}

} // namespace

QString KlangPruefen(const QString &datei)
{
    const QFileInfo info(datei);
    auto fehler = [&](const QString &grund) { return klangFehler(datei, grund); };
    if (!info.exists())
        return fehler(QStringLiteral("Die Datei wurde nicht gefunden."));
    if (info.isDir())
        return fehler(QStringLiteral("Das ist ein Ordner, keine Datei."));
    // A device or pipe is never a sound file, and opening one may wait forever.
    if (!info.isFile())
        return fehler(QStringLiteral("Das ist keine WAV-Datei."));
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return fehler(f.error() == QFileDevice::PermissionsError || !info.isReadable()
                          ? QStringLiteral("Zugriff verweigert.")
                          : QStringLiteral("Die Datei kann nicht gelesen werden."));
    if (!istWav(f))
        return fehler(QStringLiteral("Das ist keine WAV-Datei."));
    return {};
}

QString KlangOeffnen(QSoundEffect &klang, const QString &datei, int warteMs)
{
    if (QString grund = KlangPruefen(datei); !grund.isEmpty())
        return grund;
    auto fehler = [&](const QString &grund) { return klangFehler(datei, grund); };

    // The sound system loads in the background and now and then never reports
    // back; a fresh request for the same file then goes through. So wait in
    // short rounds and ask again, within the whole time allowed.
    const QUrl quelle = QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath());
    const int runden = 4;
    for (int runde = 0; runde < runden; ++runde) {
        QEventLoop warten;
        QTimer frist;
        frist.setSingleShot(true);
        QObject::connect(&frist, &QTimer::timeout, &warten, &QEventLoop::quit);
        QObject::connect(&klang, &QSoundEffect::statusChanged, &warten, [&] {
            if (klang.status() != QSoundEffect::Loading)
                warten.quit();
        });
        klang.setSource(QUrl());
        klang.setSource(quelle);
        if (klang.status() == QSoundEffect::Loading) {
            frist.start(warteMs / runden);
            warten.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (klang.status() != QSoundEffect::Loading)
            break;
    }
    switch (klang.status()) {
    case QSoundEffect::Ready:
        return {};
    case QSoundEffect::Error:
        return fehler(QStringLiteral("Das Klangsystem kann die Datei nicht abspielen."));
    default:
        klang.setSource(QUrl());
        return fehler(QStringLiteral("Die Datei ließ sich nicht rechtzeitig laden."));
    }
}
