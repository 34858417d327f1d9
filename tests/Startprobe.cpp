// Loaded into the installed program with LD_PRELOAD by the installation test.
// It watches the start-up from inside, without changing the program: every
// message box shown is written to standard output and answered with OK; once
// the main window is up, what a pupil would meet is written out (caption,
// icon, working folder, sounds, pictures, and where "Aufgaben-Datei
// einlesen..." opens with its side bar) and the program is ended. At the
// main window's first paint it notes whether Qt Multimedia is mapped yet.
// It links no more of Qt than the program does, and sees the sounds as
// objects with properties.
//
// Exit codes: 0 started without any message, 3 started after messages,
// 4 the main window did not come up within 20 seconds.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

int meldungen = 0;
bool dialogAbwarten = false;
// Set once the end is asked for: a round of the timer that comes before it
// reports nothing again.
bool fertig = false;

// Ends the program with the probe's status.
void beenden()
{
    fertig = true;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(meldungen ? 3 : 0); });
}

void zeile(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void umsehen()
{
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(fenster);
        if (box && box->isVisible()) {
            ++meldungen;
            zeile(QStringLiteral("Meldung: %1 | %2").arg(box->windowTitle(), box->text()));
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
            return;
        }
    }
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        auto *haupt = qobject_cast<QMainWindow *>(fenster);
        if (!haupt || !haupt->isVisible())
            continue;
        // The sounds are loaded after the window's first paint; on a busy
        // machine that may take a moment, which is not what is looked for.
        static QElapsedTimer seitFenster;
        if (!seitFenster.isValid())
            seitFenster.start();
        // They appear once the sound module starts loading them. Status of a
        // QSoundEffect: 0 none, 1 loading, 2 ready, 3 error.
        QList<QObject *> klaenge = haupt->findChildren<QObject *>();
        klaenge.removeIf([](const QObject *k) { return !k->inherits("QSoundEffect"); });
        const bool laedt =
            klaenge.size() < 2
            || std::any_of(
                klaenge.begin(), klaenge.end(), [](const QObject *k) { return k->property("status").toInt() < 2; });
        if (laedt && seitFenster.elapsed() < 5000)
            return;
        zeile(QStringLiteral("Fenster: %1").arg(haupt->windowTitle()));
        zeile(QStringLiteral("Symbol: %1").arg(haupt->windowIcon().isNull() ? u"nein" : u"ja"));
        zeile(QStringLiteral("Arbeitsordner: %1").arg(QDir::currentPath()));
        for (QObject *klang : klaenge)
            zeile(QStringLiteral("Klang: %1 | %2 | %3")
                      .arg(klang->objectName(), klang->property("source").toUrl().toLocalFile(),
                           klang->property("status").toInt() == 2 ? u"bereit" : u"nicht bereit"));
        for (auto *bild : haupt->findChildren<QLabel *>()) {
            if (!bild->pixmap().isNull())
                zeile(QStringLiteral("Bild: %1 | %2x%3")
                          .arg(bild->objectName())
                          .arg(bild->pixmap().width())
                          .arg(bild->pixmap().height()));
        }
        // The pupils' program: where "Aufgaben-Datei einlesen..." opens, and
        // the side bar's places; its dialog is looked at on the next rounds.
        if (auto *einlesen = haupt->findChild<QAction *>(QStringLiteral("MenDateiEinlesen"))) {
            QTimer::singleShot(0, einlesen, &QAction::trigger);
            dialogAbwarten = true;
            return;
        }
        beenden();
        return;
    }
}

// Reports the open-file dialog once it shows, closes it and ends the program.
void dialogAnsehen()
{
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(fenster);
        if (!dialog || !dialog->isVisible())
            continue;
        zeile(QStringLiteral("Dateidialog: %1").arg(dialog->directory().absolutePath()));
        if (auto *leiste = dialog->findChild<QAbstractItemView *>(QStringLiteral("sidebar"))) {
            const QAbstractItemModel *modell = leiste->model();
            for (int i = 0; i < modell->rowCount(); ++i)
                zeile(QStringLiteral("Seitenleiste: %1 | %2")
                          .arg(modell->index(i, 0).data().toString(),
                               modell->index(i, 0).data(Qt::ToolTipRole).toString()));
        }
        dialog->reject();
        beenden();
        return;
    }
}

// Notes at the main window's first paint whether Qt Multimedia is mapped.
class ErstesBild : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && qobject_cast<QMainWindow *>(objekt)) {
            QFile karte(QStringLiteral("/proc/self/maps"));
            const bool geladen = karte.open(QIODevice::ReadOnly) && karte.readAll().contains("libQt6Multimedia");
            zeile(QStringLiteral("Multimedia beim ersten Bild: %1").arg(geladen ? u"ja" : u"nein"));
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

void beobachten()
{
    qApp->installEventFilter(new ErstesBild(qApp));
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto *takt = new QTimer(qApp);
            QElapsedTimer uhr;
            uhr.start();
            QObject::connect(takt, &QTimer::timeout, [uhr] {
                if (uhr.elapsed() > 20000) {
                    zeile(QStringLiteral("Zeitüberschreitung"));
                    _exit(4);
                }
                if (fertig)
                    return;
                if (dialogAbwarten)
                    dialogAnsehen();
                else
                    umsehen();
            });
            takt->start(50);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(beobachten)
