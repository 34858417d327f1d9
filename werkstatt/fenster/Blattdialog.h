#pragma once
// The worksheet of the open file: title, instruction, colours, print size,
// help rows, squared paper, points, versions A and B, the number of copies,
// answer key and its worked steps chosen here, then previewed, printed or
// saved as PDF. Kept by the window; the choices (all but the title, which
// belongs to a file) are kept between runs too, in the group "Arbeitsblatt"
// of WerkstattEinstellungen().

#include "practice/Aufgabendatei.h"
#include "werkstatt/blatt/Arbeitsblatt.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Blattdialog;
}
class QFileDialog;
class QPrinter;

class Blattdialog : public QDialog
{
    Q_OBJECT

public:
    explicit Blattdialog(QWidget *parent = nullptr);
    ~Blattdialog() override;

    // The tasks to print, and the task file's path (where the PDF goes, and
    // its name).
    void AufgabenSetzen(const QList<DateiAufgabe> &aufgaben, const QString &aufgabendatei);
    Blattwahl Wahl() const;

    // Writes the sheet, and with the key chosen the key beside it
    // (NAME-Loesungen.pdf), both or neither; the name always ends in ".pdf".
    // Refuses a name that is the task file's, asks once before replacing
    // files that exist. A message box says why when it cannot.
    bool PdfSpeichern(const QString &pfad);
    static QString Loesungspfad(const QString &pdf);

    // Shows the print preview of the sheet as chosen, as "Vorschau..." does.
    void Vorschau() { BVorschauClick(); }

private:
    void BVorschauClick();
    void BDruckenClick();
    void BPdfClick();
    void UmfangZeigen();
    void Geaendert();
    void Laden();
    Blatteile Teile() const;
    std::unique_ptr<QPrinter> Drucker() const;

    std::unique_ptr<Ui::Blattdialog> ui;
    QList<DateiAufgabe> m_aufgaben;
    QString m_aufgabendatei;
    QFileDialog *m_pdfDialog = nullptr;
    // The controls of the worksheet's options (Blattoptionen), found by
    // their object names.
    QList<std::pair<const Blattoption *, QWidget *>> m_steuer;
    // Version B of this dialog: the same in the preview, the print and the PDF.
    uint32_t m_startwert = 1;
    bool m_laedt = false;
};
