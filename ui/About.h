#pragma once
// The program information: what the program practises, where tasks come
// from, the visual aids, the colours of the systems and the learning goal.

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutBox;
}
class TForm6;

class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    // The didactic notes, created after this window.
    void Form6Setzen(TForm6 *form6) { Form6 = form6; }

    void Button1Click();
    void OKButtonClick();

private:
    std::unique_ptr<Ui::TAboutBox> ui;
    TForm6 *Form6 = nullptr;
};
