#pragma once
// Looks shared by all windows: the window font and pixel-sized fonts.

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
