#pragma once
// Where the programs find their files when installed: the data folder that
// comes with them (the sounds and the example task files, read-only) and the
// school's own folder for task files, which no package update touches.

#include <QString>

class QFileDialog;

// The data folder installed beside the program (share/quorvel next to its
// bin folder), or empty when the program does not run from an installation
// (the build folder, say).
QString Datenordner();

// The folder for the school's task files: compiled in (/usr/local/share/
// quorvel by default, the machine's local data that the package manager
// leaves alone), or $QUORVEL_SCHULORDNER when that is set.
QString Schulordner();

// The sound file NAME: in the working folder if there is such a file there
// (so that a school may put other sounds there), else in the data folder if
// it is there, else NAME as it is (then reported as missing).
QString Klangpfad(const QString &name);

// The folder the open-file dialog for task files starts in: the working
// folder, unless that is the user's home or the data folder, where no class's
// task files are; then the school's folder once it holds a task file, else
// the data folder with the examples.
QString Startordner();

// Puts the school's folder ("Aufgaben der Schule") and the data folder
// ("Beispiele") first in the dialog's side bar, those that exist.
void AufgabenorteZeigen(QFileDialog *dialog);
