#pragma once
// The workshop's window: a task file in an editor that checks every line as
// the teacher types, the list of all problems, a summary, and saving in the
// format the pupils' program reads.

#include "werkstatt/regeln/Aufgabendokument.h"
#include "werkstatt/regeln/Erzeugen.h"
#include "werkstatt/regeln/Pruefung.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <memory>
#include <optional>

namespace Ui {
class Werkstattfenster;
}
class Blattdialog;
class Erzeugendialog;
class QCloseEvent;
class QFileDialog;
class QFileSystemWatcher;
class QLabel;
class QTextCursor;
class QTimer;
class Wiederherstellung;

class Werkstattfenster : public QMainWindow
{
    Q_OBJECT

public:
    explicit Werkstattfenster(QWidget *parent = nullptr);
    ~Werkstattfenster() override;

    // Opens a file into the editor; a message box says why when it cannot.
    bool DateiOeffnen(const QString &pfad);
    // A new text that saving writes to `pfad`, a file that does not exist
    // yet in a folder that does; false (and a message box) otherwise.
    bool DateiAnlegen(const QString &pfad);
    // Saves the text to the file; a message box says why when it cannot.
    // Asks first when the file on disk is no longer the one opened, and
    // offers "Speichern unter…" for a file the teacher may not write.
    bool DateiSpeichern(const QString &pfad);

    // Offers what a workshop that did not end normally left behind: a save
    // cut off half-way, and unsaved text. True when a text was restored.
    bool WiederherstellungAnbieten();

    QString Pfad() const { return m_dokument.Pfad(); }

    // Appends random tasks to the text, none that it holds already.
    void AufgabenAnhaengen(const Erzeugungswunsch &wunsch);
    // Draws the tasks; reseeded from its seed source before every drawing.
    Zufallsgenerator &Zufall() { return m_zufall; }

    // The files opened or saved last, the newest first (at most
    // ZuletztHoechstens), as kept between runs.
    static constexpr int ZuletztHoechstens = 8;
    static QStringList ZuletztGeoeffnet();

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
    void MenDruckvorschauClick();
    void MenUeberClick();
    void OrdnerMerken(const QString &ordner);

    // The search bar below the text; `ersetzen` shows its second line.
    void SuchleisteZeigen(bool ersetzen);
    void SuchleisteSchliessen();
    // Finds the next (or previous) place of the text searched, from the
    // cursor on, wrapping around at the end; true when there is one.
    // `abAnfang`: from the start of the selection (typing in the field).
    bool Suchen(bool rueckwaerts, bool abAnfang = false);
    void BErsetzenClick();
    void BAlleErsetzenClick();
    void Gefunden(const QString &meldung, bool nichts);
    bool PasstZurSuche(const QTextCursor &auswahl) const;

    void ZuletztMerken(const QString &pfad);
    void ZuletztZeigen();
    void ZuletztOeffnen(const QString &pfad);
    void EinstellungenLaden();
    void AufBildschirmBringen();
    void EinstellungenSichern();
    void ZoomAendern(int richtung); // 0: normal size
    // Replaces the characters Windows-1252 lacks that have a usual
    // replacement, after asking; false when the teacher cancels.
    bool ZeichenErsetzen();
    // The checks of "Arbeitsblatt…": the dialog with the tasks, or none
    // (after a message box) when the file has no tasks or problems.
    Blattdialog *BlattVorbereiten();
    // The worksheet dialog, made when first needed, then kept.
    Blattdialog *Blatt();

    // Saving, step by step: characters Windows-1252 lacks replaced, a file
    // made since it was named new replaced only when the teacher says so,
    // the text in the program's format (or a box naming the line that
    // cannot be), written, and the window told; a file not written is
    // NichtGeschrieben's to explain.
    bool Speichern(const QString &pfad, bool trotzdemErsetzen);
    bool InzwischenAngelegteErsetzen(const QString &pfad);
    std::optional<Quorvelformat> Quorvelbytes();
    bool NichtGeschrieben(const QString &pfad, const Schreibergebnis &ergebnis);
    void Gespeichert(const QString &pfad, const Quorvelformat &bytes);
    bool GeaendertEntscheiden(const QString &pfad);
    bool NeuLaden();
    void Beobachten();
    void PlatteVergleichen();
    void TextGeaendert();
    void TextSichern();

    Befund BefundZeigen(); // returns what it shows
    void ListeZeigen(const Befund &befund);
    // The document's state in the window: the editor's changed mark, the
    // format in the status bar, the title.
    void DokumentZeigen();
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
    QString m_ordner; // where the file dialogs start without a file open
    Zufallsgenerator m_zufall;
    Aufgabendokument m_dokument;
    // What the problem list shows, apart from the count of the rest.
    struct Listeneintrag {
        int zeile;
        QString text;
        bool hinweis;
        bool operator==(const Listeneintrag &) const = default;
    };
    QList<Listeneintrag> m_listeneintraege;
    QFileSystemWatcher *m_waechter;
    QTimer *m_plattenUhr;
    // Unsaved text goes to the recovery file a few seconds after the last
    // keystroke, and at least every few seconds while typing goes on.
    QTimer *m_sicherungsUhr;
    QElapsedTimer m_ungesichertSeit;
    std::unique_ptr<Wiederherstellung> m_wiederherstellung;
};
