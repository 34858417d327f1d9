#pragma once
// Keeps the program within reach on a real desktop while a modal window is
// shown. The modal window blocks the main window; if either of them were
// minimised, a pupil without a task bar would be left with nothing that
// answers. Qt already asks the window manager for no minimise and maximise
// buttons on the dialogs (the Motif hints), but not every window manager
// honours that (openbox keeps its buttons), and some minimise a dialog
// together with its parent. So a minimise that arrives while a modal window
// is shown is undone at once, for the modal window and the windows it
// blocks. Without a modal window, minimising is left alone.

class QApplication;

void ModaleFensterSchuetzen(QApplication &app);
