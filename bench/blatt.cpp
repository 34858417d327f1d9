// How long a teacher waits for the worksheet of 100 tasks: the pages laid
// out and written as PDF (sheet, and sheet with its key), with the help row
// of pictures under every task, and without. Medians and worst cases of
// many rounds, measured inside the program.
//
//   bench_blatt [ROUNDS]     (default 20)

#include "practice/Aufgaben.h"
#include "werkstatt/blatt/Arbeitsblatt.h"
#include "werkstatt/regeln/Erzeugen.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int runden = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    Zufallsgenerator zufall;
    zufall.RandSeed = 100;
    const QList<DateiAufgabe> aufgaben = AufgabenErzeugen({100, 0, ModusNormal, Richtungswahl::Beide}, zufall);

    struct Fall {
        const char *name;
        Blattwahl::Hilfe hilfe;
        Blatteile teile;
    };
    const Fall faelle[] = {
        {"100 tasks, sheet", Blattwahl::KeineHilfe, Blatteile::Blatt},
        {"100 tasks, sheet and key", Blattwahl::KeineHilfe, Blatteile::BlattUndLoesungen},
        {"100 tasks with pictures under each, sheet", Blattwahl::UnterJederAufgabe, Blatteile::Blatt},
        {"100 tasks with pictures under each, sheet and key", Blattwahl::UnterJederAufgabe,
         Blatteile::BlattUndLoesungen},
    };
    // The first sheet loads fonts and pictures; it is not counted.
    BlattAlsPdf(aufgaben, {}, Blatteile::Blatt);
    for (const Fall &fall : faelle) {
        Blattwahl wahl;
        wahl.hilfe = fall.hilfe;
        std::vector<double> ms;
        qsizetype groesse = 0;
        for (int i = 0; i < runden; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            groesse = BlattAlsPdf(aufgaben, wahl, fall.teile).size();
            ms.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-52s median %7.1f ms  worst %7.1f ms  (%3d pages, %4lld KiB)   goal: well under 1 s\n", fall.name,
                    ms[ms.size() / 2], ms.back(),
                    BlattPlanen(aufgaben, wahl).seiten * (fall.teile == Blatteile::BlattUndLoesungen ? 2 : 1),
                    static_cast<long long>(groesse / 1024));
    }
    return 0;
}
