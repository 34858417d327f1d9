// A long run through the real windows: thousands of tasks from every source,
// worked the way a child works them (right, wrong, once more, the solution,
// "Abbrechen", the two tables, the program information), every step chosen by
// the test's own seeded generator so that a run can be repeated. After every
// series the statistics column must show what the test itself counted; at the
// end the memory and the open descriptors of the process must not have grown
// since the warm-up.
#include "About.h"
#include "Dialoge.h"
#include "Programm.h"
#include "Schueler.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "practice/Aufgabendatei.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <malloc.h>
#ifdef QUORVEL_SANITIZER
// From the sanitizer runtime; GCC installs no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#include <optional>
#include <random>
#include <unistd.h>

namespace {

#ifdef QUORVEL_SANITIZER
constexpr bool MitSanitizer = true;
#else
constexpr bool MitSanitizer = false;
#endif

// Tasks of one run, all sources together; half as many under the sanitizers,
// which make every step several times slower.
constexpr int AufgabenGesamt = 2400 / (MitSanitizer ? 2 : 1);
// The pupil's dice. The environment variable QUORVEL_STARTWERT plays another run.
constexpr uint32_t StandardStartwert = 20250611;
// Growth of the memory in use allowed between the warm-up and the end.
constexpr qint64 ErlaubtesWachstum = qint64(8) << 20;

// Categories of the statistics column, and the single number that counts nowhere.
constexpr int Datei = 0;
constexpr int Schwer = 3;
constexpr int Eigene = 4;

const char *const Zaehler[] = {"Laufg2", "Lleicht2", "Lnormal2", "Lschwer2"};
const char *const Gauges[] = {"GaugeAufg", "GaugeLeicht", "GaugeNormal", "GaugeSchwer"};
const char *const Ueberschriften[] = {"aus Datei", "leicht", "NORMAL", "schwer"};

const QString Zweierziffern = QStringLiteral("Im Zweiersystem sind nur die Ziffern 0 und 1 erlaubt!!!");
const QString Fuenferziffern = QStringLiteral("Im Fünfersystem sind nur die Ziffern 0, 1, 2, 3 und 4 erlaubt!!!");

// Digits of a value and the value of digits (blanks skipped), worked out here
// rather than by the program under test.
QString ziffernVon(qint64 wert, int basis)
{
    QString s;
    do {
        s.prepend(QChar(u'0' + int(wert % basis)));
        wert /= basis;
    } while (wert > 0);
    return s;
}
qint64 wertVon(const QString &ziffern, int basis)
{
    qint64 wert = 0;
    for (QChar c : ziffern)
        if (c != u' ')
            wert = wert * basis + (c.unicode() - u'0');
    return wert;
}

// Direction 1 to 4: decimal into binary, binary into decimal, decimal into
// base five, base five into decimal.
int basisVon(int richtung)
{
    return richtung <= 2 ? 2 : 5;
}
bool vomZehner(int richtung)
{
    return richtung == 1 || richtung == 3;
}

struct Aufgabe {
    int richtung = 0;
    qint64 zahl = -1;
    QString text() const { return QStringLiteral("%1:%2").arg(richtung).arg(zahl); }
};

// Largest number of a random task of this level and direction.
qint64 obergrenze(int stufe, int richtung)
{
    static const qint64 grenzen[4][2] = {{0, 0}, {63, 200}, {300, 800}, {1023, 3500}};
    return grenzen[stufe][richtung >= 3];
}

// One category of the statistics as this test counts it, and what the column
// should show: the column catches up whenever the program turns to a task of
// the category, so a task left by "Abbrechen" shows only at the next series.
struct Strichliste {
    uint32_t bearbeitet = 0;
    uint32_t aufAnhieb = 0;
    bool sichtbar = false;
    uint32_t zeigtBearbeitet = 0;
    uint32_t zeigtProzent = 0;
};

// What the right-result or the wrong-result window showed.
struct Verbrauch {
    qint64 speicher = 0;
    int deskriptoren = 0;
};

// Memory in use and open descriptors, after what is pending has been
// deleted. Normally the resident memory, once the allocator has handed back
// what it no longer uses; under the sanitizers, whose allocator keeps freed
// blocks in quarantine (hundreds of MiB), the heap blocks in use.
Verbrauch messen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Verbrauch v;
#ifdef QUORVEL_SANITIZER
    v.speicher = qint64(__sanitizer_get_current_allocated_bytes());
#else
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly))
        v.speicher = statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
#endif
    v.deskriptoren = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
    return v;
}

// Two warnings of a headless machine come again and again: the missing sound
// device, and the offscreen platform that cannot pass on the size of a fixed
// dialog. Counted rather than logged, so that the log of a long run stays
// readable and below Qt Test's limit on warnings.
QtMessageHandler vorherigeAusgabe = nullptr;
int kopfloseWarnungen = 0;
void ausgabeFiltern(QtMsgType art, const QMessageLogContext &kontext, const QString &text)
{
    if (art == QtWarningMsg
        && (text == u"No audio device detected" || text == u"This plugin does not support propagateSizeHints()")) {
        ++kopfloseWarnungen;
        return;
    }
    vorherigeAusgabe(art, kontext, text);
}

} // namespace

class TestDauerlauf : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;
    std::unique_ptr<DialogBeantworter> beantworter;
    std::unique_ptr<Fenster> fenster;

    // The pupil's plan: what to do next, drawn alike whatever the program
    // shows, so that a seed plays the same run although the program draws its
    // random tasks from the clock. What depends on the task on show (a wrong
    // number near the right one, where a blank goes, which columns of a table
    // to fill) comes from a second generator, seeded from the plan for every
    // task.
    uint32_t startwert = StandardStartwert;
    std::mt19937 wuerfel;
    std::mt19937 einzeln;

    std::array<Strichliste, 4> striche{};
    QStringList erwarteteBoxen;
    Rueckmeldung rueckmeldung;
    // The message a file series ends in, when its file has a faulty line.
    QString fehlerAmEnde;
    // The choices of the random-series window, as the pupil left them.
    int form3System = 2; // "Beide"
    int form3Grad = 1;   // "Normal"

    // Where the run stands, for the log when a check fails.
    QString wo;
    int aufgaben = 0;
    int serien = 0;
    int dateiSerien = 0;
    std::array<int, 5> serienJeQuelle{};
    int tabellen = 0;
    int infos = 0;
    int falsche = 0;
    int dialogDateien = 0;

    TForm1 *form() { return fenster->Form1.get(); }
    template <typename T = QWidget>
    T *kind(const char *name)
    {
        return Kind<T>(form(), QLatin1String(name));
    }
    // A number from 0 to n - 1, one from `von` to `bis`, and a chance in per
    // cent; from the plan unless another generator is named.
    static int zufall(std::mt19937 &g, int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); }
    static qint64 zufall(std::mt19937 &g, qint64 von, qint64 bis)
    {
        return std::uniform_int_distribution<qint64>(von, bis)(g);
    }
    static bool chance(std::mt19937 &g, int prozent) { return zufall(g, 100) < prozent; }
    int zufall(int n) { return zufall(wuerfel, n); }
    qint64 zufall(qint64 von, qint64 bis) { return zufall(wuerfel, von, bis); }
    bool chance(int prozent) { return chance(wuerfel, prozent); }

    void erwarteBox(const QString &titel, const QString &text) { erwarteteBoxen << titel + QLatin1String(": ") + text; }

    void auffrischen(int kategorie)
    {
        if (kategorie >= Eigene || striche[kategorie].bearbeitet == 0)
            return;
        Strichliste &s = striche[kategorie];
        s.sichtbar = true;
        s.zeigtBearbeitet = s.bearbeitet;
        s.zeigtProzent = s.aufAnhieb * 100 / s.bearbeitet;
    }

    void statistikPruefen()
    {
        for (int k = 0; k < 4; ++k) {
            const Strichliste &s = striche[k];
            QCOMPARE(kind<QLabel>(Zaehler[k])->text(), QStringLiteral("Bearbeitet: %1").arg(s.zeigtBearbeitet));
            auto *gauge = kind<QProgressBar>(Gauges[k]);
            QCOMPARE(gauge->isVisible(), s.sichtbar);
            if (s.sichtbar) {
                QCOMPARE(gauge->value(), int(s.zeigtProzent));
                QCOMPARE(gauge->text(), QStringLiteral("%1%").arg(s.zeigtProzent));
            }
        }
    }

    // Idle, nothing left open, the messages that were due and no others, and
    // the statistics column as counted.
    void nachDerSerie()
    {
        QVERIFY(form()->KeineAufgabeAktiv());
        QVERIFY(!kind("PAufgabe")->isVisible());
        QVERIFY(!kind("PEurotab")->isVisible());
        QVERIFY(!kind("PGewichteTab")->isVisible());
        QVERIFY(kind<QMenu>("MenAufgaben")->menuAction()->isEnabled());
        QVERIFY(!kind<QMenu>("MenDarstellung")->menuAction()->isEnabled());
        QVERIFY(!QApplication::activeModalWidget());
        QStringList gezeigt;
        for (const GezeigteBox &box : beantworter->boxen)
            gezeigt << box.titel + QLatin1String(": ") + box.text;
        QCOMPARE(gezeigt, erwarteteBoxen);
        QVERIFY(beantworter->unbeantwortet.isEmpty());
        beantworter->boxen.clear();
        erwarteteBoxen.clear();
        statistikPruefen();
    }

    // The task as the panel shows it: the layout and base mark give the
    // direction, the number label the number.
    Aufgabe gezeigteAufgabe()
    {
        Aufgabe a;
        const bool links = kind("PAufgToFuenf")->isVisible();
        if (links == kind("PAufgTo10")->isVisible())
            return a;
        const QString marke = kind<QLabel>(links ? "LKleine5Rechts" : "LKleine5Links")->text();
        if (marke != u"2" && marke != u"5")
            return a;
        const int basis = marke.toInt();
        a.richtung = (basis == 2 ? 1 : 3) + (links ? 0 : 1);
        if (links) {
            a.zahl = kind<QLabel>("LZahlLinks")->text().toLongLong();
        } else {
            const QString text = kind<QLabel>("LZahlLinksTo10")->text();
            if (text.size() >= 3 && text.front() == u'(' && text.back() == u')'
                && ziffernVon(wertVon(text.mid(1, text.size() - 2), basis), basis) == text.mid(1, text.size() - 2))
                a.zahl = wertVon(text.mid(1, text.size() - 2), basis);
        }
        return a;
    }

    QLineEdit *antwortfeld(int richtung) { return kind<QLineEdit>(vomZehner(richtung) ? "EErgFuenfer" : "EErgzehner"); }

    // End and Backspace until the field is empty.
    void leeren(QLineEdit *feld)
    {
        QTest::keyClick(feld, Qt::Key_End);
        for (qsizetype i = feld->text().size(); i > 0; --i)
            QTest::keyClick(feld, Qt::Key_Backspace);
        QVERIFY(feld->text().isEmpty());
    }

    // Types the text key by key, now and then with a stray key among the
    // digits, which an answer field drops without a word.
    void eintippen(QLineEdit *feld, const QString &text)
    {
        QString getippt = text;
        if (chance(einzeln, 10))
            getippt.insert(zufall(einzeln, int(text.size()) + 1), QLatin1String("ax-+.,").at(zufall(einzeln, 6)));
        QTest::keyClicks(feld, getippt);
        QCOMPARE(feld->text(), text);
    }

    // The next right- or wrong-result window: "Ok", or "Ja" / "Nein".
    void rueckmeldungAbwarten(bool nochmal)
    {
        rueckmeldung = {};
        RueckmeldungBeantworten(*beantworter, 0, nochmal, [this](const Rueckmeldung &r) { rueckmeldung = r; });
    }

    // Return in the field or a click on "Ok...".
    void abschicken(QLineEdit *feld)
    {
        if (chance(70))
            QTest::keyClick(feld, Qt::Key_Return);
        else
            QTest::mouseClick(kind<QPushButton>("BOk"), Qt::LeftButton);
        beantworter->FensterAntwortenVerwerfen();
    }

    // "Info", then "OK" or the didactic notes and their "OK".
    void infoAnsehen()
    {
        const bool notizen = chance(30);
        bool gesehen = false;
        beantworter->FensterAntwort([notizen, &gesehen](QWidget *w) {
            auto *info = qobject_cast<TAboutBox *>(w);
            if (!info)
                return false;
            gesehen = true;
            // The notes open modally inside the click, so the click comes
            // after this answer has returned.
            QPushButton *knopf =
                Kind<QPushButton>(info, notizen ? QStringLiteral("Button1") : QStringLiteral("OKButton"));
            QTimer::singleShot(0, knopf, &QPushButton::click);
            return true;
        });
        if (notizen)
            beantworter->FensterAntwort([](QWidget *w) {
                auto *notiz = qobject_cast<TForm6 *>(w);
                if (!notiz)
                    return false;
                Kind<QPushButton>(notiz, QStringLiteral("OKButton"))->click();
                return true;
            });
        kind<QAction>("MenInfo")->trigger();
        beantworter->FensterAntwortenVerwerfen();
        QVERIFY(gesehen);
        QVERIFY(!QApplication::activeModalWidget());
        ++infos;
    }

    // Opens the table of the task's system and lays out its digits, right or
    // with one column wrong, clicking a field before each digit as a pupil
    // must; then "Richtig?". A wrong verdict costs the first-attempt credit.
    void tabelleBenutzen(const Aufgabe &a, int kategorie, bool &aufAnhieb)
    {
        ++tabellen;
        const bool euro = a.richtung >= 3;
        const int basis = basisVon(a.richtung);
        static const char *const euroFelder[] = {"E625", "E125", "E25", "E5", "E1_5"};
        static const char *const gewichtFelder[] = {"E512", "E256", "E128", "E64", "E32",
                                                    "E16",  "E8",   "E4",   "E2",  "E1_2"};
        const char *const *felder = euro ? euroFelder : gewichtFelder;
        const int spalten = euro ? 5 : 10;
        QWidget *tafel = kind(euro ? "PEurotab" : "PGewichteTab");
        const QString name = euro ? QStringLiteral("Eurotabelle") : QStringLiteral("Gewichte-Tabelle");

        kind<QAction>(euro ? "MenEurotabelle" : "MenGewichteTabelle")->trigger();
        if (kategorie == Schwer) {
            erwarteBox(QStringLiteral("Warnung"),
                       QStringLiteral("Bei Schwierigkeitsgrad \"schwer\" ist die %1 gesperrt!").arg(name));
            QVERIFY(!tafel->isVisible());
            return;
        }
        if (a.zahl > (euro ? 3124 : 1023)) {
            erwarteBox(QStringLiteral("Warnung"), QStringLiteral("Die Zahl ist leider zu groß für die %1!")
                                                      .arg(euro ? QStringLiteral("Euro-Tabelle") : name));
            QVERIFY(!tafel->isVisible());
            return;
        }
        QVERIFY(tafel->isVisible());
        auto *urteil = kind<QLabel>(euro ? "PRichtig" : "PRichtigZweier");
        QVERIFY(urteil->text().isEmpty());

        QString soll = ziffernVon(a.zahl, basis).rightJustified(spalten, u'0');
        const bool richtig = chance(einzeln, 60);
        if (!richtig) {
            const int i = zufall(einzeln, spalten);
            soll[i] = QChar(u'0' + (soll[i].digitValue() + 1 + zufall(einzeln, basis - 1)) % basis);
        }
        for (int i = 0; i < spalten; ++i) {
            auto *feld = kind<QLineEdit>(felder[i]);
            QCOMPARE(feld->text(), QStringLiteral("0"));
            if (soll[i] == u'0' && !chance(einzeln, 10))
                continue;
            QTest::mouseClick(feld, Qt::LeftButton); // empties the field; left empty it counts as 0
            QVERIFY(feld->text().isEmpty());
            if (chance(einzeln, 4)) {
                QTest::keyClicks(feld, QString(QChar(u'0' + basis + zufall(einzeln, 10 - basis))));
                erwarteBox(QStringLiteral("Fehler"), euro ? Fuenferziffern : Zweierziffern);
                QVERIFY(feld->text().isEmpty());
            }
            if (soll[i] != u'0')
                QTest::keyClicks(feld, QString(soll[i]));
        }
        QTest::mouseClick(kind<QPushButton>(euro ? "BRichtig" : "BRichtigZweier"), Qt::LeftButton);
        const qint64 summe = wertVon(soll, basis);
        QString erwartet;
        if (richtig)
            erwartet =
                vomZehner(a.richtung) ? QStringLiteral("Ja. Bitte die Zahl oben eintragen") : QStringLiteral("Ja");
        else
            erwartet = vomZehner(a.richtung) ? QStringLiteral("Nein, Du hast die Zahl %1 dargestellt!").arg(summe)
                                             : QStringLiteral("Nein, Du hast die Stellen falsch eingegeben.");
        QCOMPARE(urteil->text(), erwartet);
        if (!richtig)
            aufAnhieb = false;
    }

    void abbrechen() { QTest::mouseClick(kind<QPushButton>("BAbbruch"), Qt::LeftButton); }

    // Works the task on show, task `nummer` of a series of `kategorie`. The
    // task is given when the test chose it (file, own number); a random task
    // is read from the screen and checked against its level and systems.
    // Tells whether the pupil left the series with "Abbrechen".
    void aufgabeBearbeiten(int kategorie, int nummer, std::optional<Aufgabe> bekannt, const QList<int> &richtungen,
                           bool &abgebrochen)
    {
        abgebrochen = false;
        ++aufgaben;
        QVERIFY2(kind("PAufgabe")->isVisible(), "no task on show");
        const Aufgabe a = gezeigteAufgabe();
        wo = QStringLiteral("series %1, task %2 (%3), task %4 of the run")
                 .arg(serien)
                 .arg(nummer)
                 .arg(a.text())
                 .arg(aufgaben);
        if (bekannt) {
            QCOMPARE(a.text(), bekannt->text());
        } else {
            QVERIFY2(richtungen.contains(a.richtung), qPrintable(a.text()));
            QVERIFY2(a.zahl >= 1 && a.zahl <= obergrenze(kategorie, a.richtung), qPrintable(a.text()));
        }
        const int basis = basisVon(a.richtung);
        const bool fuenfer = basis == 5;

        QCOMPARE(kind<QLabel>("LAufgabeNr")->text(),
                 kategorie == Eigene ? QStringLiteral("Selbst eingegebene Zahl (ohne Wertung)")
                                     : QStringLiteral("Aufgabe %1 (%2)").arg(nummer).arg(Ueberschriften[kategorie]));
        const QString system =
            fuenfer ? QStringLiteral("Zahl im Fünfersystem") : QStringLiteral("Zahl im Zweiersystem");
        const QString zehner = QStringLiteral("Zahl im Zehnersystem");
        QCOMPARE(kind<QLabel>("LzsLinks")->text(), vomZehner(a.richtung) ? zehner : system);
        QCOMPARE(kind<QLabel>("LzsRechts")->text(), vomZehner(a.richtung) ? system : zehner);
        QVERIFY(!kind<QMenu>("MenAufgaben")->menuAction()->isEnabled());
        QVERIFY(kind<QMenu>("MenDarstellung")->menuAction()->isEnabled());
        QCOMPARE(kind<QAction>("MenEurotabelle")->isEnabled(), fuenfer);
        QCOMPARE(kind<QAction>("MenGewichteTabelle")->isEnabled(), !fuenfer);
        QCOMPARE(kind("PHunde")->isVisible(), fuenfer);
        QCOMPARE(kind("PRaeder")->isVisible(), !fuenfer);
        QCOMPARE(kind("PRoboter")->isVisible(), kategorie == Schwer);
        QVERIFY(!kind("PEurotab")->isVisible());
        QVERIFY(!kind("PGewichteTab")->isVisible());
        QCOMPARE(kind<QPushButton>("BOk")->text(), QStringLiteral("Ok..."));
        QLineEdit *feld = antwortfeld(a.richtung);
        QVERIFY(feld->isVisible());
        QVERIFY(feld->text().isEmpty());
        QCOMPARE(form()->focusWidget(), feld);
        QLabel *ergebnis = kind<QLabel>(vomZehner(a.richtung) ? "LErgebnisrechts" : "LErgebnislinks");
        QVERIFY(ergebnis->text().isEmpty());

        if (kategorie < Eigene)
            ++striche[kategorie].bearbeitet;
        statistikPruefen();
        if (QTest::currentTestFailed())
            return;

        einzeln.seed(wuerfel());
        bool aufAnhieb = true;
        if (chance(3)) {
            // Nothing of the task is lost behind the program information.
            const QString ueberschrift = kind<QLabel>("LAufgabeNr")->text();
            infoAnsehen();
            QCOMPARE(kind<QLabel>("LAufgabeNr")->text(), ueberschrift);
            QCOMPARE(gezeigteAufgabe().text(), a.text());
            QVERIFY(feld->isVisible());
        }
        if (chance(kategorie == Schwer ? 4 : 12))
            tabelleBenutzen(a, kategorie, aufAnhieb);
        if (QTest::currentTestFailed())
            return;

        // The field takes at least 11 digits (6 in decimal), more when the
        // solution is longer; extra blanks and zeros stay within the 11 (6).
        const int platz = vomZehner(a.richtung) ? 11 : 6;
        for (;;) {
            const bool gleichAbbrechen = chance(3);
            const int wahl = zufall(100);
            const bool nochmal = chance(55);
            const bool nachNeinAbbrechen = chance(8);
            if (gleichAbbrechen) {
                abbrechen();
                abgebrochen = true;
                return;
            }
            leeren(feld);
            if (wahl < 60) {
                // Right, sometimes with a leading zero or a blank between the digits.
                QString text = vomZehner(a.richtung) ? ziffernVon(a.zahl, basis) : QString::number(a.zahl);
                if (text.size() < platz && chance(einzeln, 15)) {
                    if (chance(einzeln, 50))
                        text.prepend(u'0');
                    else
                        text.insert(zufall(einzeln, int(text.size()) + 1), u' ');
                }
                eintippen(feld, text);
                rueckmeldungAbwarten(false);
                abschicken(feld);
                QCOMPARE(rueckmeldung.fenster, 5);
                QCOMPARE(rueckmeldung.bild, aufAnhieb);
                if (aufAnhieb && kategorie < Eigene)
                    ++striche[kategorie].aufAnhieb;
                auffrischen(kategorie);
                return;
            }
            if (wahl < 68 && vomZehner(a.richtung)) {
                // A digit outside the base: the message, the field stays open,
                // and the attempt counts as failed.
                QString text = ziffernVon(zufall(einzeln, 0, 1000), basis);
                text.insert(zufall(einzeln, int(text.size()) + 1), QChar(u'0' + basis + zufall(einzeln, 10 - basis)));
                eintippen(feld, text);
                abschicken(feld);
                erwarteBox(QStringLiteral("Fehler"), basis == 2 ? Zweierziffern : Fuenferziffern);
                QVERIFY(feld->isVisible());
                QCOMPARE(feld->text(), text);
                aufAnhieb = false;
                continue;
            }
            if (wahl < 68) {
                // Blanks only cannot be read: the generic box, and nothing is lost.
                QTest::keyClicks(feld, QString(1 + zufall(einzeln, 3), u' '));
                abschicken(feld);
                erwarteBox(QStringLiteral("Plenko"), QStringLiteral("'' ist kein gültiger Integerwert."));
                QVERIFY(feld->isVisible());
                continue;
            }
            // Wrong: a neighbour, any small number, or 0. Nothing at all is no
            // answer: Return on the empty field does nothing, and the task
            // keeps its credit (a Return pressed twice reaches the next
            // task's field before the pupil has seen it).
            qint64 falsch = a.zahl;
            while (falsch == a.zahl) {
                const int art = zufall(einzeln, 10);
                falsch = art < 5   ? (a.zahl >= 3 ? a.zahl - 1 - zufall(einzeln, 3) : a.zahl + 1 + zufall(einzeln, 3))
                         : art < 9 ? zufall(einzeln, 0, vomZehner(a.richtung) ? 2000 : 999999)
                                   : 0;
            }
            if (chance(einzeln, 5)) {
                leeren(feld);
                const bool vorher = form()->AufAnhieb();
                const qsizetype boxen = beantworter->boxen.size();
                abschicken(feld);
                QCOMPARE(beantworter->boxen.size(), boxen);
                QVERIFY(feld->isVisible());
                QCOMPARE(form()->focusWidget(), feld);
                QCOMPARE(form()->AufAnhieb(), vorher);
            }
            const QString text = vomZehner(a.richtung) ? ziffernVon(falsch, basis) : QString::number(falsch);
            eintippen(feld, text);
            rueckmeldungAbwarten(nochmal);
            abschicken(feld);
            ++falsche;
            QCOMPARE(rueckmeldung.fenster, 4);
            if (vomZehner(a.richtung)) {
                QCOMPARE(rueckmeldung.zeile1, QStringLiteral("Du hast die Dezimalzahl %1").arg(falsch));
                QCOMPARE(rueckmeldung.zeile2, QStringLiteral("eingegeben."));
            } else {
                QCOMPARE(rueckmeldung.zeile1,
                         QStringLiteral("Die Ziffern Deiner Zahl im %1 lauten")
                             .arg(fuenfer ? QStringLiteral("Fünfersystem") : QStringLiteral("Zweiersystem")));
                QCOMPARE(rueckmeldung.zeile2, ziffernVon(falsch, basis));
            }
            aufAnhieb = false;
            if (nochmal) {
                QVERIFY(feld->isVisible());
                QCOMPARE(feld->text(), text);
                QCOMPARE(form()->focusWidget(), feld);
                continue;
            }
            // "Nein": the solution, and "Weiter".
            QVERIFY(!feld->isVisible());
            QVERIFY(kind("PAufgabe")->isVisible());
            QCOMPARE(ergebnis->text(), vomZehner(a.richtung) ? ziffernVon(a.zahl, basis) : QString::number(a.zahl));
            auto *ok = kind<QPushButton>("BOk");
            QCOMPARE(ok->text(), QStringLiteral("Weiter"));
            if (nachNeinAbbrechen) {
                abbrechen();
                abgebrochen = true;
                return;
            }
            QTest::mouseClick(ok, Qt::LeftButton);
            auffrischen(kategorie);
            return;
        }
    }

    // "5 zufällig ausgewählte Aufgaben": the window shows the choices of last
    // time; the pupil keeps them or picks others, and works five tasks.
    void zufallsSerie()
    {
        static const char *const systeme[] = {"RBAuswahlZweier", "RBAuswahlFuenfer", "RBAuswahlBeide"};
        static const char *const grade[] = {"RBGradLeicht", "RBGradNormal", "RBGradSchwer"};
        const bool absagen = chance(3);
        int system = form3System;
        int grad = form3Grad;
        if (!absagen && chance(70)) {
            system = zufall(3);
            grad = zufall(3);
        }
        int warSystem = -1;
        int warGrad = -1;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *f3 = qobject_cast<TForm3 *>(w);
            if (!f3)
                return false;
            for (int i = 0; i < 3; ++i) {
                if (Kind<QRadioButton>(f3, QLatin1String(systeme[i]))->isChecked())
                    warSystem = i;
                if (Kind<QRadioButton>(f3, QLatin1String(grade[i]))->isChecked())
                    warGrad = i;
            }
            Kind<QRadioButton>(f3, QLatin1String(systeme[system]))->click();
            Kind<QRadioButton>(f3, QLatin1String(grade[grad]))->click();
            Kind<QPushButton>(f3, absagen ? QStringLiteral("BAbbruch") : QStringLiteral("BOk"))->click();
            return true;
        });
        kind<QAction>("MenZufall")->trigger();
        beantworter->FensterAntwortenVerwerfen();
        QCOMPARE(warSystem, form3System);
        QCOMPARE(warGrad, form3Grad);
        if (absagen)
            return;
        form3System = system;
        form3Grad = grad;
        const int kategorie = grad + 1;
        ++serienJeQuelle[kategorie];
        auffrischen(kategorie);
        const QList<int> richtungen = system == 0   ? QList<int>{1, 2}
                                      : system == 1 ? QList<int>{3, 4}
                                                    : QList<int>{1, 2, 3, 4};
        for (int nummer = 1; nummer <= 5; ++nummer) {
            bool abgebrochen = false;
            aufgabeBearbeiten(kategorie, nummer, std::nullopt, richtungen, abgebrochen);
            if (abgebrochen || QTest::currentTestFailed())
                return;
        }
    }

    // One of the four "Einzelne Zahl" commands: the pupil types a number into
    // the entry, now and then with a wrong key, and confirms or cancels.
    void eigeneZahl()
    {
        static const char *const menus[] = {"MenZehnerinsZweier", "MenZweierInsZehner", "MenZehnerInsFuenfer",
                                            "MenFuenferInsZehner"};
        static const int laengen[] = {4, 11, 5, 7};
        const int richtung = 1 + zufall(4);
        const int basis = richtung == 2 ? 2 : richtung == 4 ? 5 : 10;
        QString text;
        for (int n = zufall(laengen[richtung - 1] + 1); n > 0; --n)
            text += QChar(u'0' + zufall(basis));
        const bool luecke = basis == 10 && text.size() >= 2 && chance(4);
        if (luecke)
            text[zufall(int(text.size()) - 1) + 1] = u' ';
        const bool absagen = chance(3);
        // A wrong key: outside binary or base five it is refused with a
        // message; in a decimal entry anything but a digit goes silently.
        QString getippt = text;
        if (chance(10)) {
            const QString tasten = basis == 2   ? QStringLiteral("23456789a")
                                   : basis == 5 ? QStringLiteral("56789x")
                                                : QStringLiteral("ax-+,");
            getippt.insert(zufall(int(text.size()) + 1), tasten.at(zufall(int(tasten.size()))));
            if (basis != 10)
                erwarteBox(QStringLiteral("Fehler"), basis == 2 ? Zweierziffern : Fuenferziffern);
        }
        bool leerBeimOeffnen = false;
        QString imFeld;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *f2 = qobject_cast<TForm2 *>(w);
            if (!f2)
                return false;
            auto *feld = Kind<QLineEdit>(f2, QStringLiteral("EZahlEingabe"));
            leerBeimOeffnen = feld->text().isEmpty();
            QTest::keyClicks(feld, getippt);
            imFeld = feld->text();
            if (absagen)
                Kind<QPushButton>(f2, QStringLiteral("BAbbruch"))->click();
            else if (chance(30))
                QTest::keyClick(feld, Qt::Key_Return);
            else
                Kind<QPushButton>(f2, QStringLiteral("BOk"))->click();
            return true;
        });
        kind<QAction>(menus[richtung - 1])->trigger();
        beantworter->FensterAntwortenVerwerfen();
        QVERIFY(leerBeimOeffnen);
        QCOMPARE(imFeld, text);
        if (absagen)
            return;
        if (luecke) {
            erwarteBox(QStringLiteral("Plenko"), QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text));
            return;
        }
        ++serienJeQuelle[Eigene];
        bool abgebrochen = false;
        aufgabeBearbeiten(Eigene, 1, Aufgabe{richtung, text.isEmpty() ? 0 : wertVon(text, basis)}, {}, abgebrochen);
    }

    // A task line "2z", "2x", "5z" or "5x", two characters that are not read,
    // and the value from position 5: mostly numbers of a school lesson, now
    // and then 0 or one up to the largest a file may hold, written with
    // leading blanks or zeros, digits in groups, or more after position 24.
    QByteArray aufgabenzeile(Aufgabe &a)
    {
        const bool zweier = chance(50);
        const bool x = chance(50);
        const int basis = zweier ? 2 : 5;
        a.richtung = (zweier ? 1 : 3) + (x ? 1 : 0);
        const qint64 groesste = zweier ? (x ? (1 << 20) - 1 : 2097151) : 1220703124;
        a.zahl = chance(4) ? 0 : chance(8) ? zufall(0, groesste) : zufall(1, zweier ? 1100 : 3200);
        QString wert = x ? ziffernVon(a.zahl, basis) : QString::number(a.zahl);
        if (chance(4)) {
            wert = wert.rightJustified(20, u'0') + QLatin1String(" nicht gelesen");
        } else {
            if (x && wert.size() < 20 && chance(20))
                wert.insert(zufall(int(wert.size()) + 1), u' ');
            if (wert.size() < 20 && chance(15))
                wert.prepend(QString(zufall(20 - int(wert.size())) + 1, chance(50) ? u' ' : u'0'));
        }
        static const char *const trenner[] = {"  ", "  ", "  ", "--", "\t\t", "ab"};
        return QByteArray(zweier ? "2" : "5") + (x ? "x" : "z") + trenner[zufall(6)] + wert.toLatin1();
    }

    // A task file of the teacher: header, CR LF, comments among up to eleven
    // tasks; now and then a faulty line (and tasks after it that must never
    // show), or a header that is not one.
    QByteArray aufgabendatei(QList<Aufgabe> &aufgaben, bool &kopfFalsch)
    {
        QByteArray kopf(Kopfzeile.data(), qsizetype(Kopfzeile.size()));
        kopfFalsch = chance(3);
        QByteArray inhalt;
        if (kopfFalsch) {
            static const char *const falsch[] = {"\xef\xbb\xbf", " ", ""};
            const int art = zufall(3);
            inhalt =
                art == 2 ? QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *").toUtf8() : falsch[art] + kopf;
        } else {
            inhalt = kopf;
        }
        inhalt += "\r\n";
        static const char *const kommentare[] = {"*", "* Kommentar", "**", "*2z  5",
                                                 "* Aufgaben f\xfcr die Klasse 5b, bitte ohne Tabellen!"};
        for (int n = zufall(12); n > 0; --n) {
            while (chance(25))
                inhalt += QByteArray(kommentare[zufall(5)]) + "\r\n";
            Aufgabe a;
            inhalt += aufgabenzeile(a) + "\r\n";
            aufgaben << a;
        }
        if (chance(10)) {
            static const struct {
                const char *zeile;
                const char *meldung;
            } fehler[] = {
                {"", "Die Daten in der Aufgaben-Datei (1. Zeichen) sind nicht korrekt!"},
                {"3z  5", "Die Daten in der Aufgaben-Datei (1. Zeichen) sind nicht korrekt!"},
                {"2Z  5", "Die Daten in der Aufgaben-Datei (2. Zeichen) sind nicht korrekt!"},
                {"5y  5", "Die Daten in der Aufgaben-Datei (2. Zeichen) sind nicht korrekt!"},
                {"2x  1021", "Falsche Ziffer einer Zweiersystem-Zahl in der Aufgaben-Datei!"},
                {"5x  57", "Falsche Ziffer einer Fünfersystem-Zahl in der Aufgaben-Datei!"},
            };
            const auto &f = fehler[zufall(6)];
            inhalt += QByteArray(f.zeile) + "\r\n2z  7\r\n";
            fehlerAmEnde = QString::fromUtf8(f.meldung);
        }
        if (chance(20) && inhalt.endsWith("\r\n"))
            inhalt.chop(2);
        return inhalt;
    }

    bool imDialogWaehlen(const QString &pfad, bool absagen)
    {
        const bool geklickt = AufgabendateiWaehlen(*beantworter, form(), pfad, absagen);
        beantworter->FensterAntwortenVerwerfen();
        ++dialogDateien;
        return geklickt;
    }

    // "Aufgaben-Datei einlesen...": some files through the open-file dialog,
    // the rest straight to the command behind it.
    void dateiSerie()
    {
        const bool ueberDialog = dateiSerien++ % 4 == 0;
        QList<Aufgabe> liste;
        bool kopfFalsch = false;
        fehlerAmEnde.clear();
        const QByteArray inhalt = aufgabendatei(liste, kopfFalsch);
        const QString pfad = ordner.filePath(QStringLiteral("serie%1.kwt").arg(dateiSerien));
        {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            QCOMPARE(datei.write(inhalt), inhalt.size());
        }
        const auto aufraeumen = qScopeGuard([&] {
            if (!QTest::currentTestFailed())
                QVERIFY2(!DateiOffen(pfad), "the task file stayed open");
            QFile::remove(pfad);
        });
        if (ueberDialog) {
            const bool absagen = chance(5);
            const bool geklickt = imDialogWaehlen(pfad, absagen);
            if (absagen)
                return;
            QVERIFY2(geklickt, "the dialog did not offer to open the file");
        } else {
            form()->DateiSerieStarten(pfad);
        }
        if (kopfFalsch) {
            erwarteBox(QStringLiteral("Fehler"),
                       QStringLiteral("Die ausgewählte Datei ist keine korrekte Aufgaben-Datei."));
            return;
        }
        ++serienJeQuelle[Datei];
        auffrischen(Datei);
        for (int i = 0; i < liste.size(); ++i) {
            bool abgebrochen = false;
            aufgabeBearbeiten(Datei, i + 1, liste[i], {}, abgebrochen);
            if (abgebrochen || QTest::currentTestFailed())
                return;
        }
        if (!fehlerAmEnde.isEmpty())
            erwarteBox(QStringLiteral("Fehler"), fehlerAmEnde);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        bool ok = false;
        const uint32_t anderer = qEnvironmentVariable("QUORVEL_STARTWERT").toUInt(&ok);
        if (ok)
            startwert = anderer;
        wuerfel.seed(startwert);
        qInfo("Startwert %u (QUORVEL_STARTWERT=%u plays this run again), %d tasks", startwert, startwert,
              AufgabenGesamt);
        vorherigeAusgabe = qInstallMessageHandler(ausgabeFiltern);

        ProgrammStarten(beantworter, fenster);
        statistikPruefen();
    }

    void cleanupTestCase()
    {
        if (fenster && !form()->KeineAufgabeAktiv())
            abbrechen();
        fenster.reset();
        beantworter.reset();
        qInstallMessageHandler(vorherigeAusgabe);
    }

    void dauerlauf()
    {
        QElapsedTimer uhr;
        uhr.start();
        std::optional<Verbrauch> nachAufwaermen;
        int aufgabenBeimMessen = 0;
        while (aufgaben < AufgabenGesamt) {
            ++serien;
            wo = QStringLiteral("series %1, before its first task").arg(serien);
            const int art = zufall(100);
            if (art < 50)
                zufallsSerie();
            else if (art < 70)
                eigeneZahl();
            else
                dateiSerie();
            if (!QTest::currentTestFailed())
                nachDerSerie();
            if (QTest::currentTestFailed()) {
                qInfo("Failed in %s; Startwert %u", qPrintable(wo), startwert);
                return;
            }
            // Warm: a tenth of the tasks done, and the open-file dialog and
            // the program information have been shown at least once.
            if (!nachAufwaermen && aufgaben >= AufgabenGesamt / 10 && dialogDateien > 0 && infos > 0) {
                nachAufwaermen = messen();
                aufgabenBeimMessen = aufgaben;
            }
        }
        const Verbrauch amEnde = messen();
        QVERIFY(nachAufwaermen);
        qInfo(
            "%d tasks in %d series (file %d, easy %d, normal %d, hard %d, own number %d) in %.1f s; "
            "%d wrong answers, %d tables, %d information windows, %d files through the dialog, %d warnings of the headless platform",
            aufgaben, serien, serienJeQuelle[0], serienJeQuelle[1], serienJeQuelle[2], serienJeQuelle[3],
            serienJeQuelle[4], double(uhr.elapsed()) / 1000, falsche, tabellen, infos, dialogDateien,
            kopfloseWarnungen);
        for (int k = 0; k < 4; ++k)
            qInfo("%-9s worked %u, right at the first attempt %u", Ueberschriften[k], striche[k].bearbeitet,
                  striche[k].aufAnhieb);
        qInfo("memory in use after %d tasks %.1f MiB, after %d tasks %.1f MiB (%+.2f MiB); "
              "open descriptors %d and %d",
              aufgabenBeimMessen, double(nachAufwaermen->speicher) / (1 << 20), aufgaben,
              double(amEnde.speicher) / (1 << 20), double(amEnde.speicher - nachAufwaermen->speicher) / (1 << 20),
              nachAufwaermen->deskriptoren, amEnde.deskriptoren);
        QVERIFY2(amEnde.speicher - nachAufwaermen->speicher <= ErlaubtesWachstum, "the memory in use grew");
        QCOMPARE(amEnde.deskriptoren, nachAufwaermen->deskriptoren);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TestDauerlauf test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dauerlauf.moc"
