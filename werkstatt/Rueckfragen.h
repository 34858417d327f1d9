#pragma once
// The workshop's message boxes, with German buttons whatever translations
// the machine has.

#include <QMessageBox>
#include <QString>

inline const QString Programmname = QStringLiteral("Aufgaben-Werkstatt");

void Hinweisbox(QWidget *eltern, QMessageBox::Icon art, const QString &titel, const QString &text);
// True for "Ja"; "Nein" is the default.
bool JaNeinFrage(QWidget *eltern, const QString &titel, const QString &text);
