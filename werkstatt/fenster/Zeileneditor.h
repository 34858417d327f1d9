#pragma once
// The workshop's text editor: plain text with line numbers on the left and,
// on the right of every line, what the pupils' program makes of it (the task
// and its solution, or the problem). Lines are checked as they change; only
// the changed lines are checked again.

#include "werkstatt/regeln/Pruefung.h"

#include <QPlainTextEdit>

#include <functional>
#include <optional>

class QMenu;

class Zeileneditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Zeileneditor(QWidget *parent = nullptr);

    // The text's lines as a file holds them: an empty last line is the
    // file's final line end, not a line of its own.
    QStringList Zeilen() const;
    void ZeilenSetzen(const QStringList &zeilen);

    // The results of every line, kept up to date while typing, and of the
    // whole text.
    const QList<Zeilenbefund> &Befunde() const { return m_befunde; }
    Befund Gesamtbefund() const;

    void ZuZeileGehen(int zeile); // from 1

    // Pastes the clipboard's plain text where the cursor is, as one step to
    // undo. Ctrl+V, the menu and the context menu all come here: the text is
    // taken from the clipboard once, and the clipboard's own data is never
    // handed to Qt's text control. That one (Qt 6.4) takes the first of the
    // data's formats without looking whether there is any, and crashes on a
    // clipboard without formats, as X11's is for a moment when its owner
    // has just ended.
    void Einfuegen();
    // The context menu of the text at `stelle`, its "Einfügen" as above.
    QMenu *Kontextmenue(const QPoint &stelle);

    // Characters of a line the text column shows before the column beside
    // it, which says what each line means, takes the rest of the width.
    static constexpr int Textspalten = 44;

    // The size of the text and of the column of meanings together, in per
    // cent of the normal size; kept within these bounds.
    static constexpr int KleinsterZoom = 60;
    static constexpr int GroessterZoom = 300;
    int Zoom() const { return m_zoom; }
    void ZoomSetzen(int prozent);
    // The next step up (richtung > 0) or down from `prozent`.
    static int ZoomStufe(int prozent, int richtung);

signals:
    // After any change of the lines' results (not on every repaint).
    void BefundGeaendert();
    // The size changed (menu, keys or Ctrl and the mouse wheel).
    void ZoomGeaendert(int prozent);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A drop, and on X11 the middle button's paste of the selection: their
    // plain text only, never handed on.
    bool canInsertFromMimeData(const QMimeData *quelle) const override;
    void insertFromMimeData(const QMimeData *quelle) override;

private:
    bool eventFilter(QObject *objekt, QEvent *event) override;

    void InhaltGeaendert(int position, int entfernt, int hinzu);
    void AllesPruefen();
    bool LetzteLeereZeile(int block) const;
    // Repaints the marks of lines `von` to `bis`, or of all lines in view.
    void Markieren(int von = -1, int bis = -1);
    int ZahlenBreite() const;
    void RaenderSetzen();
    // Calls `tun` for every line in view that reaches into `bereich` (in
    // the text area's coordinates, as the columns beside it share them).
    void SichtbareZeilen(const QRect &bereich, const std::function<void(int nummer, const QRectF &zeile)> &tun) const;
    // The background of a line with a problem or a hint; none otherwise.
    std::optional<QColor> Markierung(int nummer) const;
    void ZeilenzahlenMalen(QPaintEvent *event);
    void DeutungenMalen(QPaintEvent *event);
    // The text beside a line and its colour; empty for comments and the header.
    QString Deutung(int block, QColor *farbe) const;

    // Tab: to the value of a task line, else blanks to the next column
    // that is a multiple of four; Shift+Tab takes such blanks back.
    void Einruecken();
    void Ausruecken();
    // Tab and Shift+Tab over a selection of several lines; false for any
    // other selection.
    bool ZeilenEinruecken(const QTextCursor &auswahl, bool hinein);
    QFont Deutungsschrift() const;
    void TextEinfuegen(const QString &text);

    QWidget *m_zahlen;
    QWidget *m_deutungen;
    QList<Zeilenbefund> m_befunde; // one per block of the document
    int m_randbreite = 300;
    bool m_neuerText = false; // while ZeilenSetzen replaces the whole text
    int m_zoom = 100;
};
