#include "Bilder.h"
#include "common/Zeichnen.h"
#include "practice/Systeme.h"

#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>
#include <cstring>

QString BildPfad(QStringView name)
{
    return QStringLiteral(":/bilder/%1.svg").arg(name);
}

QImage VorabGemalt(QStringView name, QSize punkte)
{
    QFile datei(VorabPfad(name, punkte));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const QByteArray roh = datei.readAll();
    QImage bild(punkte, QImage::Format_ARGB32_Premultiplied);
    if (roh.size() != bild.sizeInBytes() || bild.bytesPerLine() != punkte.width() * 4)
        return {};
    std::memcpy(bild.bits(), roh.constData(), size_t(roh.size()));
    return bild;
}

namespace {

// Renders a label's drawing when the label is first shown, so that pictures
// of windows and panels not yet opened cost nothing at start. Sized to the
// label and the pixel ratio of its screen, aspect ratio kept and centred.
class Zeichnung : public QObject
{
    // Its own meta-object, so that a label's other children are never
    // taken for its drawing.
    Q_OBJECT

public:
    explicit Zeichnung(QLabel *bild)
        : QObject(bild)
        , m_bild(bild)
    {
        bild->installEventFilter(this);
    }

    void Setzen(QString name)
    {
        m_name = std::move(name);
        m_gemalt = false;
        if (m_bild->isVisible())
            Malen();
    }

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show && !m_gemalt)
            Malen();
        return false;
    }

private:
    void Malen()
    {
        m_gemalt = true;
        const qreal verhaeltnis = m_bild->devicePixelRatioF();
        QImage bildpunkte = VorabGemalt(m_name, m_bild->size() * verhaeltnis);
        if (bildpunkte.isNull()) {
            QSvgRenderer zeichnung(BildPfad(m_name));
            bildpunkte = ZeichnungMalen(zeichnung, m_bild->size() * verhaeltnis);
        }
        bildpunkte.setDevicePixelRatio(verhaeltnis);
        m_bild->setPixmap(QPixmap::fromImage(std::move(bildpunkte)));
    }

    QLabel *m_bild;
    QString m_name;
    bool m_gemalt = false;
};

} // namespace

void BildSetzen(QLabel *bild, QStringView name, const QString &beschreibung)
{
    bild->setText(QString());
    bild->setStyleSheet(QString());
    bild->setAlignment(Qt::AlignCenter);
    bild->setAccessibleName(beschreibung);
    auto *zeichnung = bild->findChild<Zeichnung *>(QString(), Qt::FindDirectChildrenOnly);
    if (!zeichnung)
        zeichnung = new Zeichnung(bild);
    zeichnung->Setzen(name.toString());
}

void GeldBild(QLabel *bild, unsigned euro)
{
    BildSetzen(bild, TafelBild(true, euro), TafelBildName(true, euro));
}

void GewichtBild(QLabel *bild, unsigned gramm)
{
    BildSetzen(bild, TafelBild(false, gramm), TafelBildName(false, gramm));
}

namespace {

// The icon drawn from its SVG at each size the desktop asks for, when it asks.
// Qt's own SVG icons would load an icon plugin, and with it every image
// format plugin, while the program starts.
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

QIcon ProgrammSymbol()
{
    return QIcon(new Symbolzeichner(BildPfad(u"quorvel")));
}

#include "Bilder.moc"
