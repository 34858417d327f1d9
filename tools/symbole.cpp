// Build-time helper: renders the program's icon (an SVG drawing) into PNG
// files of the usual sizes for the icon theme, for desktops that prefer
// bitmaps at small sizes.
//
//   quorvel_symbole <drawing.svg> <output folder> <name> <size>...
//
// writes <output folder>/<size>x<size>/apps/<name>.png for every size.
//
//   quorvel_symbole --vorab <drawing.svg> <output file> <width> <height>
//
// draws a picture of the program ahead of time, as the program itself would
// (common/Zeichnen.h), and writes its raw pixels.

#include "common/Zeichnen.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() == 6 && argumente[1] == u"--vorab") {
        QSvgRenderer zeichnung(argumente[2]);
        const QSize punkte(argumente[4].toInt(), argumente[5].toInt());
        if (!zeichnung.isValid() || punkte.isEmpty() || punkte.width() > 4096 || punkte.height() > 4096) {
            std::fprintf(stderr, "quorvel_symbole: cannot draw %s\n", qPrintable(argumente[2]));
            return 1;
        }
        const QImage bild = ZeichnungMalen(zeichnung, punkte);
        QFile aus(argumente[3]);
        if (!aus.open(QIODevice::WriteOnly)
            || aus.write(reinterpret_cast<const char *>(bild.constBits()), bild.sizeInBytes()) != bild.sizeInBytes()) {
            std::fprintf(stderr, "quorvel_symbole: cannot write %s\n", qPrintable(argumente[3]));
            return 1;
        }
        return 0;
    }
    if (argumente.size() < 5) {
        std::fprintf(stderr, "usage: quorvel_symbole <drawing.svg> <output folder> <name> <size>...\n");
        return 2;
    }
    QSvgRenderer zeichnung(argumente[1]);
    if (!zeichnung.isValid()) {
        std::fprintf(stderr, "quorvel_symbole: cannot read %s\n", qPrintable(argumente[1]));
        return 1;
    }
    for (qsizetype i = 4; i < argumente.size(); ++i) {
        const int groesse = argumente[i].toInt();
        if (groesse <= 0 || groesse > 1024) {
            std::fprintf(stderr, "quorvel_symbole: bad size %s\n", qPrintable(argumente[i]));
            return 2;
        }
        QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        zeichnung.render(&maler, QRectF(0, 0, groesse, groesse));
        maler.end();
        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(argumente[2]).arg(groesse);
        if (!QDir().mkpath(ordner) || !bild.save(QStringLiteral("%1/%2.png").arg(ordner, argumente[3]))) {
            std::fprintf(stderr, "quorvel_symbole: cannot write into %s\n", qPrintable(ordner));
            return 1;
        }
    }
    return 0;
}
