/*
 * Sets the application font, then gives widgets with a pixelSize property their own size; dialogs
 * also become modal and fixed. Dialog setup freezes the current size, so it must follow setupUi().
 * Labels can shrink their font per text.
 */
#include "Darstellung.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

void SchriftEinrichten()
{
    QFont::insertSubstitutions(QString::fromLatin1(FensterSchrift),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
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
    // findChildren() returns descendants only, so the root needs its own call.
    pixelSchrift(wurzel);
    for (QWidget *w : wurzel->findChildren<QWidget *>())
        pixelSchrift(w);
}

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTextEdit>

void DialogEinrichten(QDialog *dialog)
{
    PixelSchriftenAnwenden(dialog);
    // Replaces all earlier flags, so a caller that wants a close button adds it afterwards.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(dialog->size());
    dialog->setModal(true);
}

void TextEinpassen(QLabel *label, const QString &text, int pixelGroesse)
{
    // Each call starts again from pixelGroesse, so a short text after a long one regains full
    // size. From 11 the loop goes down to 8 at most, where a text may still be too wide.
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

void MemoEinrichten(QTextEdit *memo, const QString &text)
{
    memo->document()->setDocumentMargin(0);
    // Nothing to do in it with the keyboard: Tab passes it by.
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setPlainText(text);
}
