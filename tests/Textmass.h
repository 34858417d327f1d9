#pragma once
// Checks of a window as its user meets it: whether its texts fit their boxes
// in the font actually used (labels, buttons, radio buttons, group titles,
// fields, memos, which must not need a scroll bar, and the menu bar), and
// whether a screen reader can name every control one works with.

#include <QString>
#include <QStringList>

class QWidget;

// "window / control", for messages.
QString Beschreibung(const QWidget *w);
// A caption without its keyboard-shortcut marks.
QString OhneKuerzel(QString text);
// The visible controls of the window whose text does not fit, one line each
// naming the control, the text, the room it needs and the room it has.
QStringList ZuGross(QWidget *fenster);
// The controls one works with (buttons, fields, text areas, lists, groups)
// and menu items that a screen reader could not name, one line each; also
// the window itself when it has no name.
QStringList OhneNamen(QWidget *fenster);
