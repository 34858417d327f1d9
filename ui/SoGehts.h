#pragma once
// "So geht's": the worked solution of the task on screen, step by step, told
// with the weights (binary) or the euro notes (base five). The steps come
// from practice/Loesungsweg.h; this window only shows them.

#include "practice/Loesungsweg.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <memory>

namespace Ui {
class TSoGehts;
}
class QLabel;

class TSoGehts : public QDialog
{
    Q_OBJECT

public:
    explicit TSoGehts(QWidget *parent = nullptr);
    ~TSoGehts() override;

    // Prepares the window for one task: its heading, the table's columns and
    // no step yet. With `hinweis`, the window first says that looking costs
    // the first-attempt credit, with "Zurück" as its default button, so that
    // a habitual Return keeps the credit; `ansehen` is called when the pupil
    // goes on past that sentence (at once without one).
    void Vorbereiten(const Loesungsweg &weg, bool hinweis, std::function<void()> ansehen);

    // Steps shown so far.
    int Gezeigt() const { return m_gezeigt; }

    void BNaechsterClick();
    void BAlleClick();
    void BZurueckClick();

    // How long after the last step Return and Space leave "Zurück" alone,
    // so that the result can be read before a key meant for the steps
    // closes the window.
    static constexpr int Lesezeit = 1000;

protected:
    void showEvent(QShowEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void HinweisZeigen(bool hinweis);
    void Losgehen();
    void SchrittZeigen();
    void TabelleFuellen(const QList<int> &ziffern, int markiert);
    void Fertig();

    std::unique_ptr<Ui::TSoGehts> ui;
    Loesungsweg m_weg;
    std::function<void()> m_ansehen;
    bool m_hinweis = false;
    int m_gezeigt = 0;
    // Since the last step appeared; invalid before.
    QElapsedTimer m_fertig;
    QList<QLabel *> m_ziffern;
    QList<QLabel *> m_schritte;
};
