// How long a teacher waits for the workshop with a file of 1,000 lines
// (tasks of every kind, comments, one faulty line in fifty):
//   - reading and checking it without a window;
//   - opening it in the window (editor, marks, problem list, summary);
//   - one keystroke in its middle, until its line is checked again, marked
//     and painted.
// Medians and worst cases of many rounds, measured inside the program.
//
//   bench_werkstatt [ROUNDS]     (default 50)
//
// With --gross, one large file in a fresh process: how long it takes to
// open, how much memory it takes (the growth of the resident set), and
// how long a keystroke in its middle takes together with the update of the
// problem list and the summary that follows it. KIND is one of
//   leer100k   the header and 99,999 empty lines (CR LF): the most lines opened
//   aufgaben1m 1 MiB of task lines (96,332 lines)
//   leer1m     1 MiB of empty lines (CR LF): refused for its lines
//   lf1m       1 MiB of bare line feeds: refused for its lines
//   gross50m   50 MB with the header first: refused for its size
// A file the workshop refuses is timed until it is refused, without a window.
//
//   bench_werkstatt --gross KIND [ROUNDS]   (default 20)

#include "Einrichten.h"
#include "Werkstattfenster.h"
#include "Zeileneditor.h"
#include "werkstatt/regeln/Pruefung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

QByteArray Datei(int zeilen)
{
    QByteArray inhalt = QByteArray(Kopfzeile.data(), qsizetype(Kopfzeile.size())) + "\r\n";
    std::mt19937 zufall(20261216);
    for (int i = 1; i < zeilen; ++i) {
        const int zahl = std::uniform_int_distribution<int>(0, 1000)(zufall);
        if (i % 50 == 0)
            inhalt += "2x  1021";
        else if (i % 10 == 0)
            inhalt += "* Aufgaben f\xfcr die Klasse 5";
        else
            inhalt += QByteArrayList{"2z  ", "2x  ", "5z  ", "5x  "}[i % 4]
                      + (i % 4 == 1   ? QByteArray::number(zahl, 2)
                         : i % 4 == 3 ? QByteArray::number(zahl % 625, 5)
                                      : QByteArray::number(zahl));
        inhalt += "\r\n";
    }
    return inhalt;
}

QByteArray GrosseDatei(const QByteArray &art)
{
    const QByteArray kopf = QByteArray(Kopfzeile.data(), qsizetype(Kopfzeile.size()));
    constexpr qsizetype MiB = 1024 * 1024;
    QByteArray inhalt = kopf + "\r\n";
    if (art == "leer100k") {
        inhalt += QByteArray("\r\n").repeated(99999);
    } else if (art == "leer1m" || art == "gross50m") {
        while (inhalt.size() + 2 <= (art == "leer1m" ? MiB : 50 * 1000 * 1000))
            inhalt += "\r\n";
    } else if (art == "lf1m") {
        inhalt = kopf + '\n';
        inhalt += QByteArray(MiB - inhalt.size(), '\n');
    } else if (art == "aufgaben1m") {
        for (int i = 1; inhalt.size() + 20 <= MiB; ++i)
            inhalt += "2z  " + QByteArray::number(i % 100000) + "\r\n";
    } else {
        return {};
    }
    return inhalt;
}

qint64 ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

struct Messung {
    std::vector<double> ms;
    void Zeit(const QElapsedTimer &uhr) { ms.push_back(double(uhr.nsecsElapsed()) / 1e6); }
    void Zeigen(const char *was, const char *ziel)
    {
        std::sort(ms.begin(), ms.end());
        std::printf("%-52s median %7.2f ms  worst %7.2f ms   goal: %s\n", was, ms[ms.size() / 2], ms.back(), ziel);
    }
};

} // namespace

int Gross(const QByteArray &art, int runden)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.kwt"));
    {
        const QByteArray inhalt = GrosseDatei(art);
        QFile f(pfad);
        if (inhalt.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(inhalt) < 0)
            return 2;
    }
    const double mib = double(QFileInfo(pfad).size()) / 1024 / 1024;
    QElapsedTimer uhr;
    uhr.start();
    const auto gelesen = DateiLesen(pfad);
    if (const auto *grund = std::get_if<QString>(&gelesen)) {
        std::printf("%-12s refused in %8.1f ms (file %.2f MiB): %s\n", art.constData(),
                    double(uhr.nsecsElapsed()) / 1e6, mib, qPrintable(*grund));
        return 0;
    }
    Werkstattfenster fenster;
    fenster.resize(1000, 680);
    fenster.show();
    QCoreApplication::processEvents();
    auto *editor = fenster.findChild<Zeileneditor *>(QStringLiteral("EText"));
    auto *liste = fenster.findChild<QTimer *>(QStringLiteral("Befunduhr"));
    const qint64 vorher = ResidentKiB();
    uhr.restart();
    if (!fenster.DateiOeffnen(pfad) || !liste)
        return 1;
    // Until everything has settled: the problem list lays out its entries
    // in batches, one in each pass of the event loop.
    for (int i = 0; i < 100; ++i)
        QCoreApplication::processEvents();
    const double oeffnen = double(uhr.nsecsElapsed()) / 1e6;
    const qint64 nachher = ResidentKiB();
    std::printf("%-12s opened in %8.1f ms, %6.1f MiB more at the peak (file %.2f MiB, %d lines)\n", art.constData(),
                oeffnen, double(nachher - vorher) / 1024, mib, editor->document()->blockCount() - 1);
    // Keystrokes in the middle line, each with its repaint and then the
    // update of the problem list and summary that follows when typing pauses.
    editor->setFocus();
    editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(editor->document()->blockCount() / 2)));
    Messung taste, mitListe;
    for (int i = 0; i < runden; ++i) {
        const bool loeschen = i % 2;
        QKeyEvent druck(QEvent::KeyPress, loeschen ? Qt::Key_Backspace : Qt::Key_1, Qt::NoModifier,
                        loeschen ? QString() : QStringLiteral("1"));
        uhr.restart();
        QCoreApplication::sendEvent(editor, &druck);
        editor->viewport()->repaint();
        taste.Zeit(uhr);
        liste->stop();
        QMetaObject::invokeMethod(liste, "timeout");
        QCoreApplication::processEvents();
        mitListe.Zeit(uhr);
    }
    taste.Zeigen("  keystroke: line checked, marked, painted", "< 16 ms");
    mitListe.Zeigen("  the same with the problem list and summary", "< 16 ms");
    return 0;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WerkstattEinrichten(app);
    if (argc > 2 && qstrcmp(argv[1], "--gross") == 0)
        return Gross(argv[2], argc > 3 ? std::max(1, atoi(argv[3])) : 20);
    const int runden = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("tausend.kwt"));
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(Datei(1000)) < 0)
            return 1;
    }

    Messung ohneFenster, oeffnen, taste;
    for (int i = 0; i < runden; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        const auto gelesen = DateiLesen(pfad);
        const Befund befund = TextPruefen(std::get<Textinhalt>(gelesen).zeilen);
        ohneFenster.Zeit(uhr);
        if (befund.probleme.size() != 19 || befund.zeilen.size() != 1000) {
            std::fprintf(stderr, "bench_werkstatt: the file was judged wrongly\n");
            return 1;
        }
    }

    Werkstattfenster fenster;
    fenster.resize(1000, 680);
    fenster.show();
    QCoreApplication::processEvents();
    auto *editor = fenster.findChild<Zeileneditor *>(QStringLiteral("EText"));
    for (int i = 0; i < runden; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        fenster.DateiOeffnen(pfad);
        QCoreApplication::processEvents();
        oeffnen.Zeit(uhr);
    }
    // Keystrokes in line 500, each followed by a repaint.
    editor->setFocus();
    editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(499)));
    editor->moveCursor(QTextCursor::EndOfLine);
    for (int i = 0; i < runden; ++i) {
        const bool loeschen = i % 2;
        QKeyEvent druck(QEvent::KeyPress, loeschen ? Qt::Key_Backspace : Qt::Key_1, Qt::NoModifier,
                        loeschen ? QString() : QStringLiteral("1"));
        QElapsedTimer uhr;
        uhr.start();
        QCoreApplication::sendEvent(editor, &druck);
        editor->viewport()->repaint();
        taste.Zeit(uhr);
        QCoreApplication::processEvents();
    }
    ohneFenster.Zeigen("1,000 lines read and checked, no window", "well under 50 ms");
    oeffnen.Zeigen("1,000 lines opened in the window", "well under 50 ms");
    taste.Zeigen("keystroke in line 500: line checked, marked, painted", "< 16 ms (one frame)");
    std::printf("(the problem list and summary follow 150 ms after the last keystroke; refreshing them is part of\n"
                " opening, so it costs less than the opening's time)\n");
    return 0;
}
