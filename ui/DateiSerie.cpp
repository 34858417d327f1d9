// The file series of the main window: opening a teacher's task file and
// reading one task from it for every task of the series.
#include "Unit1.h"
#include "ui_Unit1.h"

#include "Meldungen.h"
#include "common/Orte.h"
#include "practice/Aufgaben.h"
#include "practice/Aufgabendatei.h"

#include <QFileDialog>
#include <QLineEdit>

void TForm1::MenDateiEinlesenClick()
{
    QFileDialog *dialog = DateiDialog();
    dialog->setDirectory(Startordner());
    // Every opening starts with an empty name field.
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->clear();
    if (dialog->exec() != QDialog::Accepted)
        return;
    const QStringList gewaehlt = dialog->selectedFiles();
    if (gewaehlt.isEmpty())
        return;
    DateiSerieStarten(gewaehlt.first());
}

void TForm1::DateiSerieStarten(const QString &pfad)
{
    if (const auto fehler = DateiSerieOeffnen(pfad)) {
        Melden(*fehler);
        return;
    }
    NaechsteAufgabe();
}

void TForm1::Melden(const Lesefehler &fehler)
{
    if (fehler.allgemein)
        AllgemeinerFehlerBox(fehler.text);
    else
        FehlerBox(fehler.text);
}
