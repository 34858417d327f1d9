// Runs two commands alternately, each many times, and prints one row of a
// table: the median wall time and peak resident memory of each and their
// ratios (first to second). Absolute times differ between machines and even
// between runs on a busy one; two commands measured side by side in one run
// give ratios that hold.
//
//   bench_messen [-n RUNS] [-i] NAME -- COMMAND A... -- COMMAND B...
//
// Each command runs with its output thrown away; one that fails ends the
// measurement. With -i the commands time themselves: each prints a line
// "ms <milliseconds>", which is taken instead of the wall time. Built static and small: the peak memory the system reports for
// a child counts the pages it had before it started the command.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Messung {
    double ms = 0;
    long kib = 0;
};

[[noreturn]] void abbrechen(const char *was, const char *befehl)
{
    std::fprintf(stderr, "bench_messen: %s: %s\n", befehl, was);
    std::exit(2);
}

bool eigeneZeit = false;

Messung einmal(const std::vector<char *> &befehl)
{
    int ausgabe[2] = {-1, -1};
    if (eigeneZeit && pipe(ausgabe) != 0)
        abbrechen(std::strerror(errno), befehl[0]);
    const auto start = std::chrono::steady_clock::now();
    const pid_t kind = fork();
    if (kind < 0)
        abbrechen(std::strerror(errno), befehl[0]);
    if (kind == 0) {
        const int nichts = open("/dev/null", O_WRONLY);
        dup2(eigeneZeit ? ausgabe[1] : nichts, STDOUT_FILENO);
        dup2(nichts, STDERR_FILENO);
        execvp(befehl[0], befehl.data());
        _exit(127);
    }
    int status = 0;
    rusage verbrauch{};
    while (wait4(kind, &status, 0, &verbrauch) < 0)
        if (errno != EINTR)
            abbrechen(std::strerror(errno), befehl[0]);
    const auto ende = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        abbrechen(WIFEXITED(status) ? "ended with an error (run it by hand to see why)" : "crashed", befehl[0]);
    Messung m{std::chrono::duration<double, std::milli>(ende - start).count(), verbrauch.ru_maxrss};
    if (eigeneZeit) {
        // A few short lines, all written before the command ended.
        close(ausgabe[1]);
        std::string text;
        char stueck[4096];
        ssize_t n = 0;
        while ((n = read(ausgabe[0], stueck, sizeof stueck)) > 0)
            text.append(stueck, size_t(n));
        close(ausgabe[0]);
        const size_t zeile = text.rfind("ms ");
        if (zeile == std::string::npos || (zeile > 0 && text[zeile - 1] != '\n'))
            abbrechen("printed no line \"ms <milliseconds>\"", befehl[0]);
        m.ms = std::atof(text.c_str() + zeile + 3);
    }
    return m;
}

template <typename T>
T median(std::vector<T> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

struct Reihe {
    std::vector<double> ms;
    std::vector<long> kib;
    void dazu(Messung m)
    {
        ms.push_back(m.ms);
        kib.push_back(m.kib);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    int laeufe = 21;
    int i = 1;
    for (;;) {
        if (i + 1 < argc && std::strcmp(argv[i], "-n") == 0) {
            laeufe = std::max(1, std::atoi(argv[i + 1]));
            i += 2;
        } else if (i < argc && std::strcmp(argv[i], "-i") == 0) {
            eigeneZeit = true;
            ++i;
        } else {
            break;
        }
    }
    if (i >= argc)
        abbrechen("usage: bench_messen [-n RUNS] [-i] NAME -- A... -- B...", "bench_messen");
    const std::string name = argv[i++];
    std::vector<char *> befehle[2];
    int welcher = -1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0 && welcher < 1)
            ++welcher;
        else if (welcher >= 0)
            befehle[welcher].push_back(argv[i]);
    }
    for (auto &b : befehle) {
        if (b.empty())
            abbrechen("two commands are needed, each after --", "bench_messen");
        b.push_back(nullptr);
    }

    // Once each untimed, so both find the files in the page cache.
    einmal(befehle[0]);
    einmal(befehle[1]);
    Reihe reihen[2];
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        // Alternating, and every other round the other one first, so a trend
        // of the machine falls on both alike.
        const int erster = lauf % 2;
        reihen[erster].dazu(einmal(befehle[erster]));
        reihen[1 - erster].dazu(einmal(befehle[1 - erster]));
    }

    const double msA = median(reihen[0].ms), msB = median(reihen[1].ms);
    const double mibA = median(reihen[0].kib) / 1024.0, mibB = median(reihen[1].kib) / 1024.0;
    std::printf("%-34s %9.2f %9.2f %6.2f   %8.1f %8.1f %6.2f\n", name.c_str(), msA, msB, msA / msB, mibA, mibB,
                mibA / mibB);
    return 0;
}
