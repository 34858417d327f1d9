// Linked into the start-up benchmarks: ends the program as soon as the window
// named BENCH_FENSTER has been painted for the first time. Hooked in when the
// application object is made, so the program's own main() runs unchanged.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class ErstesBild : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (!m_gesehen && ereignis->type() == QEvent::Paint && ziel->isWidgetType()
            && static_cast<QWidget *>(ziel)->isWindow() && ziel->objectName() == QLatin1String(BENCH_FENSTER)) {
            m_gesehen = true;
            // The window paints first and its controls after it, all in one
            // pass; the process ends once that pass is over, before anything
            // the program queued for later, and without taking its windows
            // down again, which is not part of the start.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fflush(nullptr);
                    _exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_gesehen = false;
};

void einhaengen()
{
    qApp->installEventFilter(new ErstesBild(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(einhaengen)
