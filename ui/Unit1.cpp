#include "Unit1.h"
#include "ui_Eurotabelle.h"
#include "ui_Gewichtetabelle.h"
#include "ui_Unit1.h"

#include "About.h"
#include "Bilder.h"
#include "Darstellung.h"
#include "Eingabefilter.h"
#include "Meldungen.h"
#include "Programm.h"
#include "SoGehts.h"
#include "Tastatur.h"
#include "common/Deutsch.h"
#include "common/Orte.h"
#include "sound/Klang.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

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
    // The percentage is white on the bar and coloured beside it. Smoothed,
    // the thin white strokes blend into the bar and the digits on it look
    // pale; drawn whole-pixel they stand out as they do beside it.
    QFont schrift = gauge->font();
    schrift.setStyleStrategy(QFont::NoAntialias);
    gauge->setFont(schrift);
}

// Names for screen readers where a control has no text of its own to say.
void zugangBenennen(Ui::TForm1 &ui)
{
    ui.EErgzehner->setAccessibleName(QStringLiteral("Antwort im Zehnersystem"));
    // The title as shown, without the marker of its underlined letter.
    for (QMenu *menue : {ui.MenAufgaben, ui.MenZahlumwandeln, ui.MenDarstellung})
        menue->setAccessibleName(menue->title().remove(u'&'));
}

} // namespace

// The statistics column holds one panel per category, top to bottom, each
// with its title, its count and its gauge.
void TForm1::StatistikEinrichten()
{
    QList<QFrame *> panels = ui->PSpielstand->findChildren<QFrame *>(Qt::FindDirectChildrenOnly);
    std::sort(panels.begin(), panels.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    Q_ASSERT(panels.size() == qsizetype(Kategorien));
    for (std::size_t k = 0; k < Kategorien && k < std::size_t(panels.size()); ++k) {
        QList<QLabel *> zeilen = panels[k]->findChildren<QLabel *>();
        std::sort(zeilen.begin(), zeilen.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
        QProgressBar *gauge = panels[k]->findChild<QProgressBar *>();
        StatistikGauges[k] = gauge;
        StatistikAnzahl[k] = zeilen.value(1);
        gaugeEinfaerben(gauge, QColor::fromRgb(Farbwert(KategorieFarbe(k))));
        // Read aloud as the panel reads: "leichte Aufgaben: 33 % auf Anhieb
        // richtig", the percentage following the gauge.
        QString titel = zeilen.value(0) ? zeilen.value(0)->text() : QString();
        if (titel.endsWith(u':'))
            titel.chop(1);
        const auto benennen = [gauge, titel](int prozent) {
            gauge->setAccessibleName(QStringLiteral("%1: %2 % auf Anhieb richtig").arg(titel).arg(prozent));
        };
        benennen(std::max(gauge->value(), 0));
        connect(gauge, &QProgressBar::valueChanged, gauge, benennen);
    }
}

QString TitelZeile()
{
    return QStringLiteral("Quorvel – Zahlen im Zehner-, Zweier- und Fünfersystem");
}

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    PixelSchriftenAnwenden(this);
    GesperrteMenuesUebergehen(ui->MainMenu1);

    StatistikEinrichten();

    BildSetzen(ui->IHunde, u"hunde", QStringLiteral("Fünf Hunde"));
    BildSetzen(ui->IRaeder, u"raeder", QStringLiteral("Zwei Fahrräder"));
    BildSetzen(ui->IRoboter, u"roboter", QStringLiteral("Ein Roboter"));

    // Fixed size: the client area below the menu is 646 x 417 pixels.
    ui->Hauptflaeche->setFixedSize(646, 417);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    VerbindeGeschuetzt(ui->MenBeenden, &QAction::triggered, this, &TForm1::MenBeendenClick);
    VerbindeGeschuetzt(ui->MenInfo, &QAction::triggered, this, &TForm1::MenInfoClick);
    VerbindeGeschuetzt(ui->MenDateiEinlesen, &QAction::triggered, this, &TForm1::MenDateiEinlesenClick);
    VerbindeGeschuetzt(ui->MenZufall, &QAction::triggered, this, &TForm1::MenZufallClick);
    // Each system's picture, and its two menu commands for a number of the
    // pupil's own.
    for (const Stellensystem &system : Aufgabensysteme) {
        SystemBilder[AufgabensystemIndex(system.system)] = findChild<QWidget *>(QLatin1String(system.bild));
        for (const Umwandlung richtung : {VomZehnerIns(system.system), InsZehnerVon(system.system)})
            if (auto *befehl = findChild<QAction *>(
                    QLatin1String(richtung.VomZehner() ? system.menueVomZehner : system.menueInsZehner)))
                connect(befehl, &QAction::triggered, this,
                        [this, richtung] { Geschuetzt([&] { EinzelneZahl(richtung); }); });
    }
    VerbindeGeschuetzt(ui->BOk, &QPushButton::clicked, this, &TForm1::BOkClick);
    VerbindeGeschuetzt(ui->BAbbruch, &QPushButton::clicked, this, &TForm1::BAbbruchClick);
    VerbindeGeschuetzt(ui->BSoGehts, &QPushButton::clicked, this, &TForm1::MenSoGehtsClick);
    VerbindeGeschuetzt(ui->MenSoGehts, &QAction::triggered, this, &TForm1::MenSoGehtsClick);
    TabellenEinrichten();
    zugangBenennen(*ui);
    for (QLineEdit *feld : {ui->EErgFuenfer, ui->EErgzehner}) {
        new Eingabefilter(feld, [this](QChar c, qsizetype) { return EErgKeyPress(c); }, [this] { AntwortPruefen(); });
        OhneAuswahlBetreten(feld);
    }
    // Return presses the focused button here too, as it does in the dialogs.
    for (QPushButton *knopf : {ui->BOk, ui->BAbbruch, ui->BSoGehts})
        knopf->setAutoDefault(true);

    FormCreate();

    adjustSize();
    if (const QScreen *bildschirm = screen())
        move(bildschirm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

TForm1::~TForm1() = default;

// The bracket label holds "(", 22 blanks and ")" around the answer field. The
// blanks were measured for the original font; narrow or widen them so that
// the closing bracket stands at the right end of the label in this font.
// Once, before the label is first shown: measuring loads its font, which
// nothing else on the start screen uses.
void TForm1::KlammerEinpassen()
{
    if (KlammerEingepasst)
        return;
    KlammerEingepasst = true;
    QLabel *klammer = ui->LZahlrechtsBG;
    QFont schrift = klammer->font();
    const QString text = klammer->text();
    // Qt widens or narrows each run of blanks once, not each blank.
    int luecken = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        luecken += text[i] == u' ' && (i == 0 || text[i - 1] != u' ');
    if (luecken == 0)
        return;
    const int ist = QFontMetrics(schrift).horizontalAdvance(text);
    // Whole pixels per gap, rounded towards narrower, and a little room for
    // the ink of the closing bracket beyond its advance.
    const int rand = 3;
    schrift.setWordSpacing(std::floor(qreal(klammer->width() - rand - ist) / luecken));
    klammer->setFont(schrift);
}

// The open-file dialog for task files. Qt's own dialog on every desktop, so
// that it looks and behaves the same everywhere.
QFileDialog *TForm1::DateiDialog()
{
    if (Dialog)
        return Dialog;
    Dialog = DeutscherDateidialog(this, QStringLiteral("Dialog"), QStringLiteral("Aufgaben-Datei einlesen"), false);
    Dialog->setNameFilter(QStringLiteral("Aufgabendatei (*.kwt)"));
    Dialog->setDefaultSuffix(QStringLiteral("kwt"));
    AufgabenorteZeigen(Dialog);
    return Dialog;
}

TAboutBox *TForm1::AboutBox() const
{
    return m_fenster->AboutBox();
}
TForm2 *TForm1::Form2() const
{
    return m_fenster->Form2();
}
TForm3 *TForm1::Form3() const
{
    return m_fenster->Form3();
}
TForm4 *TForm1::Form4() const
{
    return m_fenster->Form4();
}
TForm5 *TForm1::Form5() const
{
    return m_fenster->Form5();
}
TSoGehts *TForm1::SoGehts() const
{
    return m_fenster->SoGehts();
}

void TForm1::FormCreate()
{
    setWindowTitle(TitelZeile());
    ui->MenDarstellung->menuAction()->setEnabled(false);
    ui->MenGewichteTabelle->setEnabled(false);
    ui->MenEurotabelle->setEnabled(false);
    KlaengeOeffnen();
}

// The sounds lie in the working directory, or else in the data folder
// installed with the program. A sound that cannot be opened is reported once
// and stays silent; the other one is opened all the same. What can be seen
// of the files without the sound system is checked here, at start; loading
// them into the sound system waits until the window has been painted, so
// that the pupil does not wait for it.
void TForm1::KlaengeOeffnen()
{
    TonFalsch = TonRichtig = true;
    StandFalsch.datei = Klangpfad(QStringLiteral("Falsch.WAV"));
    StandRichtig.datei = Klangpfad(QStringLiteral("Richtig.WAV"));
    const QString falsch = KlangPruefen(StandFalsch.datei);
    if (!falsch.isEmpty()) {
        TonFalsch = false;
        AllgemeinerFehlerBox(falsch);
    }
    const QString richtig = KlangPruefen(StandRichtig.datei);
    if (!richtig.isEmpty()) {
        TonRichtig = false;
        AllgemeinerFehlerBox(richtig);
    }
    KlaengeAusstehend = TonFalsch || TonRichtig;
}

// Loading goes on in the background while the pupil works; a file that
// looked like a WAV file but that the sound system cannot play is reported
// when that is known, the wrong-answer sound first, as at start.
void TForm1::KlaengeLaden()
{
    KlaengeAusstehend = false;
    KlangLaden(TonFalsch, MediaPlayerFalsch, QStringLiteral("MediaPlayerFalsch"), StandFalsch);
    KlangLaden(TonRichtig, MediaPlayerRichtig, QStringLiteral("MediaPlayerRichtig"), StandRichtig);
    KlangfehlerMelden();
}

void TForm1::KlangLaden(bool &ton, QObject *&spieler, const QString &name, Klangstand &stand)
{
    if (!ton)
        return;
    // The sound is this window's child, so its outcome never arrives after
    // the window has gone.
    const QString fehler =
        KlangOeffnen(spieler, this, name, stand.datei, [this, &ton, &spieler, &stand](const QString &grund) {
            Geschuetzt([&] {
                stand.laedt = false;
                if (!grund.isEmpty()) {
                    ton = false;
                    spieler = nullptr; // deleted by the sound module
                    stand.fehler = grund;
                }
                KlangfehlerMelden();
            });
        });
    stand.laedt = spieler != nullptr;
    if (!fehler.isEmpty()) {
        ton = false;
        stand.fehler = fehler;
    }
}

// Reports the failures in the order of the sounds, whichever arrives first:
// a later sound's failure waits while an earlier one still loads. One box at
// a time; the one open now goes on to the next when it closes.
void TForm1::KlangfehlerMelden()
{
    if (KlangfehlerZeigen)
        return;
    KlangfehlerZeigen = true;
    const auto zu = qScopeGuard([this] { KlangfehlerZeigen = false; });
    for (Klangstand *stand : {&StandFalsch, &StandRichtig}) {
        if (stand->laedt)
            return;
        if (!stand->fehler.isEmpty())
            AllgemeinerFehlerBox(std::exchange(stand->fehler, QString()));
    }
}

bool TForm1::event(QEvent *ereignis)
{
    if (ereignis->type() == QEvent::Paint && KlaengeAusstehend) {
        KlaengeAusstehend = false;
        QTimer::singleShot(0, this, [this] { Geschuetzt([this] { KlaengeLaden(); }); });
    }
    return QMainWindow::event(ereignis);
}

void TForm1::MenBeendenClick()
{
    close();
}

void TForm1::MenInfoClick()
{
    AboutBox()->exec();
}

bool TForm1::FormCloseQuery()
{
    if (KeineAufgabeAktiv())
        return true;
    return FrageBox(QStringLiteral("Programm beenden?"), QStringLiteral("Willst Du das Programm wirklich verlassen?"));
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
