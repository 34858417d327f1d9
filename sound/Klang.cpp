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

// Little-endian numbers of a RIFF file.
quint32 wert32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}
quint16 wert16(const QByteArray &b, int at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// Reads the chunks of a WAV file up to its sound data, as the sound system
// does, and returns why it could not play it (empty: it can). The sound
// system plays uncompressed PCM only (format 1, 8 to 32 bits a sample); it
// does not step over the padding byte after a chunk of odd length before
// the sound data; and a chunk that claims more bytes than the file holds
// leaves it loading for ever (Qt 6.8 also blocks the program's end then).
// So such files are refused here, on every release alike.
QString wavFehler(QFile &datei)
{
    const QString keineWav = QStringLiteral("Das ist keine WAV-Datei.");
    const QString kaputt = QStringLiteral("Die Datei ist unvollständig oder beschädigt.");
    const QString form = QStringLiteral("Der Klang ist in einer Form gespeichert, die Quorvel nicht abspielen kann.");
    const QByteArray kopf = datei.read(12);
    if (kopf.size() != 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE")
        return keineWav;
    const qint64 groesse = datei.size();
    bool formatDa = false;
    for (qint64 stelle = 12; stelle + 8 <= groesse;) {
        if (!datei.seek(stelle))
            return kaputt;
        const QByteArray stueck = datei.read(8);
        if (stueck.size() != 8)
            return kaputt;
        const QByteArray name = stueck.left(4);
        const qint64 laenge = wert32(stueck, 4);
        if (stelle + 8 + laenge > groesse)
            return kaputt;
        if (name == "data")
            return formatDa ? QString() : kaputt;
        if (name == "fmt ") {
            const QByteArray format = datei.read(16);
            if (laenge < 16 || format.size() != 16)
                return kaputt;
            const quint16 art = wert16(format, 0), kanaele = wert16(format, 2), bits = wert16(format, 14);
            if (art != 1 || kanaele == 0 || wert32(format, 4) == 0
                || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                return form;
            formatDa = true;
        }
        if (laenge % 2 != 0)
            return form;
        stelle += 8 + laenge;
    }
    return kaputt;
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
    if (const QString grund = wavFehler(f); !grund.isEmpty())
        return fehler(grund);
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
    if (!system->AusgabeDa()) {
        // Said once, for whoever looks after the machine.
        static const bool gesagt = [] {
            qInfo("Quorvel: Dieser Computer hat keine Tonausgabe; die Klänge bleiben stumm.");
            return true;
        }();
        Q_UNUSED(gesagt);
        return {};
    }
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
