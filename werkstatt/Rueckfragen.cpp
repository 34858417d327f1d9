/*
 * Builds each message box on the stack, relabels its standard buttons and blocks in exec() until
 * the user answers.
 */
#include "Rueckfragen.h"

#include <QPushButton>

void Hinweisbox(QWidget *eltern, QMessageBox::Icon art, const QString &titel, const QString &text)
{
    QMessageBox box(art, titel, text, QMessageBox::Ok, eltern);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

bool JaNeinFrage(QWidget *eltern, const QString &titel, const QString &text)
{
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::Yes | QMessageBox::No, eltern);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    box.setDefaultButton(QMessageBox::No);
    // Escape or closing the box counts as No, its only button with the reject or no role, giving
    // false.
    return box.exec() == QMessageBox::Yes;
}
