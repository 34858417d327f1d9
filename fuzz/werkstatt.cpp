// The teachers' workshop fed whole files of any bytes. Its view of what the
// pupils' program does with a file must be what the program's reader does;
// whatever text it can read, once written in the program's format, must
// reopen as the same text and be played by that reader as the workshop's
// check says: every task before the first problem, and exactly the tasks
// written when there is none. And whenever --pruefen calls a file fine,
// the reader gets exactly the tasks of the lines any editor shows, whichever
// of CR LF, LF or CR ends them.
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgabendatei.h"
#include "werkstatt/regeln/Kommandozeile.h"
#include "werkstatt/regeln/Pruefung.h"

#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Gespielt {
    QList<DateiAufgabe> aufgaben;
    bool fehler = false;
    QString text;
};

int Datei(const uint8_t *daten, size_t laenge)
{
    const int fd = memfd_create("werkstatt", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    if (laenge && write(fd, daten, laenge) != ssize_t(laenge))
        std::abort();
    return fd;
}

QString Pfad(int fd)
{
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

Gespielt Spielen(const QString &pfad)
{
    Gespielt gespielt;
    Aufgabenleser leser;
    if (auto fehler = leser.Oeffnen(pfad)) {
        gespielt.fehler = true;
        gespielt.text = fehler->text;
        return gespielt;
    }
    for (;;) {
        const auto ergebnis = leser.Naechste();
        if (const auto *a = std::get_if<DateiAufgabe>(&ergebnis)) {
            gespielt.aufgaben.append(*a);
        } else {
            if (const auto *f = std::get_if<Lesefehler>(&ergebnis)) {
                gespielt.fehler = true;
                gespielt.text = f->text;
            }
            return gespielt;
        }
    }
}

// The tasks of the file's lines split at CR LF, LF and CR as an editor
// splits them, up to a Ctrl-Z; none when a line after the first is neither
// a comment nor a task.
std::optional<QList<DateiAufgabe>> ImEditor(const QByteArray &bytes)
{
    const qsizetype strgZ = bytes.indexOf('\x1a');
    const QByteArray text = strgZ < 0 ? bytes : bytes.left(strgZ);
    QList<QByteArray> zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != '\r' && text.at(i) != '\n')
            continue;
        zeilen.append(text.mid(anfang, i - anfang));
        if (text.at(i) == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < text.size())
        zeilen.append(text.mid(anfang));
    QList<DateiAufgabe> aufgaben;
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        if (zeilen.at(i).startsWith('*'))
            continue;
        const auto gelesen = AufgabenzeileLesen(zeilen.at(i));
        if (!std::holds_alternative<DateiAufgabe>(gelesen))
            return std::nullopt;
        aufgaben.append(std::get<DateiAufgabe>(gelesen));
    }
    return aufgaben;
}

bool Gleich(const QList<DateiAufgabe> &a, const QList<DateiAufgabe> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].Richtung != b[i].Richtung || a[i].Zahl != b[i].Zahl)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetzeSelbsttestMeldung([](const QString &) { std::abort(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t laenge)
{
    // The file as it lies on disk: the workshop's view and the reader agree.
    const int fd = Datei(daten, laenge);
    const Quorvelsicht sicht = WieQuorvelLiest(Pfad(fd));
    const Gespielt gespielt = Spielen(Pfad(fd));
    QString aus, fehler;
    QTextStream ausStrom(&aus), fehlerStrom(&fehler);
    const int status = DateiPruefen(Pfad(fd), ausStrom, fehlerStrom);
    close(fd);
    const QByteArray roh = QByteArray::fromRawData(reinterpret_cast<const char *>(daten), qsizetype(laenge));
    if (status == 0) {
        const auto imEditor = ImEditor(roh);
        if (gespielt.fehler || !imEditor || !Gleich(*imEditor, gespielt.aufgaben))
            std::abort();
    }
    if (!Gleich(sicht.aufgaben, gespielt.aufgaben) || sicht.halt.has_value() != gespielt.fehler
        || (sicht.halt && sicht.halt->text != gespielt.text) || (sicht.halt && sicht.haltZeile < 1))
        std::abort();

    // The file as the workshop reads it for editing, then saved.
    const auto text = TextErkennen(roh);
    const auto *inhalt = std::get_if<Textinhalt>(&text);
    if (!inhalt)
        return 0;
    const auto format = InQuorvelformat(inhalt->zeilen);
    const auto *gespeichert = std::get_if<Quorvelformat>(&format);
    if (!gespeichert)
        return 0;
    QStringList zeilen = inhalt->zeilen;
    if (gespeichert->kopfErgaenzt)
        zeilen.prepend(KopfzeileText());
    // Every text the workshop saves reopens as the same text.
    const auto wieder = TextErkennen(gespeichert->bytes);
    const auto *wiederInhalt = std::get_if<Textinhalt>(&wieder);
    if (!wiederInhalt || wiederInhalt->zeilen != zeilen)
        std::abort();
    // A Ctrl-Z ends the file for the reader in the middle of a line the check
    // marks; that line is left out of the comparison.
    for (const QString &zeile : zeilen)
        if (zeile.contains(QChar(26)))
            return 0;
    const Befund befund = TextPruefen(zeilen);
    const int bis = befund.Brauchbar() ? int(befund.zeilen.size()) : befund.probleme.first().zeile - 1;
    QList<DateiAufgabe> erwartet;
    for (int i = 0; i < bis; ++i)
        if (!befund.zeilen.at(i).beschreibung.isEmpty())
            erwartet.append(befund.zeilen.at(i).aufgabe);

    const int neu =
        Datei(reinterpret_cast<const uint8_t *>(gespeichert->bytes.constData()), size_t(gespeichert->bytes.size()));
    const Gespielt danach = Spielen(Pfad(neu));
    close(neu);
    // Without a problem the reader plays exactly the tasks written. A
    // problem either stops it there or names a line where it would play
    // another number: up to the first problem it plays what was written.
    if (befund.Brauchbar() && (danach.fehler || !Gleich(danach.aufgaben, erwartet)))
        std::abort();
    if (!befund.Brauchbar()
        && (danach.aufgaben.size() < erwartet.size() || !Gleich(danach.aufgaben.first(erwartet.size()), erwartet)))
        std::abort();
    return 0;
}
