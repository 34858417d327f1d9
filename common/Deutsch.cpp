/*
 * Puts Qt's built-in texts into German and builds a file dialog whose main captions are set by
 * hand, so those read German even where no translation is found. Locale and translator act on the
 * whole application, while each dialog is built afresh and handed to the caller unshown.
 */
#include "common/Deutsch.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTranslator>
#include <QTreeView>

void QtTexteAufDeutsch(QCoreApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The application owns the translator, since installing it does not pass ownership; if loading
    // fails it stays uninstalled and Qt keeps its built-in texts.
    auto *uebersetzung = new QTranslator(&app);
    if (uebersetzung->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung);
}

QFileDialog *DeutscherDateidialog(QWidget *eltern, const QString &name, const QString &titel, bool speichern)
{
    auto *dialog = new QFileDialog(eltern);
    dialog->setObjectName(name);
    // Must come before the child lookups below: a native dialog offers no tree view or side bar to
    // find.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Wide enough for the names, sizes and dates of the files in full.
    dialog->resize(800, 460);
    if (auto *liste = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Set after the call for all columns, which would otherwise overwrite it: the first column
        // takes the width the others leave.
        liste->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        liste->header()->setStretchLastSection(false);
    }
    if (auto *orte = dialog->findChild<QWidget *>(QStringLiteral("sidebar")))
        orte->setMinimumWidth(140);
    dialog->setWindowTitle(titel);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Datei&name:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog->setLabelText(QFileDialog::Accept, speichern ? QStringLiteral("&Speichern") : QStringLiteral("Ö&ffnen"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    // The signal comes on accepting and cancelling alike.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (const QLineEdit *feld : dialog->findChildren<QLineEdit *>())
            if (const QCompleter *vervollstaendigung = feld->completer())
                vervollstaendigung->popup()->hide();
    });
    return dialog;
}
