// Task files: the line reader, and file series through the real menu, the
// open-file dialog and the task panel, with right and faulty files, files
// that cannot be opened, and files far too large to hold in memory; and the
// teachers' workshop's verdict on each file against what the program did.
#include "Dialoge.h"
#include "Programm.h"
#include "Schueler.h"
#include "Serienprobe.h"
#include "Unit1.h"
#include "Unit5.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"
#include "practice/Aufgabendatei.h"
#include "werkstatt/regeln/Kommandozeile.h"
#include "werkstatt/regeln/Pruefung.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The explicit length takes over the whole header constant without relying on a terminating NUL.
const QByteArray Kopf(Kopfzeile.data(), qsizetype(Kopfzeile.size()));
// Rows that need a correct first line start with K. Rows about the header itself start from Kopf,
// so that they can leave out or alter the line end.
const QByteArray K = Kopf + "\r\n";

// The two box titles tell kinds of failure apart: Fehler for content that breaks the rules of a
// task file, Plenko for a value that does not convert to a number and for a file that cannot be
// opened.
const QString Fehler = QStringLiteral("Fehler");
const QString Plenko = QStringLiteral("Plenko");
const QString ErstesZeichen = QStringLiteral("Die Daten in der Aufgaben-Datei (1. Zeichen) sind nicht korrekt!");
const QString ZweitesZeichen = QStringLiteral("Die Daten in der Aufgaben-Datei (2. Zeichen) sind nicht korrekt!");
const QString KeineAufgabendatei = QStringLiteral("Die ausgewählte Datei ist keine korrekte Aufgaben-Datei.");
const QString FehlendeDaten = QStringLiteral("Es fehlen Daten in der Aufgaben-Datei.");

// Limits of time and memory. The sanitizer build runs slower and keeps freed
// memory in quarantine for a while, so its limits are wider; they still catch
// a file read whole or a wait on a device.
#ifdef QUORVEL_SANITIZER
constexpr qint64 Spielraum = 64 * 1024; // KiB
constexpr qint64 Zeitfaktor = 5;
#else
// The limit is 4 MiB here against 64 MiB in the sanitizer build. The smallest of the big test
// lines is 256 MiB, so a line held whole exceeds both limits, also where a test doubles them.
constexpr qint64 Spielraum = 4 * 1024; // KiB
constexpr qint64 Zeitfaktor = 1;
#endif

// Memory of this process in KiB: now, and the peak since the last reset.
qint64 speicher(const char *feld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith(feld))
            return zeile.mid(qstrlen(feld)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
// Starts a new peak measurement; false where the system does not allow it.
bool spitzeZuruecksetzen()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" sets the peak value VmHWM back to the current size. Without that the peak would
    // still hold whatever earlier tests had used.
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// A file of the given bytes, then `luecke` bytes of zeros that take no disk
// space, then the tail.
void schreiben(const QString &pfad, const QByteArray &inhalt, qint64 luecke = 0, const QByteArray &schluss = {})
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
    if (luecke > 0) {
        // Growing the file by resize leaves a hole that reads as zero bytes. It does not move the
        // write position, so the seek is needed to put the tail behind the gap and not at its
        // start.
        QVERIFY(f.resize(inhalt.size() + luecke));
        QVERIFY(f.seek(inhalt.size() + luecke));
    }
    QCOMPARE(f.write(schluss), schluss.size());
}

} // namespace

// One program window serves all tests of the class, so its counters run on from row to row. The
// tests therefore compare with values taken before they start, and cleanup() checks that a row
// leaves the window idle.
class TestAufgabendatei : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;
    // Members are destroyed in reverse order, so with the answerer declared first the window goes
    // before it, the same order that cleanupTestCase() uses.
    std::unique_ptr<DialogBeantworter> beantworter;
    std::unique_ptr<Fenster> fenster;
    // Shared by the tests that make files, and counted up before use, so no two of them get the
    // same path in the common folder.
    int nummer = 0;

    // The pointer is borrowed from fenster and is valid only between initTestCase() and
    // cleanupTestCase().
    TForm1 *form() { return fenster->Form1.get(); }
    // Without a second argument the search starts at the main form. The handlers for the TForm4
    // window pass that window instead, because its buttons are to be found there.
    template <typename T = QWidget>
    T *kind(const char *name, QObject *in = nullptr)
    {
        return Kind<T>(in ? in : form(), QLatin1String(name));
    }
    QLineEdit *antwortfeld() { return Antwortfeld(form()); }
    // The path comes back even if writing failed, since the checks in schreiben() cannot stop this
    // method. The failure is still recorded for the running test.
    QString neueDatei(const QByteArray &inhalt)
    {
        const QString pfad = ordner.filePath(QStringLiteral("aufgaben%1.kwt").arg(++nummer));
        schreiben(pfad, inhalt);
        return pfad;
    }
    // Idle means more than no running task: the panel is hidden, the two menus have swapped their
    // enabled state back, and the reader has let go of its file. A series that ends without
    // undoing one of these is caught here.
    bool idle()
    {
        return form()->KeineAufgabeAktiv() && !kind("PAufgabe")->isVisible()
               && kind<QMenu>("MenAufgaben")->menuAction()->isEnabled()
               && !kind<QMenu>("MenDarstellung")->menuAction()->isEnabled() && !form()->Aufgabendatei().IstOffen();
    }
    // Chooses the file in the real open-file dialog and opens it.
    void durchDenDialog(const QString &pfad)
    {
        QVERIFY2(AufgabendateiWaehlen(*beantworter, form(), pfad), "the dialog did not offer to open the file");
    }

    // Answers every task of the running series right; returns the tasks seen
    // as "direction:number", checking the heading and the open file on the way.
    QStringList serieLoesen(const QString &pfad)
    {
        QStringList gesehen;
        // The bound of 100 ends the loop if a series never finishes; the caller's comparison of
        // the task list then fails, and the test run does not hang.
        while (!form()->KeineAufgabeAktiv() && gesehen.size() < 100) {
            // The task is noted before the checks, so the size of the list is already the number
            // the heading must show, beginning at 1.
            gesehen << QStringLiteral("%1:%2").arg(Code(form()->Richtung())).arg(form()->Zahl());
            // The checks of the previous pass cannot leave this method themselves, so their
            // failure is picked up here, before another answer is typed.
            if (QTest::currentTestFailed())
                return gesehen;
            // The check macros contain a plain return, which does not compile in a method that
            // returns a list. The lambda without a result gives them a place to return from.
            [&] {
                QCOMPARE(form()->Modus(), ModusDatei);
                QCOMPARE(kind<QLabel>("LAufgabeNr")->text(),
                         QStringLiteral("Aufgabe %1 (aus Datei)").arg(gesehen.size()));
                QVERIFY(DateiOffen(pfad));
                QVERIFY(antwortfeld()->isVisible());
                QVERIFY(antwortfeld()->text().isEmpty());
            }();
            RichtigAntworten(*beantworter, form());
        }
        return gesehen;
    }

    // The teachers' workshop judges the file as the program has just played
    // it: the same tasks, a stop exactly when the program stopped, with the
    // program's message, and the same verdict on the command line, or a
    // problem where the program plays the file other than written. Where the
    // workshop reads the lines as the program does (code page 1252, every line
    // ended by a carriage return, no Ctrl-Z), its first problem is at the line
    // where the program stopped, and the tasks before it are those played.
    void werkstattVergleichen(const QString &pfad, const QByteArray &inhalt, const QStringList &aufgaben,
                              const QString &meldung)
    {
        const Quorvelsicht sicht = WieQuorvelLiest(pfad);
        QStringList gelesen;
        for (const DateiAufgabe &a : sicht.aufgaben)
            gelesen << QStringLiteral("%1:%2").arg(Code(a.Richtung)).arg(a.Zahl);
        // Also holds for a faulty file: the tasks before the fault were played and must be listed,
        // those after it must not.
        QCOMPARE(gelesen, aufgaben);
        QCOMPARE(sicht.halt.has_value(), !meldung.isEmpty());
        // The box may add a full stop to the reader's text: the reader says "'abc' ist kein
        // gültiger Integerwert", the box shows the same with a stop at the end. Both forms are
        // accepted.
        if (sicht.halt)
            QVERIFY2(meldung == sicht.halt->text || meldung == sicht.halt->text + u'.', qPrintable(sicht.halt->text));

        // In these the reader plays to the end, but not as written (another
        // number, lines after a Ctrl-Z left out) or nothing at all: the
        // workshop calls that a problem.
        static const QSet<QString> nichtWieGeschrieben{QStringLiteral("zeros"),
                                                       QStringLiteral("value from position 5 to 24"),
                                                       QStringLiteral("separator not read"),
                                                       QStringLiteral("Ctrl-Z between lines"),
                                                       QStringLiteral("Ctrl-Z in a line"),
                                                       QStringLiteral("header alone"),
                                                       QStringLiteral("header without line end")};
        const bool andere = nichtWieGeschrieben.contains(QLatin1String(QTest::currentDataTag()));
        QString aus, fehler;
        QTextStream ausStrom(&aus), fehlerStrom(&fehler);
        // The command line returns 0 and prints nothing for a file that plays as written, and
        // returns 1 with some output otherwise.
        QCOMPARE(Ausfuehren(AufrufLesen({QStringLiteral("--pruefen"), pfad}), ausStrom, fehlerStrom),
                 meldung.isEmpty() && !andere ? 0 : 1);
        QCOMPARE(aus.isEmpty(), meldung.isEmpty() && !andere);

        const auto text = TextErkennen(inhalt);
        const auto *zeilen = std::get_if<Textinhalt>(&text);
        // A Ctrl-Z rules the comparison out because the program ends the file there, while the
        // check of the text would go on to the lines behind it.
        bool wieQuorvel = zeilen && !inhalt.contains('\x1a')
                          && (zeilen->kodierung == Kodierung::Windows1252 || zeilen->kodierung == Kodierung::Ascii);
        // A line feed counts only directly after a carriage return. "a\r\nb" passes, while "a\nb"
        // and the second line feed of "\r\n\n" do not. The first miss ends the loop.
        for (qsizetype i = 0; wieQuorvel && i < inhalt.size(); ++i)
            wieQuorvel = inhalt.at(i) != '\n' || (i > 0 && inhalt.at(i - 1) == '\r');
        if (!wieQuorvel)
            return;
        const Befund befund = TextPruefen(zeilen->zeilen);
        QCOMPARE(befund.Brauchbar(), meldung.isEmpty() && !andere);
        // For these rows the program names no line at which it stopped, so there is nothing to
        // hold the workshop's line number against.
        if (andere)
            return;
        const int bis = befund.Brauchbar() ? int(befund.zeilen.size()) : befund.probleme.first().zeile - 1;
        if (!befund.Brauchbar())
            QCOMPARE(befund.probleme.first().zeile, sicht.haltZeile);
        QStringList vorher;
        for (int i = 0; i < bis; ++i)
            if (!befund.zeilen.at(i).beschreibung.isEmpty())
                vorher << QStringLiteral("%1:%2")
                              .arg(Code(befund.zeilen.at(i).aufgabe.Richtung))
                              .arg(befund.zeilen.at(i).aufgabe.Zahl);
        QCOMPARE(vorher, aufgaben);
    }

private slots:
    // Runs once before all tests. The folder is checked first, because the later tests write their
    // files into it.
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        ProgrammStarten(beantworter, fenster);
    }
    // Runs after every test and every data row. Tidying comes first, so that a row that failed
    // halfway does not pass its open series on to the next one.
    void cleanup()
    {
        Aufraeumen(*beantworter, form());
        QVERIFY(idle());
    }
    // The window is released while the answerer still exists, and both go before main() destroys
    // the application object.
    void cleanupTestCase()
    {
        fenster.reset();
        beantworter.reset();
    }

    // Lines as the reader hands them out, with the rest of long lines cut off.
    // clang-format off
    void zeilen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QList<QByteArray>>("erwartet");
        using Z = QList<QByteArray>;
        QTest::newRow("CR LF") << QByteArray("a\r\nbc\r\n") << Z{"a", "bc"};
        QTest::newRow("CR alone") << QByteArray("a\rbc\r") << Z{"a", "bc"};
        // The second line feed is the fifth byte of the single line and falls to the limit, which
        // is why the expected text ends at "c".
        QTest::newRow("LF alone does not end a line") << QByteArray("a\nbc\n") << Z{"a\nbc"};
        QTest::newRow("only one LF after CR is skipped") << QByteArray("a\r\n\nb") << Z{"a", "\nb"};
        // The first carriage return ends "a", the second ends a line with nothing in it, and the
        // line feed belongs to the second.
        QTest::newRow("CR CR LF: an empty line") << QByteArray("a\r\r\nb") << Z{"a", "", "b"};
        QTest::newRow("last line without CR") << QByteArray("a\r\nb") << Z{"a", "b"};
        // The literal is split because a hexadecimal escape takes in every hex digit that follows:
        // without the gap the "b" would become part of the escape.
        QTest::newRow("Ctrl-Z ends the file") << QByteArray("a\r\n\x1a" "b\r\n") << Z{"a"};
        QTest::newRow("Ctrl-Z inside a line") << QByteArray("ab\x1a" "c\r\nd") << Z{"ab"};
        // Here "abcd" is kept and "ef" skipped. The skipping has to look for Ctrl-Z as well,
        // otherwise "d" would turn up as a second line.
        QTest::newRow("Ctrl-Z in a cut-off rest") << QByteArray("abcdef\x1a\r\nd") << Z{"abcd"};
        // The length is given because a NUL would otherwise end the text at once and leave an
        // empty array.
        QTest::newRow("NUL and high bytes are characters")
            << QByteArray("\0\xfc\xff\r\n", 5) << Z{QByteArray("\0\xfc\xff", 3)};
        QTest::newRow("long line cut to four bytes") << QByteArray("abcdefgh\r\nxy") << Z{"abcd", "xy"};
        // One byte less than the buffer puts the carriage return into its last place, so the
        // reader must remember across the refill that a line feed may follow.
        const QByteArray lang(Textdatei::StandardPuffer - 1, 'a');
        QTest::newRow("CR last in the buffer, LF first in the next")
            << (lang + "\r\nb") << Z{"aaaa", "b"};
        QTest::newRow("line across several buffers")
            << (QByteArray(3 * Textdatei::StandardPuffer, '*') + "\r\nb\r\n") << Z{"****", "b"};
    }
    // clang-format on
    void zeilen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QList<QByteArray>, erwartet);
        const QString pfad = neueDatei(inhalt);
        Textdatei datei;
        QCOMPARE(datei.Oeffnen(pfad), QString());
        QList<QByteArray> gelesen;
        // The bound of ten lines lies above the longest expected list, so a reader that never
        // reports the end fails the comparison and does not loop for good.
        while (!datei.Eof() && gelesen.size() < 10)
            gelesen << datei.ZeileLesen(4);
        QCOMPARE(gelesen, erwartet);
        QVERIFY(datei.Fehler().isEmpty());
        datei.Schliessen();
        QVERIFY(!DateiOffen(pfad));
    }

    // Comment lines are passed over whole, whatever their length and wherever
    // the read blocks end, down to blocks of a single byte.
    // clang-format off
    void kommentare_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("erwartet");
        const QByteArray lang(300, 'k');
        QTest::newRow("between tasks") << QByteArray("2z  1\r\n* a\r\n*\r\n5x  12\r\n") << QStringList{"1:1", "4:7", "Ende"};
        QTest::newRow("long comment") << ("*" + lang + "\r\n2z  3\r\n") << QStringList{"1:3", "Ende"};
        // Bare line feeds do not end the comment, so "b" and "2z  4" still belong to it and 5 is
        // the first task.
        QTest::newRow("comment with bare line feeds") << QByteArray("* a\nb\n2z  4\r\n2z  5") << QStringList{"1:5", "Ende"};
        QTest::newRow("comment last, without CR") << QByteArray("2z  6\r\n* zum Schluss") << QStringList{"1:6", "Ende"};
        QTest::newRow("Ctrl-Z in a comment ends the file") << ("*" + lang + "\x1a\r\n2z  7\r\n") << QStringList{"Ende"};
        QTest::newRow("Ctrl-Z right after a comment") << QByteArray("* a\r\n\x1a" "2z  8\r\n") << QStringList{"Ende"};
        QByteArray viele;
        // The comments hold from 0 to 130 letters after the star, and each third one ends with a
        // carriage return alone. Line ends thus fall at many different places of the read blocks.
        for (int i = 0; i < 400; ++i)
            viele += "*" + QByteArray(i % 131, char('a' + i % 26)) + (i % 3 ? "\r\n" : "\r");
        QTest::newRow("many comments of every length") << (viele + "5z  10\r\n" + viele) << QStringList{"3:10", "Ende"};
        // Read in blocks of 236 bytes, the carriage return is the last byte of
        // the first block and its line feed the first of the next.
        QTest::newRow("line end at a block's end")
            << ("*" + QByteArray(235 - 1 - K.size(), 'x') + "\r\n2z  5\r\n") << QStringList{"1:5", "Ende"};
        // Only a star in the very first column makes a comment; here the blank is taken as the
        // first character of a task and refused.
        QTest::newRow("star not first") << QByteArray(" * a\r\n2z  9\r\n") << QStringList{"(1. Zeichen)"};
    }
    // clang-format on
    void kommentare()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, erwartet);
        const QString pfad = neueDatei(K + inhalt);
        // The size 236 belongs to the row about a line end at a block's end: header line, star and
        // filling come to 235 bytes, so the carriage return is byte 236. A size of 1 puts a block
        // border between any two bytes.
        for (const qsizetype puffer : {qsizetype(1), qsizetype(2), qsizetype(5), qsizetype(64), qsizetype(67),
                                       qsizetype(200), qsizetype(236), qsizetype(4096), Textdatei::StandardPuffer}) {
            Aufgabenleser leser(puffer);
            // Opening returns an error only if it failed, so an empty result means that the header
            // was accepted.
            QVERIFY(!leser.Oeffnen(pfad));
            QStringList gelesen;
            for (;;) {
                // The result is a task, an error, or a third kind that marks the end. A task
                // continues the loop; the other two leave it.
                const auto naechste = leser.Naechste();
                if (const auto *aufgabe = std::get_if<DateiAufgabe>(&naechste)) {
                    gelesen << QStringLiteral("%1:%2").arg(Code(aufgabe->Richtung)).arg(aufgabe->Zahl);
                    continue;
                }
                if (const auto *fehler = std::get_if<Lesefehler>(&naechste))
                    gelesen << fehler->text.mid(fehler->text.indexOf(u'('), 12);
                else
                    gelesen << QStringLiteral("Ende");
                break;
            }
            QVERIFY2(gelesen == erwartet,
                     qPrintable(QStringLiteral("block of %1: %2").arg(puffer).arg(gelesen.join(u' '))));
            // Nobody closed the reader here: it has to give up the file by itself, both at the end
            // and after an error.
            QVERIFY(!leser.IstOffen());
        }
    }

    // Where the reader is, counted in the file's own lines: after opening and
    // after every task, and at the end or the line it stopped at, with what it
    // read of that line; the same whatever the read blocks, and nothing kept
    // from the file it read before. The workshop's view names the same line.
    // clang-format off
    void leserZeile_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QList<qint64>>("zeilen"); // after opening, then after each step
        QTest::addColumn<QString>("meldung");      // none at the end of the file
        QTest::addColumn<QByteArray>("haltzeile");
        using Z = QList<qint64>;
        const QString ende;
        const QByteArray nichts;
        QTest::newRow("empty file") << QByteArray() << Z{1} << FehlendeDaten << nichts;
        QTest::newRow("Ctrl-Z first") << ("\x1a" + K) << Z{1} << FehlendeDaten << nichts;
        QTest::newRow("header longer than a block")
            << (Kopf + QByteArray(300, ' ') + "\r\n2z  1\r\n") << Z{1} << KeineAufgabendatei << nichts;
        // The step that finds the end moves to no new line, so the number stays at 1.
        QTest::newRow("header alone without line end") << Kopf << Z{1, 1} << ende << nichts;
        QTest::newRow("tasks between comments")
            << (K + "2z  1\r\n* a\r\n*\r\n5x  12\r\n* zum Schluss") << Z{1, 2, 5, 6} << ende << nichts;
        QTest::newRow("comments only") << (K + "* a\r\n* b\r\n") << Z{1, 3} << ende << nichts;
        QTest::newRow("faulty task after comments")
            << (K + "* a\r\n* b\r\n2y  3\r\n2z  4\r\n") << Z{1, 4} << ZweitesZeichen << QByteArray("2y  3");
        QTest::newRow("empty line") << (K + "2z  1\r\n\r\n2z  2\r\n") << Z{1, 2, 3} << ErstesZeichen << nichts;
        // The comment with its two line feeds is one line, number 2, although an editor would show
        // three. The faulty line is therefore 3, and the text kept from it contains its own line
        // feed.
        QTest::newRow("bare line feeds inside lines")
            << (K + "* a\nb\n2z  4\r\n2q\n5\r\n") << Z{1, 3} << ZweitesZeichen << QByteArray("2q\n5");
        QTest::newRow("CR alone, CR CR LF")
            << (K + "*\r2z  7\r*\r\r\n2z  8\r\n") << Z{1, 3, 5} << ErstesZeichen << nichts;
        QTest::newRow("comment longer than the program's buffer")
            << (K + "*" + QByteArray(Textdatei::StandardPuffer + 10, 'k') + "\r\n2z  5\r\n7\r\n") << Z{1, 3, 4}
            << ErstesZeichen << QByteArray("7");
        // The kept text is two characters and 22 nines: 24 bytes, as many as a task line can use.
        QTest::newRow("long task line: its first 24 bytes")
            << (K + "5q" + QByteArray(300, '9') + "\r\n") << Z{1, 2} << ZweitesZeichen
            << ("5q" + QByteArray(22, '9'));
        QTest::newRow("unreadable value") << (K + "* a\r\n2z  abc\r\n") << Z{1, 3}
                                          << QStringLiteral("'abc' ist kein gültiger Integerwert") << QByteArray("2z  abc");
        QTest::newRow("Ctrl-Z in a comment")
            << (K + "2z  1\r\n* x\x1a\r\n2z  2\r\n") << Z{1, 2, 3} << ende << nichts;
        // The digits before the Ctrl-Z still make a task. The end comes with the next step, on the
        // same line, hence 2 twice.
        QTest::newRow("Ctrl-Z in a task line") << (K + "2z  1\x1a" "5q\r\n") << Z{1, 2, 2} << ende << nichts;
        QByteArray viele;
        for (int i = 0; i < 1000; ++i)
            viele += "*" + QByteArray(i % 131, char('a' + i % 26)) + (i % 3 ? "\r\n" : "\r");
        QTest::newRow("a thousand comments of every length")
            << (K + viele + "2z  9\r\nx\r\n") << Z{1, 1002, 1003} << ErstesZeichen << QByteArray("x");
    }
    // clang-format on
    void leserZeile()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QList<qint64>, zeilen);
        QFETCH(QString, meldung);
        QFETCH(QByteArray, haltzeile);
        const QString vorher = neueDatei(K + "* a\r\n2z  1\r\n2y  2\r\n");
        const QString pfad = neueDatei(inhalt);
        for (const qsizetype puffer : {qsizetype(1), qsizetype(2), qsizetype(5), qsizetype(64), qsizetype(67),
                                       qsizetype(236), Textdatei::StandardPuffer}) {
            Aufgabenleser leser(puffer);
            QVERIFY(!leser.Oeffnen(vorher));
            // Takes tasks until something else comes back, which here is the error in the last
            // line.
            while (std::holds_alternative<DateiAufgabe>(leser.Naechste())) {}
            QCOMPARE(leser.Zeile(), qint64(4));
            QCOMPARE(leser.Haltzeile(), QByteArray("2y  2"));

            const auto fehler = leser.Oeffnen(pfad);
            QList<qint64> gelesen{leser.Zeile()};
            QString schluss = fehler ? fehler->text : QString();
            // An error on opening skips the loop, as there is nothing to step through. Otherwise
            // the condition stays true and the break below ends it.
            while (!fehler) {
                const auto naechste = leser.Naechste();
                gelesen << leser.Zeile();
                if (std::holds_alternative<DateiAufgabe>(naechste))
                    continue;
                if (const auto *f = std::get_if<Lesefehler>(&naechste))
                    schluss = f->text;
                break;
            }
            // Adds the block size to a failure message, because the data row alone does not tell
            // which pass of the loop went wrong.
            const auto block = [puffer](const QString &was) {
                return QStringLiteral("block of %1: %2").arg(puffer).arg(was);
            };
            QVERIFY2(gelesen == zeilen, qPrintable(block({})));
            QVERIFY2(schluss == meldung, qPrintable(block(schluss)));
            QVERIFY2(leser.Haltzeile() == haltzeile, qPrintable(block(QString::fromLatin1(leser.Haltzeile()))));
        }
        const Quorvelsicht sicht = WieQuorvelLiest(pfad);
        QCOMPARE(sicht.halt.has_value(), !meldung.isEmpty());
        // The workshop reports 0 when the file was read to its end. With a fault its line must be
        // the last one the reader counted.
        QCOMPARE(sicht.haltZeile, meldung.isEmpty() ? 0 : int(zeilen.last()));
        QCOMPARE(sicht.haltText, haltzeile);
    }

    // A file that cannot be opened has no line and no stopping line, even
    // right after one that stopped; the workshop gives the reason alone.
    void leserOhneDatei()
    {
        Aufgabenleser leser(5);
        QVERIFY(!leser.Oeffnen(neueDatei(K + "9\r\n")));
        QVERIFY(std::holds_alternative<Lesefehler>(leser.Naechste()));
        QCOMPARE(leser.Haltzeile(), QByteArray("9"));
        const QString fehlt = ordner.filePath(QStringLiteral("fehlt.kwt"));
        QVERIFY(leser.Oeffnen(fehlt));
        // Lines count from 1, so 0 is free to mean that no file has been opened.
        QCOMPARE(leser.Zeile(), qint64(0));
        QCOMPARE(leser.Haltzeile(), QByteArray());
        QCOMPARE(leser.Grund(), QStringLiteral("Datei nicht gefunden"));

        const Quorvelsicht sicht = WieQuorvelLiest(fehlt);
        QVERIFY(sicht.halt);
        QCOMPARE(sicht.halt->text, QStringLiteral("Datei nicht gefunden"));
        QVERIFY(sicht.halt->allgemein);
        QVERIFY(sicht.halt->art == Fehlerart::Lesen);
        QCOMPARE(sicht.haltZeile, 0);
        QVERIFY(sicht.haltText.isEmpty());
    }

    // Bytes from 0x80 on are mapped by code page 1252, where 0x80 is the euro sign. Control
    // characters come out as their visible symbols, so that a NUL or a tab can be seen in a
    // message.
    void zeichensatz()
    {
        QCOMPARE(AusCodeseite1252("1\xbd\x80\x9f"), QStringLiteral("1½€Ÿ"));
        QCOMPARE(AusCodeseite1252(QByteArray("\0\t", 2)), QStringLiteral("\u2400\u2409"));
    }

    // The dialog runs inside trigger(), so the handler has to be set up before it. What the
    // handler copies into the local variables is compared after the dialog has gone.
    void dialog()
    {
        // The dialog as shown: named, filtered to task files, in the working
        // directory; cancelling starts nothing.
        QString name, verzeichnis, endung;
        QStringList filter;
        // Starts with a value other than the expected one, so the comparison fails if the handler
        // was never called.
        QFileDialog::FileMode art = QFileDialog::AnyFile;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            if (!d)
                return false;
            name = d->objectName();
            filter = d->nameFilters();
            endung = d->defaultSuffix();
            art = d->fileMode();
            verzeichnis = d->directory().absolutePath();
            d->reject();
            return true;
        });
        kind<QAction>("MenDateiEinlesen")->trigger();
        QCOMPARE(name, QStringLiteral("Dialog"));
        QCOMPARE(filter, QStringList{QStringLiteral("Aufgabendatei (*.kwt)")});
        QCOMPARE(endung, QStringLiteral("kwt"));
        QCOMPARE(art, QFileDialog::ExistingFile);
        QCOMPARE(verzeichnis, QDir::currentPath());
        QVERIFY(idle());
        QVERIFY(beantworter->boxen.isEmpty());
    }

    // The pupil types a file name into the dialog and presses Return while
    // the list of matching names is open. Afterwards no popup of the dialog
    // may stay open (it would take the next key from the main window), and
    // the next opening starts with an empty name field.
    void dialogNamensfeld()
    {
        const QString pfad = neueDatei(K + "2z  6\r\n");
        const QString name = QFileInfo(pfad).fileName();
        bool listeOffen = false;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *feld = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!qobject_cast<QFileDialog *>(w) || !feld)
                return false;
            // The file lies in the temporary folder, not in the working directory where the dialog
            // opens, so its name could not be completed without this.
            qobject_cast<QFileDialog *>(w)->setDirectory(ordner.path());
            feld->setFocus();
            // The folder is read in the background; the list needs it.
            for (const QChar c : name.left(4)) {
                QTest::keyClicks(feld, c);
                // Each letter may change the list, so the wait is repeated after each one; the
                // state after the fourth letter decides.
                listeOffen = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 500);
            }
            // Without a popup the dialog is closed here, since trigger() would otherwise not
            // return. The check after it then reports the failure.
            if (!listeOffen) {
                qobject_cast<QFileDialog *>(w)->reject();
                return true;
            }
            // The remaining letters and Return go to the popup, because an open popup is what
            // receives the keys of a real keyboard.
            QTest::keyClicks(QApplication::activePopupWidget(), name.mid(4));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
            return true;
        });
        kind<QAction>("MenDateiEinlesen")->trigger();
        QVERIFY(listeOffen);
        QCOMPARE(form()->Zahl(), 6);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(form()->focusWidget(), antwortfeld());
        // Ends the series just started, so that the menu entry can be used for the second opening.
        kind<QPushButton>("BAbbruch")->click();

        // The question mark shows that the handler ran: only a name field actually read as empty
        // can turn it into an empty string.
        QString spaeter = QStringLiteral("?");
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *feld = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!qobject_cast<QFileDialog *>(w) || !feld)
                return false;
            spaeter = feld->text();
            qobject_cast<QFileDialog *>(w)->reject();
            return true;
        });
        kind<QAction>("MenDateiEinlesen")->trigger();
        QCOMPARE(spaeter, QString());
    }

    // clang-format off
    void dateien_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("aufgaben");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("meldung");
        using A = QStringList;
        const QString kein = QString();

        QTest::newRow("header alone") << K << A{} << kein << kein;
        QTest::newRow("header without line end") << Kopf << A{} << kein << kein;
        // Blanks between the digits of an x value are passed over: 1 0 1 1 is 8 + 2 + 1 = 11. In
        // base five 432 is 4 * 25 + 3 * 5 + 2 = 117.
        QTest::newRow("four tasks")
            << (K + "* Kommentar\r\n2z  13\r\n2x  1 0 1 1\r\n5z  312\r\n5x  432\r\n")
            << A{"1:13", "2:11", "3:312", "4:117"} << kein << kein;
        QTest::newRow("comments anywhere")
            << (K + "*\r\n*2z  1\r\n2z  1\r\n* zwischen\r\n**\r\n5x  4\r\n*") << A{"1:1", "4:4"} << kein << kein;
        QTest::newRow("CR only") << (Kopf + "\r2z  1\r5z  2\r") << A{"1:1", "3:2"} << kein << kein;
        // A bare "5x" counts as 0, because its digits are added up one by one and there are none.
        // A bare "2z" is converted as a whole and fails, see the row "nothing after z".
        QTest::newRow("zeros") << (K + "5z  0\r\n2z  0\r\n2x  0\r\n5x") << A{"3:0", "1:0", "2:0", "4:0"} << kein
                               << kein;
        // The value takes up at most 20 characters. Eighteen zeros and "13" fill them and the
        // "777" behind is ignored, which gives 13. The blanks of the second line are written as
        // escapes so that the literal can be split before the 5.
        QTest::newRow("value from position 5 to 24")
            << (K + "2z  00000000000000000013777\r\n2z" "\x20\x20" "5\r\n") << A{"1:13", "1:5"} << kein << kein;
        // The characters at positions 3 and 4 are skipped without a look: "ab" goes, and "1 1" is
        // binary 3. Of "--7" only the 7 is left, so it is not negative.
        QTest::newRow("separator not read") << (K + "2xab1 1\r\n5z--7\r\n") << A{"2:3", "3:7"} << kein << kein;
        QTest::newRow("sign") << (K + "2z  +5\r\n2z    -0\r\n") << A{"1:5", "1:0"} << kein << kein;
        // The limits are 2^21 - 1 for 2z, twenty ones or 2^20 - 1 for 2x, and 5^13 - 1 in base
        // five. The last line has more than 13 digits, but its leading zeros do not count; twelve
        // fours are 5^12 - 1 = 244140624.
        QTest::newRow("largest numbers")
            << (K + "2z  2097151\r\n2x  11111111111111111111\r\n5z  1220703124\r\n5x  4444444444444\r\n"
                    "5x  0000000444444444444\r\n")
            << A{"1:2097151", "2:1048575", "3:1220703124", "4:1220703124", "4:244140624"} << kein << kein;
        QTest::newRow("Ctrl-Z between lines") << (K + "2z  5\r\n\x1a" "2z  6\r\n") << A{"1:5"} << kein << kein;
        QTest::newRow("Ctrl-Z in a line") << (K + "2z  5\x1a" "2z  6\r\n") << A{"1:5"} << kein << kein;

        QTest::newRow("empty file") << QByteArray() << A{} << Fehler << FehlendeDaten;
        QTest::newRow("Ctrl-Z first") << ("\x1a" + K) << A{} << Fehler << FehlendeDaten;
        // An empty line is a wrong header, while a file without any line is reported as missing
        // data.
        QTest::newRow("empty first line") << ("\r\n" + K) << A{} << Fehler << KeineAufgabendatei;
        QTest::newRow("header with trailing blank") << (Kopf + " \r\n2z  1\r\n") << A{} << Fehler << KeineAufgabendatei;
        QTest::newRow("header with leading blank") << (" " + K) << A{} << Fehler << KeineAufgabendatei;
        QTest::newRow("header in other case")
            << QByteArray("* AUFGABENDATEI F\xdcR QUORVEL VON ILVARO *\r\n") << A{} << Fehler << KeineAufgabendatei;
        // In UTF-8 the "ü" takes two bytes and the header is compared byte for byte, so a line
        // that looks the same in an editor is refused.
        QTest::newRow("header in UTF-8") << QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *\r\n").toUtf8()
                                         << A{} << Fehler << KeineAufgabendatei;
        QTest::newRow("header after a BOM") << ("\xef\xbb\xbf" + K) << A{} << Fehler << KeineAufgabendatei;
        // Without a carriage return the whole file is one line, which is longer than the header
        // and so does not match it.
        QTest::newRow("bare line feeds") << (Kopf + "\n2z  1\n") << A{} << Fehler << KeineAufgabendatei;
        QTest::newRow("header cut short") << Kopf.chopped(1) << A{} << Fehler << KeineAufgabendatei;

        QTest::newRow("empty line") << (K + "2z  5\r\n\r\n2z  6\r\n") << A{"1:5"} << Fehler << ErstesZeichen;
        QTest::newRow("CR CR LF") << (K + "2z  5\r\r\n2z  6\r\n") << A{"1:5"} << Fehler << ErstesZeichen;
        // The good task in front shows that the fault is met only when the series gets there; the
        // good one behind shows that nothing is read after it.
        for (const char *zeile : {"3z  5", "Xz  5", " 2z  5", "z  5", "02z  5"})
            QTest::addRow("first character: %s", zeile)
                << (K + "5z  1\r\n" + zeile + "\r\n2z  9\r\n") << A{"3:1"} << Fehler << ErstesZeichen;
        // The length of 7 is needed because the NUL would otherwise cut the literal off before its
        // first visible character.
        QTest::newRow("first character: NUL") << (K + QByteArray("\0z  5\r\n", 7)) << A{} << Fehler << ErstesZeichen;
        for (const char *zeile : {"2Z  5", "5X  5", "2y  5", "2", "5 z 5", "22  5"})
            QTest::addRow("second character: %s", zeile)
                << (K + "5z  1\r\n" + zeile + "\r\n2z  9\r\n") << A{"3:1"} << Fehler << ZweitesZeichen;

        QTest::newRow("binary digit 2") << (K + "2z  3\r\n2x  1021\r\n2z  4\r\n") << A{"1:3"} << Fehler
                                        << QStringLiteral("Falsche Ziffer einer Zweiersystem-Zahl in der Aufgaben-Datei!");
        QTest::newRow("base-five digit 7") << (K + "5x  57\r\n") << A{} << Fehler
                                           << QStringLiteral("Falsche Ziffer einer Fünfersystem-Zahl in der Aufgaben-Datei!");

        // 2097152 is 2^21, one more than the largest number allowed. It still converts, so the
        // message is about the range and not about an invalid integer.
        QTest::newRow("binary too large") << (K + "2z  1\r\n2z  2097152\r\n") << A{"1:1"} << Fehler
            << QStringLiteral("Die Zahl 2097152 in der Aufgaben-Datei ist zu groß für eine Aufgabe im Zweiersystem "
                              "(höchstens 2097151)!");
        QTest::newRow("base five too large") << (K + "5z  1220703125\r\n") << A{} << Fehler
            << QStringLiteral("Die Zahl 1220703125 in der Aufgaben-Datei ist zu groß für eine Aufgabe im "
                              "Fünfersystem (höchstens 1220703124)!");
        QTest::newRow("base-five digits too many") << (K + "5x  44444444444444\r\n") << A{} << Fehler
            << QStringLiteral("Die Zahl 44444444444444 in der Aufgaben-Datei ist zu groß für eine Aufgabe im "
                              "Fünfersystem (höchstens 13 Stellen)!");
        QTest::newRow("base-five digits wrapping to a small value") << (K + "5x  10000000000000000000\r\n") << A{}
            << Fehler
            << QStringLiteral("Die Zahl 10000000000000000000 in der Aufgaben-Datei ist zu groß für eine Aufgabe im "
                              "Fünfersystem (höchstens 13 Stellen)!");
        QTest::newRow("negative") << (K + "2z  -1\r\n") << A{} << Fehler
            << QStringLiteral("Die Zahl -1 in der Aufgaben-Datei ist negativ; Aufgaben gibt es nur mit Zahlen ab 0!");

        QTest::newRow("nothing after z") << (K + "2z  7\r\n2z\r\n2z  8\r\n") << A{"1:7"} << Plenko
                                         << QStringLiteral("'' ist kein gültiger Integerwert.");
        QTest::newRow("letter after z") << (K + "5z  abc\r\n") << A{} << Plenko
                                        << QStringLiteral("'abc' ist kein gültiger Integerwert.");
        // Blanks in front of a z value are accepted, but one behind the digits is not, and the
        // message quotes it with the blank.
        QTest::newRow("blank after the digits") << (K + "5z  12 \r\n") << A{} << Plenko
                                                << QStringLiteral("'12 ' ist kein gültiger Integerwert.");
        // The number does not fit the integer type, so the conversion fails before any limit for
        // tasks is looked at. The box is therefore Plenko and not Fehler.
        QTest::newRow("beyond 32 bits") << (K + "2z  99999999999\r\n") << A{} << Plenko
                                        << QStringLiteral("'99999999999' ist kein gültiger Integerwert.");
        // In an x value the digits are converted singly, so the message quotes the one bad
        // character and not the whole value.
        QTest::newRow("letter after x") << (K + "2x  1a1\r\n") << A{} << Plenko
                                        << QStringLiteral("'a' ist kein gültiger Integerwert.");
        QTest::newRow("code page 1252 in a value") << (K + "5x  \xbd\r\n") << A{} << Plenko
                                                   << QStringLiteral("'½' ist kein gültiger Integerwert.");
    }
    // clang-format on

    // Each file through the real dialog: the tasks worked, the message, and
    // afterwards Idle with the file closed and the statistics of the tasks read.
    void dateien()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, aufgaben);
        QFETCH(QString, titel);
        QFETCH(QString, meldung);

        const QString pfad = neueDatei(inhalt);
        const uint32_t vorher = form()->Bearbeitet()[ModusDatei];
        const uint32_t richtigVorher = form()->AufAnhiebRichtig()[ModusDatei];
        const qint64 speicherVorher = speicher("VmRSS:");
        QElapsedTimer uhr;
        uhr.start();
        durchDenDialog(pfad);
        QCOMPARE(serieLoesen(pfad), aufgaben);
        // A file that starts no task is done with at once, and no file leaves
        // memory behind.
        if (aufgaben.isEmpty())
            QVERIFY2(uhr.elapsed() < 1000 * Zeitfaktor, qPrintable(QStringLiteral("%1 ms").arg(uhr.elapsed())));
        QVERIFY2(speicher("VmRSS:") - speicherVorher < Spielraum,
                 qPrintable(QStringLiteral("%1 KiB more").arg(speicher("VmRSS:") - speicherVorher)));

        QVERIFY(idle());
        QVERIFY(!DateiOffen(pfad));
        if (meldung.isEmpty()) {
            QCOMPARE(beantworter->boxen.size(), 0);
        } else {
            // One box and no more: a fault must not be reported a second time when the series is
            // wound up.
            QCOMPARE(beantworter->boxen.size(), 1);
            QCOMPARE(beantworter->boxen[0].titel, titel);
            QCOMPARE(beantworter->boxen[0].text, meldung);
            QCOMPARE(beantworter->boxen[0].symbol, QMessageBox::Critical);
        }
        werkstattVergleichen(pfad, inhalt, aufgaben, meldung);
        // The comparison is a helper whose failed checks return only from itself, so its outcome
        // has to be asked for here.
        if (QTest::currentTestFailed())
            return;

        const auto n = uint32_t(aufgaben.size());
        // Every task was answered right at the first try, so both counters grow by the number of
        // tasks, including those before a fault.
        QCOMPARE(form()->Bearbeitet()[ModusDatei], vorher + n);
        QCOMPARE(form()->AufAnhiebRichtig()[ModusDatei], richtigVorher + n);
        // The display also belongs to earlier rows: once a task from a file has been worked it
        // stays visible, even after a file without tasks.
        if (form()->Bearbeitet()[ModusDatei] > 0) {
            QVERIFY(kind("GaugeAufg")->isVisible());
            QCOMPARE(kind<QLabel>("Laufg2")->text(),
                     QStringLiteral("Bearbeitet: %1").arg(form()->Bearbeitet()[ModusDatei]));
        }
    }

    // Every way a series ends closes the file: "Abbrechen", and "Weiter"
    // after the solution of the last task.
    void abbrechenUndWeiter()
    {
        const QString pfad = neueDatei(K + "2z  6\r\n5x  10\r\n");
        durchDenDialog(pfad);
        QVERIFY(DateiOffen(pfad));
        kind<QPushButton>("BAbbruch")->click();
        QVERIFY(idle());
        QVERIFY(!DateiOffen(pfad));

        durchDenDialog(pfad);
        QCOMPARE(form()->Zahl(), 6);
        // Has to be set before the Return key is sent, because the window that asks about the
        // wrong answer opens while that key is being handled.
        beantworter->FensterAntwort([this](QWidget *w) {
            if (!w->inherits("TForm4"))
                return false;
            kind<QPushButton>("Button2", w)->click(); // "Nein": show the solution
            return true;
        });
        // The task is 6, binary 110. The answer 111 is 7 and so wrong on purpose, which leads to
        // the question and the solution.
        QTest::keyClicks(antwortfeld(), "111");
        QTest::keyClick(antwortfeld(), Qt::Key_Return);
        QCOMPARE(kind<QPushButton>("BOk")->text(), QStringLiteral("Weiter"));
        kind<QPushButton>("BOk")->click();
        // The second line is "5x  10", and 10 in base five is 5.
        QCOMPARE(form()->Richtung(), FuenferInsZehner);
        QCOMPARE(form()->Zahl(), 5);
        QCOMPARE(kind<QLabel>("LAufgabeNr")->text(), QStringLiteral("Aufgabe 2 (aus Datei)"));
        beantworter->FensterAntwort([this](QWidget *w) {
            if (!w->inherits("TForm4"))
                return false;
            kind<QPushButton>("Button2", w)->click();
            return true;
        });
        QTest::keyClicks(antwortfeld(), "4");
        QTest::keyClick(antwortfeld(), Qt::Key_Return);
        // While the last solution is on view the file stays open, since the program has not yet
        // looked for another task. The click on "Weiter" makes it do so, and the end found then
        // closes the file.
        QVERIFY(DateiOffen(pfad));
        kind<QPushButton>("BOk")->click();
        QVERIFY(idle());
        QVERIFY(!DateiOffen(pfad));
        QVERIFY(beantworter->boxen.isEmpty());
    }

    // The shipped examples open through the menu and run to their end.
    // clang-format off
    void beispiele_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QList<int>>("richtungen");
        QTest::newRow("mixed") << "Gemischt.kwt" << 10 << QList<int>{1, 2, 3, 4};
        QTest::newRow("1") << "Zehner-ins-Zweier.kwt" << 5 << QList<int>{1};
        QTest::newRow("2") << "Zweier-ins-Zehner.kwt" << 5 << QList<int>{2};
        QTest::newRow("3") << "Zehner-ins-Fuenfer.kwt" << 5 << QList<int>{3};
        QTest::newRow("4") << "Fuenfer-ins-Zehner.kwt" << 5 << QList<int>{4};
    }
    // clang-format on
    void beispiele()
    {
        QFETCH(QString, name);
        QFETCH(int, anzahl);
        QFETCH(QList<int>, richtungen);
        // The folder is a string literal set by the build and joined to the slash at compile time.
        const QString pfad = QStringLiteral(QUORVEL_BEISPIELE "/") + name;
        durchDenDialog(pfad);
        const QStringList gesehen = serieLoesen(pfad);
        QCOMPARE(gesehen.size(), anzahl);
        QList<int> vorgekommen;
        // Collects each direction once. The code before the colon is what serieLoesen() put there,
        // so "4:7" gives 4.
        for (const QString &a : gesehen)
            if (!vorgekommen.contains(a.section(u':', 0, 0).toInt()))
                vorgekommen << a.section(u':', 0, 0).toInt();
        std::sort(vorgekommen.begin(), vorgekommen.end());
        QCOMPARE(vorgekommen, richtungen);
        QVERIFY(beantworter->boxen.isEmpty());
    }

    // Files that cannot be opened: the generic error box with the reason,
    // nothing started, nothing left open, and no waiting.
    // clang-format off
    void nichtZuOeffnen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("grund");
        QTest::newRow("missing") << "fehlt" << "Datei nicht gefunden";
        QTest::newRow("folder") << "ordner" << "Das ist ein Ordner, keine Datei";
        QTest::newRow("device") << "/dev/zero" << "Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine Verbindung";
        QTest::newRow("link to an endless device") << "zero" << "Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine Verbindung";
        QTest::newRow("pipe") << "pipe" << "Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine Verbindung";
        QTest::newRow("no permission") << "gesperrt" << "Zugriff verweigert";
    }
    // clang-format on
    void nichtZuOeffnen()
    {
        QFETCH(QString, art);
        QFETCH(QString, grund);
        QString pfad =
            art.startsWith(u'/') ? art : ordner.filePath(art + QString::number(++nummer) + QStringLiteral(".kwt"));
        if (art == u"ordner") {
            QVERIFY(QDir().mkdir(pfad));
        } else if (art == u"zero") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        } else if (art == u"pipe") {
            // A pipe that nobody writes to would block a plain open for reading. The time limit
            // below therefore also shows that its kind is recognised without waiting.
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        } else if (art == u"gesperrt") {
            // File permissions do not hold the superuser back, so the file would open and the row
            // could not show what it is about.
            if (::geteuid() == 0)
                QSKIP("the superuser may read every file");
            schreiben(pfad, K + "2z  1\r\n");
            QVERIFY(QFile::setPermissions(pfad, QFileDevice::WriteOwner));
        }
        QElapsedTimer uhr;
        uhr.start();
        // The series is started directly and not through the dialog, which does not hand on a
        // folder or a missing file at all, as the rows of imDialog_data() show.
        form()->DateiSerieStarten(pfad);
        QVERIFY(uhr.elapsed() < 1000 * Zeitfaktor);
        QVERIFY(idle());
        QVERIFY(!DateiOffen(pfad));
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].titel, Plenko);
        QCOMPARE(beantworter->boxen[0].symbol, QMessageBox::Critical);
        QCOMPARE(beantworter->boxen[0].text,
                 QStringLiteral("Die Aufgaben-Datei \"%1\" kann nicht geöffnet werden: %2.").arg(pfad, grund));
    }

    // What a pupil may pick in the dialog besides a task file: it ends in its
    // message (or none, where the dialog itself refuses), Idle, nothing left
    // open, within a second and without holding on to memory.
    // clang-format off
    void imDialog_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("titel"); // the box the pick ends in, if any
        QTest::addColumn<QString>("meldung");
        // Only the end of the message, without the path, which is not known until the test has
        // made up a file name. The test compares with endsWith() for that reason.
        const QString geraet = QStringLiteral("kann nicht geöffnet werden: Das ist keine gewöhnliche Datei, sondern ein "
                                              "Gerät oder eine Verbindung.");
        QTest::newRow("link to /dev/zero, a file that never ends") << "zero" << Plenko << geraet;
        QTest::newRow("first line of 256 MiB") << "lang" << Fehler << KeineAufgabendatei;
        QTest::newRow("folder named x.kwt") << "ordner" << QString() << QString();
        QTest::newRow("missing file") << "fehlt" << QString() << QString();
    }
    // clang-format on
    void imDialog()
    {
        QFETCH(QString, art);
        QFETCH(QString, titel);
        QFETCH(QString, meldung);
        const QString pfad = ordner.filePath(QStringLiteral("%1%2.kwt").arg(art).arg(++nummer));
        if (art == u"zero") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        } else if (art == u"ordner") {
            QVERIFY(QDir().mkdir(pfad));
        } else if (art == u"lang") {
            // These 256 blocks of 1 MiB are really written, so the line consists of ordinary
            // characters and not of the zero bytes of a sparse file.
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray stueck(1 << 20, 'x');
            for (int i = 0; i < 256; ++i)
                QCOMPARE(f.write(stueck), stueck.size());
        }

        // The pupil types the name and presses Return; a dialog still open
        // afterwards is cancelled.
        bool gewaehlt = false;
        QString bliebIn;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return false;
            name->setFocus();
            name->setText(pfad);
            QTest::keyClick(name, Qt::Key_Return);
            gewaehlt = true;
            return true;
        });
        // Comes into play when Return did not close the dialog, as with a folder or a missing
        // name. It notes the folder shown and cancels; otherwise trigger() would not come back.
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog || !dialog->isVisible())
                return false;
            bliebIn = dialog->directory().absolutePath();
            dialog->reject();
            return true;
        });
        const qint64 vorher = speicher("VmRSS:");
        QElapsedTimer uhr;
        uhr.start();
        kind<QAction>("MenDateiEinlesen")->trigger();
        // The time is taken before the file is deleted, so that removing 256 MiB does not count
        // against the program.
        const qint64 dauer = uhr.elapsed();
        // Of the link only the link itself goes, not the device it points to. A folder is not
        // removed by this call and stays until the temporary directory is deleted.
        QFile::remove(pfad);

        QVERIFY(gewaehlt);
        QVERIFY(idle());
        QVERIFY(!DateiOffen(pfad));
        QVERIFY2(dauer < 1000 * Zeitfaktor, qPrintable(QStringLiteral("%1 ms").arg(dauer)));
        QVERIFY2(speicher("VmRSS:") - vorher < Spielraum,
                 qPrintable(QStringLiteral("%1 KiB more").arg(speicher("VmRSS:") - vorher)));
        if (art == u"ordner") {
            // Return on a folder opens it in the dialog.
            QCOMPARE(bliebIn, pfad);
            QVERIFY(beantworter->boxen.isEmpty());
        } else if (art == u"fehlt") {
            // The dialog says so itself and stays open.
            QCOMPARE(bliebIn, QDir::currentPath());
            // The box is the dialog's own, with the warning symbol; the program's boxes for a
            // refused file are marked critical.
            QCOMPARE(beantworter->boxen.size(), 1);
            QCOMPARE(beantworter->boxen[0].symbol, QMessageBox::Warning);
            QVERIFY2(beantworter->boxen[0].text.contains(QFileInfo(pfad).fileName()),
                     qPrintable(beantworter->boxen[0].text));
        } else {
            // An empty folder name means that the dialog closed on Return and the second handler
            // had nothing to cancel.
            QVERIFY(bliebIn.isEmpty());
            QCOMPARE(beantworter->boxen.size(), 1);
            QCOMPARE(beantworter->boxen[0].titel, titel);
            QVERIFY2(beantworter->boxen[0].text.endsWith(meldung), qPrintable(beantworter->boxen[0].text));
        }
    }

    // The file changes while its series runs: what is still to be read when
    // the next task is wanted counts. A file is read in blocks, so the tasks
    // to change lie beyond the first block.
    // clang-format off
    void aendertSich_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QStringList>("aufgaben");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("grows by a task") << "5z  9\r\n" << QStringList{"1:1", "1:2", "1:3", "3:9"} << QString();
        QTest::newRow("shrinks to its header") << "header" << QStringList{"1:1"} << QString();
        QTest::newRow("emptied") << "empty" << QStringList{"1:1"} << QString();
        QTest::newRow("cut in a task line") << "cut" << QStringList{"1:1", "1:2"}
                                            << QStringLiteral("'' ist kein gültiger Integerwert.");
    }
    // clang-format on
    void aendertSich()
    {
        QFETCH(QString, aenderung);
        QFETCH(QStringList, aufgaben);
        QFETCH(QString, meldung);
        QByteArray inhalt = K + "2z  1\r\n";
        // Comment lines fill the file to 36 KiB beyond the standard buffer, so the second task
        // cannot be among the bytes fetched together with the first.
        while (inhalt.size() < Textdatei::StandardPuffer + 36 * 1024)
            inhalt += "* Zeile, die nur Platz braucht\r\n";
        inhalt += "2z  2\r\n2z";
        // The offset lies right behind the "2z" of the third task. Cutting there leaves a line
        // without a value, which explains the empty quotes in the expected message.
        const qint64 schnitt = inhalt.size();
        inhalt += "  3\r\n";
        const QString pfad = neueDatei(inhalt);

        durchDenDialog(pfad);
        QCOMPARE(form()->Zahl(), 1);
        {
            // The inner block closes the file before the series goes on, so that appended bytes
            // have left the buffer of this object and can be seen by the reader.
            QFile f(pfad);
            if (aenderung == u"header" || aenderung == u"empty" || aenderung == u"cut") {
                const qint64 groesse = aenderung == u"header" ? K.size() : aenderung == u"empty" ? 0 : schnitt;
                QVERIFY(f.resize(groesse));
            } else {
                QVERIFY(f.open(QIODevice::Append));
                QVERIFY(f.write(aenderung.toLatin1()) > 0);
            }
        }
        QCOMPARE(serieLoesen(pfad), aufgaben);
        QVERIFY(idle());
        QVERIFY(!DateiOffen(pfad));
        if (meldung.isEmpty()) {
            QVERIFY(beantworter->boxen.isEmpty());
        } else {
            QCOMPARE(beantworter->boxen.size(), 1);
            QCOMPARE(beantworter->boxen[0].text, meldung);
        }
    }

    // Files far larger than memory: only the first bytes of a line are kept,
    // the rest is skipped in a fixed buffer. The big files are sparse, so they
    // cost no disk space.
    // clang-format off
    void grosseDateien_data()
    {
        constexpr qint64 GiB = qint64(1) << 30;
        QTest::addColumn<QByteArray>("anfang");
        QTest::addColumn<qint64>("luecke");
        QTest::addColumn<QByteArray>("schluss");
        QTest::addColumn<QStringList>("aufgaben");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("4 GiB without a line end") << QByteArray("x") << 4 * GiB << QByteArray() << QStringList{}
                                                  << KeineAufgabendatei;
        QTest::newRow("header followed by 4 GiB on its line") << Kopf << 4 * GiB << QByteArray() << QStringList{}
                                                              << KeineAufgabendatei;
        QTest::newRow("comment line of 256 MiB") << (K + "2z  3\r\n*") << GiB / 4 << QByteArray("\r\n5z  4\r\n")
                                                 << QStringList{"1:3", "3:4"} << QString();
        // Four characters, the digits 11 and 18 blanks make 24, the whole part of a line that is
        // used. The zero bytes come after it and do not disturb the value, binary 11 or 3.
        QTest::newRow("task line of 256 MiB") << (K + "2x  11" + QByteArray(18, ' ')) << GiB / 4
                                              << QByteArray("\r\n5z  4\r\n") << QStringList{"2:3", "3:4"}
                                              << QString();
        QTest::newRow("faulty line of 4 GiB") << (K + "2z  3\r\n2q") << 4 * GiB << QByteArray()
                                              << QStringList{"1:3"} << ZweitesZeichen;
    }
    // clang-format on
    void grosseDateien()
    {
        QFETCH(QByteArray, anfang);
        QFETCH(qint64, luecke);
        QFETCH(QByteArray, schluss);
        QFETCH(QStringList, aufgaben);
        QFETCH(QString, meldung);
        const QString pfad = ordner.filePath(QStringLiteral("gross%1.kwt").arg(++nummer));
        schreiben(pfad, anfang, luecke, schluss);
        // With a file that was not written in full the measurements would mean nothing.
        if (QTest::currentTestFailed())
            return;

        const bool spitze = spitzeZuruecksetzen();
        const qint64 vorher = speicher("VmRSS:");
        QElapsedTimer uhr;
        uhr.start();
        form()->DateiSerieStarten(pfad);
        const QStringList gesehen = serieLoesen(pfad);
        const qint64 dauer = uhr.elapsed();
        // The peak also shows memory that was taken and given back while reading. Where it could
        // not be reset, it may stem from an earlier test, and the current size is used instead.
        const qint64 nachher = speicher(spitze ? "VmHWM:" : "VmRSS:");
        // Removed before the checks, since a failed check leaves the method and the big file would
        // stay behind.
        QFile::remove(pfad);

        QCOMPARE(gesehen, aufgaben);
        QCOMPARE(beantworter->boxen.size(), meldung.isEmpty() ? 0 : 1);
        if (!meldung.isEmpty())
            QCOMPARE(beantworter->boxen[0].text, meldung);
        QVERIFY(idle());
        // Refusing at the header reads a few bytes; skipping a long line
        // goes at the speed of reading.
        if (aufgaben.isEmpty())
            QVERIFY2(dauer < 1000 * Zeitfaktor, qPrintable(QStringLiteral("%1 ms").arg(dauer)));
        QVERIFY2(nachher - vorher < 2 * Spielraum, qPrintable(QStringLiteral("%1 KiB more").arg(nachher - vorher)));
    }

    // A million comment lines before the first task are skipped at close to
    // the speed of reading the file.
    void vieleKommentare()
    {
        QByteArray inhalt = K;
        // A comment line has at most 17 + 6 + 2 = 25 bytes, together about 25 million. The reserve
        // covers that, and the array need not be copied while it grows.
        inhalt.reserve(30'000'000);
        for (int i = 0; i < 1'000'000; ++i)
            inhalt += "* Kommentarzeile " + QByteArray::number(i) + "\r\n";
        inhalt += "2z  7\r\n";
        const QString pfad = neueDatei(inhalt);
        inhalt.clear();
        // Hands the memory of the text back before the measurements begin.
        inhalt.squeeze();

        QElapsedTimer uhr;
        uhr.start();
        {
            // Reads the file once in plain blocks as a yardstick. It also means that the program
            // is not the first to read the file after it was written.
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            char puffer[64 * 1024];
            while (f.read(puffer, sizeof puffer) > 0) {}
        }
        const qint64 lesen = uhr.restart();
        form()->DateiSerieStarten(pfad);
        const qint64 bisZurAufgabe = uhr.elapsed();
        QCOMPARE(form()->Zahl(), 7);
        QCOMPARE(form()->AufgabenZaehler(), 1);
        // The lower bound of 2000 ms keeps a very quick plain read from making the limit too
        // tight: 10 ms of reading would allow only 200 ms, while 200 ms allow 4000 ms.
        QVERIFY2(bisZurAufgabe < Zeitfaktor * std::max<qint64>(2000, 20 * lesen),
                 qPrintable(QStringLiteral("%1 ms to the task, %2 ms to read").arg(bisZurAufgabe).arg(lesen)));
        QCOMPARE(serieLoesen(pfad), QStringList{QStringLiteral("1:7")});
        QFile::remove(pfad);
    }
};

// The application object is created first and destroyed last, as the windows held by the test
// object need it. The result of qExec() is 0 only if no test failed, and it becomes the exit code.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TestAufgabendatei test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_aufgabendatei.moc"
