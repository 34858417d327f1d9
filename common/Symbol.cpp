#include "Symbol.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>

namespace {

class Symbolzeichner : public QIconEngine
{
public:
    explicit Symbolzeichner(QString pfad)
        : m_pfad(std::move(pfad))
    {}

    void paint(QPainter *maler, const QRect &rechteck, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer(m_pfad).render(maler, rechteck);
    }

    QPixmap pixmap(const QSize &groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing);
            paint(&maler, bild.rect(), modus, zustand);
        }
        return QPixmap::fromImage(std::move(bild));
    }

    QSize actualSize(const QSize &groesse, QIcon::Mode, QIcon::State) override
    {
        const int seite = std::min(groesse.width(), groesse.height());
        return {seite, seite};
    }

    QIconEngine *clone() const override { return new Symbolzeichner(m_pfad); }
    QString key() const override { return QStringLiteral("Symbolzeichner"); }

private:
    QString m_pfad;
};

} // namespace

QIcon SvgSymbol(const QString &pfad)
{
    return QIcon(new Symbolzeichner(pfad));
}
