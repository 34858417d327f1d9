#include "Zeichenersatz.h"

#include "practice/Aufgabendatei.h"

#include <QHash>

const QList<Zeichenersatz> &Zeichenersetzungen()
{
    // Only characters Windows-1252 lacks: "…", the German quotation marks,
    // "–", "—", "×", "÷", "²", "·" and "•" are written as they are (and a
    // character that 1252 has is never replaced, see below).
    static const QList<Zeichenersatz> liste = {
        {QChar(0x2192), QStringLiteral("->")},  // →
        {QChar(0x2190), QStringLiteral("<-")},  // ←
        {QChar(0x2194), QStringLiteral("<->")}, // ↔
        {QChar(0x21D2), QStringLiteral("=>")},  // ⇒
        {QChar(0x21D0), QStringLiteral("<=")},  // ⇐
        {QChar(0x21D4), QStringLiteral("<=>")}, // ⇔
        {QChar(0x2264), QStringLiteral("<=")},  // ≤
        {QChar(0x2265), QStringLiteral(">=")},  // ≥
        {QChar(0x2260), QStringLiteral("!=")},  // ≠
        {QChar(0x2248), QStringLiteral("~")},   // ≈
        {QChar(0x2212), QStringLiteral("-")},   // minus sign
        {QChar(0x2010), QStringLiteral("-")},   // hyphen
        {QChar(0x2011), QStringLiteral("-")},   // non-breaking hyphen
        {QChar(0x2012), QStringLiteral("-")},   // figure dash
        {QChar(0x2015), QStringLiteral("-")},   // horizontal bar
        {QChar(0x2032), QStringLiteral("'")},   // prime
        {QChar(0x2033), QStringLiteral("\"")},  // double prime
        {QChar(0x2002), QStringLiteral(" ")},   // en space
        {QChar(0x2003), QStringLiteral(" ")},   // em space
        {QChar(0x2007), QStringLiteral(" ")},   // figure space
        {QChar(0x2009), QStringLiteral(" ")},   // thin space
        {QChar(0x202F), QStringLiteral(" ")},   // narrow no-break space
        {QChar(0x2713), QStringLiteral("ok")},  // ✓
        {QChar(0x2714), QStringLiteral("ok")},  // ✔
        {QChar(0x2715), QStringLiteral("x")},   // ✕
        {QChar(0x2717), QStringLiteral("x")},   // ✗
    };
    return liste;
}

QList<Ersatzfund> ErsetzbareZeichen(const QStringList &zeilen)
{
    QHash<QChar, QString> ersatz;
    for (const Zeichenersatz &e : Zeichenersetzungen())
        if (!Zeichen1252Schreiben(e.zeichen))
            ersatz.insert(e.zeichen, e.durch);
    QList<Ersatzfund> funde;
    QHash<QChar, qsizetype> stelle;
    for (const QString &zeile : zeilen)
        for (const QChar z : zeile) {
            if (z.unicode() < 0x2000)
                continue;
            const auto e = ersatz.constFind(z);
            if (e == ersatz.constEnd())
                continue;
            if (!stelle.contains(z)) {
                stelle.insert(z, funde.size());
                funde.append({z, *e, 0});
            }
            ++funde[stelle.value(z)].anzahl;
        }
    return funde;
}
