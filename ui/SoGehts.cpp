#include "SoGehts.h"
#include "ui_SoGehts.h"

#include "Bilder.h"
#include "Darstellung.h"
#include "practice/Systeme.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The size of a column's picture, as in the place-value tables: a note, or
// a weight.
QSize Bildgroesse(Geschichte geschichte)
{
    return geschichte == Geschichte::Geld ? QSize(76, 56) : QSize(43, 50);
}

// A framed area's frame drawn once more over its children. At a fractional
// scale factor the viewport and the scroll bar of a scroll area are rounded
// outward to whole screen pixels and cover the frame's right and bottom
// lines; drawn above them the lines stay. The scroll area raises its scroll
// bar when it shows it, so the frame goes on top again then.
class Rahmenlinie : public QWidget
{
public:
    explicit Rahmenlinie(QFrame *rahmen)
        : QWidget(rahmen)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        rahmen->installEventFilter(this);
        for (QWidget *kind : rahmen->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (kind != this)
                kind->installEventFilter(this);
        setGeometry(rahmen->rect());
        raise();
    }

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::ZOrderChange) {
            setGeometry(parentWidget()->rect());
            if (parentWidget()->children().constLast() != this)
                raise();
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        QStyleOptionFrame option;
        option.initFrom(parentWidget());
        option.rect = rect();
        option.frameShape = QFrame::StyledPanel;
        option.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_Frame, &option, &maler, parentWidget());
    }
};

constexpr int ZiffernPixel = 28;
constexpr int SchrittPixel = 15;

QString Farbname(Farbe farbe)
{
    return QColor::fromRgb(Farbwert(farbe)).name();
}

} // namespace

TSoGehts::TSoGehts(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TSoGehts>())
{
    ui->setupUi(this);
    DialogEinrichten(this);
    ui->BNaechster->setDefault(true);
    for (QPushButton *knopf : {ui->BNaechster, ui->BAlle, ui->BZurueck})
        knopf->setAutoDefault(true);
    ui->BZurueck->installEventFilter(this);
    connect(ui->BNaechster, &QPushButton::clicked, this, &TSoGehts::BNaechsterClick);
    connect(ui->BAlle, &QPushButton::clicked, this, &TSoGehts::BAlleClick);
    connect(ui->BZurueck, &QPushButton::clicked, this, &TSoGehts::BZurueckClick);

    auto *schritte = new QWidget;
    schritte->setObjectName(QStringLiteral("Schritte"));
    auto *liste = new QVBoxLayout(schritte);
    liste->setContentsMargins(8, 6, 8, 6);
    liste->setSpacing(4);
    liste->addStretch();
    ui->SASchritte->setWidget(schritte);
    new Rahmenlinie(ui->SASchritte);
    ui->LHinweis->setText(QStringLiteral("Wenn Du Dir den Lösungsweg ansiehst, zählt die Aufgabe nicht mehr als auf "
                                         "Anhieb gelöst.\nMit „Nächster Schritt“ siehst Du ihn an, mit „Zurück“ "
                                         "rechnest Du selbst weiter."));
    ui->LHinweis->setAccessibleName(ui->LHinweis->text());
}

TSoGehts::~TSoGehts() = default;

void TSoGehts::Vorbereiten(const Loesungsweg &weg, bool hinweis, std::function<void()> ansehen)
{
    m_weg = weg;
    m_ansehen = std::move(ansehen);
    m_gezeigt = 0;
    m_fertig.invalidate();
    const Stellensystem &system = SystemZu(weg.system);
    const bool geld = system.geschichte == Geschichte::Geld;
    const QString farbe = Farbname(system.farbe);

    ui->LTitel->setText(weg.titel);
    ui->LTitel->setAccessibleName(weg.titel);
    ui->LEinleitung->setText(weg.einleitung);
    ui->LEinleitung->setAccessibleName(weg.einleitung);
    ui->LErgebnis->clear();
    ui->LErgebnis->setStyleSheet(QStringLiteral("color: %1;").arg(farbe));

    // The table: one column per place, its picture above its digit.
    auto *tafel = new QWidget;
    tafel->setObjectName(QStringLiteral("Tafel"));
    auto *spalten = new QHBoxLayout(tafel);
    spalten->setContentsMargins(0, 0, 0, 0);
    spalten->setSpacing(geld ? 4 : 2);
    m_ziffern.clear();
    for (uint32_t wert : weg.spalten) {
        auto *spalte = new QVBoxLayout;
        spalte->setSpacing(4);
        auto *bild = new QLabel;
        bild->setFixedSize(Bildgroesse(system.geschichte));
        bild->setAlignment(Qt::AlignCenter);
        // The columns of the system's table have their pictures.
        if (TafelHatBild(system.tafel, wert)) {
            if (system.tafel == Tafelart::Euro)
                GeldBild(bild, wert);
            else
                GewichtBild(bild, wert);
        } else {
            // Beyond the pictures: a tile with the column's value, as wide
            // as its number needs.
            const QString name = SpaltenName(weg.system, wert);
            const QString zahl = name.left(name.lastIndexOf(u' '));
            bild->setText(zahl + u'\n' + name.mid(zahl.size() + 1));
            QFont schrift = bild->font();
            schrift.setPixelSize(12);
            schrift.setBold(true);
            bild->setFont(schrift);
            const int breite = QFontMetrics(schrift).horizontalAdvance(zahl) + 18;
            bild->setFixedWidth(std::max(bild->width(), breite));
            bild->setStyleSheet(
                QStringLiteral("border: 2px solid %1; border-radius: 6px; background: rgb(255, 236, 160);").arg(farbe));
            bild->setAccessibleName(geld ? QStringLiteral("%1-Euro-Schein").arg(zahl)
                                         : QStringLiteral("Gewicht %1").arg(name));
        }
        auto *ziffer = new QLabel;
        ziffer->setFixedSize(33, 36);
        ziffer->setAlignment(Qt::AlignCenter);
        QFont schrift = ziffer->font();
        schrift.setPixelSize(ZiffernPixel);
        ziffer->setFont(schrift);
        spalte->addWidget(bild, 0, Qt::AlignHCenter);
        spalte->addWidget(ziffer, 0, Qt::AlignHCenter);
        spalten->addLayout(spalte);
        m_ziffern << ziffer;
    }
    spalten->addStretch();
    ui->SATabelle->setWidget(tafel);
    tafel->adjustSize();

    // No step yet: the digits known before the first step (from decimal,
    // none; into decimal, the given number's).
    auto *liste = static_cast<QVBoxLayout *>(ui->SASchritte->widget()->layout());
    for (QLabel *alt : std::as_const(m_schritte)) {
        liste->removeWidget(alt);
        delete alt;
    }
    m_schritte.clear();
    ui->SASchritte->widget()->resize(ui->SASchritte->viewport()->width(), 0);
    TabelleFuellen(weg.vomZehner ? QList<int>(weg.spalten.size(), -1) : weg.schritte.value(0).ziffern, -1);

    ui->BNaechster->setEnabled(true);
    ui->BAlle->setEnabled(true);
    if (hinweis) {
        HinweisZeigen(true);
        ui->BZurueck->setDefault(true);
        ui->BZurueck->setFocus();
    } else {
        Losgehen();
    }
}

// Each opening starts on the default button: "Zurück" on the notice,
// "Nächster Schritt" on the steps. Not when the window system shows the
// window again after a minimise.
void TSoGehts::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    if (!ereignis->spontaneous())
        (m_hinweis ? ui->BZurueck : ui->BNaechster)->setFocus();
}

// Return, Enter and Space on "Zurück" do nothing within the reading time
// after the last step, nor when held down (repeated by the keyboard).
bool TSoGehts::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == ui->BZurueck && m_fertig.isValid()
        && (ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::KeyRelease)) {
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        const bool bestaetigt =
            taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter || taste->key() == Qt::Key_Space;
        if (bestaetigt && (taste->isAutoRepeat() || m_fertig.elapsed() < Lesezeit))
            return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// The notice alone, or the solution without it.
void TSoGehts::HinweisZeigen(bool hinweis)
{
    m_hinweis = hinweis;
    ui->LHinweis->setVisible(hinweis);
    for (QWidget *teil : {static_cast<QWidget *>(ui->LEinleitung), static_cast<QWidget *>(ui->SATabelle),
                          static_cast<QWidget *>(ui->SASchritte)})
        teil->setVisible(!hinweis);
}

// Past the notice: the credit is spent, the solution is on screen, and
// Return shows the next step.
void TSoGehts::Losgehen()
{
    HinweisZeigen(false);
    ui->BNaechster->setDefault(true);
    ui->BNaechster->setFocus();
    if (m_ansehen)
        m_ansehen();
    m_ansehen = nullptr;
}

void TSoGehts::TabelleFuellen(const QList<int> &ziffern, int markiert)
{
    const QString farbe = Farbname(SystemZu(m_weg.system).farbe);
    for (int i = 0; i < m_ziffern.size(); ++i) {
        QLabel *feld = m_ziffern[i];
        const int ziffer = ziffern.value(i, -1);
        feld->setText(ziffer < 0 ? QString() : QString::number(ziffer));
        feld->setStyleSheet(
            QStringLiteral("color: %1; background: %2; border: 1px solid rgb(128, 128, 128);")
                .arg(farbe, i == markiert ? QStringLiteral("rgb(255, 255, 150)") : QStringLiteral("white")));
        const QString spalte = SpaltenName(m_weg.system, m_weg.spalten.value(i));
        feld->setAccessibleName(ziffer < 0 ? QStringLiteral("Ziffer unter %1: noch leer").arg(spalte)
                                           : QStringLiteral("Ziffer unter %1: %2").arg(spalte).arg(ziffer));
    }
    if (markiert >= 0 && markiert < m_ziffern.size())
        ui->SATabelle->ensureWidgetVisible(m_ziffern[markiert], 8, 0);
}

void TSoGehts::SchrittZeigen()
{
    const Loesungsschritt &schritt = m_weg.schritte[m_gezeigt];
    ++m_gezeigt;
    auto *zeile = new QLabel(QStringLiteral("%1. %2").arg(m_gezeigt).arg(schritt.text));
    zeile->setObjectName(QStringLiteral("LSchritt%1").arg(m_gezeigt));
    zeile->setWordWrap(true);
    QFont schrift = zeile->font();
    schrift.setPixelSize(SchrittPixel);
    zeile->setFont(schrift);
    zeile->setAccessibleName(zeile->text());
    // As high as its wrapped text needs, within the list's width less a
    // scroll bar, so that the list grows and scrolls instead of squeezing.
    auto *liste = static_cast<QVBoxLayout *>(ui->SASchritte->widget()->layout());
    const int breite = ui->SASchritte->width() - 2 * ui->SASchritte->frameWidth() - liste->contentsMargins().left()
                       - liste->contentsMargins().right()
                       - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->SASchritte);
    zeile->setFixedHeight(zeile->heightForWidth(breite));
    liste->insertWidget(liste->count() - 1, zeile);
    m_schritte << zeile;
    // The step's column: every step but the final sum names one.
    TabelleFuellen(schritt.ziffern, m_gezeigt - 1 < m_weg.spalten.size() ? m_gezeigt - 1 : -1);
    // The list is as high as its steps and as wide as the room beside the
    // scroll bar.
    QWidget *inhalt = ui->SASchritte->widget();
    int hoehe = liste->contentsMargins().top() + liste->contentsMargins().bottom();
    for (QLabel *schritt : std::as_const(m_schritte))
        hoehe += schritt->height() + liste->spacing();
    inhalt->resize(breite + liste->contentsMargins().left() + liste->contentsMargins().right(), hoehe);
    liste->activate();
    // The newest step is the last: the list shows its end.
    QScrollBar *leiste = ui->SASchritte->verticalScrollBar();
    leiste->setValue(leiste->maximum());
    QAccessibleEvent neu(zeile, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&neu);
    if (m_gezeigt == m_weg.schritte.size())
        Fertig();
}

// The last step shown: the result below it, "Zurück" is next once the
// reading time has passed.
void TSoGehts::Fertig()
{
    m_fertig.start();
    ui->LErgebnis->setText(m_weg.ergebnis);
    ui->LErgebnis->setAccessibleName(m_weg.ergebnis);
    QAccessibleEvent neu(ui->LErgebnis, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&neu);
    ui->BNaechster->setEnabled(false);
    ui->BAlle->setEnabled(false);
    ui->BZurueck->setDefault(true);
    ui->BZurueck->setFocus();
}

void TSoGehts::BNaechsterClick()
{
    if (m_hinweis) {
        Losgehen();
        return;
    }
    if (m_gezeigt < m_weg.schritte.size())
        SchrittZeigen();
}

void TSoGehts::BAlleClick()
{
    if (m_hinweis)
        Losgehen();
    while (m_gezeigt < m_weg.schritte.size())
        SchrittZeigen();
}

void TSoGehts::BZurueckClick()
{
    done(Accepted);
}
