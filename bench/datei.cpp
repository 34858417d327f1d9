// Reads a task file the way the program does when a pupil opens it: checks
// the header, then reads up to the first task. Prints that task or the
// message the pupil would see.
//
//   bench_datei FILE

#include "practice/Aufgabendatei.h"

#include <cstdio>
#include <variant>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_datei FILE\n");
        return 2;
    }
    Aufgabenleser leser;
    if (const auto fehler = leser.Oeffnen(QString::fromLocal8Bit(argv[1]))) {
        std::printf("Meldung: %s\n", fehler->text.toUtf8().constData());
        return 0;
    }
    const auto ergebnis = leser.Naechste();
    if (const auto *aufgabe = std::get_if<DateiAufgabe>(&ergebnis))
        std::printf("Aufgabe: Richtung %d, Zahl %d\n", aufgabe->Richtung, aufgabe->Zahl);
    else if (const auto *fehler = std::get_if<Lesefehler>(&ergebnis))
        std::printf("Meldung: %s\n", fehler->text.toUtf8().constData());
    else
        std::printf("Ende der Datei\n");
    return 0;
}
