// Loaded into the real program with LD_PRELOAD by the test on a real X
// server. It changes nothing and presses nothing: the test drives the
// program with real key presses and clicks (XTest) and asks the probe, one
// line on standard input, what the program shows now; the answer is one
// line on standard output.
//
//   zustand        a JSON object: the modal window (class, title, X window,
//                  visible, minimised, the texts of its fields and labels,
//                  the values of its progress bars), the open popup, the
//                  active window, the focused control,
//                  and the main window's X window, state (also whether it
//                  is marked modified), task texts and editor text
//   stelle NAME    "x y": the middle of a control, menu or menu item of
//                  that name on the screen, or "-" when it is not shown
//                  (or its window is not mapped yet)
//   bild DATEI     the whole screen saved as a PNG file; "ok" or "-"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

namespace {

void antworten(const QByteArray &zeile)
{
    std::fwrite(zeile.constData(), 1, size_t(zeile.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QMainWindow *hauptfenster()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<QMainWindow *>(w))
            return h;
    return nullptr;
}

QString name(const QObject *o)
{
    return o ? o->objectName() : QString();
}

QJsonObject fensterZustand(const QWidget *w)
{
    QJsonObject z;
    z[QStringLiteral("klasse")] = QString::fromLatin1(w->metaObject()->className());
    z[QStringLiteral("titel")] = w->windowTitle();
    z[QStringLiteral("id")] = QString::number(w->winId());
    z[QStringLiteral("sichtbar")] = w->isVisible();
    z[QStringLiteral("minimiert")] = w->isMinimized();
    z[QStringLiteral("geaendert")] = w->isWindowModified();
    QJsonObject felder;
    for (const QLineEdit *feld : w->findChildren<QLineEdit *>())
        if (!feld->objectName().isEmpty())
            felder[feld->objectName()] = feld->text();
    for (const QLabel *label : w->findChildren<QLabel *>())
        if (!label->objectName().isEmpty() && !label->objectName().startsWith(u"qt_"))
            felder[label->objectName()] = label->text();
    // A progress bar by its value, "-" while hidden.
    for (const QProgressBar *balken : w->findChildren<QProgressBar *>())
        if (!balken->objectName().isEmpty())
            felder[balken->objectName()] = balken->isVisible() ? QString::number(balken->value()) : QStringLiteral("-");
    for (const QPlainTextEdit *editor : w->findChildren<QPlainTextEdit *>())
        if (!editor->objectName().isEmpty())
            felder[editor->objectName()] = editor->toPlainText();
    z[QStringLiteral("felder")] = felder;
    if (const auto *box = qobject_cast<const QMessageBox *>(w)) {
        z[QStringLiteral("text")] = box->text();
        QJsonArray knoepfe;
        for (const QAbstractButton *knopf : box->buttons())
            knoepfe.append(knopf->text());
        z[QStringLiteral("knoepfe")] = knoepfe;
    }
    return z;
}

QByteArray zustand()
{
    QJsonObject z;
    if (const QWidget *modal = QApplication::activeModalWidget())
        z[QStringLiteral("modal")] = fensterZustand(modal);
    if (const QWidget *popup = QApplication::activePopupWidget())
        z[QStringLiteral("popup")] = QString::fromLatin1(popup->metaObject()->className());
    if (const QWidget *aktiv = QApplication::activeWindow())
        z[QStringLiteral("aktiv")] = QString::fromLatin1(aktiv->metaObject()->className());
    z[QStringLiteral("fokus")] = name(QApplication::focusWidget());
    if (const QMainWindow *h = hauptfenster())
        z[QStringLiteral("haupt")] = fensterZustand(h);
    return QJsonDocument(z).toJson(QJsonDocument::Compact);
}

QByteArray stelle(const QString &gesucht)
{
    // Only where the window is on the screen already: a click before the X
    // server has mapped it would land on the window below.
    const auto mitte = [](const QWidget *w, const QRect &r) -> QByteArray {
        const QWindow *fenster = w->window()->windowHandle();
        if (!fenster || !fenster->isExposed())
            return "-";
        const QPoint p = w->mapToGlobal(r.center());
        return QByteArray::number(p.x()) + ' ' + QByteArray::number(p.y());
    };
    // Menu items first: in the menu bar, then in the open menus.
    if (const QMainWindow *h = hauptfenster()) {
        for (QAction *a : h->menuBar()->actions())
            if ((a->menu() && a->menu()->objectName() == gesucht) || a->objectName() == gesucht)
                return mitte(h->menuBar(), h->menuBar()->actionGeometry(a));
    }
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *menue = qobject_cast<QMenu *>(w);
        if (!menue || !menue->isVisible())
            continue;
        for (QAction *a : menue->actions())
            if ((a->menu() && a->menu()->objectName() == gesucht) || a->objectName() == gesucht)
                return mitte(menue, menue->actionGeometry(a));
    }
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        if (!fenster->isVisible())
            continue;
        if (const QWidget *w = fenster->objectName() == gesucht ? fenster : fenster->findChild<QWidget *>(gesucht))
            if (w->isVisible())
                return mitte(w, w->rect());
    }
    return "-";
}

void befehl(const QByteArray &zeile)
{
    const qsizetype luecke = zeile.indexOf(' ');
    const QByteArray wort = zeile.left(luecke < 0 ? zeile.size() : luecke);
    const QString rest = luecke < 0 ? QString() : QString::fromUtf8(zeile.mid(luecke + 1));
    if (wort == "zustand") {
        antworten(zustand());
    } else if (wort == "stelle") {
        antworten(stelle(rest));
    } else if (wort == "bild") {
        QScreen *schirm = QGuiApplication::primaryScreen();
        antworten(schirm && schirm->grabWindow(0).save(rest, "PNG") ? "ok" : "-");
    } else {
        antworten("?");
    }
}

void zuhoeren()
{
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto *melder = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
            QObject::connect(melder, &QSocketNotifier::activated, [melder] {
                static QByteArray puffer;
                char block[4096];
                const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
                if (n <= 0) {
                    melder->setEnabled(false);
                    return;
                }
                puffer.append(block, n);
                for (qsizetype ende; (ende = puffer.indexOf('\n')) >= 0;) {
                    const QByteArray zeile = puffer.left(ende);
                    puffer.remove(0, ende + 1);
                    befehl(zeile);
                }
            });
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(zuhoeren)
