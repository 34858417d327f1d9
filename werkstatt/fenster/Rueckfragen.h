#pragma once
// The workshop's message boxes, with German buttons whatever translations
// the machine has.

#include <QMessageBox>
#include <QString>

inline const QString Programmname = QStringLiteral("Aufgaben-Werkstatt");

void Hinweisbox(QWidget *eltern, QMessageBox::Icon art, const QString &titel, const QString &text);
// True for "Ja"; "Nein" is the default.
bool JaNeinFrage(QWidget *eltern, const QString &titel, const QString &text);

// A question with buttons of its own; `standard` is the default, the last
// button is what Escape chooses. Returns the index of the button chosen.
struct Knopf {
    QString text;
    QMessageBox::ButtonRole rolle;
};
int Wahlfrage(QWidget *eltern, QMessageBox::Icon art, const QString &text, const QList<Knopf> &knoepfe,
              int standard = 0);
