#pragma once
// The program information: what the program practises, where tasks come
// from, the visual aids, the colours of the systems and the learning goal.

#include <QDialog>
#include <functional>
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

    // Where the didactic notes come from: made when first opened.
    void Form6Quelle(std::function<TForm6 *()> quelle) { Form6 = std::move(quelle); }

    void Button1Click();
    void OKButtonClick();

private:
    std::unique_ptr<Ui::TAboutBox> ui;
    std::function<TForm6 *()> Form6;
};
