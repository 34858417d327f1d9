#pragma once
// Keeps the program's modal windows within reach on a real desktop. A modal
// window blocks the main window; if a window manager let it be minimised, a
// pupil without a task bar would be left with a window that answers nothing.
//
// - On X11 every modal window asks the window manager for a title bar without
//   minimise and maximise buttons (and without a close button where the
//   window has none), through the Motif hints that window managers read. Qt
//   itself only sends such hints when a window has at least one button.
// - Wherever a minimise request still arrives, a modal window is restored at
//   once, unless the program as a whole was minimised; it then comes back
//   with the main window.

class QApplication;
class QWidget;

void ModaleFensterSchuetzen(QApplication &app);

// Whether a window blocks the others while it is shown.
bool IstModal(const QWidget *fenster);
