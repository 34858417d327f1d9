#include "Erzeugendialog.h"
#include "ui_Erzeugendialog.h"

#include <QPushButton>

namespace {
// The order of the choices in the boxes.
const Systemwahl Systemwahlen[] = {System::Zweier, System::Fuenfer, std::nullopt};
constexpr Richtungswahl Richtungen[] = {Richtungswahl::VomZehner, Richtungswahl::InsZehner, Richtungswahl::Beide};
} // namespace

Erzeugendialog::Erzeugendialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Erzeugendialog>())
{
    ui->setupUi(this);
    for (const Stufe &stufe : Stufen)
        ui->CBStufe->addItem(QString::fromUtf16(stufe.name));
    ui->Knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Einfügen"));
    ui->Knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(ui->Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->BLernziel, &QPushButton::clicked, this, [this] { WunschSetzen(Lernziel()); });
    connect(ui->CBSystem, &QComboBox::currentIndexChanged, this, &Erzeugendialog::BereichZeigen);
    connect(ui->CBStufe, &QComboBox::currentIndexChanged, this, &Erzeugendialog::BereichZeigen);
    WunschSetzen(Lernziel());
}

Erzeugendialog::~Erzeugendialog() = default;

Erzeugungswunsch Erzeugendialog::Wunsch() const
{
    Erzeugungswunsch wunsch;
    wunsch.anzahl = ui->SBAnzahl->value();
    wunsch.zahlsystem = Systemwahlen[std::clamp(ui->CBSystem->currentIndex(), 0, 2)];
    wunsch.modus = StufenModus(ui->CBStufe->currentIndex());
    wunsch.richtung = Richtungen[std::clamp(ui->CBRichtung->currentIndex(), 0, 2)];
    return wunsch;
}

void Erzeugendialog::WunschSetzen(const Erzeugungswunsch &wunsch)
{
    ui->SBAnzahl->setValue(wunsch.anzahl);
    ui->CBSystem->setCurrentIndex(
        int(std::find(std::begin(Systemwahlen), std::end(Systemwahlen), wunsch.zahlsystem) - std::begin(Systemwahlen)));
    for (int i = 0; i < int(Stufen.size()); ++i)
        if (Stufen[i].modus == wunsch.modus)
            ui->CBStufe->setCurrentIndex(i);
    ui->CBRichtung->setCurrentIndex(
        int(std::find(std::begin(Richtungen), std::end(Richtungen), wunsch.richtung) - std::begin(Richtungen)));
    BereichZeigen();
}

// The ranges of the level, as the pupils' program draws them.
void Erzeugendialog::BereichZeigen()
{
    const Erzeugungswunsch wunsch = Wunsch();
    QStringList bereiche;
    for (const Stellensystem &system : Aufgabensysteme)
        if (!wunsch.zahlsystem || *wunsch.zahlsystem == system.system)
            bereiche << QStringLiteral("1 bis %1 im %2")
                            .arg(Obergrenze(wunsch.modus, VomZehnerIns(system.system)))
                            .arg(SystemName(system.system));
    const QString bereich = bereiche.join(QStringLiteral(", "));
    ui->LBereich->setText(QStringLiteral("Zahlen von %1").arg(bereich));
}
