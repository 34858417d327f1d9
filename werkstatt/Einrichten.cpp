/*
 * Gives the application its identity, German locale and texts, and widget style. It needs a
 * constructed QApplication and should run before any window is built.
 */
#include "Einrichten.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

QIcon WerkstattSymbol()
{
    return QIcon(QStringLiteral(":/bilder/werkstatt.svg"));
}

void WerkstattEinrichten(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("quorvel-werkstatt"));
    QApplication::setApplicationDisplayName(QStringLiteral("Aufgaben-Werkstatt"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quorvel.Werkstatt"));
    QApplication::setWindowIcon(WerkstattSymbol());
    // Only QLocale objects made after this call take the new default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own texts (file dialogs, the editor's context menu) in German.
    auto *uebersetzung = new QTranslator(&app);
    // Without a catalogue Qt's texts stay untranslated, and the unused translator lives on until
    // app, its parent, is destroyed.
    if (uebersetzung->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(uebersetzung);

    // create returns null for an unavailable style; the current one then stays.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}
