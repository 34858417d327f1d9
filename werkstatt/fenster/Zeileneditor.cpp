#include "Zeileneditor.h"

#include "practice/Aufgaben.h"
#include "practice/Systeme.h"

#include <QApplication>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>
#include <array>

namespace {

const QColor Problemgrund(255, 222, 222);
const QColor Hinweisgrund(255, 246, 205);
const QColor Problemschrift(176, 0, 0);

// Pixel sizes at 100 %: the text, and the column of meanings beside it.
constexpr int Textgroesse = 15;
constexpr int Deutungsgroesse = 13;
// Tab stops every four characters: the value of a task starts at the
// fifth, so blanks typed by Tab line up with it.
constexpr int Tabweite = 4;

constexpr std::array Zoomstufen = {60, 70, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
static_assert(Zoomstufen.front() == Zeileneditor::KleinsterZoom && Zoomstufen.back() == Zeileneditor::GroessterZoom);

} // namespace

// A column beside the text, painted by the editor: the line numbers on the
// left, what each line means on the right.
class Randspalte : public QWidget
{
public:
    using Malen = void (Zeileneditor::*)(QPaintEvent *);
    Randspalte(Zeileneditor *editor, const QString &name, Malen malen)
        : QWidget(editor)
        , m_editor(editor)
        , m_malen(malen)
    {
        setObjectName(name);
    }

protected:
    void paintEvent(QPaintEvent *event) override { (m_editor->*m_malen)(event); }

private:
    Zeileneditor *m_editor;
    Malen m_malen;
};

Zeileneditor::Zeileneditor(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_zahlen(new Randspalte(this, QStringLiteral("Zeilennummern"), &Zeileneditor::ZeilenzahlenMalen))
    , m_deutungen(new Randspalte(this, QStringLiteral("Deutungen"), &Zeileneditor::DeutungenMalen))
{
    m_deutungen->installEventFilter(this);
    // The value of a task starts at the fifth character: columns must line up.
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    schrift.setPixelSize(Textgroesse);
    setFont(schrift);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab is the editor's own (see keyPressEvent); Ctrl+Tab leaves it.
    setTabChangesFocus(false);
    m_befunde.append(Zeilenbefund{});
    connect(document(), &QTextDocument::contentsChange, this, &Zeileneditor::InhaltGeaendert);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &bereich, int dy) {
        if (dy) {
            m_zahlen->scroll(0, dy);
            m_deutungen->scroll(0, dy);
        } else {
            m_zahlen->update(0, bereich.y(), m_zahlen->width(), bereich.height());
            m_deutungen->update(0, bereich.y(), m_deutungen->width(), bereich.height());
        }
    });
    connect(document(), &QTextDocument::blockCountChanged, this, &Zeileneditor::RaenderSetzen);
    RaenderSetzen();
    AllesPruefen();
}

QStringList Zeileneditor::Zeilen() const
{
    QStringList zeilen;
    const int anzahl = document()->blockCount();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockNumber() == anzahl - 1 && block.text().isEmpty())
            break;
        zeilen.append(block.text());
    }
    return zeilen;
}

void Zeileneditor::ZeilenSetzen(const QStringList &zeilen)
{
    // A file's last line ends with a line end, so the cursor can go below it.
    // Every line is checked once, after the whole text is in.
    m_neuerText = true;
    setPlainText(zeilen.isEmpty() ? QString() : zeilen.join(u'\n') + u'\n');
    m_neuerText = false;
    AllesPruefen();
}

Befund Zeileneditor::Gesamtbefund() const
{
    QList<Zeilenbefund> zeilen = m_befunde;
    const int letzte = document()->blockCount() - 1;
    if (LetzteLeereZeile(letzte) || (letzte == 0 && document()->begin().text().isEmpty()))
        zeilen.removeLast();
    return BefundAus(zeilen);
}

void Zeileneditor::ZuZeileGehen(int zeile)
{
    const QTextBlock block = document()->findBlockByNumber(std::max(0, zeile - 1));
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    setTextCursor(cursor);
    centerCursor();
    setFocus(Qt::OtherFocusReason);
}

bool Zeileneditor::LetzteLeereZeile(int block) const
{
    return block > 0 && block == document()->blockCount() - 1 && document()->findBlockByNumber(block).text().isEmpty();
}

void Zeileneditor::AllesPruefen()
{
    m_befunde.clear();
    const int anzahl = document()->blockCount();
    m_befunde.reserve(anzahl);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int nummer = block.blockNumber();
        m_befunde.append(LetzteLeereZeile(nummer) || (anzahl == 1 && block.text().isEmpty())
                             ? Zeilenbefund{Zeilenbefund::Kommentar, {}, {}, {}, {}}
                             : ZeilePruefen(block.text(), nummer + 1));
    }
    Markieren();
    emit BefundGeaendert();
}

void Zeileneditor::InhaltGeaendert(int position, int entfernt, int hinzu)
{
    Q_UNUSED(entfernt);
    if (m_neuerText)
        return;
    const int anzahl = document()->blockCount();
    const int alt = int(m_befunde.size());
    const int erster = document()->findBlock(position).blockNumber();
    const int letzterNeu = std::max(erster, document()->findBlock(position + hinzu).blockNumber());
    const int letzterAlt = letzterNeu - (anzahl - alt);
    if (erster < 0 || letzterAlt < erster - 1 || letzterAlt >= alt) {
        AllesPruefen();
        return;
    }
    // Typing within a line replaces its result in place; only lines added or
    // removed move the results after them.
    if (letzterAlt != letzterNeu) {
        m_befunde.remove(erster, letzterAlt - erster + 1);
        m_befunde.insert(erster, letzterNeu - erster + 1, Zeilenbefund{});
    }
    // The changed lines. Whether an empty last line is the file's final line
    // end changes only with an edit that touches it, so it is among them.
    auto pruefen = [this, anzahl](int i) {
        if (i < 0 || i >= anzahl)
            return;
        const QString text = document()->findBlockByNumber(i).text();
        m_befunde[i] = LetzteLeereZeile(i) || (anzahl == 1 && text.isEmpty())
                           ? Zeilenbefund{Zeilenbefund::Kommentar, {}, {}, {}, {}}
                           : ZeilePruefen(text, i + 1);
    };
    for (int i = erster; i <= letzterNeu; ++i)
        pruefen(i);
    // Typing within lines changes their marks alone; lines added or removed
    // move those below them.
    if (letzterAlt == letzterNeu)
        Markieren(erster, letzterNeu);
    else
        Markieren();
    emit BefundGeaendert();
}

void Zeileneditor::Markieren(int von, int bis)
{
    QRect bereich = viewport()->rect();
    if (von >= 0) {
        // The rows of these lines; the meanings beside them are costly to
        // draw, every one of them cut to fit.
        const QPointF versatz = contentOffset();
        const QRectF oben = blockBoundingGeometry(document()->findBlockByNumber(von)).translated(versatz);
        const QRectF unten = blockBoundingGeometry(document()->findBlockByNumber(bis)).translated(versatz);
        bereich = QRect(0, int(oben.top()), viewport()->width(), int(unten.bottom() - oben.top()) + 2)
                      .intersected(viewport()->rect());
    }
    viewport()->update(bereich);
    m_deutungen->update(0, bereich.y(), m_deutungen->width(), bereich.height());
    m_zahlen->update(0, bereich.y(), m_zahlen->width(), bereich.height());
}

void Zeileneditor::SichtbareZeilen(const QRect &bereich,
                                   const std::function<void(int nummer, const QRectF &zeile)> &tun) const
{
    const QPointF versatz = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF zeile = blockBoundingGeometry(block).translated(versatz);
        if (zeile.top() > bereich.bottom())
            break;
        if (block.isVisible() && zeile.bottom() >= bereich.top())
            tun(block.blockNumber(), zeile);
    }
}

std::optional<QColor> Zeileneditor::Markierung(int nummer) const
{
    if (nummer < 0 || nummer >= m_befunde.size())
        return std::nullopt;
    const Zeilenbefund &befund = m_befunde.at(nummer);
    if (!befund.probleme.isEmpty())
        return Problemgrund;
    if (!befund.hinweise.isEmpty())
        return Hinweisgrund;
    return std::nullopt;
}

void Zeileneditor::paintEvent(QPaintEvent *event)
{
    // Lines with a problem or a hint are marked behind their text. Only the
    // lines in view are looked at: marks kept by the text itself (Qt's extra
    // selections) would be gone through on every paint and every keystroke.
    {
        QPainter maler(viewport());
        SichtbareZeilen(event->rect(), [&](int nummer, const QRectF &zeile) {
            if (const auto grund = Markierung(nummer))
                maler.fillRect(QRectF(0, zeile.top(), viewport()->width(), zeile.height()), *grund);
        });
    }
    QPlainTextEdit::paintEvent(event);
}

int Zeileneditor::ZahlenBreite() const
{
    const int stellen = int(QString::number(std::max(1, document()->blockCount())).size());
    return 12 + fontMetrics().horizontalAdvance(u'9') * std::max(3, stellen);
}

void Zeileneditor::RaenderSetzen()
{
    const QRect innen = contentsRect();
    const int text = fontMetrics().horizontalAdvance(u'9') * Textspalten + 2 * int(document()->documentMargin());
    m_randbreite = std::max(300, innen.width() - ZahlenBreite() - text);
    setViewportMargins(ZahlenBreite(), 0, m_randbreite, 0);
    // Right beside the text, whatever scroll bars take of the rest: a gap
    // would break the mark of a faulty line, and a column reaching under a
    // scroll bar would be cut.
    const QRect sicht = viewport()->geometry();
    m_zahlen->setGeometry(sicht.left() - ZahlenBreite(), sicht.top(), ZahlenBreite(), sicht.height());
    m_deutungen->setGeometry(sicht.right() + 1, sicht.top(), m_randbreite, sicht.height());
}

bool Zeileneditor::eventFilter(QObject *objekt, QEvent *event)
{
    // Over the column of meanings: the whole text of a line's task, problems
    // and hints, which the column may have to cut short.
    if (objekt != m_deutungen || event->type() != QEvent::ToolTip)
        return QPlainTextEdit::eventFilter(objekt, event);
    auto *hilfe = static_cast<QHelpEvent *>(event);
    const int nummer = cursorForPosition(QPoint(0, hilfe->pos().y())).block().blockNumber();
    QStringList teile;
    if (nummer >= 0 && nummer < m_befunde.size()) {
        const Zeilenbefund &befund = m_befunde.at(nummer);
        teile << befund.beschreibung << befund.probleme << befund.hinweise;
    }
    teile.removeAll(QString());
    if (teile.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(hilfe->globalPos(), teile.join(u'\n'), m_deutungen);
    return true;
}

void Zeileneditor::resizeEvent(QResizeEvent *event)
{
    // Lines are never wrapped, so a new width changes no line. Told of one,
    // Qt would make a layout for every line of the text and keep it: seconds
    // and hundreds of bytes per line for a long file, at every scroll bar
    // that comes or goes.
    QResizeEvent gleicheBreite(event->size(), QSize(event->size().width(), event->oldSize().height()));
    QPlainTextEdit::resizeEvent(&gleicheBreite);
    RaenderSetzen();
}

void Zeileneditor::ZeilenzahlenMalen(QPaintEvent *event)
{
    QPainter maler(m_zahlen);
    maler.fillRect(event->rect(), palette().color(QPalette::Window));
    maler.setFont(font());
    const int hoehe = fontMetrics().height();
    SichtbareZeilen(event->rect(), [&](int nummer, const QRectF &zeile) {
        if (LetzteLeereZeile(nummer))
            return;
        const bool problem = nummer < m_befunde.size() && !m_befunde.at(nummer).probleme.isEmpty();
        maler.setPen(problem ? Problemschrift : palette().color(QPalette::PlaceholderText));
        maler.drawText(0, int(zeile.top()), m_zahlen->width() - 6, hoehe, Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(nummer + 1));
    });
}

QString Zeileneditor::Deutung(int block, QColor *farbe) const
{
    if (block < 0 || block >= m_befunde.size())
        return {};
    const Zeilenbefund &befund = m_befunde.at(block);
    if (!befund.probleme.isEmpty()) {
        *farbe = Problemschrift;
        return befund.probleme.first();
    }
    if (befund.art != Zeilenbefund::Aufgabe)
        return {};
    // The pupils' program's colours of the systems.
    *farbe = QColor::fromRgb(Farbwert(befund.aufgabe.Richtung.Zeile().farbe));
    return befund.beschreibung;
}

void Zeileneditor::DeutungenMalen(QPaintEvent *event)
{
    QPainter maler(m_deutungen);
    maler.fillRect(event->rect(), palette().color(QPalette::Base));
    maler.setPen(palette().color(QPalette::Mid));
    maler.drawLine(0, event->rect().top(), 0, event->rect().bottom());
    const QFont schrift = Deutungsschrift();
    maler.setFont(schrift);
    const QFontMetrics mass(schrift);
    SichtbareZeilen(event->rect(), [&](int nummer, const QRectF &zeile) {
        QColor farbe;
        const QString text = Deutung(nummer, &farbe);
        const QRect rechteck(1, int(zeile.top()), m_randbreite - 1, int(zeile.height()));
        if (text.isEmpty()) {
            // A line that means nothing to the pupils' program (a comment,
            // the header) goes on into the column, where it has no meaning
            // to show: a long comment is read to its end instead of being
            // cut at the edge of the text.
            const QTextBlock block = document()->findBlockByNumber(nummer);
            const QRect anfang = cursorRect(QTextCursor(block));
            const qreal x = anfang.left() - viewport()->width() - 1;
            const QFontMetricsF textmass(font());
            if (x + textmass.horizontalAdvance(block.text()) <= 0)
                return;
            const QTextLayout *layout = block.layout();
            const qreal oben = layout && layout->lineCount() > 0 ? layout->lineAt(0).ascent() : textmass.ascent();
            // No border between the two parts of the line.
            maler.fillRect(QRect(0, int(zeile.top()), m_randbreite, int(zeile.height())),
                           Markierung(nummer).value_or(palette().color(QPalette::Base)));
            maler.save();
            maler.setFont(font());
            maler.setPen(palette().color(QPalette::Text));
            maler.drawText(QPointF(x, anfang.top() + oben), block.text());
            maler.restore();
            return;
        }
        if (const auto grund = Markierung(nummer))
            maler.fillRect(rechteck, *grund);
        maler.setPen(farbe);
        maler.drawText(rechteck.adjusted(8, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       mass.elidedText(text, Qt::ElideRight, m_randbreite - 14));
    });
}

QFont Zeileneditor::Deutungsschrift() const
{
    QFont schrift = QApplication::font();
    schrift.setPixelSize(std::max(6, Deutungsgroesse * m_zoom / 100));
    return schrift;
}

int Zeileneditor::ZoomStufe(int prozent, int richtung)
{
    if (richtung > 0) {
        for (int stufe : Zoomstufen)
            if (stufe > prozent)
                return stufe;
        return GroessterZoom;
    }
    for (auto it = Zoomstufen.rbegin(); it != Zoomstufen.rend(); ++it)
        if (*it < prozent)
            return *it;
    return KleinsterZoom;
}

void Zeileneditor::ZoomSetzen(int prozent)
{
    prozent = std::clamp(prozent, int(KleinsterZoom), int(GroessterZoom));
    if (prozent == m_zoom)
        return;
    m_zoom = prozent;
    QFont schrift = font();
    schrift.setPixelSize(std::max(6, Textgroesse * m_zoom / 100));
    setFont(schrift);
    RaenderSetzen();
    m_zahlen->update();
    m_deutungen->update();
    emit ZoomGeaendert(m_zoom);
}

void Zeileneditor::wheelEvent(QWheelEvent *event)
{
    // Ctrl and the wheel: the size, as in browsers and other editors.
    if (event->modifiers() & Qt::ControlModifier) {
        const int schritt = event->angleDelta().y();
        if (schritt != 0)
            ZoomSetzen(ZoomStufe(m_zoom, schritt));
        event->accept();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

bool Zeileneditor::event(QEvent *event)
{
    // Ctrl+Tab and Ctrl+Shift+Tab go to the next and the previous control,
    // as Tab does in the rest of the window.
    if (event->type() == QEvent::KeyPress) {
        auto *taste = static_cast<QKeyEvent *>(event);
        if ((taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab)
            && (taste->modifiers() & Qt::ControlModifier)) {
            // The text edit's own refuses while Tab is the editor's.
            QWidget::focusNextPrevChild(taste->key() == Qt::Key_Tab && !(taste->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void Zeileneditor::Einfuegen()
{
    // The text alone: QClipboard::text() asks the clipboard's owner for
    // nothing else, and a clipboard that is empty or whose owner has gone
    // meanwhile gives an empty text.
    TextEinfuegen(QGuiApplication::clipboard()->text());
}

void Zeileneditor::TextEinfuegen(const QString &text)
{
    // As Qt pastes plain text: over the selection, line ends of any kind
    // starting new lines, one step to undo; nothing at all for no text.
    if (isReadOnly() || text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

bool Zeileneditor::canInsertFromMimeData(const QMimeData *quelle) const
{
    return quelle && quelle->hasText();
}

void Zeileneditor::insertFromMimeData(const QMimeData *quelle)
{
    // Its text read once; whatever else it holds (HTML, Markdown) is not
    // the text of a task file.
    if (quelle)
        TextEinfuegen(quelle->text());
}

QMenu *Zeileneditor::Kontextmenue(const QPoint &stelle)
{
    QMenu *menue = createStandardContextMenu(stelle);
    if (auto *einfuegen = menue->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(einfuegen, &QAction::triggered, nullptr, nullptr);
        connect(einfuegen, &QAction::triggered, this, &Zeileneditor::Einfuegen);
    }
    return menue;
}

void Zeileneditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menue = Kontextmenue(event->pos());
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(event->globalPos());
}

void Zeileneditor::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        Einfuegen();
        event->accept();
        return;
    }
    if (isReadOnly() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier)) {
        Einruecken();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier))) {
        Ausruecken();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Zeileneditor::Einruecken()
{
    QTextCursor cursor = textCursor();
    if (ZeilenEinruecken(cursor, true))
        return;
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QString zeile = cursor.block().text();
    const int spalte = cursor.positionInBlock();
    // A task line: its system and direction typed, the cursor behind them
    // and before the value. The value starts at the fifth character: fewer
    // blanks before it are filled up; with more, the cursor goes to it. At
    // the value already, Tab inserts blanks as in any other line.
    const bool aufgabe = spalte >= 2 && AufgabeBegonnen(zeile);
    qsizetype wert = 2;
    while (aufgabe && wert < zeile.size() && zeile.at(wert) == u' ')
        ++wert;
    if (aufgabe && spalte <= wert && (spalte < wert || wert < WertAnfang)) {
        cursor.setPosition(cursor.block().position() + int(wert));
        if (wert < WertAnfang)
            cursor.insertText(QString(WertAnfang - wert, u' '));
    } else {
        cursor.insertText(QString(Tabweite - spalte % Tabweite, u' '));
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void Zeileneditor::Ausruecken()
{
    // The blanks before the cursor back to the previous tab stop.
    QTextCursor cursor = textCursor();
    if (ZeilenEinruecken(cursor, false) || cursor.hasSelection())
        return;
    const QString zeile = cursor.block().text();
    const int spalte = cursor.positionInBlock();
    int weg = 0;
    const int bis = spalte - ((spalte - 1) / Tabweite) * Tabweite;
    while (weg < bis && spalte - weg - 1 >= 0 && zeile.at(spalte - weg - 1) == u' ')
        ++weg;
    if (weg == 0)
        return;
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, weg);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

bool Zeileneditor::ZeilenEinruecken(const QTextCursor &auswahl, bool hinein)
{
    // A selection over several lines moves them all by four blanks, as in
    // other editors, instead of being replaced by blanks.
    QTextDocument *dokument = document();
    const QTextBlock erster = dokument->findBlock(auswahl.selectionStart());
    QTextBlock letzter = dokument->findBlock(auswahl.selectionEnd());
    if (!auswahl.hasSelection() || erster == letzter)
        return false;
    // A selection that ends at the start of a line leaves that line alone.
    if (auswahl.selectionEnd() == letzter.position())
        letzter = letzter.previous();
    QTextCursor schritt(dokument);
    schritt.beginEditBlock();
    for (QTextBlock block = erster; block.isValid(); block = block.next()) {
        QTextCursor zeile(block);
        if (hinein) {
            zeile.insertText(QString(Tabweite, u' '));
        } else {
            int weg = 0;
            while (weg < Tabweite && weg < block.text().size() && block.text().at(weg) == u' ')
                ++weg;
            zeile.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, weg);
            zeile.removeSelectedText();
        }
        if (block == letzter)
            break;
    }
    schritt.endEditBlock();
    return true;
}
