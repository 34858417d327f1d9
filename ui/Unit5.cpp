#include "Unit5.h"
#include "ui_Unit5.h"

#include "Darstellung.h"

TForm5::TForm5(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    DialogEinrichten(this);
    setWindowTitle(QStringLiteral(" ")); // a blank caption; forms cannot keep a lone blank
    // Until the drawn pumpkin arrives: a plain orange picture of the right size.
    ui->Image1->setStyleSheet(QStringLiteral("background-color: rgb(255, 165, 40);"));
    ui->Image1->setText(QStringLiteral("Kürbis"));
    connect(ui->Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
}

TForm5::~TForm5() = default;

void TForm5::BildZeigen(bool sichtbar)
{
    ui->Image1->setVisible(sichtbar);
}

void TForm5::Button1Click()
{
    accept();
}
