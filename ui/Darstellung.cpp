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

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTextEdit>
#include <algorithm>

void DialogEinrichten(QDialog *dialog)
{
    PixelSchriftenAnwenden(dialog);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(dialog->size());
    dialog->setModal(true);
}

void TextEinpassen(QLabel *label, const QString &text, int pixelGroesse)
{
    QFont schrift = label->font();
    int groesse = pixelGroesse;
    schrift.setPixelSize(groesse);
    while (groesse > 8 && QFontMetrics(schrift).horizontalAdvance(text) > label->width()) {
        --groesse;
        schrift.setPixelSize(groesse);
    }
    label->setFont(schrift);
    label->setText(text);
}

void GeldKachel(QLabel *bild, unsigned euro)
{
    bild->setText(QStringLiteral("%1 €").arg(euro));
    const int rund = std::min(bild->width(), bild->height()) / 2 - 1;
    bild->setStyleSheet(euro == 1 ? QStringLiteral("background-color: rgb(230, 200, 120); border: 1px solid rgb(120, 90, "
                                                   "30); border-radius: %1px; font-weight: bold;")
                                        .arg(rund)
                                  : QStringLiteral("background-color: rgb(215, 235, 205); border: 1px solid rgb(70, 100, "
                                                   "60); font-weight: bold;"));
}

void GewichtKachel(QLabel *bild, unsigned gramm)
{
    bild->setText(QString::number(gramm));
    bild->setStyleSheet(QStringLiteral("background-color: rgb(120, 125, 135); color: white; border: 1px solid rgb(40, "
                                       "40, 50); border-radius: 4px; font-weight: bold;"));
}

void MemoEinrichten(QTextEdit *memo, const QString &text)
{
    memo->document()->setDocumentMargin(0);
    memo->setPlainText(text);
}
