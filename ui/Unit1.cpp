#include "Unit1.h"
#include "ui_Unit1.h"

#include "Darstellung.h"
#include "Meldungen.h"

#include <QCloseEvent>
#include <QLayout>
#include <QProgressBar>
#include <QScreen>

#include <cmath>

namespace {

// The statistics panels and the colour of their texts and gauges.
struct StatistikFarbe {
    const char *gauge;
    QColor farbe;
};

const StatistikFarbe statistikFarben[] = {
    {"GaugeAufg", QColor(0, 0, 0)},
    {"GaugeLeicht", QColor(0, 0, 255)},
    {"GaugeNormal", QColor(0, 128, 0)},
    {"GaugeSchwer", QColor(255, 0, 0)},
};

void gaugeEinfaerben(QProgressBar *gauge, const QColor &farbe)
{
    QPalette p = gauge->palette();
    p.setColor(QPalette::Highlight, farbe);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Text, farbe);
    p.setColor(QPalette::WindowText, farbe);
    p.setColor(QPalette::HighlightedText, Qt::white);
    gauge->setPalette(p);
}

} // namespace

QString TitelZeile()
{
    return QStringLiteral("Plenko – Zahlen im Zehner-, Zweier- und Fünfersystem");
}

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    PixelSchriftenAnwenden(this);

    for (const auto &s : statistikFarben)
        gaugeEinfaerben(findChild<QProgressBar *>(QLatin1String(s.gauge)), s.farbe);

    KlammerEinpassen();

    PlatzhalterBild("IHunde", QStringLiteral("fünf Hunde"));
    PlatzhalterBild("IRaeder", QStringLiteral("zwei Fahrräder"));
    PlatzhalterBild("IRoboter", QStringLiteral("Roboter"));

    // Fixed size: the client area below the menu is 646 x 417 pixels.
    ui->Hauptflaeche->setFixedSize(646, 417);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    VerbindeGeschuetzt(ui->MenBeenden, &QAction::triggered, this, &TForm1::MenBeendenClick);
    VerbindeGeschuetzt(ui->MenInfo, &QAction::triggered, this, &TForm1::MenInfoClick);

    FormCreate();

    adjustSize();
    if (const QScreen *bildschirm = screen())
        move(bildschirm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

TForm1::~TForm1() = default;

// The bracket label holds "(", 22 blanks and ")" around the answer field. The
// blanks were measured for the original font; narrow or widen them so that
// the closing bracket stands at the right end of the label in this font.
void TForm1::KlammerEinpassen()
{
    QLabel *klammer = ui->LZahlrechtsBG;
    QFont schrift = klammer->font();
    const QString text = klammer->text();
    const int leer = int(text.count(u' '));
    if (leer == 0)
        return;
    const int ist = QFontMetrics(schrift).horizontalAdvance(text);
    // Whole pixels per blank, rounded towards narrower, and a little room for
    // the ink of the closing bracket beyond its advance.
    const int rand = 3;
    schrift.setWordSpacing(std::floor(qreal(klammer->width() - rand - ist) / leer));
    klammer->setFont(schrift);
}

void TForm1::PlatzhalterBild(const char *name, const QString &beschreibung)
{
    auto *bild = findChild<QLabel *>(QLatin1String(name));
    bild->setText(beschreibung);
    bild->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230); color: rgb(128, 128, 128);"));
}

void TForm1::FormCreate()
{
    KeineAufgabeAktiv = true;
    setWindowTitle(TitelZeile());
    ui->MenDarstellung->menuAction()->setEnabled(false);
    ui->MenGewichteTabelle->setEnabled(false);
    ui->MenEurotabelle->setEnabled(false);
}

void TForm1::MenBeendenClick()
{
    close();
}

void TForm1::MenInfoClick()
{
    // The program information window comes with the information windows.
}

bool TForm1::FormCloseQuery()
{
    if (KeineAufgabeAktiv)
        return true;
    return FrageBox(QStringLiteral("Programm beenden?"),
                    QStringLiteral("Willst Du das Programm wirklich verlassen?"));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    bool schliessen = true;
    Geschuetzt([&] { schliessen = FormCloseQuery(); });
    if (schliessen)
        event->accept();
    else
        event->ignore();
}
