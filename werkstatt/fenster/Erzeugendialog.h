#pragma once
// Asks what random tasks to add to the file: how many, which system, level
// and direction. Kept by the window, so it shows the last choices again.

#include "werkstatt/regeln/Erzeugen.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Erzeugendialog;
}

class Erzeugendialog : public QDialog
{
    Q_OBJECT

public:
    explicit Erzeugendialog(QWidget *parent = nullptr);
    ~Erzeugendialog() override;

    Erzeugungswunsch Wunsch() const;
    void WunschSetzen(const Erzeugungswunsch &wunsch);

private:
    void BereichZeigen();

    std::unique_ptr<Ui::Erzeugendialog> ui;
};
