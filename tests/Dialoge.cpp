#include "Dialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

DialogBeantworter::DialogBeantworter(QStringList antworten)
    : m_antworten(std::move(antworten))
{
    m_takt.setInterval(5);
    connect(&m_takt, &QTimer::timeout, this, &DialogBeantworter::pruefe);
    m_takt.start();
}

void DialogBeantworter::FensterAntwort(std::function<bool(QWidget *)> antwort)
{
    m_fenster.append(std::move(antwort));
}

void DialogBeantworter::pruefe()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        GezeigteBox gezeigt{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *knopf : box->buttons())
            gezeigt.knoepfe << knopf->text().remove(u'&');
        boxen.append(gezeigt);
        const QString wunsch = m_antworten.isEmpty() ? QStringLiteral("OK") : m_antworten.takeFirst();
        for (QAbstractButton *knopf : box->buttons()) {
            if (knopf->text().remove(u'&') == wunsch) {
                knopf->click();
                return;
            }
        }
        unbeantwortet << wunsch;
        box->done(0);
        return;
    }
    if (m_fenster.isEmpty() || m_inArbeit)
        return;
    // The answer may itself open modal windows (a message box while typing),
    // so it runs outside this timer's slot, where the timer can fire again.
    m_inArbeit = true;
    QTimer::singleShot(0, this, [this, fenster = QPointer<QWidget>(modal), runde = m_runde] {
        m_inArbeit = false;
        if (runde != m_runde || m_fenster.isEmpty())
            return;
        auto antwort = m_fenster.takeFirst();
        if ((!fenster || !antwort(fenster)) && runde == m_runde)
            m_fenster.prepend(antwort);
    });
}
