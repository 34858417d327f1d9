#pragma once
// The workshop's help in one scrollable page: the task file's format, the
// commands with their keys (read from the window's menus), the worksheet's
// choices (read from its dialog), the command line and the limits.

#include <QDialog>

#include <memory>

namespace Ui {
class Hilfedialog;
}
class QMenuBar;

class Hilfedialog : public QDialog
{
    Q_OBJECT

public:
    // `menues`: the window's menu bar; `blatt`: the worksheet dialog.
    Hilfedialog(QWidget *parent, const QMenuBar *menues, const QDialog *blatt);
    ~Hilfedialog() override;

    // The page as HTML.
    static QString Seite(const QMenuBar *menues, const QDialog *blatt);

private:
    std::unique_ptr<Ui::Hilfedialog> ui;
};

// The text of "Über die Aufgaben-Werkstatt": version and licence.
QString Ueber();
