// The Aufgaben-Werkstatt: with options a command-line tool that needs no
// display, otherwise the editor window.
#include "Einrichten.h"
#include "Werkstattfenster.h"
#include "werkstatt/blatt/Blattaufruf.h"
#include "werkstatt/regeln/Kommandozeile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char *argv[])
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente.append(QString::fromLocal8Bit(argv[i]));
    // The call is read before anything of Qt exists that needs a display:
    // a wrong option ends here with a message, also without one.
    const Aufruf aufruf = AufrufLesen(OhneQtOptionen(argumente));
    if (aufruf.art == Aufruf::Blatt) {
        // A PDF file needs fonts, not a display. Qt is given no arguments:
        // they are the workshop's own.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        int nurName = 1;
        QGuiApplication app(nurName, argv);
        QTextStream aus(stdout);
        QTextStream fehler(stderr);
        return BlattAusfuehren(aufruf, aus, fehler);
    }
    if (aufruf.art != Aufruf::Fenster) {
        QCoreApplication app(argc, argv);
        QTextStream aus(stdout);
        QTextStream fehler(stderr);
        return Ausfuehren(aufruf, aus, fehler);
    }

    QApplication app(argc, argv);
    WerkstattEinrichten(app);
    Werkstattfenster fenster;
    fenster.show();
    // Unsaved work of a run that ended abnormally comes first; once the
    // event loop runs, so that the window manager has the window.
    QTimer::singleShot(0, &fenster, [&fenster, &aufruf] {
        const bool wiederhergestellt = fenster.WiederherstellungAnbieten();
        if (aufruf.dateien.isEmpty())
            return;
        // A name of a file that does not exist yet starts it, as editors do.
        const QFileInfo datei(aufruf.dateien.first());
        if (!wiederhergestellt && !datei.exists() && !datei.isSymLink() && QFileInfo(datei.absolutePath()).isDir())
            fenster.DateiAnlegen(aufruf.dateien.first());
        else if (!wiederhergestellt)
            fenster.DateiOeffnen(aufruf.dateien.first());
        else if (QFileInfo(aufruf.dateien.first()).absoluteFilePath() != fenster.Pfad())
            fenster.statusBar()->showMessage(
                QStringLiteral("„%1“ wurde nicht geöffnet: zuerst die wiederhergestellten Änderungen speichern oder "
                               "verwerfen.")
                    .arg(QFileInfo(aufruf.dateien.first()).fileName()));
    });
    return QApplication::exec();
}
