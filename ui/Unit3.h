#pragma once
// Options of a random series: number systems and level. The choices stay as
// the pupil left them.

#include "practice/Aufgaben.h"

#include <QDialog>
#include <cstdint>
#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    // 1 after "Ok", 0 after "Abbrechen".
    uint8_t Bestaetigt = 0;

    // Chosen item of "Zahlsysteme": one system, or none for all of them.
    Systemwahl Auswahl() const;
    // Chosen item of "Schwierigkeitsgrad", as an index of the level table (0
    // the easiest, leicht); Normal when none is chosen.
    int Schwierigkeitsgrad() const;

    void BOkClick();
    void BAbbruchClick();
    void reject() override;

private:
    std::unique_ptr<Ui::TForm3> ui;
};
