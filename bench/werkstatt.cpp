// How long a teacher waits for the workshop with a file of 1,000 lines
// (tasks of every kind, comments, one faulty line in fifty):
//   - reading and checking it without a window;
//   - opening it in the window (editor, marks, problem list, summary);
//   - one keystroke in its middle, until its line is checked again, marked
//     and painted.
// Medians and worst cases of many rounds, measured inside the program.
//
//   bench_werkstatt [ROUNDS]     (default 50)

#include "Einrichten.h"
#include "Werkstattfenster.h"
#include "Zeileneditor.h"
#include "werkstatt/Pruefung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>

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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WerkstattEinrichten(app);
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
