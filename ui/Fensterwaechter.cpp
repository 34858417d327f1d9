/*
 * An application-wide event filter notices window state changes and checks the windows shortly
 * afterwards. If a modal window is visible then, minimised windows are restored and the modal one
 * is brought to the front. The flag m_geplant merges a burst of changes into one check.
 */
#include "Fensterwaechter.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

bool istModal(const QWidget *fenster)
{
    return fenster->windowModality() != Qt::NonModal;
}

class Waechter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::WindowStateChange)
            return false;
        auto *fenster = qobject_cast<QWidget *>(objekt);
        if (fenster && fenster->isWindow() && !m_geplant) {
            // Looked at once the window manager has finished: it may minimise
            // several windows together, one event after the other.
            m_geplant = true;
            QTimer::singleShot(Nachlauf, this, [this] { pruefen(); });
        }
        return false;
    }

private:
    static constexpr int Nachlauf = 50;

    void pruefen()
    {
        // Cleared before restoring, so state changes caused below can schedule another check; that
        // one ends quietly once nothing is minimised.
        m_geplant = false;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const QWidgetList fenster = QApplication::topLevelWidgets();
        bool minimiert = false;
        // The blocked windows first, so that the modal ones end on top.
        for (const bool modale : {false, true}) {
            for (QWidget *w : fenster) {
                if (w->isVisible() && w->windowType() != Qt::Popup && istModal(w) == modale && w->isMinimized()) {
                    // Clears only the minimised bit, so a maximised window comes back maximised.
                    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                    minimiert = true;
                }
            }
        }
        if (minimiert) {
            modal->raise();
            modal->activateWindow();
        }
    }

    bool m_geplant = false;
};

} // namespace

void ModaleFensterSchuetzen(QApplication &app)
{
    // The application owns the filter, and installed there it sees events for the windows without
    // registering each one.
    app.installEventFilter(new Waechter(&app));
}
