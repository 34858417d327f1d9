// The task-file reader fed whole files: any bytes, any line ends, any length,
// read through a buffer of a size the input chooses, so that line ends fall
// on the buffer's edges. The tasks the reader gives, the line it says it is
// at and what it keeps of a line it stops at are compared with the lines of a
// plain in-memory reading of the same bytes.
#include "practice/Aufgabendatei.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// The lines of a file: the file ends at its first Ctrl-Z; a carriage return
// ends a line and takes one line feed after it along; a last line without a
// carriage return counts when it is not empty. Of each line only its first
// `behalten` bytes are kept.
std::vector<QByteArray> Zeilen(const uint8_t *daten, size_t laenge, qsizetype behalten)
{
    std::vector<QByteArray> zeilen;
    QByteArray zeile;
    bool offen = false;
    for (size_t i = 0; i < laenge && daten[i] != 26; ++i) {
        if (daten[i] == 13) {
            zeilen.push_back(zeile);
            zeile.clear();
            offen = false;
            if (i + 1 < laenge && daten[i + 1] == 10)
                ++i;
            continue;
        }
        offen = true;
        if (zeile.size() < behalten)
            zeile.append(char(daten[i]));
    }
    if (offen)
        zeilen.push_back(zeile);
    return zeilen;
}

bool selbsttestGemeldet = false;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetzeSelbsttestMeldung([](const QString &) { selbsttestGemeldet = true; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t laenge)
{
    if (laenge == 0)
        return 0;
    // The first byte picks the buffer: 1 to 255 bytes, or the program's own.
    const qsizetype puffer = daten[0] ? qsizetype(daten[0]) : Textdatei::StandardPuffer;
    ++daten;
    --laenge;

    const int fd = memfd_create("aufgaben", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    if (laenge && write(fd, daten, laenge) != ssize_t(laenge))
        std::abort();

    Aufgabenleser leser(puffer);
    const auto fehler = leser.Oeffnen(QStringLiteral("/proc/self/fd/%1").arg(fd));

    const std::vector<QByteArray> kopf = Zeilen(daten, laenge, 42);
    const bool kopfRichtig = !kopf.empty() && kopf[0] == QByteArray(Kopfzeile.data(), qsizetype(Kopfzeile.size()));
    if (fehler.has_value() == kopfRichtig || (fehler && (fehler->text.isEmpty() || leser.IstOffen()))
        || leser.Zeile() != 1 || !leser.Haltzeile().isEmpty())
        std::abort();

    if (!fehler) {
        const std::vector<QByteArray> zeilen = Zeilen(daten, laenge, 24);
        size_t naechste = 1;
        for (;;) {
            while (naechste < zeilen.size() && zeilen[naechste].startsWith('*'))
                ++naechste;
            const auto ergebnis = leser.Naechste();
            if (std::holds_alternative<Dateiende>(ergebnis)) {
                if (naechste != zeilen.size() || leser.IstOffen() || leser.Zeile() != qint64(zeilen.size()))
                    std::abort();
                break;
            }
            if (naechste == zeilen.size())
                std::abort();
            const QByteArray &zeile = zeilen[naechste++];
            // The reader is at that line, counted from 1.
            if (leser.Zeile() != qint64(naechste))
                std::abort();
            if (const auto *f = std::get_if<Lesefehler>(&ergebnis)) {
                if (f->text.isEmpty() || leser.IstOffen() || leser.Haltzeile() != zeile)
                    std::abort();
                break;
            }
            // A task: its direction as the line says, its number one that
            // the task's digit slots can show.
            const auto &aufgabe = std::get<DateiAufgabe>(ergebnis);
            const bool zweier = zeile.at(0) == '2';
            if ((zeile.at(0) != '2' && zeile.at(0) != '5') || (zeile.at(1) != 'z' && zeile.at(1) != 'x'))
                std::abort();
            const Umwandlung richtung = zweier ? (zeile.at(1) == 'z' ? ZehnerInsZweier : ZweierInsZehner)
                                               : (zeile.at(1) == 'z' ? ZehnerInsFuenfer : FuenferInsZehner);
            if (aufgabe.Richtung != richtung || aufgabe.Zahl < 0
                || aufgabe.Zahl > (zweier ? GroessteZweierZahl : GroessteFuenferZahl))
                std::abort();
            selbsttestGemeldet = false;
            const QString ziffern = zweier ? ZehnerToZweier(aufgabe.Zahl) : ZehnerToFuenfer(aufgabe.Zahl);
            if (selbsttestGemeldet || ziffern.isEmpty())
                std::abort();
        }
    }
    leser.Schliessen();
    close(fd);
    return 0;
}
