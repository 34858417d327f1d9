#include "Bilder.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QString BildPfad(QStringView name)
{
    return QStringLiteral(":/bilder/%1.svg").arg(name);
}

void BildSetzen(QLabel *bild, QStringView name, const QString &beschreibung)
{
    QSvgRenderer zeichnung(BildPfad(name));
    const qreal verhaeltnis = bild->devicePixelRatioF();
    QImage bildpunkte(bild->size() * verhaeltnis, QImage::Format_ARGB32_Premultiplied);
    bildpunkte.fill(Qt::transparent);
    if (zeichnung.isValid()) {
        QSizeF groesse = zeichnung.defaultSize();
        groesse.scale(bildpunkte.size(), Qt::KeepAspectRatio);
        const QRectF ziel(QPointF((bildpunkte.width() - groesse.width()) / 2,
                                  (bildpunkte.height() - groesse.height()) / 2),
                          groesse);
        QPainter maler(&bildpunkte);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        zeichnung.render(&maler, ziel);
    }
    bildpunkte.setDevicePixelRatio(verhaeltnis);
    bild->setText(QString());
    bild->setStyleSheet(QString());
    bild->setPixmap(QPixmap::fromImage(std::move(bildpunkte)));
    bild->setAlignment(Qt::AlignCenter);
    bild->setAccessibleName(beschreibung);
}

void GeldBild(QLabel *bild, unsigned euro)
{
    if (euro == 1)
        BildSetzen(bild, u"muenze1", QStringLiteral("1-Euro-Münze"));
    else
        BildSetzen(bild, QStringLiteral("schein%1").arg(euro), QStringLiteral("%1-Euro-Schein").arg(euro));
}

void GewichtBild(QLabel *bild, unsigned gramm)
{
    BildSetzen(bild, QStringLiteral("gewicht%1").arg(gramm), QStringLiteral("Gewicht %1 g").arg(gramm));
}

QIcon ProgrammSymbol()
{
    return QIcon(BildPfad(u"quorvel"));
}
