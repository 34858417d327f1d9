#include "Textmass.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>
#include <functional>
#include <memory>

QString Beschreibung(const QWidget *w)
{
    return QStringLiteral("%1 / %2").arg(w->window()->objectName(), w->objectName());
}

QString OhneKuerzel(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

namespace {

// Whether `text` fits into `platz` in the widget's font. Wrapped at words,
// its lines must fit; on one line, its ink must lie inside where the
// alignment puts it: a glyph's advance or the font's line height may reach
// past the box without anything being cut off.
bool passt(const QWidget *w, const QString &text, const QRect &platz, Qt::Alignment ausrichtung, bool umbrechen,
           QSize *noetig)
{
    const QFontMetrics fm(w->font());
    if (umbrechen) {
        const QRect brauch = fm.boundingRect(QRect(0, 0, platz.width(), 100000), int(Qt::TextWordWrap), text);
        *noetig = brauch.size();
        return brauch.width() <= platz.width() && brauch.height() <= platz.height();
    }
    const int breite = fm.horizontalAdvance(text);
    int x = platz.left();
    if (ausrichtung & Qt::AlignHCenter)
        x += (platz.width() - breite) / 2;
    else if (ausrichtung & Qt::AlignRight)
        x = platz.right() + 1 - breite;
    int y = platz.top();
    if (ausrichtung & Qt::AlignVCenter)
        y += (platz.height() - fm.height() + 1) / 2;
    else if (ausrichtung & Qt::AlignBottom)
        y = platz.bottom() + 1 - fm.height();
    const QRect tinte = fm.tightBoundingRect(text).translated(x, y + fm.ascent());
    *noetig = QSize(std::max(breite, tinte.width()), tinte.height());
    // The ink's box is rounded outwards to whole pixels.
    return platz.adjusted(-1, -1, 1, 1).contains(tinte);
}

} // namespace

QStringList ZuGross(QWidget *fenster)
{
    QStringList probleme;
    auto melden = [&](const QWidget *w, const QString &text, QSize noetig, QSize platz) {
        probleme << QStringLiteral("%1: \"%2\" needs %3 x %4 px, has %5 x %6")
                        .arg(Beschreibung(w), text)
                        .arg(noetig.width())
                        .arg(noetig.height())
                        .arg(platz.width())
                        .arg(platz.height());
    };
    QList<QWidget *> alle = fenster->findChildren<QWidget *>();
    alle.prepend(fenster);
    for (QWidget *w : alle) {
        if (!w->isVisibleTo(fenster) && w != fenster)
            continue;
        QSize noetig;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // A label with a buddy shows "&X" as an underlined X.
            const QString text = label->buddy() ? OhneKuerzel(label->text()) : label->text();
            if (text.isEmpty() || !label->pixmap().isNull())
                continue;
            QRect platz =
                label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            const int einzug = label->indent() >= 0      ? label->indent()
                               : label->frameWidth() > 0 ? QFontMetrics(label->font()).horizontalAdvance(u'x') / 2
                                                         : 0;
            platz.setWidth(platz.width() - einzug);
            if (label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
                QTextDocument dokument;
                dokument.setDefaultFont(label->font());
                dokument.setDocumentMargin(0);
                dokument.setHtml(text);
                if (label->wordWrap())
                    dokument.setTextWidth(platz.width());
                noetig = QSize(qCeil(label->wordWrap() ? dokument.size().width() : dokument.idealWidth()),
                               qCeil(dokument.size().height()));
                if (noetig.width() > platz.width() || noetig.height() > platz.height())
                    melden(w, dokument.toPlainText(), noetig, platz.size());
            } else if (!passt(label, text, platz, label->alignment(), label->wordWrap(), &noetig)) {
                melden(w, text, noetig, platz.size());
            }
        } else if (auto *knopf = qobject_cast<QAbstractButton *>(w)) {
            const QString text = OhneKuerzel(knopf->text());
            if (text.isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(knopf);
            option.text = text;
            const bool rund = qobject_cast<QRadioButton *>(knopf);
            const QRect platz = knopf->style()->subElementRect(
                rund ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, knopf);
            if (!passt(knopf, text, platz, rund ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, false, &noetig))
                melden(w, text, noetig, platz.size());
        } else if (auto *gruppe = qobject_cast<QGroupBox *>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(gruppe);
            option.text = gruppe->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = gruppe->alignment();
            const QRect titel =
                gruppe->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, gruppe);
            const QRect platz = titel.intersected(gruppe->rect());
            if (!passt(gruppe, option.text, platz, Qt::AlignCenter, false, &noetig))
                melden(w, option.text, noetig, platz.size());
        } else if (auto *memo = qobject_cast<QTextEdit *>(w)) {
            // A memo must show its whole text without a scroll bar; a help
            // page scrolls down, but none of its lines may be cut.
            const QSize platz = memo->viewport()->size();
            const std::unique_ptr<QTextDocument> text(memo->document()->clone());
            text->setTextWidth(platz.width());
            noetig = text->size().toSize();
            const bool seite = qobject_cast<QTextBrowser *>(w) != nullptr;
            if ((!seite && noetig.height() > platz.height()) || text->idealWidth() > platz.width())
                melden(w, memo->toPlainText().left(40) + QStringLiteral("..."), noetig, platz);
        } else if (auto *feld = qobject_cast<QLineEdit *>(w)) {
            if (feld->text().isEmpty())
                continue;
            QStyleOptionFrame option;
            option.initFrom(feld);
            option.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            const QMargins rand = feld->textMargins();
            const QRect platz =
                feld->style()->subElementRect(QStyle::SE_LineEditContents, &option, feld).marginsRemoved(rand);
            // The line edit keeps two pixels of room on each side of its text.
            const Qt::Alignment ausrichtung = (feld->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
            if (!passt(feld, feld->text(), platz.adjusted(2, 0, -2, 0), ausrichtung, false, &noetig))
                melden(w, feld->text(), noetig, platz.size());
        }
    }
    // The menu bar shows all its menus (no overflow button).
    for (auto *leiste : fenster->findChildren<QMenuBar *>()) {
        for (QAction *menue : leiste->actions()) {
            const QRect ort = leiste->actionGeometry(menue);
            if (ort.isEmpty() || !leiste->rect().contains(ort))
                probleme << QStringLiteral("%1: menu \"%2\" does not fit the menu bar")
                                .arg(Beschreibung(leiste), menue->text());
        }
    }
    return probleme;
}

QStringList OhneNamen(QWidget *fenster)
{
    QStringList probleme;
    auto name = [](QObject *o) {
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(o);
        return zugang ? zugang->text(QAccessible::Name).trimmed() : QString();
    };
    if (name(fenster).isEmpty())
        probleme << QStringLiteral("%1: the window has no name").arg(fenster->objectName());
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(fenster) || qobject_cast<QScrollBar *>(w) || w->objectName().startsWith(u"qt_"))
            continue;
        const bool bedienbar = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                               || qobject_cast<QTextEdit *>(w) || qobject_cast<QGroupBox *>(w)
                               || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QListWidget *>(w);
        if (bedienbar && name(w).isEmpty())
            probleme << QStringLiteral("%1 has no accessible name").arg(Beschreibung(w));
    }
    for (auto *leiste : fenster->findChildren<QMenuBar *>()) {
        std::function<void(const QList<QAction *> &)> menues = [&](const QList<QAction *> &eintraege) {
            for (QAction *a : eintraege) {
                if (a->isSeparator())
                    continue;
                if (OhneKuerzel(a->text()).trimmed().isEmpty())
                    probleme
                        << QStringLiteral("%1: menu item %2 has no text").arg(Beschreibung(leiste), a->objectName());
                if (a->menu())
                    menues(a->menu()->actions());
            }
        };
        menues(leiste->actions());
    }
    return probleme;
}
