#pragma once
// The wrong-result window: explains the wrong answer and asks whether to try
// again. It can only be left through "Ja" or "Nein".

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class TForm4;
}
class QLabel;

class TForm4 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    // 1 after "Ja", 0 after "Nein".
    uint8_t NochmalVersuchen = 0;

    // The two lines of the explanation, set by the caller.
    QLabel *Label2() const;
    QLabel *Label3() const;

    void Button1Click();
    void Button2Click();
    // "So geht's…": the worked solution over this window, which then waits
    // for "Ja" or "Nein" as before.
    void Button3Click();
    std::function<void()> SoGehts;

    // Escape does not dismiss the window without an answer.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::TForm4> ui;
};
