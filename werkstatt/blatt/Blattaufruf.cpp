/*
 * Turns one command-line call into a worksheet PDF and, when a path for it is given, an answer key
 * PDF. The checks come first, then the PDFs are built in memory, and files are written only after
 * each of them has bytes. Problems go to the error stream and end the run with a nonzero status,
 * while a help row left out is just reported.
 */
#include "werkstatt/blatt/Blattaufruf.h"

#include "werkstatt/blatt/Arbeitsblatt.h"
#include "werkstatt/regeln/Kommandozeile.h"
#include "werkstatt/regeln/Pruefung.h"
#include "werkstatt/regeln/Sichern.h"

#include <QTextStream>

int BlattAusfuehren(const Aufruf &aufruf, QTextStream &aus, QTextStream &fehler)
{
    // at(0) needs at least one entry in dateien; nothing here checks for an empty list.
    const QString &datei = aufruf.dateien.at(0);
    if (const QString konflikt = BlattzieleKonflikt(datei, aufruf.pdf, aufruf.loesungen); !konflikt.isEmpty()) {
        fehler << "quorvel-werkstatt: " << konflikt << "; nichts geschrieben" << Qt::endl;
        return 2;
    }
    const int status = DateiPruefen(datei, aus, fehler);
    if (status != 0) {
        fehler << aufruf.pdf << ": nicht geschrieben, die Aufgaben-Datei hat Probleme" << Qt::endl;
        return status;
    }
    const QList<DateiAufgabe> aufgaben = WieQuorvelLiest(datei).aufgaben;
    if (aufgaben.isEmpty()) {
        aus << datei << ":1: Die Datei enthält keine Aufgaben" << Qt::endl;
        fehler << aufruf.pdf << ": nicht geschrieben" << Qt::endl;
        return 1;
    }
    // Version B is drawn anew each time; the sheet and its key from the
    // same draw.
    Blattwahl wahl = aufruf.blatt;
    Zufallsgenerator zufall;
    zufall.Randomize();
    wahl.startwert = zufall.RandSeed;
    QList<std::pair<QString, QByteArray>> ausgaben;
    ausgaben.append({aufruf.pdf, BlattAlsPdf(aufgaben, wahl, Blatteile::Blatt)});
    // An empty key path means that no key was asked for. The list then has one entry, and the
    // message about both files stays out if writing fails.
    if (!aufruf.loesungen.isEmpty())
        ausgaben.append({aufruf.loesungen, BlattAlsPdf(aufgaben, wahl, Blatteile::Loesungen)});
    // Empty bytes mean a failed PDF. Checking the whole list before the first write keeps a failed
    // key from leaving a new sheet behind.
    for (const auto &[pfad, bytes] : ausgaben) {
        if (bytes.isEmpty()) {
            fehler << pfad << ": nicht geschrieben: das PDF konnte nicht erzeugt werden" << Qt::endl;
            return 2;
        }
    }
    // Both or neither: a sheet without its key is not handed out by mistake.
    QString welche;
    const Schreibergebnis ergebnis = AlleSchreiben(ausgaben, &welche);
    if (!Geschrieben(ergebnis, welche, fehler)) {
        if (ausgaben.size() > 1)
            fehler << "quorvel-werkstatt: weder Arbeitsblatt noch Lösungsblatt geschrieben" << Qt::endl;
        return 2;
    }
    // A help row left out is said, with the file it is missing from.
    for (const auto &[pfad, loesungen] : {std::pair{aufruf.pdf, false}, std::pair{aufruf.loesungen, true}})
        if (const QString ohne = pfad.isEmpty() ? QString() : OhneHilfe(aufgaben, wahl, loesungen); !ohne.isEmpty())
            fehler << pfad << ": Hinweis: " << ohne << Qt::endl;
    // The hints above do not change the status: the files are written.
    return 0;
}
