#pragma once
// Start-up of the workshop's window: title, German texts of Qt's own
// dialogs, style and icon.

#include <memory>

class QApplication;
class QIcon;
class QSettings;

void WerkstattEinrichten(QApplication &app);
QIcon WerkstattSymbol();

// What the workshop keeps between runs for the teacher (window size, recent
// files, zoom, the worksheet's choices), in the user's configuration folder:
// $XDG_CONFIG_HOME/quorvel/werkstatt.conf.
std::unique_ptr<QSettings> WerkstattEinstellungen();
