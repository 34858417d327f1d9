#include "sound/Klang.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

// The sound system reads a whole file into memory before it can play it, and
// must do so within the wait after the first paint (50 MB take a fraction of
// a second from a local disk, 1.2 GB took seconds). 50 MB in decimal units,
// as file managers show sizes to the teacher who puts the file there: ample
// for a feedback sound of a second or two, which at CD quality takes about
// 176 kB a second; 50 MB is nearly five minutes.
constexpr qint64 hoechstgroesse = 50'000'000;

// A WAV file starts with "RIFF", a length, and "WAVE".
bool istWav(QFile &datei)
{
    const QByteArray kopf = datei.read(12);
    return kopf.size() == 12 && kopf.startsWith("RIFF") && kopf.mid(8, 4) == "WAVE";
}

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
    if (info.size() > hoechstgroesse)
        return fehler(QStringLiteral("Die Datei ist größer als 50 MB."));
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return fehler(f.error() == QFileDevice::PermissionsError || !info.isReadable()
                          ? QStringLiteral("Zugriff verweigert.")
                          : QStringLiteral("Die Datei kann nicht gelesen werden."));
    if (!istWav(f))
        return fehler(QStringLiteral("Das ist keine WAV-Datei."));
    return {};
}

Klangsystem *KlangsystemLaden()
{
    static Klangsystem *const system = []() -> Klangsystem * {
        QStringList orte;
        if (const QString eigen = qEnvironmentVariable("QUORVEL_KLANGMODUL"); !eigen.isEmpty())
            orte << eigen;
        const QDir programm(QCoreApplication::applicationDirPath());
        orte << programm.filePath(QStringLiteral("quorvel_klang.so"))
             << programm.filePath(QStringLiteral("../" QUORVEL_MODULORDNER "/quorvel_klang.so"));
        for (const QString &ort : orte) {
            if (!QFileInfo(ort).isFile())
                continue;
            // Kept loaded until the program ends: its sounds live that long.
            auto *lader = new QPluginLoader(ort, QCoreApplication::instance());
            if (auto *system = qobject_cast<Klangsystem *>(lader->instance()))
                return system;
            qWarning("Klangmodul %s: %s", qPrintable(ort), qPrintable(lader->errorString()));
        }
        return nullptr;
    }();
    return system;
}

QString KlangOeffnen(QObject *&klang, QObject *eltern, const QString &name, const QString &datei, KlangFertig fertig,
                     int warteMs)
{
    klang = nullptr;
    if (QString grund = KlangPruefen(datei); !grund.isEmpty())
        return grund;
    Klangsystem *system = KlangsystemLaden();
    if (!system)
        return {};
    klang = system->Laden(eltern, name, QFileInfo(datei).absoluteFilePath(), warteMs,
                          [datei, fertig = std::move(fertig)](const QString &grund) {
                              if (fertig)
                                  fertig(grund.isEmpty() ? QString() : klangFehler(datei, grund));
                          });
    return {};
}

void KlangSpielen(QObject *klang)
{
    if (!klang)
        return;
    // A sound exists only once the module has been loaded.
    if (Klangsystem *system = KlangsystemLaden())
        system->Spielen(klang);
}
