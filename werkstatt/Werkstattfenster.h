#pragma once
// The workshop's window: a task file in an editor that checks every line as
// the teacher types, the list of all problems, a summary, and saving in the
// format the pupils' program reads.

#include "werkstatt/Erzeugen.h"
#include "werkstatt/Pruefung.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class Werkstattfenster;
}
class Blattdialog;
class Erzeugendialog;
class QCloseEvent;
class QFileDialog;
class QLabel;
class QTimer;

class Werkstattfenster : public QMainWindow
{
    Q_OBJECT

public:
    explicit Werkstattfenster(QWidget *parent = nullptr);
    ~Werkstattfenster() override;

    // Opens a file into the editor; a message box says why when it cannot.
    bool DateiOeffnen(const QString &pfad);
    // Saves the text to the file; a message box says why when it cannot.
    bool DateiSpeichern(const QString &pfad);

    QString Pfad() const { return m_pfad; }

    // Appends random tasks to the text, none that it holds already.
    void AufgabenAnhaengen(const Erzeugungswunsch &wunsch);
    // Draws the tasks; reseeded from its seed source before every drawing.
    Zufallsgenerator &Zufall() { return m_zufall; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MenNeuClick();
    void MenOeffnenClick();
    bool MenSpeichernClick();
    bool MenSpeichernUnterClick();
    void MenFormatClick();
    void MenErzeugenClick();
    void MenLernzielClick();
    void MenArbeitsblattClick();
    void LBProblemeDoubleClick();

    Befund BefundZeigen(); // returns what it shows
    void TitelSetzen();
    // Asks whether to save changes first; false when the teacher cancels.
    bool AenderungenSichern();
    QFileDialog *Dateidialog(bool speichern);

    std::unique_ptr<Ui::Werkstattfenster> ui;
    QLabel *m_format;
    QTimer *m_befundUhr;
    QFileDialog *m_oeffnen = nullptr;
    QFileDialog *m_speichern = nullptr;
    Erzeugendialog *m_erzeugen = nullptr; // made when first needed, then kept
    Blattdialog *m_blatt = nullptr;
    Zufallsgenerator m_zufall;
    QString m_pfad; // the file opened or saved last, empty for a new text
};
