#pragma once
// What both programs (the pupils' and the teachers' workshop) need to speak
// German in Qt's own windows, whatever translations the machine has.

class QCoreApplication;
class QFileDialog;
class QString;
class QWidget;

// German as the default locale, and Qt's own texts ("Ja", "Abbrechen", the
// file dialog's columns) in German where the machine has the translation.
void QtTexteAufDeutsch(QCoreApplication &app);

// Qt's own file dialog (not the desktop's), application-modal, for opening
// or saving, with German captions set by the program. The name field's list
// of matching names closes with the dialog: on a real desktop it otherwise
// stays open after Return has accepted the dialog and takes the next key.
QFileDialog *DeutscherDateidialog(QWidget *eltern, const QString &name, const QString &titel, bool speichern);
