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
    // As in the other digit fields, the text comes from the field itself: a
    // signal's argument may be older than the field after a correction.
    connect(this, &QLineEdit::textChanged, this, [this] {
        int32_t wert = 0;
        if (ZehnerLesbar(text(), wert))
            m_wert = wert;
    });
    // Typed, pasted or dropped: every character passes both filters.
    new Eingabefilter(this, [this](QChar c, qsizetype stelle) { return zeichenNehmen(c, stelle); }, {});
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

// A sign typed at the start, let through by the filter, replaces the sign
// that is there already.
void TIntEdit::keyPressEvent(QKeyEvent *taste)
{
    const QString getippt = taste->text();
    if (getippt.size() == 1 && istVorzeichen(getippt.at(0)) && !hasSelectedText() && cursorPosition() == 0
        && !text().isEmpty() && istVorzeichen(text().at(0))) {
        setText(text().mid(1));
        setCursorPosition(0);
    }
    QLineEdit::keyPressEvent(taste);
}
