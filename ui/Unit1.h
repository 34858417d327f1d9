#pragma once
// The main window: menu, task panel, statistics column and pictures. Its
// task cycle lives in Uebung.cpp, the file series in DateiSerie.cpp and the
// place-value tables in Tabellen.cpp; the decisions they show come from
// practice/.

#include "practice/Serie.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class TForm1;
class PEurotab;
class PGewichteTab;
} // namespace Ui
class QFileDialog;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QLineEdit;
struct Anordnung;
class Fenster;
class TAboutBox;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TSoGehts;

// The state of the practice and its steps come from Serie; the handlers
// ask it and apply the answers to the controls.
class TForm1
    : public QMainWindow
    , public Serie
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The program's windows, whose dialogs this window opens.
    void FensterSetzen(Fenster *fenster) { m_fenster = fenster; }

    // Whether a sound may be played.
    bool TonFalsch = false;
    bool TonRichtig = false;

    // Start-up and closing.
    void FormCreate();
    void MenBeendenClick();
    void MenInfoClick();
    bool FormCloseQuery(); // true when the window may close

    // The task cycle.
    void NaechsteAufgabe();
    void SerieBeenden();
    void AntwortPruefen();
    void BOkClick();
    void BAbbruchClick();
    bool EErgKeyPress(QChar zeichen); // true when the character stays

    // Starting a series.
    void MenDateiEinlesenClick();
    // Opens a chosen task file, checks its header and starts the file series.
    void DateiSerieStarten(const QString &pfad);
    void Melden(const Lesefehler &fehler);
    void MenZufallClick();
    void MenZehnerinsZweierClick();
    void MenZweierInsZehnerClick();
    void MenZehnerInsFuenferClick();
    void MenFuenferInsZehnerClick();

    // The visual aids: euro table (base five) and weights table (binary).
    void MenEurotabelleClick();
    void MenGewichteTabelleClick();
    void BRichtigClick();
    void EditChange();
    void EditZweierChange();
    // A click into a digit field of a table empties it for a new digit.
    void ZiffernfeldClick(QLineEdit *feld);
    bool FuenferKeyPress(QChar zeichen); // true when the character stays
    bool ZweierKeyPress(QChar zeichen);

    // "So geht's…": the worked solution of the task on screen, from the
    // menu, from the wrong-result window and, once the solution is shown,
    // from the task panel.
    void MenSoGehtsClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void KlaengeOeffnen();
    void KlaengeLaden();
    // Where a sound stands while it loads.
    struct Klangstand {
        QString datei; // the file, as found at start
        bool laedt = false;
        QString fehler; // its failure, not yet reported
    };
    void KlangLaden(bool &ton, QObject *&spieler, const QString &name, Klangstand &stand);
    void KlangfehlerMelden();
    void KlammerEinpassen();
    void StatistikEinrichten();
    void StatistikZeigen();
    void AufgabeZeigen(const Anordnung &anordnung);
    void RichtigeAntwort();
    void FalscheAntwort(const QString &zeile1, const QString &zeile2);
    void AntwortfeldZeigen();
    // The pupil's own number for one direction: the entry window asks for
    // it, then the task is shown.
    void EinzelneZahl(Umwandlung richtung);
    void MenusWaehrendSerie(bool serieLaeuft);
    QFileDialog *DateiDialog();
    void TabellenEinrichten();
    // The controls of a place-value table, made inside its panel when the
    // pupil first opens it.
    Ui::PEurotab &Eurotabelle();
    Ui::PGewichteTab &Gewichtetabelle();
    void TabelleEinrichten(bool euro);
    void TafelfeldEinrichten(QLineEdit *feld, System system);
    // A character typed into a table's digit field: true when it stays.
    bool TafelTaste(System system, QChar zeichen);
    // The panel of a table; none for a system without one.
    QWidget *TafelFeld(Tafelart tafel) const;
    // A table's digit fields, most significant first; none before it is made.
    QList<QLineEdit *> EuroFelder() const;
    QList<QLineEdit *> GewichtFelder() const;
    // Keys in a table: arrows between its digit fields, Return checks.
    bool TabellenTaste(QObject *objekt, const QKeyEvent *taste);
    void ZiffernfeldBetreten(QLineEdit *feld);
    void TabelleOeffnen(Tafelart tafel);

    std::unique_ptr<Ui::TForm1> ui;
    // The tables' controls: a fifth of the window's, and the only ones in
    // their fonts, so the window starts without them.
    std::unique_ptr<Ui::PEurotab> eurotab;
    std::unique_ptr<Ui::PGewichteTab> gewichtetab;
    // The statistics panels' gauges and count labels, one per category, in
    // the column's order.
    std::array<QProgressBar *, Kategorien> StatistikGauges{};
    std::array<QLabel *, Kategorien> StatistikAnzahl{};
    // Each system's picture panel, in the order of Aufgabensysteme.
    std::array<QWidget *, AnzahlAufgabensysteme> SystemBilder{};
    // The open-file dialog, made when it is first needed: it costs more to
    // create than the rest of the window.
    QFileDialog *Dialog = nullptr;
    bool KlammerEingepasst = false;
    // The sounds, from the sound module (sound/Klang.h) once loading starts;
    // none before, or when they cannot be loaded. One that still loads is
    // not played.
    QObject *MediaPlayerFalsch = nullptr;
    QObject *MediaPlayerRichtig = nullptr;
    // The sounds are checked at start and loaded once the window is painted.
    bool KlaengeAusstehend = false;
    Klangstand StandFalsch, StandRichtig;
    bool KlangfehlerZeigen = false; // a box of KlangfehlerMelden is open
    Fenster *m_fenster = nullptr;
    TAboutBox *AboutBox() const;
    TForm2 *Form2() const;
    TForm3 *Form3() const;
    TForm4 *Form4() const;
    TForm5 *Form5() const;
    TSoGehts *SoGehts() const;
};

// The caption of the main window.
QString TitelZeile();
