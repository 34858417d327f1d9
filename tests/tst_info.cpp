// The program information and the didactic notes: the way there and back
// through the real menu, and texts that fit their boxes.
#include "About.h"
#include "Changelog.h"
#include "Dialoge.h"
#include "Programm.h"
#include "Schueler.h"
#include "Textmass.h"
#include "Unit1.h"
#include "Unit6.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

class TestInfo : public QObject
{
    Q_OBJECT

    std::unique_ptr<DialogBeantworter> beantworter;
    std::unique_ptr<Fenster> fenster;

    // Answers the next window of the class by clicking the named button. The
    // click comes after the answer, since it may open a window of its own.
    template <typename Fensterklasse>
    void klicken(const char *knopf, QStringList *gesehen = nullptr)
    {
        beantworter->FensterAntwort([=](QWidget *w) {
            if (!qobject_cast<Fensterklasse *>(w))
                return false;
            if (gesehen)
                *gesehen << w->windowTitle();
            auto *k = w->findChild<QPushButton *>(QLatin1String(knopf));
            if (!k)
                qFatal("no button %s", knopf);
            QTimer::singleShot(0, k, &QPushButton::click);
            return true;
        });
    }
    // Nothing is left open or modal: the main window is the only window and
    // takes input again.
    bool zurueckImHauptfenster()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != fenster->Form1.get())
                return false;
        return QApplication::activeModalWidget() == nullptr && fenster->Form1->isVisible()
               && fenster->Form1->isEnabled();
    }

private slots:
    void initTestCase()
    {
        ProgrammStarten(beantworter, fenster);
        QVERIFY(QTest::qWaitForWindowActive(fenster->Form1.get()));
    }
    void cleanup() { beantworter->FensterAntwortenVerwerfen(); }
    void cleanupTestCase()
    {
        fenster.reset();
        beantworter.reset();
    }

    void infoUndOk()
    {
        QStringList gesehen;
        klicken<TAboutBox>("OKButton", &gesehen);
        fenster->Form1->findChild<QAction *>(QStringLiteral("MenInfo"))->trigger();
        QCOMPARE(gesehen, QStringList{QStringLiteral("Programminfo")});
        QVERIFY(zurueckImHauptfenster());
    }

    // "OK" in the notes leads straight back to the main window.
    void ueberDieUeberlegungenZurueck()
    {
        QStringList gesehen;
        klicken<TAboutBox>("Button1", &gesehen);
        klicken<TForm6>("OKButton", &gesehen);
        // Should the program information come back, close it, and it is seen.
        klicken<TAboutBox>("OKButton", &gesehen);
        fenster->Form1->findChild<QAction *>(QStringLiteral("MenInfo"))->trigger();
        QCOMPARE(gesehen, (QStringList{QStringLiteral("Programminfo"), QStringLiteral("Didaktische Überlegungen")}));
        QVERIFY(zurueckImHauptfenster());
        QVERIFY(beantworter->boxen.isEmpty());
    }

    // clang-format off
    void texte_data()
    {
        QTest::addColumn<QString>("fensterName");
        QTest::newRow("program information") << "TAboutBox";
        QTest::newRow("didactic notes") << "TForm6";
    }
    // clang-format on
    // Every memo is read-only and shows its whole text without scrolling;
    // every label and button shows its whole caption.
    void texte()
    {
        QFETCH(QString, fensterName);
        QDialog *dialog = fensterName == u"TAboutBox" ? static_cast<QDialog *>(fenster->AboutBox())
                                                      : static_cast<QDialog *>(fenster->Form6());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        const auto memos = dialog->findChildren<QTextEdit *>();
        QVERIFY(!memos.isEmpty());
        for (QTextEdit *memo : memos) {
            QVERIFY2(memo->isReadOnly(), qPrintable(memo->objectName()));
            QVERIFY2(!memo->toPlainText().isEmpty(), qPrintable(memo->objectName()));
        }
        const QStringList probleme = ZuGross(dialog);
        QVERIFY2(probleme.isEmpty(), qPrintable(probleme.join(u'\n')));
        dialog->hide();
    }

    // The date line names the version and the date of the newest entry of the
    // changelog, the one place where they are written.
    void version()
    {
        const QList<Ausgabe> ausgaben = ChangelogAusgaben();
        QVERIFY(!ausgaben.isEmpty());
        QVERIFY(ausgaben.first().datum.isValid());
        const QString datum = QLocale(QLocale::German).toString(ausgaben.first().datum, QStringLiteral("d. MMMM yyyy"));
        auto *zeile = fenster->AboutBox()->findChild<QLabel *>(QStringLiteral("LDatum"));
        QCOMPARE(zeile->text(), QStringLiteral("Version %1 vom %2").arg(ausgaben.first().version, datum));
    }

    // The colour key names each system in its colour.
    void farbschluessel()
    {
        const std::pair<const char *, QColor> farben[] = {
            {"Label1", QColor(0, 0, 0)}, {"Label2", QColor(0, 0, 255)}, {"Label3", QColor(255, 0, 0)}};
        const QStringList namen{QStringLiteral("Zehnersystem"), QStringLiteral("Zweiersystem"),
                                QStringLiteral("Fünfersystem")};
        for (int i = 0; i < 3; ++i) {
            auto *label = fenster->AboutBox()->findChild<QLabel *>(QLatin1String(farben[i].first));
            QCOMPARE(label->text(), namen[i]);
            QVERIFY(label->font().bold());
            const QImage bild = label->grab().toImage();
            bool gefunden = false;
            for (int y = 0; y < bild.height() && !gefunden; ++y)
                for (int x = 0; x < bild.width() && !gefunden; ++x)
                    gefunden = bild.pixelColor(x, y) == farben[i].second;
            QVERIFY2(gefunden, farben[i].first);
        }
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TestInfo test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_info.moc"
