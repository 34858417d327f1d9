// The visual aids of the main window: the euro table for base five and the
// weights table for binary. The pupil lays out the task's number digit by
// digit and asks "Richtig?".
#include "Unit1.h"
#include "ui_Unit1.h"

#include "Bilder.h"
#include "Darstellung.h"
#include "Eingabefilter.h"
#include "MathEdit.h"
#include "Meldungen.h"
#include "practice/Aufgaben.h"
#include "practice/Systeme.h"
#include "practice/Urteile.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

namespace {

// Verdict fonts: 12 and 10 points at 96 dots per inch.
constexpr int JaPixel = 16;
constexpr int NeinPixel = 13;

} // namespace

QList<QLineEdit *> TForm1::EuroFelder() const
{
    return {ui->E625, ui->E125, ui->E25, ui->E5, ui->E1_5};
}

QList<QLineEdit *> TForm1::GewichtFelder() const
{
    return {ui->E512, ui->E256, ui->E128, ui->E64, ui->E32, ui->E16, ui->E8, ui->E4, ui->E2, ui->E1_2};
}

void TForm1::TabellenEinrichten()
{
    VerbindeGeschuetzt(ui->MenEurotabelle, &QAction::triggered, this, &TForm1::MenEurotabelleClick);
    VerbindeGeschuetzt(ui->MenGewichteTabelle, &QAction::triggered, this, &TForm1::MenGewichteTabelleClick);
    VerbindeGeschuetzt(ui->BRichtig, &QPushButton::clicked, this, &TForm1::BRichtigClick);
    VerbindeGeschuetzt(ui->BRichtigZweier, &QPushButton::clicked, this, &TForm1::BRichtigClick);

    QLabel *const scheine[] = {ui->Image1, ui->Img125, ui->Img25, ui->Img5, ui->Img1};
    for (std::size_t i = 0; i < EuroWerte.size(); ++i)
        GeldBild(scheine[i], EuroWerte[i]);
    QLabel *const gewichte[] = {ui->IGewicht512, ui->IGewicht256, ui->IGewicht128, ui->IGewicht64, ui->IGewicht32,
                                ui->IGewicht16,  ui->IGewicht8,   ui->IGewicht4,   ui->IGewicht2,  ui->IGewicht1};
    for (std::size_t i = 0; i < GewichtWerte.size(); ++i)
        GewichtBild(gewichte[i], GewichtWerte[i]);

    // Return in a digit field asks "Richtig?", as the button does.
    const auto richtig = [this] { BRichtigClick(); };
    for (QLineEdit *feld : EuroFelder()) {
        new Eingabefilter(
            feld, [this](QChar c, qsizetype) { return FuenferKeyPress(c); }, richtig);
        VerbindeGeschuetzt(feld, &QLineEdit::textChanged, this, &TForm1::EditChange);
        feld->installEventFilter(this);
    }
    for (QLineEdit *feld : GewichtFelder()) {
        static_cast<TIntEdit *>(feld)->OnKeyPress = [this](QChar c) { return ZweierKeyPress(c); };
        Eingabefilter::Von(feld)->BeiReturn(richtig);
        VerbindeGeschuetzt(feld, &QLineEdit::textChanged, this, &TForm1::EditZweierChange);
        feld->installEventFilter(this);
    }
    ui->BRichtig->installEventFilter(this);
    ui->BRichtigZweier->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && TabellenTaste(objekt, static_cast<QKeyEvent *>(ereignis)))
        return true;
    if (ereignis->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(ereignis)->button() == Qt::LeftButton) {
        auto *feld = qobject_cast<QLineEdit *>(objekt);
        if (feld && (EuroFelder().contains(feld) || GewichtFelder().contains(feld)))
            Geschuetzt([&] { ZiffernfeldClick(feld); });
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

// The weights fields are passed by the Tab key, so the keyboard reaches the
// digit fields of a table this way: opening the table puts the focus into
// its first field, Left and Right go from field to field, and Up on
// "Richtig?" goes back into the first field. (Return in a field is the digit
// filter's: it asks "Richtig?".)
bool TForm1::TabellenTaste(QObject *objekt, const QKeyEvent *taste)
{
    if (taste->modifiers() & ~Qt::KeypadModifier)
        return false;
    const QList<QLineEdit *> euro = EuroFelder();
    const QList<QLineEdit *> gewichte = GewichtFelder();
    if (objekt == ui->BRichtig || objekt == ui->BRichtigZweier) {
        if (taste->key() != Qt::Key_Up)
            return false;
        ZiffernfeldBetreten(objekt == ui->BRichtig ? euro.first() : gewichte.first());
        return true;
    }
    auto *feld = qobject_cast<QLineEdit *>(objekt);
    const QList<QLineEdit *> &felder = euro.contains(feld) ? euro : gewichte;
    const qsizetype stelle = felder.indexOf(feld);
    if (stelle < 0)
        return false;
    switch (taste->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const qsizetype ziel = stelle + (taste->key() == Qt::Key_Left ? -1 : 1);
        if (ziel >= 0 && ziel < felder.size())
            ZiffernfeldBetreten(felder[ziel]);
        return true;
    }
    default:
        return false;
    }
}

// Entered by keyboard, a field shows its digit selected, so that the next
// digit typed takes its place.
void TForm1::ZiffernfeldBetreten(QLineEdit *feld)
{
    feld->setFocus();
    feld->selectAll();
}

void TForm1::ZiffernfeldClick(QLineEdit *feld)
{
    // The fields take one character; emptying makes room for the new digit.
    feld->clear();
}

void TForm1::EditChange()
{
    ui->PRichtig->clear();
}

void TForm1::EditZweierChange()
{
    ui->PRichtigZweier->clear();
}

bool TForm1::FuenferKeyPress(QChar zeichen)
{
    if (zeichen == u' ' || (zeichen >= u'0' && zeichen <= u'4'))
        return true;
    FehlerBox(ZiffernMeldung(false));
    return false;
}

bool TForm1::ZweierKeyPress(QChar zeichen)
{
    if (zeichen == u' ' || zeichen == u'0' || zeichen == u'1')
        return true;
    FehlerBox(ZiffernMeldung(true));
    return false;
}

void TForm1::MenEurotabelleClick()
{
    TabelleOeffnen(true);
}

void TForm1::MenGewichteTabelleClick()
{
    TabelleOeffnen(false);
}

// Every field to "0"; then the table opens, unless the level or the number
// forbids it.
void TForm1::TabelleOeffnen(bool euro)
{
    const QList<QLineEdit *> felder = euro ? EuroFelder() : GewichtFelder();
    for (QLineEdit *feld : felder)
        feld->setText(QStringLiteral("0"));
    if (const std::optional<QString> gesperrt = TabelleGesperrt(euro, Modus, Zahl)) {
        WarnungBox(*gesperrt);
        return;
    }
    QWidget *tabelle = euro ? ui->PEurotab : ui->PGewichteTab;
    tabelle->show();
    tabelle->raise();
    (euro ? ui->PRichtig : ui->PRichtigZweier)->clear();
    ZiffernfeldBetreten(felder.first());
}

void TForm1::BRichtigClick()
{
    const bool zweier = IstZweierRichtung(Richtung);
    // A table the pupil cannot see gives no verdict.
    if (KeineAufgabeAktiv || !(zweier ? ui->PGewichteTab : ui->PEurotab)->isVisible())
        return;
    const QList<QLineEdit *> felder = zweier ? GewichtFelder() : EuroFelder();
    QLabel *anzeige = zweier ? ui->PRichtigZweier : ui->PRichtig;

    QStringList ziffern;
    for (QLineEdit *feld : felder) {
        if (feld->text().isEmpty())
            feld->setText(QStringLiteral("0"));
        ziffern << feld->text();
    }
    const Tabellenurteil urteil = TabellePruefen(ziffern);
    TextEinpassen(anzeige, urteil.text, urteil.richtig ? JaPixel : NeinPixel);
    // The verdict appears away from the focus: screen readers are told.
    QAccessibleEvent ansage(anzeige, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ansage);
}
