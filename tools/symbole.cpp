// Build-time helper: renders the program's icon (an SVG drawing) into PNG
// files of the usual sizes for the icon theme, for desktops that prefer
// bitmaps at small sizes.
//
//   quorvel_symbole <drawing.svg> <output folder> <name> <size>...
//
// writes <output folder>/<size>x<size>/apps/<name>.png for every size.

#include <QDir>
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
