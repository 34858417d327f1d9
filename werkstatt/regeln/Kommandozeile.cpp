/*
 * Turns the arguments into an Aufruf and carries out checking, converting and generating without a
 * window. OhneQtOptionen removes Qt's own options, which AufrufLesen would otherwise take for
 * unknown ones. AufrufLesen checks the number of files for each kind of call, and Ausfuehren
 * relies on that when it picks files by index. The working functions share one scale of return
 * values: 0 for no problems, 1 for problems in a file, 2 when reading or writing fails.
 */
#include "werkstatt/regeln/Kommandozeile.h"

#include "werkstatt/regeln/Pruefung.h"
#include "werkstatt/regeln/Sichern.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString &UmwandelnSchreibtRichtig()
{
    static const QString text = QStringLiteral(" (quorvel-werkstatt --umwandeln schreibt sie richtig)");
    return text;
}

// The form of std::equal with both ends compares the lengths too, so a list that is merely the
// beginning of the other is not equal.
bool GleicheAufgaben(const QList<DateiAufgabe> &a, const QList<DateiAufgabe> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DateiAufgabe &x, const DateiAufgabe &y) {
        return x.Richtung == y.Richtung && x.Zahl == y.Zahl;
    });
}

} // namespace

// Compares two views of the same file: what the text says line by line (TextPruefen) and what the
// pupils' reader makes of it (WieQuorvelLiest). Problems go to `aus` as file, line and message; a
// file that can't be read is reported on `fehler` and gives 2. Hints are printed as well but leave
// the result at 0.
int DateiPruefen(const QString &datei, QTextStream &aus, QTextStream &fehler)
{
    const auto bytes = BytesLesen(datei);
    // A file too large to be a task file is not read any further.
    const Quorvelsicht sicht = std::holds_alternative<QString>(bytes) ? Quorvelsicht{} : WieQuorvelLiest(datei);
    // Points into `bytes` or `sicht`, so both must live until the message is written. Of the
    // reader's halts only a read error counts as unreadable; the other kinds are explained further
    // down.
    const QString *grund = std::get_if<QString>(&bytes);
    if (!grund && sicht.halt && sicht.halt->art == Fehlerart::Lesen)
        grund = &sicht.halt->text;
    if (grund) {
        fehler << datei << ": kann nicht gelesen werden: " << *grund << Qt::endl;
        return 2;
    }
    const auto gelesen = TextErkennen(std::get<QByteArray>(bytes));
    if (const auto *keinText = std::get_if<QString>(&gelesen)) {
        aus << datei << ":1: " << *keinText << Qt::endl;
        return 1;
    }
    const Textinhalt &inhalt = std::get<Textinhalt>(gelesen);
    const Befund befund = TextPruefen(inhalt.zeilen);
    // Lines the pupils' program reads as part of the line before (after a
    // lone line feed) are no lines to it: their own problems do not arise.
    const QList<Zeilenverbund> verbuende = ZeilenvorschubAllein(std::get<QByteArray>(bytes), befund);
    const auto fortsetzung = [&verbuende](int zeile) {
        const auto danach = std::lower_bound(verbuende.begin(), verbuende.end(), zeile,
                                             [](const Zeilenverbund &v, int z) { return v.bis < z; });
        return danach != verbuende.end() && zeile > danach->zeile;
    };
    QList<Problem> probleme;
    for (const Problem &p : befund.probleme)
        if (!fortsetzung(p.zeile))
            probleme.append(p);
    // Each group is reported once, at its first line, in place of the problems dropped from the
    // lines joined to it.
    for (const Zeilenverbund &verbund : verbuende)
        probleme.append({verbund.zeile, verbund.meldung + UmwandelnSchreibtRichtig()});
    if (sicht.halt) {
        // Why a file whose lines are right still fails: how it is stored.
        const bool kopfImText = !inhalt.zeilen.isEmpty() && ZeilePruefen(inhalt.zeilen.first(), 1).probleme.isEmpty();
        if (befund.Brauchbar() || (sicht.haltZeile == 1 && kopfImText)) {
            QStringList wie;
            if (inhalt.kodierung == Kodierung::Utf8 || inhalt.kodierung == Kodierung::Utf8MitBom)
                wie << QStringLiteral("Die Datei ist als %1 gespeichert; Quorvel liest nur Windows-1252")
                           .arg(KodierungName(inhalt.kodierung));
            if (inhalt.zeilenende == Zeilenende::Lf)
                wie << QStringLiteral("Die Zeilen enden mit LF (Linux); Quorvel braucht CR LF und liest sonst alles "
                                      "als eine Zeile");
            for (qsizetype i = wie.size() - 1; i >= 0; --i)
                probleme.prepend({1, wie.at(i) + UmwandelnSchreibtRichtig()});
            // Counted in the program's own lines, which are the editor's
            // only when no lone line feed joins two.
            if (wie.isEmpty() && verbuende.isEmpty() && befund.Brauchbar())
                probleme.append(
                    {sicht.haltZeile,
                     QStringLiteral("Quorvel bricht hier ab: %1").arg(FehlerInWorten(*sicht.halt, sicht.haltText))});
        }
    }
    // The last word is the pupils' reader's: a file is fine only when they
    // get exactly the tasks written.
    if (probleme.isEmpty()) {
        // Reached only when nothing was found so far. Differing counts get a message with both
        // numbers; with equal counts, a halt or a single differing task is enough to report the
        // file.
        QList<DateiAufgabe> geschrieben;
        for (const Zeilenbefund &z : befund.zeilen)
            if (z.art == Zeilenbefund::Aufgabe)
                geschrieben.append(z.aufgabe);
        const QString anders = QStringLiteral("Quorvel liest die Datei anders, als sie hier steht: ");
        if (sicht.aufgaben.size() != geschrieben.size())
            probleme.append({1, anders
                                    + QStringLiteral("die Schüler bekämen %1 statt %2 Aufgaben")
                                          .arg(sicht.aufgaben.size())
                                          .arg(geschrieben.size())});
        else if (sicht.halt || !GleicheAufgaben(geschrieben, sicht.aufgaben))
            probleme.append({1, anders + QStringLiteral("die Schüler bekämen nicht die Aufgaben, die hier stehen")});
    }
    // Problems and hints in the order of the lines; only problems count.
    QList<Problem> zeilen = probleme;
    // Entry i stands for line i + 1. Hints on joined lines are left out for the same reason as
    // their problems.
    for (qsizetype i = 0; i < befund.zeilen.size(); ++i)
        for (const QString &hinweis : befund.zeilen.at(i).hinweise)
            if (!fortsetzung(int(i + 1)))
                zeilen.append({int(i + 1), QStringLiteral("Hinweis: ") + hinweis});
    // Stability matters within a line: problems were added before hints and stay ahead of them.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const Problem &a, const Problem &b) { return a.zeile < b.zeile; });
    for (const Problem &p : zeilen)
        aus << datei << ':' << p.zeile << ": " << p.meldung << Qt::endl;
    return probleme.isEmpty() ? 0 : 1;
}

// Reports a failed write and passes the outcome on, so that callers only have to return 2.
bool Geschrieben(const Schreibergebnis &ergebnis, const QString &datei, QTextStream &fehler)
{
    if (ergebnis.Ok())
        return true;
    fehler << datei << ": nicht geschrieben: " << ergebnis.grund << Qt::endl;
    return false;
}

namespace {

// Reads `ein`, writes it to `ausDatei` in the pupils' format and then checks the tasks in what was
// written. A return value of 1 can therefore mean two things: the text could not be converted and
// nothing was written, or the file was written but its tasks still have problems.
int Umwandeln(const QString &ein, const QString &ausDatei, QTextStream &aus, QTextStream &fehler)
{
    QByteArray gelesenBytes;
    const auto gelesen = DateiLesen(ein, &gelesenBytes);
    if (const auto *grund = std::get_if<QString>(&gelesen)) {
        fehler << ein << ": kann nicht gelesen werden: " << *grund << Qt::endl;
        return 2;
    }
    const Textinhalt &inhalt = std::get<Textinhalt>(gelesen);
    // Converted in place, the file must still be the one just read.
    std::optional<QByteArray> erwartet;
    // For a different target `erwartet` stays empty, because the old content of that file was
    // never read here and there is nothing to compare it with.
    if (DieselbeDatei(ein, ausDatei))
        erwartet = Fingerabdruck(gelesenBytes);
    // Converted completely in memory before the target is touched, so text that can't be stored in
    // the format leaves an existing file as it was.
    const auto format = InQuorvelformat(inhalt.zeilen);
    if (const auto *problem = std::get_if<Problem>(&format)) {
        aus << ein << ':' << problem->zeile << ": " << problem->meldung << Qt::endl;
        fehler << ausDatei << ": nicht geschrieben" << Qt::endl;
        return 1;
    }
    const auto &bytes = std::get<Quorvelformat>(format);
    if (!Geschrieben(SicherSchreiben(ausDatei, bytes.bytes, erwartet), ausDatei, fehler))
        return 2;
    // A remark only: it goes to `fehler` but does not change the return value.
    if (bytes.kopfErgaenzt)
        fehler << ausDatei << ": die Kopfzeile wurde als erste Zeile eingefügt" << Qt::endl;
    // Lines a lone line feed joined for the pupils are lines of their own
    // now, as in any editor: named in the lines of the file written.
    const QList<Zeilenverbund> verbuende = ZeilenvorschubAllein(gelesenBytes, TextPruefen(inhalt.zeilen));
    if (!verbuende.isEmpty()) {
        QStringList nummern;
        for (const Zeilenverbund &v : verbuende.first(std::min<qsizetype>(verbuende.size(), 10)))
            nummern << QString::number(v.zeile + int(bytes.kopfErgaenzt));
        if (verbuende.size() > 10)
            nummern << QStringLiteral("%1 weitere").arg(verbuende.size() - 10);
        // The last entry is split off to stand after "und": 3, 7 and 9 become "Zeile 3, 7 und 9
        // endeten", while a single 3 becomes "Zeile 3 endete". The list has an entry here because
        // `verbuende` is not empty.
        const QString letzte = nummern.takeLast();
        fehler << ausDatei << ": "
               << (nummern.isEmpty()
                       ? QStringLiteral("Zeile %1 endete").arg(letzte)
                       : QStringLiteral("Zeile %1 und %2 endeten").arg(nummern.join(QStringLiteral(", ")), letzte))
               << " mit LF allein, das Quorvel nicht als Zeilenende liest; jetzt enden alle Zeilen mit CR LF, und "
                  "Quorvel liest sie wie ein Editor"
               << Qt::endl;
    }
    // What is still wrong with the tasks, in the lines of the file written.
    QStringList zeilen = inhalt.zeilen;
    if (bytes.kopfErgaenzt)
        zeilen.prepend(KopfzeileText());
    const QList<Problem> probleme = TextPruefen(zeilen).probleme;
    for (const Problem &p : probleme)
        aus << ausDatei << ':' << p.zeile << ": " << p.meldung << Qt::endl;
    return probleme.isEmpty() ? 0 : 1;
}

// Inserts new random tasks into the file's lines and writes the whole text again, creating the
// file if it doesn't exist. The tasks already there are collected first so that the draw can avoid
// them. As in Umwandeln, 1 is returned both when nothing could be written and when the written
// file still has problems, including ones it had before.
int Erzeugen(const Aufruf &aufruf, QTextStream &aus, QTextStream &fehler)
{
    const QString &datei = aufruf.dateien.at(0);
    QStringList zeilen;
    // Stays empty for a file that does not exist yet. Otherwise it holds the fingerprint of the
    // bytes the new text is built on, and SicherSchreiben gets it as the expected state.
    std::optional<QByteArray> gelesenerStand;
    if (QFileInfo::exists(datei)) {
        QByteArray bytes;
        const auto gelesen = DateiLesen(datei, &bytes);
        if (const auto *grund = std::get_if<QString>(&gelesen)) {
            fehler << datei << ": kann nicht gelesen werden: " << *grund << Qt::endl;
            return 2;
        }
        zeilen = std::get<Textinhalt>(gelesen).zeilen;
        gelesenerStand = Fingerabdruck(bytes);
    }
    // Without any lines the text starts with the header, so the check below and the search for the
    // insertion point work on a text that has one.
    QStringList alle = zeilen;
    if (alle.isEmpty())
        alle << KopfzeileText();
    const Befund vorher = TextPruefen(alle);
    QList<DateiAufgabe> vorhanden;
    for (const Zeilenbefund &z : vorher.zeilen)
        if (z.art == Zeilenbefund::Aufgabe)
            vorhanden.append(z.aufgabe);
    // The seed has to be set before the first draw. The same start value repeats the tasks only if
    // the request and the tasks already in the file are the same too, since used tasks are drawn
    // again.
    Zufallsgenerator zufall;
    if (aufruf.startwert)
        zufall.RandSeed = *aufruf.startwert;
    else
        zufall.Randomize();
    const QList<DateiAufgabe> neu = AufgabenErzeugen(aufruf.wunsch, zufall, vorhanden);
    // Where the pupils reach them, not behind an empty line or a Ctrl-Z.
    QStringList dazu{Erzeugungskommentar(aufruf.wunsch, neu.size())};
    for (const DateiAufgabe &a : neu)
        dazu << Aufgabenzeile(a);
    // The position moves on with each insertion, which keeps the order: from position 5 the
    // comment goes to 5, the first task to 6. With a fixed position the lines would end up
    // reversed.
    qsizetype stelle = Einfuegestelle(vorher.zeilen);
    for (const QString &zeile : dazu)
        alle.insert(stelle++, zeile);
    // Any problem is found before writing, so the file keeps its old content in that case.
    const auto format = InQuorvelformat(alle);
    if (const auto *problem = std::get_if<Problem>(&format)) {
        aus << datei << ':' << problem->zeile << ": " << problem->meldung << Qt::endl;
        fehler << datei << ": nicht geschrieben" << Qt::endl;
        return 1;
    }
    if (!Geschrieben(SicherSchreiben(datei, std::get<Quorvelformat>(format).bytes, gelesenerStand), datei, fehler))
        return 2;
    aus << datei << ": " << neu.size() << (neu.size() == 1 ? " Zufallsaufgabe" : " Zufallsaufgaben") << " angehängt"
        << Qt::endl;
    // Brings `alle` into line with the file just written, so that the line numbers reported below
    // match it.
    if (std::get<Quorvelformat>(format).kopfErgaenzt)
        alle.prepend(KopfzeileText());
    const QList<Problem> probleme = TextPruefen(alle).probleme;
    for (const Problem &p : probleme)
        aus << datei << ':' << p.zeile << ": " << p.meldung << Qt::endl;
    return probleme.isEmpty() ? 0 : 1;
}

// The value of an option: one of the words, or none.
template <typename T, size_t N>
std::optional<T> Wahl(const QString &wert, const std::pair<const char *, T> (&woerter)[N])
{
    // The comparison is exact, upper and lower case included; a caller that wants to be more
    // lenient has to convert the value first.
    for (const auto &[wort, bedeutung] : woerter)
        if (wert == QString::fromUtf8(wort))
            return bedeutung;
    return std::nullopt;
}

// The levels' keys as a German list: "leicht, normal oder schwer".
QString StufenAufzaehlung()
{
    QStringList schluessel;
    for (const Stufe &stufe : Stufen)
        schluessel << QLatin1String(stufe.schluessel);
    // Taking the last key off first leaves the commas to the others and "oder" to the end. This
    // needs at least one level, as takeLast must not be called on an empty list.
    const QString letzter = schluessel.takeLast();
    return schluessel.isEmpty() ? letzter : schluessel.join(QStringLiteral(", ")) + QStringLiteral(" oder ") + letzter;
}

} // namespace

QString Hilfetext()
{
    QString optionen;
    // Entries without a name have nothing to type on the command line and are left out of the
    // help.
    for (const Blattoption &option : Blattoptionen)
        if (option.name)
            optionen += option.Hilfezeilen();
    // The arg call applies to the first literal alone. The option lines are joined on afterwards,
    // so a percent sign followed by a digit in them would not be taken for a placeholder.
    return QStringLiteral(
               "Aufruf: quorvel-werkstatt [DATEI]\n"
               "        quorvel-werkstatt --pruefen DATEI...\n"
               "        quorvel-werkstatt --umwandeln EIN AUS\n"
               "        quorvel-werkstatt --erzeugen DATEI [--anzahl N] [--system S] [--stufe S] [--richtung R]\n"
               "        quorvel-werkstatt --blatt DATEI --pdf AUS.pdf [--loesungen AUS2.pdf [--loesungsweg]]\n"
               "                          [--titel TEXT] [--versionen A,B] [--kopien N] ...\n"
               "\n"
               "Die Aufgaben-Werkstatt schreibt und prüft Aufgaben-Dateien für Quorvel.\n"
               "Ohne Option öffnet sich das Fenster, mit einer DATEI gleich diese Datei.\n"
               "\n"
               "  --pruefen DATEI...    prüft jede Datei so, wie Quorvel sie liest, und\n"
               "                        schreibt jedes Problem als Zeile DATEI:ZEILE: Meldung\n"
               "  --umwandeln EIN AUS   schreibt die Textdatei EIN (Windows-1252 oder UTF-8,\n"
               "                        beliebige Zeilenenden) als Aufgaben-Datei AUS:\n"
               "                        Kopfzeile zuerst, Windows-1252, Zeilenenden CR LF\n"
               "  --erzeugen DATEI      hängt Zufallsaufgaben an DATEI an (legt sie an, wenn es\n"
               "                        sie nicht gibt); ohne weitere Angaben der Satz des\n"
               "                        Lernziels: 20 Aufgaben, Stufe Normal, beide Systeme\n"
               "      --anzahl N          1 bis 100 Aufgaben (20)\n"
               "      --system S          zweier, fuenfer oder beide (beide)\n"
               "      --stufe S           %1 (normal)\n"
               "      --richtung R        vom (Zehnersystem), ins (Zehnersystem) oder beide (beide)\n"
               "      --startwert N       ein fester Startwert des Zufalls: gleiche Aufgaben\n"
               "  --blatt DATEI         schreibt die Aufgaben der Datei als Arbeitsblatt (A4)\n"
               "      --pdf AUS.pdf       in diese PDF-Datei (nötig)\n"
               "      --loesungen AUS2.pdf  und das Lösungsblatt in diese\n")
               .arg(StufenAufzaehlung())
           + optionen
           + QStringLiteral("  --help                zeigt diese Hilfe\n"
                            "  --version             zeigt die Version\n"
                            "\n"
                            "Rückgabewert: 0 alles in Ordnung, 1 eine Datei hat Probleme,\n"
                            "2 eine Datei kann nicht gelesen oder geschrieben werden, oder der Aufruf ist falsch.\n");
}

// Works on exact names and keeps the order of everything else. Arguments it does not recognise
// stay in the list, and AufrufLesen decides about them.
QStringList OhneQtOptionen(const QStringList &argumente)
{
    // QGuiApplication's and QApplication's options, with and without a value.
    static const QStringList mitWert{
        "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry",
        "-qwindowicon", "-qwindowtitle",       "-session",       "-display", "-geometry",
        "-style",       "-stylesheet",         "-title",         "-name"};
    static const QStringList ohneWert{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
    QStringList rest;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString &a = argumente.at(i);
        // From "--" on only file names follow, so the rest is taken over unchanged. The "--"
        // itself is kept because AufrufLesen needs it to treat names with a leading dash as files.
        if (a == QLatin1String("--")) {
            rest << argumente.mid(i);
            break;
        }
        // Option and value are dropped together. If the option is the last argument it has no
        // value to skip and stays in the list.
        if (mitWert.contains(a) && i + 1 < argumente.size()) {
            ++i;
            continue;
        }
        // Covers the spelling in one argument: "-style=fusion" gives the name "-style" and is
        // dropped without touching the next argument. Without an equals sign section returns the
        // whole text, hence the separate test for one.
        const QString name = a.section(u'=', 0, 0);
        if (ohneWert.contains(a) || (a.contains(u'=') && (mitWert.contains(name) || name == u"-qmljsdebugger")))
            continue;
        rest << a;
    }
    return rest;
}

// Goes through the arguments once and returns at the first error with an Aufruf of the kind
// Falsch. What depends on several arguments is checked only after the loop, because options may
// come before the call they belong to, as in "--anzahl 5 --erzeugen DATEI".
Aufruf AufrufLesen(const QStringList &argumente)
{
    Aufruf aufruf;
    QStringList dateien;
    bool nurDateien = false;
    // Options that belong to one kind of call, checked at the end.
    QStringList erzeugenOptionen, blattOptionen;
    // Builds a fresh Aufruf, so that none of the values read before the error reach the caller.
    const auto falsch = [](const QString &meldung) {
        Aufruf f;
        f.art = Aufruf::Falsch;
        f.meldung = meldung;
        return f;
    };
    // One message serves both cases, since unknown options and a second call option end up in the
    // same branch below.
    const auto doppelt = [&falsch](const QString &option) {
        return falsch(QStringLiteral("unbekannte oder doppelte Option %1").arg(option));
    };
    const auto ohneWert = [&falsch](const QString &option) {
        return falsch(QStringLiteral("%1 braucht einen Wert").arg(option));
    };
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString &argument = argumente.at(i);
        // A single "-" counts as a file name, and after "--" every argument does.
        if (nurDateien || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            dateien.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            nurDateien = true;
            continue;
        }
        // Takes effect as soon as it is reached, whatever follows; an error in an earlier argument
        // has already returned by then.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            Aufruf hilfe;
            hilfe.art = Aufruf::Hilfe;
            return hilfe;
        }
        if (argument == QLatin1String("--version")) {
            Aufruf version;
            version.art = Aufruf::Version;
            return version;
        }
        static const std::pair<const char *, Aufruf::Art> arten[] = {{"--pruefen", Aufruf::Pruefen},
                                                                     {"--umwandeln", Aufruf::Umwandeln},
                                                                     {"--erzeugen", Aufruf::Erzeugen},
                                                                     {"--blatt", Aufruf::Blatt}};
        // Only the first call option sets the kind. A second one, such as "--blatt" after
        // "--pruefen", fails this condition, matches none of the tables below and is turned down
        // as unknown or duplicate.
        if (const auto art = Wahl(argument, arten); art && aufruf.art == Aufruf::Fenster) {
            aufruf.art = *art;
            continue;
        }
        if (const Blattoption *option = BlattoptionZu(argument)) {
            const bool mitWert = option->art != Blattoption::Schalter;
            if (mitWert && i + 1 >= argumente.size())
                return ohneWert(argument);
            // The value is the next argument whatever it looks like, even with a leading dash.
            // Setzen runs before the test for duplicates, which is no loss: on a duplicate the
            // whole `aufruf` is discarded.
            if (const auto fehler = option->Setzen(aufruf.blatt, mitWert ? argumente.at(++i) : QString()))
                return falsch(*fehler);
            if (blattOptionen.contains(argument) && !option->wiederholbar)
                return doppelt(argument);
            blattOptionen << argument;
            continue;
        }
        // The other options with a value, and the call each belongs to.
        static const std::pair<const char *, Aufruf::Art> mitWert[] = {
            {"--anzahl", Aufruf::Erzeugen},   {"--system", Aufruf::Erzeugen},    {"--stufe", Aufruf::Erzeugen},
            {"--richtung", Aufruf::Erzeugen}, {"--startwert", Aufruf::Erzeugen}, {"--pdf", Aufruf::Blatt},
            {"--loesungen", Aufruf::Blatt}};
        // This table decides two things: that the option takes a value, and which list it is noted
        // in for the check after the loop.
        const auto gehoertZu = Wahl(argument, mitWert);
        if (!gehoertZu)
            return doppelt(argument);
        if (i + 1 >= argumente.size())
            return ohneWert(argument);
        const QString wert = argumente.at(++i);
        const auto ungueltig = [&] { return falsch(QStringLiteral("%1 %2: unbekannter Wert").arg(argument, wert)); };
        bool zahl = false;
        // toInt reports failure through `zahl`, so "abc" is refused just as 0 and 101 are.
        // AufgabenErzeugen would silently clamp such numbers; here the user is told.
        if (argument == QLatin1String("--anzahl")) {
            aufruf.wunsch.anzahl = wert.toInt(&zahl);
            if (!zahl || aufruf.wunsch.anzahl < WenigstensErzeugt || aufruf.wunsch.anzahl > HoechstensErzeugt)
                return falsch(QStringLiteral("--anzahl %1: erlaubt sind 1 bis 100").arg(wert));
        } else if (argument == QLatin1String("--system")) {
            static const std::pair<const char *, Systemwahl> systeme[] = {{"zweier", System::Zweier},
                                                                          {"fuenfer", System::Fuenfer},
                                                                          {"fünfer", System::Fuenfer},
                                                                          {"beide", std::nullopt}};
            // An optional within an optional: "beide" gives a result that holds an empty
            // Systemwahl, while an unknown word gives no result at all. Only the outer one is
            // tested, so "beide" is accepted and means no restriction.
            const auto s = Wahl(wert, systeme);
            if (!s)
                return ungueltig();
            aufruf.wunsch.zahlsystem = *s;
        } else if (argument == QLatin1String("--stufe")) {
            const Stufe *gewaehlt = nullptr;
            // The input is converted to lower case but the keys are not, so a key containing
            // capitals could never be chosen.
            for (const Stufe &stufe : Stufen)
                if (wert.toLower() == QLatin1String(stufe.schluessel))
                    gewaehlt = &stufe;
            if (!gewaehlt)
                return ungueltig();
            aufruf.wunsch.modus = gewaehlt->modus;
        } else if (argument == QLatin1String("--richtung")) {
            static const std::pair<const char *, Richtungswahl> richtungen[] = {
                {"vom", Richtungswahl::VomZehner}, {"ins", Richtungswahl::InsZehner}, {"beide", Richtungswahl::Beide}};
            const auto r = Wahl(wert, richtungen);
            if (!r)
                return ungueltig();
            aufruf.wunsch.richtung = *r;
        } else if (argument == QLatin1String("--startwert")) {
            // Negative numbers and those above 4294967295 make toUInt fail and are refused instead
            // of being wrapped around.
            aufruf.startwert = wert.toUInt(&zahl);
            if (!zahl)
                return falsch(QStringLiteral("--startwert %1: keine Zahl von 0 bis 4294967295").arg(wert));
        } else if (argument == QLatin1String("--pdf")) {
            aufruf.pdf = wert;
        } else {
            // Takes whatever the branches above leave over, which is just --loesungen. A new entry
            // in the table `mitWert` needs a branch of its own, or its value would be stored here.
            aufruf.loesungen = wert;
        }
        // Each kind of call has its own list, used both to find duplicates and to name the first
        // misplaced option below.
        QStringList &optionen = *gehoertZu == Aufruf::Blatt ? blattOptionen : erzeugenOptionen;
        if (optionen.contains(argument))
            return doppelt(argument);
        optionen << argument;
    }
    // From here on the combination is checked. The tests for a misplaced option come first, so
    // "--pdf" without "--blatt" is reported as such and not as a wrong number of files.
    aufruf.dateien = dateien;
    if (!erzeugenOptionen.isEmpty() && aufruf.art != Aufruf::Erzeugen)
        return falsch(QStringLiteral("%1 gehört zu --erzeugen").arg(erzeugenOptionen.first()));
    if (!blattOptionen.isEmpty() && aufruf.art != Aufruf::Blatt)
        return falsch(QStringLiteral("%1 gehört zu --blatt").arg(blattOptionen.first()));
    if (aufruf.art == Aufruf::Pruefen && dateien.isEmpty())
        return falsch(QStringLiteral("--pruefen braucht mindestens eine Datei"));
    // Ausfuehren reads the files at 0 and 1 without looking at the length, so these counts are its
    // precondition.
    if (aufruf.art == Aufruf::Umwandeln && dateien.size() != 2)
        return falsch(QStringLiteral("--umwandeln braucht genau zwei Dateien: EIN und AUS"));
    if (aufruf.art == Aufruf::Erzeugen && dateien.size() != 1)
        return falsch(QStringLiteral("--erzeugen braucht genau eine Datei"));
    if (aufruf.art == Aufruf::Blatt && dateien.size() != 1)
        return falsch(QStringLiteral("--blatt braucht genau eine Aufgaben-Datei"));
    if (aufruf.art == Aufruf::Blatt && aufruf.pdf.isEmpty())
        return falsch(QStringLiteral("--blatt braucht --pdf AUS.pdf"));
    // The steps only ever go into the key; without one they would be lost.
    if (aufruf.art == Aufruf::Blatt && aufruf.blatt.loesungsweg && aufruf.loesungen.isEmpty())
        return falsch(QStringLiteral("--loesungsweg braucht --loesungen AUS2.pdf: der Lösungsweg steht nur im "
                                     "Lösungsblatt"));
    // With no call option the kind is still Fenster, and no file at all is fine.
    if (aufruf.art == Aufruf::Fenster && dateien.size() > 1)
        return falsch(QStringLiteral("das Fenster öffnet höchstens eine Datei"));
    return aufruf;
}

// Expects an Aufruf as AufrufLesen returns it and gives back the exit status.
int Ausfuehren(const Aufruf &aufruf, QTextStream &aus, QTextStream &fehler)
{
    switch (aufruf.art) {
    case Aufruf::Hilfe:
        aus << Hilfetext();
        // The help text ends in a plain line break, which does not flush the stream as Qt::endl
        // does elsewhere.
        aus.flush();
        return 0;
    case Aufruf::Version:
        aus << "quorvel-werkstatt " QUORVEL_VERSION << Qt::endl;
        return 0;
    case Aufruf::Falsch:
        fehler << "quorvel-werkstatt: " << aufruf.meldung << "\n"
               << "Mehr mit: quorvel-werkstatt --help" << Qt::endl;
        return 2;
    case Aufruf::Pruefen: {
        // Every file is checked even after a failure, and the worst status wins: 1, 2 and 0
        // together give 2.
        int status = 0;
        for (const QString &datei : aufruf.dateien)
            status = std::max(status, DateiPruefen(datei, aus, fehler));
        return status;
    }
    case Aufruf::Umwandeln:
        return Umwandeln(aufruf.dateien.at(0), aufruf.dateien.at(1), aus, fehler);
    case Aufruf::Erzeugen:
        return Erzeugen(aufruf, aus, fehler);
    // Neither kind is carried out here. Both leave the switch and give 2, so a caller has to
    // handle them before calling this function.
    case Aufruf::Blatt:
    case Aufruf::Fenster:
        break;
    }
    return 2;
}
