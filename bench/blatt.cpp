// How long a teacher waits for the worksheet of 100 tasks: the pages laid
// out and written as PDF (sheet, and sheet with its key), with the help row
// of pictures under every task, and without; and for a class set of 28
// copies, versions A and B of 20 tasks with squared paper, with both keys.
// Medians and worst cases of many rounds, measured inside the program, and
// the median per page.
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
    const QList<DateiAufgabe> hundert =
        AufgabenErzeugen({100, std::nullopt, ModusNormal, Richtungswahl::Beide}, zufall);
    const QList<DateiAufgabe> zwanzig = AufgabenErzeugen(Lernziel(), zufall);

    Blattwahl klassensatz;
    klassensatz.versionB = true;
    klassensatz.startwert = 28;
    klassensatz.kopien = 28;
    klassensatz.rechenkaestchen = true;
    klassensatz.punkte = 2;
    Blattwahl hilfe;
    hilfe.hilfe = Blattwahl::UnterJederAufgabe;
    Blattwahl gross = klassensatz;
    gross.gross = true;
    struct Fall {
        const char *name;
        const QList<DateiAufgabe> &aufgaben;
        Blattwahl wahl;
        Blatteile teile;
    };
    const Fall faelle[] = {
        {"100 tasks, sheet", hundert, {}, Blatteile::Blatt},
        {"100 tasks, sheet and key", hundert, {}, Blatteile::BlattUndLoesungen},
        {"100 tasks with pictures under each, sheet", hundert, hilfe, Blatteile::Blatt},
        {"100 tasks with pictures under each, sheet and key", hundert, hilfe, Blatteile::BlattUndLoesungen},
        {"class set: 28 copies A/B of 20 tasks, squares, keys", zwanzig, klassensatz, Blatteile::BlattUndLoesungen},
        {"the same in large print", zwanzig, gross, Blatteile::BlattUndLoesungen},
    };
    // The first sheet loads fonts and pictures; it is not counted.
    BlattAlsPdf(hundert, {}, Blatteile::Blatt);
    for (const Fall &fall : faelle) {
        std::vector<double> ms;
        qsizetype groesse = 0;
        for (int i = 0; i < runden; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            groesse = BlattAlsPdf(fall.aufgaben, fall.wahl, fall.teile).size();
            ms.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        const int seiten = Umfang(fall.aufgaben, fall.wahl, fall.teile).Seiten();
        std::printf("%-52s median %7.1f ms  worst %7.1f ms  (%3d pages, %4lld KiB, %.2f ms per page)   goal: well "
                    "under 1 s\n",
                    fall.name, ms[ms.size() / 2], ms.back(), seiten, static_cast<long long>(groesse / 1024),
                    ms[ms.size() / 2] / seiten);
    }
    return 0;
}
