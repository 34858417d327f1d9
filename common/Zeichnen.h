#pragma once
// How a drawing becomes pixels: at a size, aspect ratio kept and centred, on
// a transparent ground. Shared by the program and by the build tool that
// draws the start picture ahead of time, so that both give the same pixels.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

inline QImage ZeichnungMalen(QSvgRenderer &zeichnung, QSize punkte)
{
    QImage bild(punkte, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    if (!zeichnung.isValid())
        return bild;
    QSizeF groesse = zeichnung.defaultSize();
    groesse.scale(bild.size(), Qt::KeepAspectRatio);
    const QRectF ziel(QPointF((bild.width() - groesse.width()) / 2, (bild.height() - groesse.height()) / 2), groesse);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    zeichnung.render(&maler, ziel);
    return bild;
}

// The name under which a picture drawn ahead of time lies in the resources:
// its raw pixels (Format_ARGB32_Premultiplied, rows without padding).
inline QString VorabPfad(QStringView name, QSize punkte)
{
    return QStringLiteral(":/vorab/%1@%2x%3.argb").arg(name).arg(punkte.width()).arg(punkte.height());
}
