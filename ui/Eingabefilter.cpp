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
        // A field the pupil cannot see (a key may reach it once its panel
        // is hidden) never acts.
        if (m_beiReturn && m_feld->isVisible())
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

namespace {

// The line a paste's one box ends with: which characters were left out.
QString Weggelassen(const QString &abgelehnt)
{
    const QChar z = abgelehnt.front();
    const QString name = z == u'\t'                 ? QStringLiteral("Der Tabulator")
                         : z == u'\n' || z == u'\r' ? QStringLiteral("Der Zeilenumbruch")
                         : z == u' '                ? QStringLiteral("Das Leerzeichen")
                         : z < u' ' || z == QChar(0x7f) || (z >= QChar(0x80) && z < QChar(0xa0))
                             ? QStringLiteral("Ein unsichtbares Steuerzeichen")
                         : z.isSurrogate() ? QStringLiteral("Ein Zeichen")
                                           : QStringLiteral("„%1“").arg(z);
    if (abgelehnt.size() == 1)
        return QStringLiteral("(%1 wurde nicht eingefügt.)").arg(name);
    if (abgelehnt.size() == 2)
        return QStringLiteral("(%1 und ein weiteres Zeichen wurden nicht eingefügt.)").arg(name);
    return QStringLiteral("(%1 und %2 weitere Zeichen wurden nicht eingefügt.)").arg(name).arg(abgelehnt.size() - 1);
}

} // namespace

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
    // However many characters a paste brings that the field refuses, the
    // pupil gets one box (and one beep), naming the first of them; the field
    // shows what it keeps before the box comes.
    QString behalten;
    QString abgelehnt;
    Meldungssammler sammler;
    Geschuetzt([&] {
        for (QChar c : eingefuegt) {
            if (m_zeichenOk(c, vorn + behalten.size()))
                behalten.append(c);
            else
                abgelehnt.append(c);
        }
    });
    if (!abgelehnt.isEmpty()) {
        // Nothing of it kept: the field is as it was, also what the paste
        // replaced.
        if (behalten.isEmpty()) {
            m_feld->setText(alt);
            m_feld->setCursorPosition(int(vorn));
        } else {
            m_feld->setText(neu.left(vorn) + behalten + neu.right(hinten));
            m_feld->setCursorPosition(int(vorn + behalten.size()));
        }
    }
    sammler.Zeigen(abgelehnt.isEmpty() ? QString() : Weggelassen(abgelehnt));
}
