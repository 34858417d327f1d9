#include "Eingabefilter.h"

#include "Meldungen.h"

#include <QKeyEvent>
#include <QLineEdit>

Eingabefilter::Eingabefilter(QLineEdit *feld, Pruefung zeichenOk, Aktion beiReturn)
    : QObject(feld), m_feld(feld), m_zeichenOk(std::move(zeichenOk)), m_beiReturn(std::move(beiReturn)),
      m_vorher(feld->text())
{
    feld->installEventFilter(this);
    // The text is taken from the field, never from a signal's argument: when
    // the filter puts a corrected text back while the field is still
    // announcing an edit, the field goes on to send textChanged with the
    // text as it was before the correction.
    connect(feld, &QLineEdit::textChanged, this, [this] { m_vorher = m_feld->text(); });
    // textEdited comes before textChanged, so m_vorher still holds the old text.
    connect(feld, &QLineEdit::textEdited, this, [this] { textBearbeitet(m_feld->text()); });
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
    const QString text = taste->text();
    if (text.isEmpty() || taste->matches(QKeySequence::Paste))
        return false;
    bool alleOk = true;
    Geschuetzt([&] {
        for (QChar c : text)
            alleOk = nimmt(c) && alleOk;
    });
    return !alleOk; // a dropped character never reaches the field
}

void EinfuegungFiltern(QLineEdit *feld, const QString &alt, const QString &neu,
                       const std::function<bool(QChar, qsizetype)> &bleibt)
{
    // Find what was inserted: the text between the common start and end.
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
            if (bleibt(c, vorn + behalten.size()))
                behalten.append(c);
    });
    if (behalten == eingefuegt)
        return;
    feld->setText(neu.left(vorn) + behalten + neu.right(hinten));
    feld->setCursorPosition(int(vorn + behalten.size()));
}

void Eingabefilter::textBearbeitet(const QString &neu)
{
    EinfuegungFiltern(m_feld, m_vorher, neu, [this](QChar c, qsizetype) { return nimmt(c); });
}
