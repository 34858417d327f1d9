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

// Title, German translation of Qt's own texts, fonts and style. Call once,
// right after the QApplication is made.
void AnwendungEinrichten(QApplication &app);

// All windows of the program, created once in their fixed order and kept
// until the program ends.
struct Fenster {
    Fenster();
    ~Fenster();
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm3> Form3;
    std::unique_ptr<TForm4> Form4;
    std::unique_ptr<TForm5> Form5;
    std::unique_ptr<TForm6> Form6;
};
