#pragma once
// The key filter of a digit field, applied alike to typed and pasted text.
// Characters below "!" (control characters, the blank) always pass; every
// other character is offered to the field's own check, which decides whether
// it stays (and may beep or show a message when it does not). The Return key
// runs the field's Return action instead of reaching the field.

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

// Filters what was inserted into a field (typed, pasted or dropped) when its
// text changed from `alt` to `neu`: keeps each inserted character for which
// `bleibt(zeichen, stelle)` holds, `stelle` being where it would stand in the
// field, and puts the filtered text back. Does nothing when all stay.
void EinfuegungFiltern(QLineEdit *feld, const QString &alt, const QString &neu,
                       const std::function<bool(QChar, qsizetype)> &bleibt);

class Eingabefilter : public QObject
{
public:
    using Pruefung = std::function<bool(QChar)>;
    using Aktion = std::function<void()>;

    Eingabefilter(QLineEdit *feld, Pruefung zeichenOk, Aktion beiReturn);

    // Characters below "!" pass every filter.
    static bool IstSteuerzeichen(QChar c) { return c < u'!' || c == QChar(0x7f); }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void textBearbeitet(const QString &neu);
    // Whether the character stays; the field's check may show a message.
    bool nimmt(QChar c) const { return IstSteuerzeichen(c) || m_zeichenOk(c); }

    QLineEdit *m_feld;
    Pruefung m_zeichenOk;
    Aktion m_beiReturn;
    QString m_vorher;
};
