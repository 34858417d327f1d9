#pragma once
// The workshop's command line, for administrators and scripts: the same
// checks and the same format as the window, without one.

#include "werkstatt/regeln/Blattwahl.h"
#include "werkstatt/regeln/Erzeugen.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

struct Schreibergebnis;

struct Aufruf {
    enum Art
    {
        Fenster,
        Pruefen,
        Umwandeln,
        Erzeugen,
        Blatt,
        Hilfe,
        Version,
        Falsch
    };
    Art art = Fenster;
    QStringList dateien; // the files named, in order
    QString meldung;     // for Falsch: what is wrong with the call
    // Erzeugen: what to draw, and a fixed seed instead of the clock.
    Erzeugungswunsch wunsch;
    std::optional<uint32_t> startwert;
    // Blatt: the sheet, its file and the answer key's file (none: no key).
    Blattwahl blatt;
    QString pdf;
    QString loesungen;
};

// The arguments after the program's name.
Aufruf AufrufLesen(const QStringList &argumente);
// The arguments without the options Qt takes for the window ("-style
// Fusion", "-platform xcb"), so that the call is read before any part of
// Qt that needs a display exists.
QStringList OhneQtOptionen(const QStringList &argumente);

// Carries out a call other than Fenster and Blatt (which draws:
// BlattAusfuehren in werkstatt/blatt/Blattaufruf.h); returns the exit
// status: 0 all is well, 1 a file has problems (or could not be
// converted), 2 a file cannot be read or written, or the call itself is
// wrong.
int Ausfuehren(const Aufruf &aufruf, QTextStream &aus, QTextStream &fehler);

// Checks a file as --pruefen does: writes `DATEI:ZEILE: Meldung` for every
// reason the pupils' program would not play it to its end, and returns the
// status (0 it plays, 1 problems, 2 unreadable).
int DateiPruefen(const QString &datei, QTextStream &aus, QTextStream &fehler);

// Says on `fehler` why a file was not written ("DATEI: nicht geschrieben:
// Grund"); true when it was.
bool Geschrieben(const Schreibergebnis &ergebnis, const QString &datei, QTextStream &fehler);

QString Hilfetext();
