#pragma once
// The workshop's command line, for administrators and scripts: the same
// checks and the same format as the window, without one.

#include <QString>
#include <QStringList>
#include <QTextStream>

struct Aufruf {
    enum Art
    {
        Fenster,
        Pruefen,
        Umwandeln,
        Hilfe,
        Falsch
    };
    Art art = Fenster;
    QStringList dateien; // the files named, in order
    QString meldung;     // for Falsch: what is wrong with the call
};

// The arguments after the program's name.
Aufruf AufrufLesen(const QStringList &argumente);

// Carries out a call other than Fenster; returns the exit status: 0 all is
// well, 1 a file has problems (or could not be converted), 2 a file cannot
// be read or written, or the call itself is wrong.
int Ausfuehren(const Aufruf &aufruf, QTextStream &aus, QTextStream &fehler);

QString Hilfetext();
