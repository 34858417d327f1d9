/*
 * Fills and keeps a Blattwahl by way of the table's rows, each reaching its field through the
 * function pointers in `feld`. Command-line values go through Setzen, which refuses what the row
 * does not allow and then leaves the choice untouched. Kept values go through Gueltig, which makes
 * them fit and returns them for BlattwahlGespeichert to set.
 */
#include "werkstatt/regeln/Blattwahl.h"

#include <QStringList>

#include <algorithm>

QVariant Blattoption::Gueltig(const QVariant &wert, const QVariant &vorgabe) const
{
    if (!wert.isValid())
        return vorgabe;
    // The default decides the type because settings from an INI file come back as text: for
    // --kopien, "75" becomes 60 and "abc" the default 1.
    switch (vorgabe.typeId()) {
    case QMetaType::Bool:
        return wert.toBool();
    case QMetaType::Int: {
        bool zahl = false;
        const int gelesen = wert.toInt(&zahl);
        return zahl ? std::clamp(gelesen, von, bis) : vorgabe;
    }
    default:
        return bis > 0 ? wert.toString().left(bis) : wert.toString();
    }
}

std::optional<QString> Blattoption::Setzen(Blattwahl &wahl, const QString &wert) const
{
    const QString option = QString::fromUtf8(name);
    switch (art) {
    case Schalter:
        // The default is read from a fresh Blattwahl, not from `wahl`, so a repeated switch does
        // not flip back: --schwarzweiss gives farbig = false each time.
        feld.setzen(wahl, !Lesen(Blattwahl()).toBool());
        return std::nullopt;
    case Zahl: {
        bool zahl = false;
        const int gelesen = wert.toInt(&zahl);
        // A failed toInt gives 0, which is in range for --punkte, so `zahl` is tested as well.
        if (!zahl || gelesen < von || gelesen > bis)
            return QStringLiteral("%1 %2: erlaubt sind %3 bis %4")
                .arg(option, wert, QString::number(von), QString::number(bis));
        feld.setzen(wahl, gelesen);
        return std::nullopt;
    }
    case Text:
        if (bis > 0 && wert.size() > bis)
            return QStringLiteral("%1: höchstens %2 Zeichen, nicht %3")
                .arg(option, QString::number(bis), QString::number(wert.size()));
        feld.setzen(wahl, wert);
        return std::nullopt;
    case Wort:
        break;
    }
    // For --versionen, "b, a" becomes "B,A" and finds the value 1.
    const QString gelesen = grossbuchstaben ? wert.toUpper().remove(u' ') : wert;
    for (const Blattwort &w : woerter)
        if (gelesen == QString::fromUtf8(w.wort)) {
            feld.setzen(wahl, w.wert);
            return std::nullopt;
        }
    if (erlaubt)
        return QStringLiteral("%1 %2: erlaubt sind %3").arg(option, wert, QString::fromUtf8(erlaubt));
    return QStringLiteral("%1 %2: unbekannter Wert").arg(option, wert);
}

QString Blattoption::Hilfezeilen() const
{
    // The option in a column of 20 after 6 spaces, its text beside it and
    // under it; an option too long for the column keeps two spaces.
    QString spalte = QString::fromUtf8(name);
    if (platzhalter)
        spalte += u' ' + QString::fromUtf8(platzhalter);
    // "--kopien N" has 10 characters and gets 10 blanks.
    spalte += QString(std::max<qsizetype>(2, 20 - spalte.size()), u' ');
    QString zeilen;
    const QStringList text = QString::fromUtf8(hilfe).split(u'\n');
    for (qsizetype i = 0; i < text.size(); ++i)
        zeilen += QString(6, u' ') + (i == 0 ? spalte : QString(20, u' ')) + text.at(i) + u'\n';
    return zeilen;
}

const Blattoption *BlattoptionZu(const QString &name)
{
    // The dialog's own row has no name; untested, it would match an empty `name`.
    for (const Blattoption &option : Blattoptionen)
        if (option.name && name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

Blattwahl BlattwahlGespeichert(const QSettings &einstellungen)
{
    const Blattwahl standard;
    Blattwahl wahl;
    // titel and beidseitig have no key and startwert has no row, so these keep their defaults.
    for (const Blattoption &option : Blattoptionen)
        if (option.schluessel && option.feld.setzen)
            option.feld.setzen(
                wahl, option.Gueltig(einstellungen.value(QLatin1String(option.schluessel)), option.Lesen(standard)));
    return wahl;
}

void BlattwahlSpeichern(QSettings &einstellungen, const Blattwahl &wahl)
{
    // The row "loesungen" has a key but no `lesen`; Lesen would call a null pointer there.
    for (const Blattoption &option : Blattoptionen)
        if (option.schluessel && option.feld.lesen)
            einstellungen.setValue(QLatin1String(option.schluessel), option.Lesen(wahl));
}
