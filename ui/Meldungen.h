#pragma once
// The program's message boxes, all modal, with German captions and buttons,
// and the generic error path that every user action runs through.

#include <QString>
#include <exception>
#include <utility>

class QWidget;

// The application title: the caption of plain message boxes and of the
// generic error box. The main window's title line is TitelZeile().
inline constexpr char16_t AnwendungsTitel[] = u"Plenko";

// Error box: caption "Fehler", error icon, one "OK".
void FehlerBox(const QString &text);
// Warning box: caption "Warnung", warning icon, one "OK".
void WarnungBox(const QString &text);
// Plain message box: the application title, no icon, one "OK".
void MeldungBox(const QString &text);
// Question box without icon, "Ja" and "Nein"; true on "Ja".
bool FrageBox(const QString &titel, const QString &text);
// The generic error box for failures that no handler treats: application
// title, error icon, one "OK", the text with a full stop added when its last
// character sorts after ".".
void AllgemeinerFehlerBox(const QString &text);
// The text as the generic error box shows it.
QString MitSchlusspunkt(const QString &text);
// The default system beep.
void Piepton();
// How many beeps sounded so far; a beep cannot be heard in a test.
int Pieptoene();

// While one exists, the boxes of the three kinds above and the beeps are
// gathered instead of shown: a paste of many refused characters, each of
// which a field's check answers with a box or a beep, ends in one box (the
// first, with a line added) and one beep. One at a time.
class Meldungssammler
{
public:
    Meldungssammler();
    ~Meldungssammler(); // shows nothing that was gathered
    Meldungssammler(const Meldungssammler &) = delete;
    Meldungssammler &operator=(const Meldungssammler &) = delete;

    // Shows the first box gathered, `zusatz` on a line of its own after its
    // text, and sounds one beep if there was any.
    void Zeigen(const QString &zusatz);

private:
    friend bool Gesammelt(int art, const QString &text);
    int m_art = -1; // none gathered yet
    QString m_text;
    bool m_piep = false;
};

// Shows an escaped failure in the generic error box. Called only from Geschuetzt.
void FehlerMelden(std::exception_ptr fehler);

// Runs one user action. A failure inside it (an unreadable number, a file
// that cannot be read) ends the action and shows the generic error box; no
// exception ever reaches Qt's event loop.
template <typename Aktion>
void Geschuetzt(Aktion &&aktion) noexcept
{
    try {
        std::forward<Aktion>(aktion)();
    } catch (...) {
        FehlerMelden(std::current_exception());
    }
}

#include <QObject>

// Connects a signal to a handler of the program's own, run as one user action.
template <typename Sender, typename Signal, typename Ziel>
QMetaObject::Connection VerbindeGeschuetzt(Sender *sender, Signal signal, Ziel *ziel, void (Ziel::*handler)())
{
    return QObject::connect(sender, signal, ziel, [ziel, handler] { Geschuetzt([&] { (ziel->*handler)(); }); });
}
