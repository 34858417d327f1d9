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
    return box.exec() == QMessageBox::Yes;
}

int Wahlfrage(QWidget *eltern, QMessageBox::Icon art, const QString &text, const QList<Knopf> &knoepfe, int standard)
{
    QMessageBox box(art, Programmname, text, QMessageBox::NoButton, eltern);
    QList<QPushButton *> knopfListe;
    for (const Knopf &knopf : knoepfe)
        knopfListe.append(box.addButton(knopf.text, knopf.rolle));
    box.setDefaultButton(knopfListe.value(standard, knopfListe.first()));
    box.setEscapeButton(knopfListe.last());
    box.exec();
    return int(knopfListe.indexOf(box.clickedButton()));
}
