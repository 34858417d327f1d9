#pragma once
// Helpers of the workshop's tests that need no window: files written and
// read back, the tasks the pupils' program's reader plays from a file, and
// the real workshop program started without a display.

#include "Serienprobe.h"
#include "practice/Aufgabendatei.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

inline void Schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

inline QByteArray Lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nicht lesbar)");
}

// A task as "direction:number".
inline QString AlsText(const DateiAufgabe &a)
{
    return QStringLiteral("%1:%2").arg(Code(a.Richtung)).arg(a.Zahl);
}

// The tasks the pupils' program's reader plays from a file, as
// "direction:number", and its message when it stops early.
inline QStringList VomLeser(const QString &pfad, QString *meldung = nullptr)
{
    QStringList aufgaben;
    Aufgabenleser leser;
    if (auto fehler = leser.Oeffnen(pfad)) {
        if (meldung)
            *meldung = fehler->text;
        return aufgaben;
    }
    for (int i = 0; i < 1000; ++i) {
        const auto ergebnis = leser.Naechste();
        if (const auto *a = std::get_if<DateiAufgabe>(&ergebnis)) {
            aufgaben << AlsText(*a);
            continue;
        }
        if (const auto *f = std::get_if<Lesefehler>(&ergebnis); f && meldung)
            *meldung = f->text;
        break;
    }
    return aufgaben;
}

// Runs the workshop program (its path in `programm`) with no display in
// reach; its exit code, or -1 when it did not end normally within `ms`.
inline int OhneBildschirm(QProcess &p, const QString &programm, const QStringList &argumente, int ms)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    return p.waitForFinished(ms) && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
