#include "Unit4.h"
#include "ui_Unit4.h"

#include "Darstellung.h"
#include "Tastatur.h"

#include <QCloseEvent>

TForm4::TForm4(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    DialogEinrichten(this);
    // Return answers "Ja", as the question invites; Escape does nothing.
    FokusBeimOeffnen(this, ui->Button1);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
}

TForm4::~TForm4() = default;

QLabel *TForm4::Label2() const
{
    return ui->Label2;
}
QLabel *TForm4::Label3() const
{
    return ui->Label3;
}

void TForm4::Button1Click()
{
    NochmalVersuchen = 1;
    done(Accepted);
}

void TForm4::Button2Click()
{
    NochmalVersuchen = 0;
    done(Accepted);
}

void TForm4::Button3Click()
{
    if (SoGehts)
        SoGehts();
    ui->Button1->setFocus();
}

void TForm4::closeEvent(QCloseEvent *event)
{
    // The window manager's close is refused: only the two buttons answer.
    event->ignore();
}
