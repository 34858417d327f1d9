#include "Fensterwaechter.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include <xcb/xcb.h>

namespace {

// The Motif window manager hints: which functions the window manager offers
// for a window, and which decorations it draws.
enum : uint32_t {
    HinweisFunktionen = 1,
    HinweisRahmen = 2,
};
enum : uint32_t {
    FunktionGroesse = 2,
    FunktionVerschieben = 4,
    FunktionSchliessen = 32,
};
enum : uint32_t {
    RahmenRand = 2,
    RahmenGriffe = 4,
    RahmenTitel = 8,
    RahmenMenue = 16,
};

xcb_atom_t motifAtom(xcb_connection_t *verbindung)
{
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) {
        static const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t *antwort = xcb_intern_atom_reply(
            verbindung, xcb_intern_atom(verbindung, 0, sizeof name - 1, name), nullptr);
        if (antwort) {
            atom = antwort->atom;
            std::free(antwort);
        }
    }
    return atom;
}

// Called when the window is about to be mapped: the window manager reads the
// hints when it takes the window on. Qt writes its own hints when it creates
// the window and when its flags change, never on showing it, so these stay.
void ohneMinimieren(QWidget *fenster)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *verbindung = x11->connection();
    const xcb_atom_t atom = motifAtom(verbindung);
    if (atom == XCB_ATOM_NONE)
        return;

    const Qt::WindowFlags flags = fenster->windowFlags();
    const bool veraenderlich = fenster->minimumSize() != fenster->maximumSize();
    uint32_t funktionen = FunktionVerschieben;
    uint32_t rahmen = RahmenRand | RahmenTitel;
    if (veraenderlich) {
        funktionen |= FunktionGroesse;
        rahmen |= RahmenGriffe;
    }
    if (flags.testFlag(Qt::WindowCloseButtonHint))
        funktionen |= FunktionSchliessen;
    if (flags.testFlag(Qt::WindowSystemMenuHint))
        rahmen |= RahmenMenue;
    const uint32_t hinweise[5] = {HinweisFunktionen | HinweisRahmen, funktionen, rahmen, 0, 0};
    xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(fenster->winId()), atom,
                        atom, 32, 5, hinweise);
    xcb_flush(verbindung);
}

class Waechter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        const QEvent::Type art = ereignis->type();
        if (art != QEvent::Show && art != QEvent::WindowStateChange)
            return false;
        auto *fenster = qobject_cast<QWidget *>(objekt);
        if (!fenster || !fenster->isWindow())
            return false;
        if (art == QEvent::Show) {
            if (!ereignis->spontaneous() && IstModal(fenster))
                ohneMinimieren(fenster);
        } else if (!m_geplant) {
            // Looked at once the window manager has finished: minimising the
            // main window takes its dialogs along, one event after the other.
            m_geplant = true;
            QTimer::singleShot(Nachlauf, this, [this] { pruefen(); });
        }
        return false;
    }

private:
    static constexpr int Nachlauf = 50;

    void pruefen()
    {
        m_geplant = false;
        const QWidgetList fenster = QApplication::topLevelWidgets();
        // Minimised as a whole: every other window of the program is too.
        bool andereSichtbar = false;
        bool andereMinimiert = true;
        for (const QWidget *w : fenster) {
            if (w->isVisible() && !IstModal(w) && w->windowType() != Qt::Popup) {
                andereSichtbar = true;
                andereMinimiert = andereMinimiert && w->isMinimized();
            }
        }
        if (andereSichtbar && andereMinimiert)
            return;
        for (QWidget *w : fenster) {
            if (w->isVisible() && IstModal(w) && w->isMinimized()) {
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                w->raise();
                w->activateWindow();
            }
        }
    }

    bool m_geplant = false;
};

} // namespace

bool IstModal(const QWidget *fenster)
{
    return fenster->isWindow() && fenster->windowModality() != Qt::NonModal;
}

void ModaleFensterSchuetzen(QApplication &app)
{
    app.installEventFilter(new Waechter(&app));
}
