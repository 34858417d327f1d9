#pragma once
// Answers the program's modal dialogs in tests, as a pupil would: waits for
// each modal window, notes what it showed, and clicks a button by its text.

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

struct GezeigteBox {
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
};

class DialogBeantworter : public QObject
{
    Q_OBJECT

public:
    // Each modal message box is answered with the next text of the list (the
    // caption of the button to click); when the list is used up, "OK".
    explicit DialogBeantworter(QStringList antworten = {});

    // For other modal windows: called with the window; returns true when it
    // has dealt with it (for instance clicked one of its buttons).
    void FensterAntwort(std::function<bool(QWidget *)> antwort);
    // Forgets the answers not used, which may refer to a test that has ended,
    // also one already on its way to a window.
    void FensterAntwortenVerwerfen()
    {
        m_fenster.clear();
        ++m_runde;
    }

    QList<GezeigteBox> boxen;
    QStringList unbeantwortet; // boxes without a button of the wanted caption

private:
    void pruefe();

    QStringList m_antworten;
    QList<std::function<bool(QWidget *)>> m_fenster;
    QTimer m_takt;
    bool m_inArbeit = false;
    int m_runde = 0; // counts FensterAntwortenVerwerfen
};
