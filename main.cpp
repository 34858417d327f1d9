#include "ui/Programm.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    Fenster fenster;
    fenster.Form1->show();
    return QApplication::exec();
}
