// Every window in every state a pupil meets: each is photographed into
// gallery/ in the working directory (gallery/2x/ and gallery/1.5x/ on
// screens of twice and one and a half times the pixel density), listed on gallery/index.html, and checked on the spot:
// every text fits its box in the font actually used, and every control a
// pupil uses has a name that a screen reader can say.
#include "Meldungen.h"
#include "Programm.h"
#include "Schueler.h"
#include "Serienprobe.h"
#include "Textmass.h"
#include "Unit1.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>

// Relative luminance and contrast ratio of two colours, as the accessibility
// guidelines define them.
static double Leuchtdichte(QRgb farbe)
{
    auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}

static double Kontrast(QRgb a, QRgb b)
{
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of the text on the filled part of a gauge photographed at
// `prozent` that stand out too little from the bar: every pixel there that
// is not the bar's own colour (taken row by row at the bar's left end, where
// no text lies) needs the contrast asked of normal text, 4.5. Strokes blended
// half into the bar read as pale.
static QStringList BlasseStriche(const QImage &bild, int prozent)
{
    const qreal v = bild.devicePixelRatio();
    const int links = int(4 * v), oben = int(3 * v), unten = bild.height() - int(3 * v);
    // Short of the bar's end, which is drawn lighter.
    const int rechts = int(((bild.width() / v - 4) * prozent / 100 - 2) * v);
    QStringList blass;
    for (int y = oben; y < unten; ++y) {
        const QRgb balken = bild.pixel(links, y);
        for (int x = links + 1; x < rechts; ++x) {
            const QRgb p = bild.pixel(x, y);
            if (p != balken && Kontrast(p, balken) < 4.5)
                blass << QStringLiteral("(%1,%2) %3 on %4").arg(x).arg(y).arg(QColor(p).name(), QColor(balken).name());
        }
    }
    return blass;
}

// The sides of a framed control photographed in its window (`bild`) that
// have no frame line: a line of pixels along the side, within a screen pixel
// or two of where the side falls, nearly all of them clearly darker than the
// window's ground (taken at the window's top left corner).
static QStringList OhneRahmenlinie(const QImage &bild, const QWidget *w)
{
    const qreal v = bild.devicePixelRatio();
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    const QRgb grund = bild.pixel(int(2 * v), int(2 * v));
    auto dunkel = [&](int x, int y) {
        const QRgb p = bild.pixel(x, y);
        return qRed(p) < qRed(grund) - 24 && qGreen(p) < qGreen(grund) - 24 && qBlue(p) < qBlue(grund) - 24;
    };
    // Whether one of the lines from `von` to `bis` (screen pixels across the
    // side) is dark over at least 90 % of its length from `anfang` to `ende`.
    auto linie = [&](bool senkrecht, qreal von, qreal bis, qreal anfang, qreal ende) {
        for (int quer = int(std::floor(von * v)) - 1; quer <= int(std::ceil(bis * v)); ++quer) {
            int dunkle = 0, alle = 0;
            for (int laengs = int(anfang * v); laengs < int(ende * v); ++laengs, ++alle)
                dunkle += senkrecht ? dunkel(quer, laengs) : dunkel(laengs, quer);
            if (alle > 0 && dunkle * 10 >= alle * 9)
                return true;
        }
        return false;
    };
    const qreal links = r.left(), rechts = r.left() + r.width(), oben = r.top(), unten = r.top() + r.height();
    QStringList fehlend;
    if (!linie(true, links, links + 1, oben + 3, unten - 3))
        fehlend << QStringLiteral("left");
    if (!linie(true, rechts - 1, rechts, oben + 3, unten - 3))
        fehlend << QStringLiteral("right");
    if (!linie(false, oben, oben + 1, links + 3, rechts - 3))
        fehlend << QStringLiteral("top");
    if (!linie(false, unten - 1, unten, links + 3, rechts - 3))
        fehlend << QStringLiteral("bottom");
    return fehlend;
}

class TestGalerie : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fenster> fenster;
    QDir ordner;
    struct Bild {
        QString datei;
        QString titel;
    };
    QList<Bild> bilder;
    QStringList probleme;

    // Handlers for the modal windows to come, in order; each gets the window
    // and answers it. A timer looks for them, since a modal window blocks.
    std::deque<std::function<void(QWidget *)>> modale;
    QTimer takt;
    bool inArbeit = false;

    TForm1 *form() { return fenster->Form1.get(); }
    template <typename T = QWidget>
    T *kind(const QString &name, QObject *in = nullptr)
    {
        return Kind<T>(in ? in : form(), name);
    }

    // Photographs the window of `w`, checks it, and notes it for the index.
    void aufnehmen(QWidget *w, const QString &datei, const QString &titel)
    {
        QWidget *fenster = w->window();
        QCoreApplication::sendPostedEvents();
        const QString pfad = ordner.filePath(datei + QStringLiteral(".png"));
        if (!w->grab().save(pfad))
            probleme << QStringLiteral("%1: cannot write %2").arg(datei, pfad);
        bilder.append({datei + QStringLiteral(".png"), titel});
        for (const QString &p : ZuGross(fenster) + OhneNamen(fenster))
            probleme << QStringLiteral("[%1] %2").arg(datei, p);
    }

    void dannModal(std::function<void(QWidget *)> handler) { modale.push_back(std::move(handler)); }

    // The next modal window is photographed and answered by clicking the
    // button of that caption.
    void modalAufnehmen(const QString &datei, const QString &titel, const QString &knopf)
    {
        dannModal([=, this](QWidget *w) {
            aufnehmen(w, datei, titel);
            klicke(w, knopf);
        });
    }

    static void klicke(QWidget *fenster, const QString &text)
    {
        for (auto *knopf : fenster->findChildren<QAbstractButton *>())
            if (OhneKuerzel(knopf->text()) == text && knopf->isVisible()) {
                knopf->click();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no button \"%1\" in %2").arg(text, fenster->objectName())));
    }

    void modaleBedienen()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modale.empty() || inArbeit)
            return;
        inArbeit = true;
        // The handler may itself open a modal window (a message box while
        // typing); the timer answers that one while the handler waits.
        QTimer::singleShot(0, this, [this, modal] {
            auto handler = std::move(modale.front());
            modale.pop_front();
            inArbeit = false;
            handler(modal);
        });
    }

    void alleBeantwortet()
    {
        QTRY_VERIFY(modale.empty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void pruefen()
    {
        alleBeantwortet();
        const QStringList gefunden = std::exchange(probleme, {});
        QVERIFY2(gefunden.isEmpty(), qPrintable(gefunden.join(u'\n')));
    }

    // A random series of the level whose first task goes in `richtung`.
    // A random series whose tasks are all of the wanted direction: the
    // generator's seed source gives a seed that draws it first.
    void serieMit(const QString &grad, Umwandlung richtung)
    {
        const bool zweier = ((richtung).Anderes() == System::Zweier);
        const QString system = zweier ? QStringLiteral("RBAuswahlZweier") : QStringLiteral("RBAuswahlFuenfer");
        uint32_t startwert = 0;
        for (;; ++startwert) {
            Zufallsgenerator z;
            z.RandSeed = startwert;
            Umwandlung r;
            int32_t zahl = 0;
            ZufallsAufgabe(z, ModusNormal, Wahl(zweier ? 2 : 5), r, zahl);
            if (r == richtung)
                break;
        }
        form()->Zufall.Startwerte = [startwert] { return startwert; };
        dannModal([=, this](QWidget *f3) {
            kind<QRadioButton>(system, f3)->setChecked(true);
            kind<QRadioButton>(grad, f3)->setChecked(true);
            kind<QPushButton>(QStringLiteral("BOk"), f3)->click();
        });
        kind<QAction>(QStringLiteral("MenZufall"))->trigger();
        alleBeantwortet();
        QCOMPARE(form()->Richtung(), richtung);
    }

    void abbrechen()
    {
        if (!form()->KeineAufgabeAktiv())
            kind<QPushButton>(QStringLiteral("BAbbruch"))->click();
        QVERIFY(form()->KeineAufgabeAktiv());
    }

    // A wrong answer of the right kind for the task on show.
    QString falscheAntwort()
    {
        const QString richtig = Loesung(form());
        if ((form()->Richtung()).VomZehner())
            return richtig == u"1" ? QStringLiteral("10") : QStringLiteral("1");
        return QString::number(form()->Zahl() + 1);
    }

    void antworten(const QString &text)
    {
        QLineEdit *feld = Antwortfeld(form());
        feld->clear();
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
        alleBeantwortet();
    }

    void indexSchreiben()
    {
        // The density as a folder and page name: "2x", "1.5x"; none at 1.
        const qreal dichte = qApp->devicePixelRatio();
        const bool einfach = qFuzzyCompare(dichte, 1.0);
        const QString name = QString::number(dichte) + u'x';
        QString html =
            QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                           "<title>Quorvel: alle Fenster%1</title>\n<style>body{font-family:sans-serif;"
                           "background:#eee} figure{display:inline-block;vertical-align:top;margin:12px;"
                           "padding:8px;background:#fff} img{display:block;border:1px solid #999}"
                           "</style></head><body>\n<h1>Quorvel: alle Fenster%1</h1>\n")
                .arg(einfach ? QString() : QStringLiteral(" (Bildschirm mit %1facher Dichte)").arg(name.chopped(1)));
        html += einfach ? QStringLiteral("<p><a href=\"2x/index.html\">Doppelte Dichte</a>, "
                                         "<a href=\"1.5x/index.html\">1,5fache Dichte</a></p>\n")
                        : QStringLiteral("<p><a href=\"../index.html\">Einfache Dichte</a></p>\n");
        for (const Bild &b : bilder) {
            const QImage bild(ordner.filePath(b.datei));
            const QSize anzeige = bild.size() / dichte;
            html += QStringLiteral("<figure><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\">"
                                   "<figcaption>%4<br><code>%1</code></figcaption></figure>\n")
                        .arg(b.datei)
                        .arg(anzeige.width())
                        .arg(anzeige.height())
                        .arg(b.titel.toHtmlEscaped());
        }
        html += QStringLiteral("</body></html>\n");
        QFile index(ordner.filePath(QStringLiteral("index.html")));
        QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
        index.write(html.toUtf8());
    }

private slots:
    void initTestCase()
    {
        // Each density in a folder of its own: gallery/, gallery/2x/, gallery/1.5x/.
        const qreal dichte = qApp->devicePixelRatio();
        ordner.setPath(QDir::current().filePath(qFuzzyCompare(dichte, 1.0)
                                                    ? QStringLiteral("gallery")
                                                    : QStringLiteral("gallery/%1x").arg(QString::number(dichte))));
        QVERIFY(ordner.mkpath(QStringLiteral(".")));
        // The pictures of the last run go; the other density's folder stays.
        for (const QString &alt :
             ordner.entryList({QStringLiteral("*.png"), QStringLiteral("index.html")}, QDir::Files))
            QVERIFY(ordner.remove(alt));
        takt.setInterval(5);
        connect(&takt, &QTimer::timeout, this, &TestGalerie::modaleBedienen);
        takt.start();
        fenster = std::make_unique<Fenster>();
        form()->show();
        QVERIFY(QTest::qWaitForWindowExposed(form()));
    }

    void cleanupTestCase()
    {
        indexSchreiben();
        takt.stop();
        fenster.reset();
    }

    void cleanup() { abbrechen(); }

    void start()
    {
        aufnehmen(form(), QStringLiteral("01-start"), QStringLiteral("Hauptfenster beim Start"));
        QMenu *aufgaben = kind<QMenu>(QStringLiteral("MenAufgaben"));
        aufgaben->popup(form()->mapToGlobal(QPoint(0, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(aufgaben));
        aufnehmen(aufgaben, QStringLiteral("02-menu-aufgaben"), QStringLiteral("Menü „Aufgaben“"));
        QMenu *zahl = kind<QMenu>(QStringLiteral("MenZahlumwandeln"));
        zahl->popup(form()->mapToGlobal(QPoint(120, 60)));
        QVERIFY(QTest::qWaitForWindowExposed(zahl));
        aufnehmen(zahl, QStringLiteral("03-menu-einzelne-zahl"), QStringLiteral("Menü „Einzelne Zahl“"));
        zahl->hide();
        aufgaben->hide();
        pruefen();
    }

    // A picture's caption stands clear of the picture: some row of the
    // panel's own colour, across the picture's width, lies between the
    // picture and the caption's last row. The dogs show at start, the bikes
    // in a binary task.
    // clang-format off
    void bildtitel_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("bild");
        QTest::newRow("hunde") << "PHunde" << "IHunde";
        QTest::newRow("raeder") << "PRaeder" << "IRaeder";
    }
    // clang-format on
    void bildtitel()
    {
        QFETCH(QString, panel);
        QFETCH(QString, bild);
        if (panel == u"PRaeder")
            serieMit(QStringLiteral("RBGradLeicht"), ZehnerInsZweier);
        QWidget *rahmen = kind(panel);
        QVERIFY(rahmen->isVisible());
        QVERIFY(!kind(QStringLiteral("PRoboter"))->isVisible());
        const QRect ort = kind(bild)->geometry();
        aufnehmen(rahmen, QStringLiteral("04-bildtitel-") + QString::fromLatin1(QTest::currentDataTag()),
                  QStringLiteral("Bild mit Titel (%1)").arg(QString::fromLatin1(QTest::currentDataTag())));
        const QImage foto = rahmen->grab().toImage();
        const qreal v = foto.devicePixelRatio();
        const QRgb grund = foto.pixel(int(2 * v), int(2 * v));
        auto leer = [&](int y) {
            for (int x = int(ort.left() * v); x < int((ort.right() + 1) * v); ++x)
                if (foto.pixel(x, y) != grund)
                    return false;
            return true;
        };
        // From the middle of the picture down to the panel's frame.
        const int oben = int(ort.center().y() * v), unten = int((rahmen->height() - 1) * v);
        int letzte = -1;
        for (int y = oben; y < unten; ++y)
            if (!leer(y))
                letzte = y;
        QVERIFY2(letzte > int((ort.bottom() + 1) * v), "no caption below the picture");
        bool luecke = false;
        for (int y = oben; y < letzte && !luecke; ++y)
            luecke = leer(y);
        QVERIFY2(luecke, "the caption touches the picture");
        pruefen();
    }

    // clang-format off
    void aufgabe_data()
    {
        QTest::addColumn<QString>("grad");
        QTest::addColumn<int>("richtung");
        const char *grade[] = {"RBGradLeicht", "RBGradNormal", "RBGradSchwer"};
        const char *namen[] = {"leicht", "normal", "schwer"};
        const char *richtungen[] = {"", "zehner-zweier", "zweier-zehner", "zehner-fuenfer", "fuenfer-zehner"};
        for (int g = 0; g < 3; ++g)
            for (int r = 1; r <= 4; ++r)
                QTest::addRow("%s %s", namen[g], richtungen[r]) << QString::fromLatin1(grade[g]) << r;
    }
    // clang-format on
    void aufgabe()
    {
        QFETCH(QString, grad);
        QFETCH(int, richtung);
        if (grad == u"RBGradNormal" && R(richtung) == ZehnerInsZweier) {
            modalAufnehmen(QStringLiteral("10-form3"), QStringLiteral("„5 zufällig gewählte Aufgaben“"),
                           QStringLiteral("Abbrechen"));
            kind<QAction>(QStringLiteral("MenZufall"))->trigger();
            alleBeantwortet();
        }
        serieMit(grad, R(richtung));
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        aufnehmen(form(), QStringLiteral("11-aufgabe-") + name,
                  QStringLiteral("Aufgabe %1").arg(QString::fromLatin1(QTest::currentDataTag())));
        pruefen();
    }

    // Wrong, then "Nein": the solution and "Weiter"; wrong, "Ja", right: the
    // praise without the pumpkin; right at once: with it.
    // clang-format off
    void ergebnisse_data()
    {
        QTest::addColumn<int>("richtung");
        QTest::newRow("vom-zehner") << Code(ZehnerInsZweier);
        QTest::newRow("ins-zehner") << Code(FuenferInsZehner);
    }
    // clang-format on
    void ergebnisse()
    {
        QFETCH(int, richtung);
        const QString art = QString::fromLatin1(QTest::currentDataTag());
        serieMit(QStringLiteral("RBGradSchwer"), R(richtung));
        modalAufnehmen(QStringLiteral("20-form4-") + art, QStringLiteral("Falsches Ergebnis (%1)").arg(art),
                       QStringLiteral("Nein"));
        antworten(falscheAntwort());
        aufnehmen(form(), QStringLiteral("21-loesung-") + art, QStringLiteral("Lösung mit „Weiter“ (%1)").arg(art));
        kind<QPushButton>(QStringLiteral("BOk"))->click();

        dannModal([this](QWidget *w) { klicke(w, QStringLiteral("Ja")); });
        antworten(falscheAntwort());
        // Another attempt: the field holds the old answer, and nothing of it
        // shows above the field, where the panel is plain.
        QLineEdit *feld = Antwortfeld(form());
        QVERIFY(feld->isVisible());
        aufnehmen(form(), QStringLiteral("21-nochmal-") + art, QStringLiteral("Noch einmal versuchen (%1)").arg(art));
        const QImage aufgabe = feld->parentWidget()->grab().toImage();
        const qreal v = aufgabe.devicePixelRatio();
        QStringList darueber;
        for (int y = 0; y < int(feld->y() * v); ++y)
            for (int x = int(feld->x() * v); x < int((feld->geometry().right() + 1) * v); ++x)
                if (aufgabe.pixel(x, y) != qRgb(255, 255, 210))
                    darueber << QStringLiteral("(%1,%2) %3").arg(x).arg(y).arg(QColor(aufgabe.pixel(x, y)).name());
        QVERIFY2(darueber.isEmpty(), qPrintable(darueber.mid(0, 10).join(u' ')));
        modalAufnehmen(QStringLiteral("22-form5-ohne-bild-") + art,
                       QStringLiteral("Richtig, aber nicht auf Anhieb (%1)").arg(art), QStringLiteral("Ok"));
        antworten(Loesung(form()));
        modalAufnehmen(QStringLiteral("23-form5-mit-bild-") + art, QStringLiteral("Richtig auf Anhieb (%1)").arg(art),
                       QStringLiteral("Ok"));
        antworten(Loesung(form()));
        pruefen();
    }

    // Half the easy tasks right at the first attempt: the percentage on the
    // blue gauge is legible where it lies on the bar and beside it.
    void statistik()
    {
        // Earlier series of the run count no more.
        SerieProbe::StatistikLeeren(*form());
        serieMit(QStringLiteral("RBGradLeicht"), ZehnerInsZweier);
        dannModal([this](QWidget *w) { klicke(w, QStringLiteral("Ok")); });
        antworten(Loesung(form()));
        dannModal([this](QWidget *w) { klicke(w, QStringLiteral("Ja")); });
        antworten(falscheAntwort());
        dannModal([this](QWidget *w) { klicke(w, QStringLiteral("Ok")); });
        antworten(Loesung(form()));
        auto *gauge = kind<QProgressBar>(QStringLiteral("GaugeLeicht"));
        QCOMPARE(gauge->value(), 50);
        aufnehmen(form(), QStringLiteral("12-statistik-halb"), QStringLiteral("Statistik: 50 % auf Anhieb richtig"));
        const QStringList blass = BlasseStriche(gauge->grab().toImage(), 50);
        QVERIFY2(blass.isEmpty(), qPrintable(blass.join(u'\n')));
        pruefen();
    }

    // "So geht's", all steps shown, for each direction and for the longest
    // numbers a task file may hold (the table scrolls to its end; values in
    // groups of three); the first also with the notice it opens with.
    // clang-format off
    void soGehts_data()
    {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<int>("zahl");
        QTest::newRow("zehner-zweier") << Code(ZehnerInsZweier) << 13;
        QTest::newRow("zweier-zehner") << Code(ZweierInsZehner) << 11;
        QTest::newRow("zehner-fuenfer") << Code(ZehnerInsFuenfer) << 312;
        QTest::newRow("fuenfer-zehner") << Code(FuenferInsZehner) << 117;
        QTest::newRow("zehner-zweier-gross") << Code(ZehnerInsZweier) << 2097151;
        QTest::newRow("zehner-fuenfer-gross") << Code(ZehnerInsFuenfer) << 1220703124;
        QTest::newRow("fuenfer-zehner-gross") << Code(FuenferInsZehner) << 1220703124;
    }
    // clang-format on
    void soGehts()
    {
        QFETCH(int, richtung);
        QFETCH(int, zahl);
        const QString art = QString::fromLatin1(QTest::currentDataTag());
        form()->EigeneZahlSetzen(zahl, R(richtung));
        form()->NaechsteAufgabe();
        auto kachel = std::make_shared<QString>();
        dannModal([=, this](QWidget *w) {
            if (art == u"zehner-zweier")
                aufnehmen(w, QStringLiteral("26-sogehts-hinweis"), QStringLiteral("So geht's: der Hinweis vorher"));
            klicke(w, QStringLiteral("Alle Schritte"));
            aufnehmen(w, QStringLiteral("26-sogehts-") + art, QStringLiteral("So geht's (%1)").arg(art));
            const QStringList fehlend = OhneRahmenlinie(w->grab().toImage(), kind(QStringLiteral("SASchritte"), w));
            if (!fehlend.isEmpty())
                probleme << QStringLiteral("[26-sogehts-%1] the step list has no frame line at its %2")
                                .arg(art, fehlend.join(QStringLiteral(", ")));
            // The largest columns, at the table's start: a tile names its
            // value in groups of three.
            if (art.endsWith(u"-gross")) {
                const auto kacheln = Kind(w, QStringLiteral("Tafel"))->findChildren<QLabel *>();
                *kachel = kacheln.isEmpty() ? QString() : kacheln.first()->text();
                Kind<QScrollArea>(w, QStringLiteral("SATabelle"))->horizontalScrollBar()->setValue(0);
                aufnehmen(w, QStringLiteral("26-sogehts-%1-anfang").arg(art),
                          QStringLiteral("So geht's (%1), der Anfang der Tafel").arg(art));
            }
            klicke(w, QStringLiteral("Zurück"));
        });
        kind<QAction>(QStringLiteral("MenSoGehts"))->trigger();
        alleBeantwortet();
        kind<QPushButton>(QStringLiteral("BAbbruch"))->click();
        if (art.endsWith(u"-gross"))
            QCOMPARE(*kachel, art.startsWith(u"zehner-zweier") ? QString::fromUtf8("1\u202F048\u202F576\ng")
                                                               : QString::fromUtf8("244\u202F140\u202F625\n€"));
        pruefen();
    }

    // The longest answer the field takes.
    void langeAntwort()
    {
        dannModal([this](QWidget *f2) {
            QTest::keyClicks(kind<QLineEdit>(QStringLiteral("EZahlEingabe"), f2), QStringLiteral("2047"));
            kind<QPushButton>(QStringLiteral("BOk"), f2)->click();
        });
        kind<QAction>(QStringLiteral("MenZehnerinsZweier"))->trigger();
        alleBeantwortet();
        QTest::keyClicks(Antwortfeld(form()), QStringLiteral("11111111111"));
        aufnehmen(form(), QStringLiteral("24-lange-antwort"), QStringLiteral("Längste Antwort (2047 im Zweiersystem)"));
        pruefen();
    }

    // The longest explanation: a task file's number near the largest, and
    // a wrong answer of as many digits, whose binary form has 24 digits.
    void langeErklaerung()
    {
        form()->EigeneZahlSetzen(2097151, ZweierInsZehner);
        form()->NaechsteAufgabe();
        modalAufnehmen(QStringLiteral("25-lange-erklaerung"), QStringLiteral("Längste Erklärung (9999999)"),
                       QStringLiteral("Nein"));
        antworten(QStringLiteral("9999999"));
        pruefen();
    }

    // clang-format off
    void einzelneZahl_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::newRow("zehner-zweier") << "MenZehnerinsZweier";
        QTest::newRow("zweier-zehner") << "MenZweierInsZehner";
        QTest::newRow("zehner-fuenfer") << "MenZehnerInsFuenfer";
        QTest::newRow("fuenfer-zehner") << "MenFuenferInsZehner";
    }
    // clang-format on
    void einzelneZahl()
    {
        QFETCH(QString, menu);
        const QString art = QString::fromLatin1(QTest::currentDataTag());
        dannModal([=, this](QWidget *f2) {
            QTest::keyClicks(kind<QLineEdit>(QStringLiteral("EZahlEingabe"), f2),
                             art.startsWith(u"zehner") ? QStringLiteral("1234") : QStringLiteral("1010"));
            aufnehmen(f2, QStringLiteral("30-form2-") + art, QStringLiteral("Einzelne Zahl (%1)").arg(art));
            klicke(f2, QStringLiteral("Abbrechen"));
        });
        kind<QAction>(menu)->trigger();
        pruefen();
    }

    // clang-format off
    void tabellen_data()
    {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<bool>("richtig");
        QTest::newRow("euro-ja") << Code(ZehnerInsFuenfer) << true;
        QTest::newRow("euro-nein") << Code(ZehnerInsFuenfer) << false;
        QTest::newRow("euro-ja-ins-zehner") << Code(FuenferInsZehner) << true;
        QTest::newRow("gewichte-ja") << Code(ZehnerInsZweier) << true;
        QTest::newRow("gewichte-nein") << Code(ZehnerInsZweier) << false;
        QTest::newRow("gewichte-nein-ins-zehner") << Code(ZweierInsZehner) << false;
    }
    // clang-format on
    void tabellen()
    {
        QFETCH(int, richtung);
        QFETCH(bool, richtig);
        serieMit(QStringLiteral("RBGradLeicht"), R(richtung));
        const bool zweier = ((R(richtung)).Anderes() == System::Zweier);
        kind<QAction>(zweier ? QStringLiteral("MenGewichteTabelle") : QStringLiteral("MenEurotabelle"))->trigger();
        alleBeantwortet();
        const QString ziffern = zweier ? ZehnerToZweier(form()->Zahl()) : ZehnerToFuenfer(form()->Zahl());
        const QStringList felder =
            zweier ? QStringList{"E512", "E256", "E128", "E64", "E32", "E16", "E8", "E4", "E2", "E1_2"}
                   : QStringList{"E625", "E125", "E25", "E5", "E1_5"};
        QVERIFY(ziffern.size() <= felder.size());
        for (qsizetype i = 0; i < felder.size(); ++i) {
            const qsizetype stelle = i - (felder.size() - ziffern.size());
            QString ziffer = stelle >= 0 ? QString(ziffern.at(stelle)) : QStringLiteral("0");
            if (!richtig && i == felder.size() - 1)
                ziffer = ziffer == u"1" ? QStringLiteral("0") : QStringLiteral("1");
            kind<QLineEdit>(felder.at(i))->setText(ziffer);
        }
        kind<QPushButton>(zweier ? QStringLiteral("BRichtigZweier") : QStringLiteral("BRichtig"))->click();
        const QString art = QString::fromLatin1(QTest::currentDataTag());
        aufnehmen(
            form(), QStringLiteral("40-tabelle-") + art,
            QStringLiteral("%1: „%2“")
                .arg(zweier ? QStringLiteral("Gewichte-Tabelle") : QStringLiteral("Eurotabelle"),
                     kind<QLabel>(zweier ? QStringLiteral("PRichtigZweier") : QStringLiteral("PRichtig"))->text()));
        pruefen();
    }

    void information()
    {
        dannModal([this](QWidget *info) {
            aufnehmen(info, QStringLiteral("50-programminfo"), QStringLiteral("Programminfo"));
            dannModal([this](QWidget *notizen) {
                aufnehmen(notizen, QStringLiteral("51-didaktik"), QStringLiteral("Didaktische Überlegungen"));
                klicke(notizen, QStringLiteral("OK"));
            });
            klicke(info, QStringLiteral("didaktische Überlegungen..."));
        });
        kind<QAction>(QStringLiteral("MenInfo"))->trigger();
        pruefen();
    }

    // What a screen reader says of the result windows as they open and of a
    // table's verdict: their names are the messages the pupil sees.
    void ansagen()
    {
        auto name = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
        serieMit(QStringLiteral("RBGradLeicht"), ZehnerInsZweier);
        kind<QAction>(QStringLiteral("MenGewichteTabelle"))->trigger();
        kind<QPushButton>(QStringLiteral("BRichtigZweier"))->click();
        auto *urteil = kind<QLabel>(QStringLiteral("PRichtigZweier"));
        QVERIFY(urteil->text().startsWith(u"Nein"));
        QCOMPARE(name(urteil), urteil->text());

        QString falsch, richtig, hinweis;
        dannModal([&](QWidget *w) {
            falsch = name(w);
            klicke(w, QStringLiteral("Ja"));
        });
        antworten(falscheAntwort());
        dannModal([&](QWidget *w) {
            richtig = name(w);
            hinweis = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
            klicke(w, QStringLiteral("Ok"));
        });
        antworten(Loesung(form()));
        QCOMPARE(falsch, QStringLiteral("Falsches Ergebnis"));
        QCOMPARE(richtig, QStringLiteral("Das Ergebnis ist richtig!"));
        QVERIFY2(hinweis.contains(u"nicht auf Anhieb"), qPrintable(hinweis));
        pruefen();
    }

    // One box of each kind the program shows, each from what a pupil does.
    void meldungen()
    {
        // Error box: a digit the base-five system does not have.
        dannModal([this](QWidget *f2) {
            modalAufnehmen(QStringLiteral("60-box-fehler"), QStringLiteral("Fehlermeldung"), QStringLiteral("OK"));
            QTest::keyClicks(kind<QLineEdit>(QStringLiteral("EZahlEingabe"), f2), QStringLiteral("7"));
            klicke(f2, QStringLiteral("Abbrechen"));
        });
        kind<QAction>(QStringLiteral("MenFuenferInsZehner"))->trigger();
        alleBeantwortet();

        // Warning box: the euro table at the hard level.
        serieMit(QStringLiteral("RBGradSchwer"), ZehnerInsFuenfer);
        modalAufnehmen(QStringLiteral("61-box-warnung"), QStringLiteral("Warnung"), QStringLiteral("OK"));
        kind<QAction>(QStringLiteral("MenEurotabelle"))->trigger();
        alleBeantwortet();

        // The close question during a series; "Nein" keeps it.
        dannModal([this](QWidget *w) {
            aufnehmen(w, QStringLiteral("62-frage-beenden"), QStringLiteral("Frage beim Beenden"));
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            box->button(QMessageBox::No)->click();
        });
        form()->close();
        alleBeantwortet();
        QVERIFY(form()->isVisible());
        abbrechen();

        // The generic error box: a decimal number with a blank inside.
        dannModal([this](QWidget *f2) {
            QTest::keyClicks(kind<QLineEdit>(QStringLiteral("EZahlEingabe"), f2), QStringLiteral("1 2"));
            kind<QPushButton>(QStringLiteral("BOk"), f2)->click();
        });
        modalAufnehmen(QStringLiteral("63-box-allgemein"), QStringLiteral("Allgemeine Fehlermeldung"),
                       QStringLiteral("OK"));
        kind<QAction>(QStringLiteral("MenZehnerinsZweier"))->trigger();
        pruefen();
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TestGalerie test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_galerie.moc"
