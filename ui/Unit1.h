#pragma once
// The main window: menu, task panel, statistics column and pictures.

#include <QMainWindow>
#include <memory>

namespace Ui {
class TForm1;
}
class QMenu;

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // True while no series runs; closing the window asks only when false.
    bool KeineAufgabeAktiv = true;
    // Digit-check flag: readers of digit strings clear it on a digit above the base.
    bool ZiffernOk = false;

    void FormCreate();
    void MenBeendenClick();
    void MenInfoClick();
    // True when the window may close.
    bool FormCloseQuery();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void KlammerEinpassen();
    void PlatzhalterBild(const char *name, const QString &beschreibung);

    std::unique_ptr<Ui::TForm1> ui;
};

// The caption of the main window.
QString TitelZeile();
