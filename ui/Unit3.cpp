/*
 * Reads the pupil's choice of number system and level straight from the radio buttons whenever it
 * is asked for, so no stored copy has to be kept in step. Every way out handled here records
 * Bestaetigt before the dialog closes.
 */
#include "Unit3.h"
#include "ui_Unit3.h"

#include "Darstellung.h"
#include "Tastatur.h"

#include <QRadioButton>
#include <algorithm>

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    DialogEinrichten(this);
    ui->BOk->setDefault(true);
    FokusBeimOeffnen(this, ui->BOk);
    TabHaltAmGewaehlten(ui->RGAuswahl);
    TabHaltAmGewaehlten(ui->RGSchwierigkeitsgrad);
    connect(ui->BOk, &QPushButton::clicked, this, &TForm3::BOkClick);
    connect(ui->BAbbruch, &QPushButton::clicked, this, &TForm3::BAbbruchClick);
}

TForm3::~TForm3() = default;

Systemwahl TForm3::Auswahl() const
{
    // Each system's own button; the last one chooses them all.
    for (const Stellensystem &system : Aufgabensysteme)
        if (const auto *knopf = findChild<QRadioButton *>(QLatin1String(system.auswahlKnopf));
            knopf && knopf->isChecked())
            return system.system;
    // A table entry whose button is not found is skipped, so it ends here as "all systems" too.
    return std::nullopt;
}

int TForm3::Schwierigkeitsgrad() const
{
    // The levels' buttons, easiest at the top.
    QList<QRadioButton *> stufen = ui->RGSchwierigkeitsgrad->findChildren<QRadioButton *>();
    // The order of findChildren need not match the layout, so height decides: with tops at 50, 20
    // and 80, the button at 50 is level 1.
    std::sort(stufen.begin(), stufen.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    for (int i = 0; i < stufen.size(); ++i)
        if (stufen[i]->isChecked())
            return i;
    return 1;
}

void TForm3::BOkClick()
{
    Bestaetigt = 1;
    done(Accepted);
}

void TForm3::BAbbruchClick()
{
    Bestaetigt = 0;
    done(Rejected);
}

// Escape arrives here; without the detour Bestaetigt would keep the 1 of an earlier Ok.
void TForm3::reject()
{
    BAbbruchClick();
}
