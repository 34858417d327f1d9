/*
 * Draws random tasks while avoiding repeats, and formats tasks as lines of a task file.
 * AufgabenErzeugen first corrects the request, then derives from it the allowed directions, the
 * number of possible tasks and the set of tasks already used, and draws until the count is
 * reached. Both the drawing and the fallback work on the same set of keys. The formatting
 * functions keep no state and need no generator.
 */
#include "werkstatt/regeln/Erzeugen.h"

#include "numbers/Zahlensysteme.h"
#include "practice/Systeme.h"
#include "werkstatt/regeln/Pruefung.h"

#include <QSet>

#include <algorithm>

namespace {

// The direction's code fills the upper 32 bits and the number the lower ones, so code 2 with
// number 13 gives 2 * 2^32 + 13 = 8589934605. The cast to uint32_t keeps a negative number from
// spilling into the code.
uint64_t Schluessel(Umwandlung richtung, int32_t zahl)
{
    return (uint64_t{RichtungsCode(richtung)} << 32) | static_cast<uint32_t>(zahl);
}

QList<Umwandlung> Richtungen(const Erzeugungswunsch &wunsch)
{
    QList<Umwandlung> richtungen;
    // Codes must run from 1 without a gap: the first one that yields no direction ends the list.
    for (int code = 1; const std::optional<Umwandlung> r = RichtungAusCode(code); ++code) {
        if (wunsch.zahlsystem && r->Anderes() != *wunsch.zahlsystem)
            continue;
        if (wunsch.richtung != Richtungswahl::Beide && r->VomZehner() != (wunsch.richtung == Richtungswahl::VomZehner))
            continue;
        richtungen.append(*r);
    }
    return richtungen;
}

// With one direction the generator advances once for the system even when the request names it,
// because value_or evaluates its argument first. Changing that would change the tasks a given seed
// produces.
DateiAufgabe Ziehen(const Erzeugungswunsch &wunsch, Zufallsgenerator &zufall)
{
    DateiAufgabe aufgabe;
    if (wunsch.richtung == Richtungswahl::Beide) {
        ZufallsAufgabe(zufall, wunsch.modus, wunsch.zahlsystem, aufgabe.Richtung, aufgabe.Zahl);
        return aufgabe;
    }
    // The system first, when all are asked for.
    const System system =
        wunsch.zahlsystem.value_or(Aufgabensysteme[zufall.Random(static_cast<uint32_t>(AnzahlAufgabensysteme))].system);
    aufgabe.Richtung = wunsch.richtung == Richtungswahl::VomZehner ? VomZehnerIns(system) : InsZehnerVon(system);
    aufgabe.Zahl = ZufallsZahl(zufall, wunsch.modus, aufgabe.Richtung);
    return aufgabe;
}

} // namespace

Erzeugungswunsch Lernziel()
{
    return {20, std::nullopt, ModusNormal, Richtungswahl::Beide};
}

QList<DateiAufgabe> AufgabenErzeugen(const Erzeugungswunsch &wunschEin, Zufallsgenerator &zufall,
                                     const QList<DateiAufgabe> &vorhanden)
{
    Erzeugungswunsch wunsch = wunschEin;
    wunsch.anzahl = std::clamp(wunsch.anzahl, WenigstensErzeugt, HoechstensErzeugt);
    // Corrected before anything is derived from the request, so that the directions, the limits
    // and the draws all follow the same system and level.
    if (wunsch.zahlsystem == System::Zehner)
        wunsch.zahlsystem = std::nullopt;
    if (!StufeZu(wunsch.modus))
        wunsch.modus = ModusNormal;

    const QList<Umwandlung> richtungen = Richtungen(wunsch);
    qsizetype moeglich = 0;
    for (Umwandlung r : richtungen)
        moeglich += Obergrenze(wunsch.modus, r);

    QSet<uint64_t> benutzt;
    // Only tasks inside the chosen ranges may enter the set, as its size is compared with
    // `moeglich`. Counting others would start a new round while unused tasks remain.
    for (const DateiAufgabe &a : vorhanden)
        if (richtungen.contains(a.Richtung) && a.Zahl >= 1 && a.Zahl <= Obergrenze(wunsch.modus, a.Richtung))
            benutzt.insert(Schluessel(a.Richtung, a.Zahl));

    QList<DateiAufgabe> aufgaben;
    while (aufgaben.size() < wunsch.anzahl) {
        // Every task of the ranges is used: a new round may repeat them.
        if (benutzt.size() >= moeglich)
            benutzt.clear();
        DateiAufgabe aufgabe = Ziehen(wunsch, zufall);
        // Drawing again finds an unused task quickly unless few are left;
        // then one of those left is chosen directly.
        for (int versuch = 0; versuch < 64 && benutzt.contains(Schluessel(aufgabe.Richtung, aufgabe.Zahl)); ++versuch)
            aufgabe = Ziehen(wunsch, zufall);
        if (benutzt.contains(Schluessel(aufgabe.Richtung, aufgabe.Zahl))) {
            // Never empty here, provided the draws stay within the ranges: the set was smaller
            // than `moeglich`, so at least one task is missing from it.
            QList<DateiAufgabe> frei;
            for (Umwandlung r : richtungen)
                for (int32_t z = 1; z <= Obergrenze(wunsch.modus, r); ++z)
                    if (!benutzt.contains(Schluessel(r, z)))
                        frei.append({r, z});
            aufgabe = frei.at(zufall.Random(static_cast<uint32_t>(frei.size())));
        }
        benutzt.insert(Schluessel(aufgabe.Richtung, aufgabe.Zahl));
        aufgaben.append(aufgabe);
    }
    return aufgaben;
}

QString Aufgabenzeile(const DateiAufgabe &aufgabe)
{
    const Umwandlung richtung = aufgabe.Richtung;
    const Stellensystem &system = richtung.Zeile();
    const QString wert =
        richtung.VomZehner() ? QString::number(aufgabe.Zahl) : ZiffernInBasis(aufgabe.Zahl, system.basis);
    return QString(QChar(system.dateiZeichen)) + QChar(richtung.VomZehner() ? u'z' : u'x') + QStringLiteral("  ")
           + wert;
}

QString Erzeugungskommentar(const Erzeugungswunsch &wunsch, qsizetype anzahl)
{
    const QString system =
        wunsch.zahlsystem ? SystemName(*wunsch.zahlsystem) : QStringLiteral("Zweier- und Fünfersystem");
    const QString richtung = wunsch.richtung == Richtungswahl::VomZehner   ? QStringLiteral("vom Zehnersystem")
                             : wunsch.richtung == Richtungswahl::InsZehner ? QStringLiteral("ins Zehnersystem")
                                                                           : QStringLiteral("beide Richtungen");
    const Stufe *stufe = StufeZu(wunsch.modus);
    return QStringLiteral("* %1 %2, Stufe %3, %4, %5")
        .arg(anzahl)
        .arg(anzahl == 1 ? QStringLiteral("Zufallsaufgabe") : QStringLiteral("Zufallsaufgaben"))
        .arg(QString::fromUtf16((stufe ? stufe : StufeZu(ModusNormal))->name), system, richtung);
}

QString Anhang(const QStringList &zeilen, const QString &kommentar, const QList<DateiAufgabe> &aufgaben)
{
    QString text;
    // An empty text comes either as no line or as one empty line. Testing this first also ensures
    // that last() below is called on a list with an entry.
    const bool leer = zeilen.isEmpty() || (zeilen.size() == 1 && zeilen.first().isEmpty());
    if (leer)
        text += KopfzeileText() + u'\n';
    else if (!zeilen.last().isEmpty())
        text += u'\n';
    if (!kommentar.isEmpty())
        text += kommentar + u'\n';
    for (const DateiAufgabe &a : aufgaben)
        text += Aufgabenzeile(a) + u'\n';
    return text;
}
