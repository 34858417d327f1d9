// Loaded into the installed program with LD_PRELOAD by the installation test.
// It watches the start-up from inside, without changing the program: every
// message box shown is written to standard output and answered with OK; once
// the main window is up, what a pupil would meet is written out (caption,
// icon, working folder, sounds, pictures) and the program is ended.
//
// Exit codes: 0 started without any message, 3 started after messages,
// 4 the main window did not come up within 20 seconds.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

int meldungen = 0;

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
        const auto klaenge = haupt->findChildren<QSoundEffect *>();
        const bool laedt = std::any_of(klaenge.begin(), klaenge.end(), [](const QSoundEffect *k) {
            return k->status() == QSoundEffect::Null || k->status() == QSoundEffect::Loading;
        });
        if (laedt && seitFenster.elapsed() < 5000)
            return;
        zeile(QStringLiteral("Fenster: %1").arg(haupt->windowTitle()));
        zeile(QStringLiteral("Symbol: %1").arg(haupt->windowIcon().isNull() ? u"nein" : u"ja"));
        zeile(QStringLiteral("Arbeitsordner: %1").arg(QDir::currentPath()));
        for (auto *klang : haupt->findChildren<QSoundEffect *>())
            zeile(QStringLiteral("Klang: %1 | %2 | %3")
                      .arg(klang->objectName(), klang->source().toLocalFile(),
                           klang->status() == QSoundEffect::Ready ? u"bereit" : u"nicht bereit"));
        for (auto *bild : haupt->findChildren<QLabel *>()) {
            if (!bild->pixmap().isNull())
                zeile(QStringLiteral("Bild: %1 | %2x%3")
                          .arg(bild->objectName())
                          .arg(bild->pixmap().width())
                          .arg(bild->pixmap().height()));
        }
        QCoreApplication::exit(meldungen ? 3 : 0);
        return;
    }
}

void beobachten()
{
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
                umsehen();
            });
            takt->start(50);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(beobachten)
