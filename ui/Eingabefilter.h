#pragma once
// The one key filter of every digit field (answer fields, the number entry,
// the euro and weights fields), for typed and pasted text alike. Each kind
// of field brings one predicate that decides whether a character stays where
// it would stand (and may beep or show a message when it does not); the
// filter applies it to every typed key and to every character that a paste,
// a drop or an input method inserts. Keys that type a control character
// (Backspace, Tab, shortcuts) are editing keys and pass without asking. A
// control character inside inserted text (a line break or tab from the
// clipboard) is no key: the predicate judges it as any other character, so
// a predicate takes its digits and, where the field keeps it, the blank. The
// Return key runs the field's Return action, while the field is shown, and
// never reaches the field. A paste gives at most one box, however many
// characters it brings that the field refuses.

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

class Eingabefilter : public QObject
{
    // Its own meta-object, so that Von() finds a filter and nothing else.
    Q_OBJECT

public:
    // Whether the character stays at that place in the field.
    using Pruefung = std::function<bool(QChar zeichen, qsizetype stelle)>;
    using Aktion = std::function<void()>;

    // Installs the filter on the field; it belongs to the field.
    Eingabefilter(QLineEdit *feld, Pruefung zeichenOk, Aktion beiReturn);

    // The filter of a field, if it has one.
    static Eingabefilter *Von(const QLineEdit *feld);
    void BeiReturn(Aktion aktion) { m_beiReturn = std::move(aktion); }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void textBearbeitet();
    // Whether a typed key's character stays; the field's check may show a
    // message.
    bool tasteNimmt(QChar c, qsizetype stelle) const { return c < u' ' || c == QChar(0x7f) || m_zeichenOk(c, stelle); }

    QLineEdit *m_feld;
    Pruefung m_zeichenOk;
    Aktion m_beiReturn;
    QString m_vorher;
};
