#pragma once
// Looks shared by all windows: the window font and pixel-sized fonts.

#include <QString>

class QWidget;

// The windows were laid out for "MS Sans Serif" at 11 pixels; Linux has no
// such font, so a metric-compatible sans-serif stands in for it.
inline constexpr char FensterSchrift[] = "MS Sans Serif";
inline constexpr int FensterSchriftPixel = 11;

// Sets the default font of the application and the substitutes for it.
void SchriftEinrichten();

// Forms give font sizes in pixels through the dynamic property "pixelSize"
// (Designer's font property knows only points). Applies them to the widget
// and all its descendants; call once after setupUi().
void PixelSchriftenAnwenden(QWidget *wurzel);

class QDialog;
class QLabel;

// A fixed-size modal window without caption buttons, sized by its form.
void DialogEinrichten(QDialog *dialog);

// Shrinks the label's font below its pixel size when the text would not fit
// the label's width, so that a long number is always seen whole.
void TextEinpassen(QLabel *label, const QString &text, int pixelGroesse);

class QTextEdit;

// A read-only memo: plain text, no frame, no scroll bars, no margin around
// the text, so that the text has the whole box.
void MemoEinrichten(QTextEdit *memo, const QString &text);
