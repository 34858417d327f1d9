#include "MathEdit.h"

#include "Eingabefilter.h"
#include "Meldungen.h"
#include "numbers/Zahlensysteme.h"

#include <QKeyEvent>

namespace {

bool istVorzeichen(QChar c)
{
    return c == u'+' || c == u'-';
}

} // namespace

TIntEdit::TIntEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setText(QStringLiteral("0"));
    m_vorher = text();
    // As in the other digit fields, the text comes from the field itself: a
    // signal's argument may be older than the field after a correction.
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_vorher = text();
        int32_t wert = 0;
        if (ZehnerLesbar(m_vorher, wert))
            m_wert = wert;
    });
    // Pasted or dropped text passes the same filters as typed characters.
    connect(this, &QLineEdit::textEdited, this, [this] {
        EinfuegungFiltern(this, m_vorher, text(), [this](QChar c, qsizetype stelle) { return zeichenNehmen(c, stelle); });
    });
}

int32_t TIntEdit::Value()
{
    int32_t wert = 0;
    if (ZehnerLesbar(text(), wert)) {
        m_wert = wert;
        return wert;
    }
    FehlerBox(QStringLiteral("\"%1\" stellt keine gültige Integerzahl dar.").arg(text()));
    setFocus();
    return m_wert;
}

void TIntEdit::SetValue(int32_t wert)
{
    setText(QString::number(wert));
}

bool TIntEdit::ZeichenErlaubt(QChar zeichen, qsizetype stelle) const
{
    if (zeichen >= u'0' && zeichen <= u'9')
        return true;
    return istVorzeichen(zeichen) && stelle == 0;
}

// Both filters, the edit's own first: what it refuses only beeps, and the
// form's handler never sees it.
bool TIntEdit::zeichenNehmen(QChar zeichen, qsizetype stelle)
{
    if (!ZeichenErlaubt(zeichen, stelle)) {
        Piepton();
        return false;
    }
    return !OnKeyPress || OnKeyPress(zeichen);
}

void TIntEdit::keyPressEvent(QKeyEvent *taste)
{
    // Keys that type no character (arrows, Delete, Backspace, Tab, shortcuts
    // such as copy and paste) keep their usual meaning.
    const QString text = taste->text();
    if (text.size() != 1 || text.at(0) < u' ' || text.at(0) == QChar(0x7f)
        || (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QLineEdit::keyPressEvent(taste);
        return;
    }
    const QChar zeichen = text.at(0);
    const qsizetype stelle = hasSelectedText() ? selectionStart() : cursorPosition();
    if (istVorzeichen(zeichen) && stelle == 0 && !this->text().isEmpty() && istVorzeichen(this->text().at(0))
        && !hasSelectedText()) {
        // A new sign replaces the one already there.
        setText(this->text().mid(1));
        setCursorPosition(0);
    }
    bool bleibt = false;
    Geschuetzt([&] { bleibt = zeichenNehmen(zeichen, stelle); });
    if (bleibt)
        QLineEdit::keyPressEvent(taste);
}
