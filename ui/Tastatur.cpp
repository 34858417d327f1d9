#include "Tastatur.h"

#include <QAction>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QShortcutEvent>

namespace {

class FokusStart : public QObject
{
public:
    FokusStart(QWidget *fenster, QWidget *feld)
        : QObject(fenster)
        , m_feld(feld)
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        // Not when the window system shows the window again after a
        // minimise: the focus stays where the pupil left it.
        if (ereignis->type() == QEvent::Show && !ereignis->spontaneous() && m_feld)
            m_feld->setFocus();
        return false;
    }

private:
    QPointer<QWidget> m_feld;
};

// QLineEdit selects its whole text when it is entered by Tab or a shortcut.
// The focus event is handed on with a neutral reason instead; everything
// else the field does on entry stays the same.
class OhneAuswahl : public QObject
{
public:
    explicit OhneAuswahl(QLineEdit *feld)
        : QObject(feld)
    {
        feld->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason grund = static_cast<QFocusEvent *>(ereignis)->reason();
        if (grund != Qt::TabFocusReason && grund != Qt::BacktabFocusReason && grund != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent neutral(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(objekt, &neutral);
        return true;
    }
};

} // namespace

void FokusBeimOeffnen(QWidget *fenster, QWidget *feld)
{
    new FokusStart(fenster, feld);
}

void TabHaltAmGewaehlten(QWidget *gruppe)
{
    for (QRadioButton *knopf : gruppe->findChildren<QRadioButton *>()) {
        const auto halt = [knopf](bool gewaehlt) {
            knopf->setFocusPolicy(gewaehlt ? Qt::StrongFocus : Qt::ClickFocus);
        };
        halt(knopf->isChecked());
        QObject::connect(knopf, &QRadioButton::toggled, knopf, halt);
    }
}

void OhneAuswahlBetreten(QLineEdit *feld)
{
    new OhneAuswahl(feld);
}

namespace {

class GesperrteMenues : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::Shortcut)
            return false;
        const QKeySequence taste = static_cast<QShortcutEvent *>(ereignis)->key();
        const auto *leiste = static_cast<QMenuBar *>(objekt);
        for (const QAction *a : leiste->actions())
            if (!a->isEnabled() && QKeySequence::mnemonic(a->text()) == taste)
                return true;
        return false;
    }
};

} // namespace

void GesperrteMenuesUebergehen(QMenuBar *leiste)
{
    leiste->installEventFilter(new GesperrteMenues(leiste));
}
