#include "Eingabefilter.h"

#include "Meldungen.h"

#include <QKeyEvent>
#include <QLineEdit>

Eingabefilter::Eingabefilter(QLineEdit *feld, Pruefung zeichenOk, Aktion beiReturn)
    : QObject(feld), m_feld(feld), m_zeichenOk(std::move(zeichenOk)), m_beiReturn(std::move(beiReturn)),
      m_vorher(feld->text())
{
    feld->installEventFilter(this);
    connect(feld, &QLineEdit::textChanged, this, [this](const QString &text) { m_vorher = text; });
    // textEdited comes before textChanged, so m_vorher still holds the old text.
    connect(feld, &QLineEdit::textEdited, this, [this](const QString &neu) { textBearbeitet(neu); });
}

QString Eingabefilter::gefiltert(const QString &text) const
{
    QString bleibt;
    bleibt.reserve(text.size());
    for (QChar c : text) {
        if (IstSteuerzeichen(c) || m_zeichenOk(c))
            bleibt.append(c);
    }
    return bleibt;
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
    Geschuetzt([&] { alleOk = gefiltert(text) == text; });
    return !alleOk; // a dropped character never reaches the field
}

void Eingabefilter::textBearbeitet(const QString &neu)
{
    // Find what was inserted (by typing, pasting or dropping) and filter it.
    const QString &alt = m_vorher;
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
    QString bleibt = eingefuegt;
    Geschuetzt([&] { bleibt = gefiltert(eingefuegt); });
    if (bleibt == eingefuegt)
        return;
    m_feld->setText(neu.left(vorn) + bleibt + neu.right(hinten));
    m_feld->setCursorPosition(int(vorn + bleibt.size()));
}
