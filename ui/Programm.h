#pragma once
// Start-up: application-wide settings and the program's windows.

#include <memory>

class QApplication;
class TForm1;
class TAboutBox;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TSoGehts;

// Title, German translation of Qt's own texts, fonts and style. Call once,
// right after the QApplication is made.
void AnwendungEinrichten(QApplication &app);

// All windows of the program. The main window is made at once; each dialog
// when it is first needed, then kept until the program ends, with what it
// holds (such as the choices of TForm3), so that a pupil sees no difference
// from windows made at start.
class Fenster
{
public:
    Fenster();
    ~Fenster();
    std::unique_ptr<TForm1> Form1;
    TAboutBox *AboutBox();
    TForm2 *Form2();
    TForm3 *Form3();
    TForm4 *Form4();
    TForm5 *Form5();
    TForm6 *Form6();
    TSoGehts *SoGehts();

private:
    // Declared after Form1, so the dialogs go first when the program ends:
    // the main window still refers to them.
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<TForm6> m_form6;
    std::unique_ptr<TSoGehts> m_soGehts;
};
