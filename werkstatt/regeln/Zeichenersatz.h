#pragma once
// Characters that teachers paste from other programs and that Windows-1252,
// the pupils' program's encoding, has no place for, each with the usual
// way to write it in plain text: "→" as "->", "≤" as "<=".

#include <QList>
#include <QString>
#include <QStringList>

struct Zeichenersatz {
    QChar zeichen;
    QString durch;
};

// The replacements known, in a fixed order.
const QList<Zeichenersatz> &Zeichenersetzungen();

// A character of the text that Windows-1252 lacks and that has a
// replacement: how often it occurs.
struct Ersatzfund {
    QChar zeichen;
    QString durch;
    int anzahl = 0;
    bool operator==(const Ersatzfund &) const = default;
};
// The characters to replace in `zeilen`, in the order they first occur.
QList<Ersatzfund> ErsetzbareZeichen(const QStringList &zeilen);
