#pragma once
// The right-result window: the pumpkin after a first-attempt success, the
// note "not at the first attempt" otherwise.

#include <QDialog>
#include <memory>

namespace Ui {
class TForm5;
}

class TForm5 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    // The pumpkin covers the note; without it the note shows.
    void BildZeigen(bool sichtbar);
    void Button1Click();

private:
    std::unique_ptr<Ui::TForm5> ui;
};
