#pragma once
// TIntEdit: an edit for whole numbers, used for the digit fields of the
// weights table.

#include <QLineEdit>
#include <cstdint>
#include <functional>

class TIntEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TIntEdit(QWidget *parent = nullptr);

    // The text as a number. When the text is no integer, an error box says
    // so, the field takes the focus back, and the last good value is given.
    int32_t Value();
    // Writes the value as decimal text.
    void SetValue(int32_t wert);

    // The form's key handler, asked after the edit's own filter for every
    // character that passed it; returns true when the character stays.
    std::function<bool(QChar)> OnKeyPress;

    // The edit's own filter: digits always, a sign only at the start; every
    // other character is refused with a beep.
    bool ZeichenErlaubt(QChar zeichen, qsizetype stelle) const;

protected:
    void keyPressEvent(QKeyEvent *taste) override;

private:
    bool zeichenNehmen(QChar zeichen, qsizetype stelle);

    int32_t m_wert = 0;
};
