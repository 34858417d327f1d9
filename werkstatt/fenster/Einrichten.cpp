#include "Einrichten.h"

#include "common/Deutsch.h"
#include "common/Symbol.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QStyleFactory>

QIcon WerkstattSymbol()
{
    return SvgSymbol(QStringLiteral(":/bilder/werkstatt.svg"));
}

void WerkstattEinrichten(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("quorvel-werkstatt"));
    QApplication::setApplicationDisplayName(QStringLiteral("Aufgaben-Werkstatt"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quorvel.Werkstatt"));
    QApplication::setWindowIcon(WerkstattSymbol());
    // Qt's own texts (file dialogs, the editor's context menu) in German.
    QtTexteAufDeutsch(app);

    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}

std::unique_ptr<QSettings> WerkstattEinstellungen()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quorvel"),
                                       QStringLiteral("werkstatt"));
}
