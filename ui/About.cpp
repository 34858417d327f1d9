#include "About.h"
#include "ui_About.h"

#include "Bilder.h"
#include "Darstellung.h"
#include "Tastatur.h"
#include "Unit6.h"

#include <QTextEdit>

#include <tuple>

namespace {

// The author block at the foot of the window. Change the first two lines for
// your school; they are shown as they stand. The third is the version and the
// date of the newest changelog entry (packaging/changelog), set by the build.
struct Autorenblock {
    const char16_t *nameUndOrt;
    const char16_t *kontakt;
    const char16_t *datum;
};
constexpr Autorenblock Autor = {
    u"Quorvel – Übungsprogramm für die Klasse 5, Musterschule Musterstadt",
    u"Kontakt: Fachschaft Mathematik, mathematik@musterschule.example",
    u"Version " QUORVEL_VERSION " vom " QUORVEL_STAND,
};

const char16_t *const Aufgabenarten = u"Mit diesem Programm übst Du, Zahlen umzuwandeln:\n"
                                      u"– vom Zehnersystem ins Zweiersystem,\n"
                                      u"– vom Zweiersystem ins Zehnersystem,\n"
                                      u"– vom Zehnersystem ins Fünfersystem,\n"
                                      u"– vom Fünfersystem ins Zehnersystem.";

const char16_t *const Aufgabenquellen = u"Die Aufgaben bekommst Du auf drei Wegen:\n"
                                        u"– aus einer Aufgaben-Datei (Endung „.kwt“),\n"
                                        u"– vom Zufallsgenerator (leicht, normal oder schwer),\n"
                                        u"– als eigene Zahl, die Du selbst eingibst.";

const char16_t *const Anschauung = u"Zur Anschauung gibt es die Gewichte-Tabelle für das Zweiersystem und die "
                                   u"Euro-Tabelle für das Fünfersystem. Trage dort ein, wie viele Gewichte oder "
                                   u"Geldscheine Du brauchst, und lass es prüfen.";

const char16_t *const Farben = u"Die Zahlen der drei Stellenwertsysteme haben im Programm verschiedene Farben:";

const char16_t *const Ziel = u"ZIEL:\n"
                             u"Nach konzentriertem Üben löst Du von 20 zufällig ausgewählten Aufgaben im "
                             u"Schwierigkeitsgrad „normal“ (Zweier- und Fünfersystem) mindestens 90 % auf Anhieb "
                             u"richtig – ohne Euro- und Gewichte-Tabelle.";

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    DialogEinrichten(this);
    setWindowFlag(Qt::WindowCloseButtonHint);

    // Each text with the name a screen reader says before reading it.
    const std::tuple<QTextEdit *, const char16_t *, const char16_t *> memos[] = {
        {ui->Memo2, u"Aufgabenarten", Aufgabenarten},
        {ui->Memo1, u"Woher die Aufgaben kommen", Aufgabenquellen},
        {ui->Memo3, u"Anschauliche Darstellung", Anschauung},
        {ui->Memo4, u"Farben der Zahlsysteme", Farben},
        {ui->Memo5, u"Ziel", Ziel},
    };
    for (const auto &[memo, name, text] : memos) {
        MemoEinrichten(memo, QString::fromUtf16(text));
        memo->setAccessibleName(QString::fromUtf16(name));
    }

    ui->LAutor->setText(QString::fromUtf16(Autor.nameUndOrt));
    ui->LKontakt->setText(QString::fromUtf16(Autor.kontakt));
    ui->LDatum->setText(QString::fromUtf16(Autor.datum));

    GeldBild(ui->Image1, 125);
    GewichtBild(ui->Image2, 128);
    GeldBild(ui->Image3, 625);
    GeldBild(ui->Image4, 25);

    connect(ui->Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);
    connect(ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    FokusBeimOeffnen(this, ui->OKButton);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::Button1Click()
{
    // The button also closes this window: after the notes the pupil is back
    // at the main window.
    if (Form6)
        Form6()->exec();
    accept();
}

void TAboutBox::OKButtonClick()
{
    accept();
}
