#include "Unit2.h"
#include "ui_Unit2.h"

#include "Darstellung.h"
#include "Eingabefilter.h"
#include "Meldungen.h"
#include "practice/Systeme.h"

#include <QShowEvent>

TForm2::TForm2(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    DialogEinrichten(this);
    connect(ui->BOk, &QPushButton::clicked, this, &TForm2::BOkClick);
    connect(ui->BAbbruch, &QPushButton::clicked, this, &TForm2::BAbbruchClick);
    new Eingabefilter(
        ui->EZahlEingabe, [this](QChar c, qsizetype) { return EZahlEingabeKeyPress(c); }, [this] { BOkClick(); });
}

TForm2::~TForm2() = default;

void TForm2::Einrichten(const QString &titel, const QString &zeile2, const QColor &farbe, int laenge, System system)
{
    setWindowTitle(titel);
    ui->LZeile2->setText(zeile2);
    ui->EZahlEingabe->setAccessibleName(ui->LZeile1->text() + u' ' + zeile2);
    QPalette p = ui->EZahlEingabe->palette();
    p.setColor(QPalette::Text, farbe);
    ui->EZahlEingabe->setPalette(p);
    ui->EZahlEingabe->setMaxLength(laenge);
    Eingabesystem = system;
}

QString TForm2::Text() const
{
    return ui->EZahlEingabe->text();
}

void TForm2::FormActivate()
{
    ui->EZahlEingabe->clear();
    ui->EZahlEingabe->setFocus();
}

// Each time the command opens the window. A window restored after being
// minimised gets a show event from the window system too (a spontaneous
// one); the pupil's digits stay then.
void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TForm2::BOkClick()
{
    Bestaetigt = 1;
    done(Accepted);
}

void TForm2::BAbbruchClick()
{
    Bestaetigt = 0;
    done(Rejected);
}

void TForm2::reject()
{
    BAbbruchClick();
}

bool TForm2::EZahlEingabeKeyPress(QChar zeichen)
{
    if (zeichen == u' ' || IstZiffer(Eingabesystem, zeichen.unicode()))
        return true;
    // A decimal number refuses anything else without a word; another
    // system says which digits it has.
    if (Eingabesystem != System::Zehner) {
        Piepton();
        FehlerBox(ZiffernMeldung(Eingabesystem));
    }
    return false;
}
