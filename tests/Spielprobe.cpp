// Loaded into the real program with LD_PRELOAD by the test that watches what
// the program writes. It plays as a pupil would, through the windows only,
// found by their object names: the program information and the notes, a
// random series of each level, a number of one's own in each direction, the
// example task file through the open-file dialog, right and wrong answers
// ("Nein", then "Weiter"), both place-value tables; then "Beenden".
// It writes what it did to standard output, one line a step, and "Fertig"
// with the number of tasks answered at the end.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

void zeile(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

template <typename T = QWidget>
T *kind(QObject *in, const char *name)
{
    return in ? in->findChild<T *>(QLatin1String(name)) : nullptr;
}

bool klicken(QObject *in, const char *name)
{
    auto *knopf = kind<QAbstractButton>(in, name);
    if (!knopf || !knopf->isVisible() || !knopf->isEnabled())
        return false;
    knopf->click();
    return true;
}

// The steps that start something from the main window's menu.
const char *const Schritte[] = {
    "MenInfo",
    "MenZufall:RBAuswahlZweier:RBGradLeicht",
    "MenZufall:RBAuswahlFuenfer:RBGradNormal",
    "MenZufall:RBAuswahlBeide:RBGradSchwer",
    "MenZehnerinsZweier",
    "MenZweierInsZehner",
    "MenZehnerInsFuenfer",
    "MenFuenferInsZehner",
    "MenDateiEinlesen",
    "MenBeenden",
};

struct Spiel {
    int schritt = 0;
    QString auswahl; // the radio buttons for the random series
    int aufgaben = 0;
    int tabellen = 0;
    QString letzteAufgabe;
    QElapsedTimer uhr;
    bool geplant = false;
};
Spiel spiel;

QMainWindow *hauptfenster()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<QMainWindow *>(w); h && h->isVisible())
            return h;
    return nullptr;
}

QString inBasis(qint64 wert, int basis)
{
    return QString::number(wert, basis);
}

// The right answer from what the task panel shows.
QString Loesung(QMainWindow *h)
{
    if (kind(h, "PAufgToFuenf")->isVisible()) {
        const int basis = kind<QLabel>(h, "LKleine5Rechts")->text().toInt();
        return inBasis(kind<QLabel>(h, "LZahlLinks")->text().toLongLong(), basis);
    }
    const int basis = kind<QLabel>(h, "LKleine5Links")->text().toInt();
    QString ziffern = kind<QLabel>(h, "LZahlLinksTo10")->text();
    ziffern.remove(u'(').remove(u')').remove(u' ');
    return QString::number(ziffern.toLongLong(nullptr, basis));
}

void Antworten(QMainWindow *h)
{
    auto *feld =
        kind(h, "PAufgToFuenf")->isVisible() ? kind<QLineEdit>(h, "EErgFuenfer") : kind<QLineEdit>(h, "EErgzehner");
    if (!feld->isVisible())
        return;
    const QString aufgabe = kind<QLabel>(h, "LAufgabeNr")->text() + Loesung(h);
    if (aufgabe == spiel.letzteAufgabe)
        return; // answered already; its result window is on its way
    spiel.letzteAufgabe = aufgabe;
    ++spiel.aufgaben;

    // Every third task, the place-value table that fits is opened and
    // checked once, as it stands.
    if (spiel.aufgaben % 3 == 0) {
        for (const char *menu : {"MenEurotabelle", "MenGewichteTabelle"}) {
            auto *aktion = kind<QAction>(h, menu);
            if (aktion && aktion->isEnabled()) {
                aktion->trigger();
                ++spiel.tabellen;
                klicken(h, "BRichtig") || klicken(h, "BRichtigZweier");
            }
        }
    }
    // Right every other task, otherwise a wrong 0 (no task asks for 0).
    feld->clear();
    QTest::keyClicks(feld, spiel.aufgaben % 2 ? Loesung(h) : QStringLiteral("0"));
    QTest::keyClick(feld, Qt::Key_Return);
}

void Weiter()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        zeile(QStringLiteral("Meldung: %1").arg(box->text()));
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
        return;
    }
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        auto *name = kind<QLineEdit>(dialog, "fileNameEdit");
        if (!name)
            return;
        name->setText(QStringLiteral("Gemischt.kwt"));
        QTest::keyClick(name, Qt::Key_Return);
        return;
    }
    if (modal) {
        const QByteArray art = modal->metaObject()->className();
        if (art == "TForm3") {
            for (const QString &knopf : spiel.auswahl.split(u':'))
                if (auto *r = modal->findChild<QRadioButton *>(knopf))
                    r->click();
            klicken(modal, "BOk");
        } else if (art == "TForm2") {
            auto *eingabe = kind<QLineEdit>(modal, "EZahlEingabe");
            eingabe->clear();
            QTest::keyClicks(eingabe, QStringLiteral("101"));
            klicken(modal, "BOk");
        } else if (art == "TForm4") {
            klicken(modal, "Button2"); // "Nein": show the solution
        } else if (art == "TForm5") {
            klicken(modal, "Button1");
        } else if (art == "TAboutBox") {
            klicken(modal, "Button1"); // on to the notes, which return here
        } else if (art == "TForm6") {
            klicken(modal, "OKButton");
        }
        return;
    }

    QMainWindow *h = hauptfenster();
    if (!h)
        return;
    if (kind(h, "PAufgabe")->isVisible()) {
        if (kind<QPushButton>(h, "BOk")->text() == u"Weiter")
            klicken(h, "BOk");
        else
            Antworten(h);
        return;
    }
    if (spiel.schritt == int(std::size(Schritte)))
        return;
    const QStringList teile = QString::fromLatin1(Schritte[spiel.schritt++]).split(u':');
    spiel.auswahl = teile.mid(1).join(u':');
    zeile(QStringLiteral("Schritt: %1").arg(Schritte[spiel.schritt - 1]));
    if (teile[0] == u"MenBeenden")
        zeile(QStringLiteral("Fertig: %1 Aufgaben, %2 Tabellen").arg(spiel.aufgaben).arg(spiel.tabellen));
    kind<QAction>(h, teile[0].toLatin1().constData())->trigger();
}

void beobachten()
{
    QMetaObject::invokeMethod(
        qApp,
        [] {
            spiel.uhr.start();
            auto *takt = new QTimer(qApp);
            // A step may open a modal window and wait in it; it runs outside
            // the timer's slot, so that the timer goes on firing meanwhile.
            QObject::connect(takt, &QTimer::timeout, [] {
                if (spiel.uhr.elapsed() > 60000) {
                    zeile(QStringLiteral("Zeitüberschreitung"));
                    _exit(4);
                }
                if (spiel.geplant)
                    return;
                spiel.geplant = true;
                QTimer::singleShot(0, qApp, [] {
                    spiel.geplant = false;
                    Weiter();
                });
            });
            takt->start(10);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(beobachten)
