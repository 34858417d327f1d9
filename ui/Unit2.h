#pragma once
// Number entry: the pupil types a number of their own for one direction.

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
    // 1 decimal, 2 binary, 5 base five: decides the key filter.
    uint8_t Eingabesystem = 1;

    // Set up by the command that opens the window.
    void Einrichten(const QString &titel, const QString &zeile2, const QColor &farbe, int laenge, uint8_t system);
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
