/*
 * Shows a fixed German text on teaching place-value systems. The constructor fills the memo once
 * from a constant, and the button's only task is to close the dialog.
 */
#include "Unit6.h"
#include "ui_Unit6.h"

#include "Darstellung.h"
#include "Tastatur.h"

namespace {

// The adjacent literals form one string. A piece that ends in mid-sentence needs its trailing
// blank, or two words would run together; each \n\n starts a new paragraph.
const char16_t *const Ueberlegungen =
    u"Der Mathematik-Lehrplan der Klasse 5 sieht das Zweiersystem vor; andere "
    u"Stellenwertsysteme können wahlweise behandelt werden.\n\n"
    u"Die Arbeit mit mehreren Stellenwertsystemen vertieft das Verständnis der "
    u"schriftlichen Rechenverfahren, denn alle Grundrechenarten lassen sich auf "
    u"andere Systeme übertragen.\n\n"
    u"Schwierigkeiten bereitet den Schülerinnen und Schülern vor allem das Umwandeln "
    u"in das Zehnersystem und aus dem Zehnersystem heraus. Genau das übt dieses "
    u"Programm.\n\n"
    u"Das Programm beschränkt sich auf das Zweier- und das Fünfersystem. Von diesen "
    u"beiden aus können die Kinder die Gedanken selbst auf andere Systeme übertragen, "
    u"zum Beispiel auf das Dreiersystem.\n\n"
    u"Das Fünfersystem wird anschaulich durch Geldscheine zu 1, 5, 25, 125, ... Euro. "
    u"Für die ersten Schritte hilft ein Satz Spielgeld mit vier Scheinen jeder Sorte "
    u"für jedes Kind.\n\n"
    u"Das Zweiersystem wird anschaulich durch einen Apotheker, der mit seiner "
    u"Balkenwaage jede beliebige Grammzahl abwiegen möchte, aber von jeder Sorte nur "
    u"ein einziges Gewicht besitzt: 1 g, 2 g, 4 g, 8 g und so weiter.\n\n"
    u"Beide Vorstellungen sind in das Programm eingebaut: als Euro-Tabelle und als "
    u"Gewichte-Tabelle im Menü „Anschauliche Darstellung“.";

} // namespace

TForm6::TForm6(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm6>())
{
    ui->setupUi(this);
    DialogEinrichten(this);
    // Adds to the flags already set. Changing a flag hides a window that is on screen, so this
    // belongs before the first show.
    setWindowFlag(Qt::WindowCloseButtonHint);
    MemoEinrichten(ui->Memo1, QString::fromUtf16(Ueberlegungen));
    // Copies the caption as it stands now; a title changed later would not reach the name a screen
    // reader announces.
    ui->Memo1->setAccessibleName(windowTitle());
    connect(ui->OKButton, &QPushButton::clicked, this, &TForm6::OKButtonClick);
    FokusBeimOeffnen(this, ui->OKButton);
}

TForm6::~TForm6() = default;

void TForm6::OKButtonClick()
{
    accept();
}
