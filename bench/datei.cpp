// Reads a task file the way the program does when a pupil has chosen it:
// checks the header, then reads up to the first task. Prints that task or the
// message the pupil would see, and the time it took in milliseconds ("ms").
//
//   bench_datei FILE
//   bench_datei --cat FILE    reads the file as `cat FILE > /dev/null` does,
//                             in blocks of 128 KiB, and prints the time
//
// Both ways run in the same kind of process, so the time of starting a Qt
// program, which a pupil has already waited for, falls on neither.

#include "practice/Aufgabendatei.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <variant>

namespace {

using Uhr = std::chrono::steady_clock;

double ms(Uhr::time_point seit)
{
    return std::chrono::duration<double, std::milli>(Uhr::now() - seit).count();
}

int katze(const char *pfad)
{
    const auto start = Uhr::now();
    const int fd = ::open(pfad, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 1;
    constexpr size_t block = 128 * 1024;
    const auto puffer = std::make_unique_for_overwrite<char[]>(block);
    ssize_t gelesen = 0;
    while ((gelesen = ::read(fd, puffer.get(), block)) > 0) {}
    ::close(fd);
    std::printf("ms %.3f\n", ms(start));
    return gelesen < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--cat") == 0)
        return katze(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_datei [--cat] FILE\n");
        return 2;
    }
    const QString pfad = QString::fromLocal8Bit(argv[1]);
    const auto start = Uhr::now();
    Aufgabenleser leser;
    if (const auto fehler = leser.Oeffnen(pfad)) {
        const double dauer = ms(start);
        std::printf("Meldung: %s\nms %.3f\n", fehler->text.toUtf8().constData(), dauer);
        return 0;
    }
    const auto ergebnis = leser.Naechste();
    const double dauer = ms(start);
    if (const auto *aufgabe = std::get_if<DateiAufgabe>(&ergebnis))
        std::printf("Aufgabe: Richtung %d, Zahl %d\n", int(RichtungsCode(aufgabe->Richtung)), aufgabe->Zahl);
    else if (const auto *fehler = std::get_if<Lesefehler>(&ergebnis))
        std::printf("Meldung: %s\n", fehler->text.toUtf8().constData());
    else
        std::printf("Ende der Datei\n");
    std::printf("ms %.3f\n", dauer);
    return 0;
}
