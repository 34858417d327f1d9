#include "Eingabefilter.h"

#include "Meldungen.h"

#include <QKeyEvent>
#include <QLineEdit>

Eingabefilter::Eingabefilter(QLineEdit *feld, Pruefung zeichenOk, Aktion beiReturn)
    : QObject(feld)
    , m_feld(feld)
    , m_zeichenOk(std::move(zeichenOk))
    , m_beiReturn(std::move(beiReturn))
    , m_vorher(feld->text())
{
    setObjectName(QStringLiteral("Eingabefilter"));
    feld->installEventFilter(this);
    // The text is taken from the field, never from a signal's argument: when
    // the filter puts a corrected text back while the field is still
    // announcing an edit, the field goes on to send textChanged with the
    // text as it was before the correction.
    connect(feld, &QLineEdit::textChanged, this, [this] { m_vorher = m_feld->text(); });
    // textEdited comes before textChanged, so m_vorher still holds the old text.
    connect(feld, &QLineEdit::textEdited, this, [this] { textBearbeitet(); });
}

Eingabefilter *Eingabefilter::Von(const QLineEdit *feld)
{
    return feld->findChild<Eingabefilter *>(QStringLiteral("Eingabefilter"), Qt::FindDirectChildrenOnly);
}

bool Eingabefilter::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt != m_feld || ereignis->type() != QEvent::KeyPress)
        return false;
    auto *taste = static_cast<QKeyEvent *>(ereignis);
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        if (m_beiReturn)
            Geschuetzt(m_beiReturn);
        return true;
    }
    // Keys that type no character (arrows, Delete) keep their usual meaning,
    // and so do those that type a control character (Backspace, Tab, copy);
    // what a paste inserts is filtered once the text has changed.
    const QString text = taste->text();
    if (text.isEmpty() || taste->matches(QKeySequence::Paste))
        return false;
    const qsizetype stelle = m_feld->hasSelectedText() ? m_feld->selectionStart() : m_feld->cursorPosition();
    bool alleOk = true;
    Geschuetzt([&] {
        for (qsizetype i = 0; i < text.size(); ++i)
            alleOk = tasteNimmt(text.at(i), stelle + i) && alleOk;
    });
    return !alleOk; // a dropped character never reaches the field
}

// Finds what was inserted (the text between the common start and end of the
// old and the new text), keeps what the field's check lets stay, and puts
// the filtered text back. Every inserted character is asked about, control
// characters too: only a key is an editing key.
void Eingabefilter::textBearbeitet()
{
    const QString alt = m_vorher;
    const QString neu = m_feld->text();
    qsizetype vorn = 0;
    while (vorn < alt.size() && vorn < neu.size() && alt.at(vorn) == neu.at(vorn))
        ++vorn;
    qsizetype hinten = 0;
    while (hinten < alt.size() - vorn && hinten < neu.size() - vorn
           && alt.at(alt.size() - 1 - hinten) == neu.at(neu.size() - 1 - hinten))
        ++hinten;
    const QString eingefuegt = neu.mid(vorn, neu.size() - vorn - hinten);
    if (eingefuegt.isEmpty())
        return;
    QString behalten;
    Geschuetzt([&] {
        for (QChar c : eingefuegt)
            if (m_zeichenOk(c, vorn + behalten.size()))
                behalten.append(c);
    });
    if (behalten == eingefuegt)
        return;
    m_feld->setText(neu.left(vorn) + behalten + neu.right(hinten));
    m_feld->setCursorPosition(int(vorn + behalten.size()));
}
