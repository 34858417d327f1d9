#pragma once
// Keyboard use of the windows: where the focus starts when a window opens,
// Tab in radio groups, answer fields that keep their text unselected when
// tabbed into, and underlined letters of disabled menus.

class QLineEdit;
class QMenuBar;
class QWidget;

// Each time `fenster` is shown, `feld` gets the focus: a dialog that opens
// again and again starts on the same control, not on the one used last.
void FokusBeimOeffnen(QWidget *fenster, QWidget *feld);

// Tab stops at the chosen radio button of the group only, as in a radio
// group of Windows; the arrow keys choose among the group's buttons.
void TabHaltAmGewaehlten(QWidget *gruppe);

// Entering the field with Tab, Shift+Tab or a shortcut leaves its text as it
// is instead of selecting it, so that a typed digit adds to the answer.
void OhneAuswahlBetreten(QLineEdit *feld);

// The underlined letter of a disabled menu (Alt+A for "Aufgaben" during a
// series) does nothing. Qt's menu bar would take the keyboard for it and
// keep it although no menu opens, so that the next digits typed went
// nowhere.
void GesperrteMenuesUebergehen(QMenuBar *leiste);
