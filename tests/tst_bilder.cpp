// The drawings: each is a sound SVG that Qt renders without complaint, each
// window shows the right one at its place and size, sharp at the screen's
// pixel ratio (this test also runs at scale 2), and the program has its icon.
#include "About.h"
#include "Bilder.h"
#include "Programm.h"
#include "Unit1.h"
#include "Unit5.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

// Mean difference per colour channel (0-255) of two images of equal size.
double Abweichung(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return 255;
    double summe = 0;
    for (int zeile = 0; zeile < x.height(); ++zeile) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(zeile));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(zeile));
        for (int s = 0; s < x.width(); ++s)
            summe += std::abs(qRed(p[s]) - qRed(q[s])) + std::abs(qGreen(p[s]) - qGreen(q[s]))
                     + std::abs(qBlue(p[s]) - qBlue(q[s])) + std::abs(qAlpha(p[s]) - qAlpha(q[s]));
    }
    return summe / (4.0 * x.width() * x.height());
}

// The drawing rendered plainly into the whole area.
QImage Gerendert(const QString &name, QSize groesse)
{
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(BildPfad(name)).render(&maler);
    return bild;
}

} // namespace

class TestBilder : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fenster> fenster;

private slots:
    void initTestCase()
    {
        fenster = std::make_unique<Fenster>();
        // The place-value tables are made when first opened: once each, by
        // their menu commands, with the task at 0.
        for (const char *befehl : {"MenEurotabelle", "MenGewichteTabelle"}) {
            auto *aktion = fenster->Form1->findChild<QAction *>(QLatin1String(befehl));
            QVERIFY(aktion);
            aktion->setEnabled(true);
            aktion->trigger();
            aktion->setEnabled(false);
        }
    }

    void zeichnungen_data();
    void zeichnungen();
    void gezeigt_data();
    void gezeigt();
    void kuerbisDecktHinweis();
    void fremdesKind();
    void symbol();
    void startbildVorab();
};

void TestBilder::zeichnungen_data()
{
    QTest::addColumn<QString>("pfad");
    QDirIterator alle(QStringLiteral(":/bilder"));
    int anzahl = 0;
    while (alle.hasNext()) {
        const QString pfad = alle.next();
        QTest::newRow(qPrintable(pfad)) << pfad;
        ++anzahl;
    }
    QVERIFY(anzahl > 0);
}

// Qt's renderer warns about what it does not understand and then leaves it
// out; a drawing must not rely on anything it leaves out.
void TestBilder::zeichnungen()
{
    QFETCH(QString, pfad);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QSvgRenderer zeichnung(pfad);
    QVERIFY(zeichnung.isValid());
    QVERIFY(!zeichnung.defaultSize().isEmpty());
    QImage bild(zeichnung.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    zeichnung.render(&maler);
}

void TestBilder::gezeigt_data()
{
    QTest::addColumn<QWidget *>("fenster");
    QTest::addColumn<QString>("bild");
    QTest::addColumn<QString>("zeichnung");
    QTest::addColumn<QRect>("ort");

    QWidget *haupt = fenster->Form1.get();
    QWidget *info = fenster->AboutBox();
    QTest::newRow("dogs") << haupt << "IHunde"
                          << "hunde" << QRect(5, 5, 130, 93);
    QTest::newRow("bicycles") << haupt << "IRaeder"
                              << "raeder" << QRect(5, 5, 124, 149);
    QTest::newRow("robot") << haupt << "IRoboter"
                           << "roboter" << QRect(5, 5, 210, 150);
    QTest::newRow("pumpkin") << static_cast<QWidget *>(fenster->Form5()) << "Image1"
                             << "kuerbis" << QRect(0, 0, 233, 289);

    const int euro[] = {625, 125, 25, 5, 1};
    const char *scheine[] = {"Image1", "Img125", "Img25", "Img5", "Img1"};
    for (int i = 0; i < 5; ++i) {
        const QString zeichnung = euro[i] == 1 ? QStringLiteral("muenze1") : QStringLiteral("schein%1").arg(euro[i]);
        const QSize groesse = euro[i] == 1 ? QSize(56, 56) : QSize(76, 56);
        QTest::newRow(qPrintable(QStringLiteral("euro table %1").arg(euro[i])))
            << haupt->findChild<QWidget *>(QStringLiteral("PEurotab")) << scheine[i] << zeichnung
            << QRect(QPoint(0, 0), groesse);
    }
    for (int gramm = 512; gramm >= 1; gramm /= 2)
        QTest::newRow(qPrintable(QStringLiteral("weights table %1").arg(gramm)))
            << haupt->findChild<QWidget *>(QStringLiteral("PGewichteTab")) << QStringLiteral("IGewicht%1").arg(gramm)
            << QStringLiteral("gewicht%1").arg(gramm) << QRect(0, 0, 43, 50);

    QTest::newRow("information 125") << info << "Image1"
                                     << "schein125" << QRect(8, 51, 72, 54);
    QTest::newRow("information 128") << info << "Image2"
                                     << "gewicht128" << QRect(349, 113, 43, 50);
    QTest::newRow("information 625") << info << "Image3"
                                     << "schein625" << QRect(8, 180, 72, 54);
    QTest::newRow("information 25") << info << "Image4"
                                    << "schein25" << QRect(326, 312, 72, 54);
}

// The table pictures are checked for their size only (their places follow
// the columns); the others for place and size.
void TestBilder::gezeigt()
{
    QFETCH(QWidget *, fenster);
    QFETCH(QString, bild);
    QFETCH(QString, zeichnung);
    QFETCH(QRect, ort);

    auto *label = fenster->findChild<QLabel *>(bild);
    QVERIFY(label);
    // Drawn when first shown.
    for (QWidget *w = label; w; w = w->parentWidget())
        w->show();
    if (ort.topLeft().isNull() && label->pos() != QPoint(0, 0))
        QCOMPARE(label->size(), ort.size());
    else
        QCOMPARE(label->geometry(), ort);

    const QPixmap gezeigt = label->pixmap();
    const qreal verhaeltnis = qApp->devicePixelRatio();
    QCOMPARE(gezeigt.devicePixelRatio(), verhaeltnis);
    QCOMPARE(gezeigt.size(), label->size() * verhaeltnis);
    QVERIFY(label->text().isEmpty());
    QVERIFY(!label->accessibleName().isEmpty());

    // It is this drawing: a plain rendering of it comes closer to what is
    // shown than any other drawing does.
    const QImage bildpunkte = gezeigt.toImage();
    QString naechste;
    double abstand = 1e9;
    QDirIterator alle(QStringLiteral(":/bilder"));
    while (alle.hasNext()) {
        const QString name = QFileInfo(alle.next()).baseName();
        const double a = Abweichung(bildpunkte, Gerendert(name, gezeigt.size()));
        if (a < abstand) {
            abstand = a;
            naechste = name;
        }
    }
    QCOMPARE(naechste, zeichnung);
    QVERIFY2(abstand < 10, qPrintable(QString::number(abstand)));
}

// A label that already holds another object (a timer, a filter of its
// own) still gets its drawing, and the other object stays as it was.
void TestBilder::fremdesKind()
{
    QLabel bild;
    bild.resize(80, 60);
    auto *fremd = new QObject(&bild);
    fremd->setObjectName(QStringLiteral("fremd"));
    GeldBild(&bild, 125);
    bild.show();
    QVERIFY(!bild.pixmap().isNull());
    QCOMPARE(fremd->objectName(), QStringLiteral("fremd"));
    QCOMPARE(bild.accessibleName(), TafelBildName(Tafelart::Euro, 125));
    // Set again: the same drawing is used, no second one comes.
    const qsizetype kinder = bild.children().size();
    GeldBild(&bild, 25);
    QCOMPARE(bild.children().size(), kinder);
}

// With the pumpkin shown, the note under it ("... nicht auf Anhieb ...") is
// hidden entirely: the picture is opaque and lies over it.
void TestBilder::kuerbisDecktHinweis()
{
    TForm5 *form5 = fenster->Form5();
    auto *kuerbis = form5->findChild<QLabel *>(QStringLiteral("Image1"));
    const qreal verhaeltnis = qApp->devicePixelRatio();
    const QRect hinweis(8, 120, 217, 89);
    const QRect punkte(hinweis.topLeft() * verhaeltnis, hinweis.size() * verhaeltnis);

    form5->show();
    form5->BildZeigen(false);
    const QImage ohne = form5->grab().toImage().copy(punkte);
    form5->BildZeigen(true);
    const QImage mit = form5->grab().toImage().copy(punkte);

    QVERIFY(Abweichung(ohne, mit) > 10);
    QVERIFY2(Abweichung(mit, kuerbis->pixmap().toImage().copy(punkte)) < 1,
             qPrintable(QString::number(Abweichung(mit, kuerbis->pixmap().toImage().copy(punkte)))));
    form5->hide();
}

void TestBilder::symbol()
{
    const QIcon symbol = QApplication::windowIcon();
    QVERIFY(!symbol.isNull());
    QCOMPARE(fenster->Form1->windowIcon().cacheKey(), symbol.cacheKey());
    for (int groesse : {16, 32, 48}) {
        const QImage bild = symbol.pixmap(groesse).toImage();
        QCOMPARE(bild.size(), QSize(groesse, groesse) * qApp->devicePixelRatio());
        QVERIFY(Abweichung(bild, Gerendert(QStringLiteral("quorvel"), bild.size())) < 6);
    }
}

// The start picture is drawn by the build at the main window's label size
// (one and two device pixels per pixel), so that the first paint renders no
// SVG; those pixels are the SVG drawing's, not a stale copy of an older one.
void TestBilder::startbildVorab()
{
    const QSize label = fenster->Form1->findChild<QLabel *>(QStringLiteral("IHunde"))->size();
    for (int verhaeltnis : {1, 2}) {
        const QImage vorab = VorabGemalt(u"hunde", label * verhaeltnis);
        QVERIFY2(
            !vorab.isNull(),
            qPrintable(QStringLiteral("none for %1x%2 at %3").arg(label.width()).arg(label.height()).arg(verhaeltnis)));
        // The drawing scaled into the label, centred, as the window shows it.
        QSvgRenderer zeichnung(BildPfad(u"hunde"));
        QSizeF groesse = zeichnung.defaultSize();
        groesse.scale(label * verhaeltnis, Qt::KeepAspectRatio);
        QImage frisch(label * verhaeltnis, QImage::Format_ARGB32_Premultiplied);
        frisch.fill(Qt::transparent);
        QPainter maler(&frisch);
        maler.setRenderHint(QPainter::Antialiasing);
        zeichnung.render(
            &maler,
            QRectF(QPointF((frisch.width() - groesse.width()) / 2, (frisch.height() - groesse.height()) / 2), groesse));
        maler.end();
        QVERIFY2(Abweichung(vorab, frisch) < 1.0, qPrintable(QString::number(Abweichung(vorab, frisch))));
    }
    QVERIFY(VorabGemalt(u"hunde", label + QSize(1, 0)).isNull());
    QVERIFY(VorabGemalt(u"raeder", label).isNull());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TestBilder test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_bilder.moc"
