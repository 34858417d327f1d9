#pragma once
// Whether the texts of a window fit their boxes in the font actually used:
// labels, buttons, radio buttons, group titles, fields, memos (which must
// not need a scroll bar) and the menu bar.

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
