#include "Bilder.h"
#include "common/Symbol.h"
#include "common/Zeichnen.h"
#include "practice/Systeme.h"

#include <QEvent>
#include <QFile>
#include <QIcon>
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
    BildSetzen(bild, TafelBild(Tafelart::Euro, euro), TafelBildName(Tafelart::Euro, euro));
}

void GewichtBild(QLabel *bild, unsigned gramm)
{
    BildSetzen(bild, TafelBild(Tafelart::Gewichte, gramm), TafelBildName(Tafelart::Gewichte, gramm));
}

QIcon ProgrammSymbol()
{
    return SvgSymbol(BildPfad(u"quorvel"));
}

#include "Bilder.moc"
