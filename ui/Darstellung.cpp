#include "Darstellung.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

void SchriftEinrichten()
{
    QFont::insertSubstitutions(QString::fromLatin1(FensterSchrift),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont schrift(QString::fromLatin1(FensterSchrift));
    schrift.setPixelSize(FensterSchriftPixel);
    QApplication::setFont(schrift);
}

namespace {

void pixelSchrift(QWidget *w)
{
    const QVariant groesse = w->property("pixelSize");
    if (!groesse.isValid())
        return;
    QFont schrift = w->font();
    schrift.setPixelSize(groesse.toInt());
    w->setFont(schrift);
}

} // namespace

void PixelSchriftenAnwenden(QWidget *wurzel)
{
    pixelSchrift(wurzel);
    for (QWidget *w : wurzel->findChildren<QWidget *>())
        pixelSchrift(w);
}
