#pragma once
// Number entry: the pupil types a number of their own for one direction.

#include "practice/Systeme.h"

#include <QDialog>
#include <cstdint>
#include <memory>

namespace Ui {
class TForm2;
}
class QLabel;
class QLineEdit;

class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // 1 confirmed, 0 cancelled.
    uint8_t Bestaetigt = 0;
    // The system of the number typed: decides the key filter.
    System Eingabesystem = System::Zehner;

    // Set up by the command that opens the window.
    void Einrichten(const QString &titel, const QString &zeile2, const QColor &farbe, int laenge, System system);
    QString Text() const;

    void FormActivate();
    void BOkClick();
    void BAbbruchClick();
    // Key filter of the edit: true when the character stays.
    bool EZahlEingabeKeyPress(QChar zeichen);
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};
