#pragma once
// The program's pictures: SVG drawings compiled into the program under
// ":/bilder/", so they are found wherever the program runs from.

#include <QString>

class QIcon;
class QImage;
class QSize;
class QLabel;

// Path of a picture in the resources, e.g. BildPfad(u"hunde").
QString BildPfad(QStringView name);

// Shows the drawing `name` in `bild`, rendered once, when the label is first
// shown, at its size and the screen's pixel ratio (sharp at any scale),
// aspect ratio kept and centred. `beschreibung` names the picture for screen
// readers.
void BildSetzen(QLabel *bild, QStringView name, const QString &beschreibung);

// A picture drawn ahead of time, by the build, at exactly this size in
// device pixels; none when there is none. The start picture is, so that
// the window's first paint needs no SVG rendering.
QImage VorabGemalt(QStringView name, QSize punkte);

// The picture of a bank note (625, 125, 25, 5 euro) or the 1-euro coin.
void GeldBild(QLabel *bild, unsigned euro);

// The picture of a balance weight of 1, 2, 4 ... 512 grams.
void GewichtBild(QLabel *bild, unsigned gramm);

// The window icon, drawn for every size the desktop asks for.
QIcon ProgrammSymbol();
