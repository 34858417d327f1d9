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
    QString gefiltert(const QString &text) const;

    QLineEdit *m_feld;
    Pruefung m_zeichenOk;
    Aktion m_beiReturn;
    QString m_vorher;
};
