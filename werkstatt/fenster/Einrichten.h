#pragma once
// Start-up of the workshop's window: title, German texts of Qt's own
// dialogs, style and icon.

class QApplication;
class QIcon;

void WerkstattEinrichten(QApplication &app);
QIcon WerkstattSymbol();
