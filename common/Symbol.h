#pragma once
// A window icon drawn from an SVG picture.

#include <QIcon>
#include <QString>

// The icon drawn from the SVG at `pfad` at each size the desktop asks for,
// when it asks. Qt's own SVG icons need its SVG icon plugin, which Debian 13
// ships apart from the SVG library (qt6-svg-plugins), and load it with every
// image format plugin while the program starts; this one needs neither.
QIcon SvgSymbol(const QString &pfad);
