/*
 * Carries out the command line in two steps: the arguments become an Aufruf, then the Aufruf is
 * run and yields the exit status. Checking lets WieQuorvelLiest decide whether a file passes and
 * uses the text check only to explain a failure. Converting builds the result in memory, writes
 * it, and then checks the written lines. Findings about a file's content go to aus, while read and
 * write failures and notes go to fehler.
 */
#include "werkstatt/Kommandozeile.h"

#include "werkstatt/Pruefung.h"

#include <algorithm>

namespace {

// Lines `DATEI:ZEILE: Meldung` for every reason the pupils' program would
// not play the file to its end; none when it would.
int DateiPruefen(const QString &datei, QTextStream &aus, QTextStream &fehler)
{
    const auto bytes = BytesLesen(datei);
    const Quorvelsicht sicht = WieQuorvelLiest(datei);
    const QString *grund = std::get_if<QString>(&bytes);
    // The simulated reading can fail even though the bytes were read here; both cases count as
    // unreadable and give 2, not 1.
    if (!grund && sicht.halt && sicht.halt->art == Fehlerart::Lesen)
        grund = &sicht.halt->text;
    if (grund) {
        fehler << datei << ": kann nicht gelesen werden: " << *grund << Qt::endl;
        return 2;
    }
    // The simulation has the last word: a file it plays to the end passes without the text check
    // being asked.
    if (!sicht.halt)
        return 0;
    // The bytes are certain to be present: the error alternative has already returned above.
    const auto gelesen = TextErkennen(std::get<QByteArray>(bytes));
    if (const auto *keinText = std::get_if<QString>(&gelesen)) {
        aus << datei << ":1: " << *keinText << Qt::endl;
        return 1;
    }
    const Textinhalt &inhalt = std::get<Textinhalt>(gelesen);
    const Befund befund = TextPruefen(inhalt.zeilen);
    QList<Problem> probleme = befund.probleme;
    // Why a file whose lines are right still fails: how it is stored.
    const bool kopfImText = !inhalt.zeilen.isEmpty() && ZeilePruefen(inhalt.zeilen.first(), 1).probleme.isEmpty();
    if (befund.Brauchbar() || (sicht.haltZeile == 1 && kopfImText)) {
        QStringList wie;
        if (inhalt.kodierung == Kodierung::Utf8 || inhalt.kodierung == Kodierung::Utf8MitBom)
            wie << QStringLiteral("Die Datei ist als %1 gespeichert; Quorvel liest nur Windows-1252")
                       .arg(KodierungName(inhalt.kodierung));
        if (inhalt.zeilenende == Zeilenende::Lf || inhalt.zeilenende == Zeilenende::Gemischt)
            wie << QStringLiteral("Die Zeilen enden mit %1; Quorvel braucht CR LF und liest sonst alles als eine Zeile")
                       .arg(ZeilenendeName(inhalt.zeilenende));
        // Prepending from the back keeps the order: with encoding and line ending both wrong, the
        // encoding comes first, then the line ending, then the problems of the text.
        for (qsizetype i = wie.size() - 1; i >= 0; --i)
            probleme.prepend({1, wie.at(i) + QStringLiteral(" (quorvel-werkstatt --umwandeln schreibt sie richtig)")});
        // Neither text nor storage explains the stop, so the simulation's own line and reason are
        // reported; otherwise the file would fail without a word.
        if (wie.isEmpty() && befund.Brauchbar())
            probleme.append(
                {sicht.haltZeile,
                 QStringLiteral("Quorvel bricht hier ab: %1").arg(FehlerInWorten(*sicht.halt, sicht.haltText))});
    }
    for (const Problem &p : probleme)
        aus << datei << ':' << p.zeile << ": " << p.meldung << Qt::endl;
    // Only files at which the simulation stopped get this far, so the status does not depend on
    // the list.
    return 1;
}

int Umwandeln(const QString &ein, const QString &ausDatei, QTextStream &aus, QTextStream &fehler)
{
    const auto gelesen = DateiLesen(ein);
    if (const auto *grund = std::get_if<QString>(&gelesen)) {
        fehler << ein << ": kann nicht gelesen werden: " << *grund << Qt::endl;
        return 2;
    }
    const Textinhalt &inhalt = std::get<Textinhalt>(gelesen);
    // Conversion happens before the target is touched: on a Problem the file AUS is not written.
    const auto format = InQuorvelformat(inhalt.zeilen);
    if (const auto *problem = std::get_if<Problem>(&format)) {
        aus << ein << ':' << problem->zeile << ": " << problem->meldung << Qt::endl;
        fehler << ausDatei << ": nicht geschrieben" << Qt::endl;
        return 1;
    }
    const auto &bytes = std::get<Quorvelformat>(format);
    // An empty string means the file was written; any other text is the reason it was not.
    const QString grund = AtomarSchreiben(ausDatei, bytes.bytes);
    if (!grund.isEmpty()) {
        fehler << ausDatei << ": kann nicht geschrieben werden: " << grund << Qt::endl;
        return 2;
    }
    if (bytes.kopfErgaenzt)
        fehler << ausDatei << ": die Kopfzeile wurde als erste Zeile eingefügt" << Qt::endl;
    // What is still wrong with the tasks, in the lines of the file written.
    QStringList zeilen = inhalt.zeilen;
    if (bytes.kopfErgaenzt)
        zeilen.prepend(KopfzeileText());
    for (const Problem &p : TextPruefen(zeilen).probleme)
        aus << ausDatei << ':' << p.zeile << ": " << p.meldung << Qt::endl;
    return 0;
}

} // namespace

QString Hilfetext()
{
    return QStringLiteral("Aufruf: quorvel-werkstatt [DATEI]\n"
                          "        quorvel-werkstatt --pruefen DATEI...\n"
                          "        quorvel-werkstatt --umwandeln EIN AUS\n"
                          "\n"
                          "Die Aufgaben-Werkstatt schreibt und prüft Aufgaben-Dateien für Quorvel.\n"
                          "Ohne Option öffnet sich das Fenster, mit einer DATEI gleich diese Datei.\n"
                          "\n"
                          "  --pruefen DATEI...    prüft jede Datei so, wie Quorvel sie liest, und\n"
                          "                        schreibt jedes Problem als Zeile DATEI:ZEILE: Meldung\n"
                          "  --umwandeln EIN AUS   schreibt die Textdatei EIN (Windows-1252 oder UTF-8,\n"
                          "                        beliebige Zeilenenden) als Aufgaben-Datei AUS:\n"
                          "                        Kopfzeile zuerst, Windows-1252, Zeilenenden CR LF\n"
                          "  --help                zeigt diese Hilfe\n"
                          "\n"
                          "Rückgabewert: 0 alles in Ordnung, 1 eine Datei hat Probleme,\n"
                          "2 eine Datei kann nicht gelesen oder geschrieben werden, oder der Aufruf ist falsch.\n");
}

// Expects the arguments without the program name, which would be counted as a file. Files and
// options may come in any order, so the number of files is checked only after the loop.
Aufruf AufrufLesen(const QStringList &argumente)
{
    Aufruf aufruf;
    QStringList dateien;
    bool nurDateien = false;
    for (const QString &argument : argumente) {
        // A lone "-" counts as a file name. After "--" everything does, so "--pruefen -- -a.txt"
        // checks the file "-a.txt".
        if (nurDateien || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            dateien.append(argument);
        } else if (argument == QLatin1String("--")) {
            nurDateien = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            aufruf.art = Aufruf::Hilfe;
            // Help wins over whatever follows and over a missing file, but an unknown option
            // before it has already returned an error.
            return aufruf;
        } else if ((argument == QLatin1String("--pruefen") || argument == QLatin1String("--umwandeln"))
                   && aufruf.art == Aufruf::Fenster) {
            // Taken only while no other mode is set: in "--pruefen --umwandeln" the second option
            // falls through to the error below.
            aufruf.art = argument == QLatin1String("--pruefen") ? Aufruf::Pruefen : Aufruf::Umwandeln;
        } else {
            aufruf.art = Aufruf::Falsch;
            aufruf.meldung = QStringLiteral("unbekannte oder doppelte Option %1").arg(argument);
            return aufruf;
        }
    }
    aufruf.dateien = dateien;
    // Each failed count replaces the whole Aufruf, so a wrong call carries a message and no files.
    if (aufruf.art == Aufruf::Pruefen && dateien.isEmpty())
        aufruf = {Aufruf::Falsch, {}, QStringLiteral("--pruefen braucht mindestens eine Datei")};
    else if (aufruf.art == Aufruf::Umwandeln && dateien.size() != 2)
        aufruf = {Aufruf::Falsch, {}, QStringLiteral("--umwandeln braucht genau zwei Dateien: EIN und AUS")};
    else if (aufruf.art == Aufruf::Fenster && dateien.size() > 1)
        aufruf = {Aufruf::Falsch, {}, QStringLiteral("das Fenster öffnet höchstens eine Datei")};
    return aufruf;
}

int Ausfuehren(const Aufruf &aufruf, QTextStream &aus, QTextStream &fehler)
{
    switch (aufruf.art) {
    case Aufruf::Hilfe:
        aus << Hilfetext();
        // The help text ends in a plain \n, which does not flush the stream as Qt::endl does.
        aus.flush();
        return 0;
    case Aufruf::Falsch:
        fehler << "quorvel-werkstatt: " << aufruf.meldung << "\n"
               << "Mehr mit: quorvel-werkstatt --help" << Qt::endl;
        return 2;
    case Aufruf::Pruefen: {
        int status = 0;
        // Every file is checked and the worst status wins: 1, 2 and 0 give 2.
        for (const QString &datei : aufruf.dateien)
            status = std::max(status, DateiPruefen(datei, aus, fehler));
        return status;
    }
    case Aufruf::Umwandeln:
        // Relies on AufrufLesen having let through exactly two files.
        return Umwandeln(aufruf.dateien.at(0), aufruf.dateien.at(1), aus, fehler);
    case Aufruf::Fenster:
        break;
    }
    // Fenster opens nothing here and ends as 2, so the caller has to handle that mode itself.
    return 2;
}
