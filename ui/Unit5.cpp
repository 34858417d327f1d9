#include "Unit5.h"
#include "ui_Unit5.h"

#include "Bilder.h"
#include "Darstellung.h"
#include "Tastatur.h"

TForm5::TForm5(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    DialogEinrichten(this);
    setWindowTitle(QStringLiteral(" ")); // a blank caption; forms cannot keep a lone blank
    // What a screen reader announces instead of the blank caption.
    setAccessibleName(QStringLiteral("Das Ergebnis ist richtig!"));
    BildSetzen(ui->Image1, u"kuerbis", QStringLiteral("Ein lachender Kürbis"));
    // The note breaks "geschafft" across two lines; read aloud, the word
    // stays whole, so that the three lines make one sentence.
    ui->Label4->setAccessibleName(QStringLiteral("es nicht auf Anhieb"));
    ui->Label5->setAccessibleName(QStringLiteral("geschafft.)"));
    connect(ui->Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    FokusBeimOeffnen(this, ui->Button1);
}

TForm5::~TForm5() = default;

void TForm5::BildZeigen(bool sichtbar)
{
    ui->Image1->setVisible(sichtbar);
    // The picture covers the note: hidden, so that a screen reader does not
    // read what nobody sees.
    for (QWidget *zeile : {ui->Label3, ui->Label4, ui->Label5})
        zeile->setVisible(!sichtbar);
    // Without the picture the note below is part of the message.
    setAccessibleDescription(sichtbar ? QString()
                                      : QStringLiteral("(...aber leider hast Du es nicht auf Anhieb geschafft.)"));
}

void TForm5::Button1Click()
{
    accept();
}
