// The floor that Qt sets: the smallest Qt Widgets program, one window with one
// label, shown and painted once.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel fenster(QStringLiteral("Hallo"));
    fenster.setObjectName(QStringLiteral("Fenster"));
    fenster.show();
    return QApplication::exec();
}
