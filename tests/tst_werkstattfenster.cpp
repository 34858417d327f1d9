// The workshop's window driven through its controls: opening files of every
// kind, typing, saving (also over another file, and refused), closing with
// changes; and its pictures in the gallery with the same checks as the
// pupils' windows.
#include "Blattdialog.h"
#include "Dialoge.h"
#include "Einrichten.h"
#include "Erzeugendialog.h"
#include "Hilfedialog.h"
#include "Pdftext.h"
#include "Schueler.h"
#include "Serienprobe.h"
#include "Textmass.h"
#include "Werkstattfenster.h"
#include "Werkstattproben.h"
#include "Zeileneditor.h"
#include "practice/Aufgabendatei.h"
#include "werkstatt/regeln/Blattwahl.h"
#include "werkstatt/regeln/Sichern.h"
#include "werkstatt/regeln/Wiederherstellung.h"

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>

#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Kopf("* Aufgabendatei f\xfcr Quorvel von Ilvaro *");
const QByteArray K = Kopf + "\r\n";
const QString KopfText = QStringLiteral("* Aufgabendatei für Quorvel von Ilvaro *");

// The worksheet dialog's choices for a class set, as a teacher sets them.
void KlassensatzWaehlen(QDialog *dialog)
{
    dialog->findChild<QLineEdit *>(QStringLiteral("EAnweisung"))->setText(QStringLiteral("Rechne in den Kästchen."));
    dialog->findChild<QComboBox *>(QStringLiteral("CBSchrift"))->setCurrentIndex(1);
    dialog->findChild<QCheckBox *>(QStringLiteral("CBRechenkaestchen"))->setChecked(true);
    dialog->findChild<QSpinBox *>(QStringLiteral("SEPunkte"))->setValue(3);
    dialog->findChild<QCheckBox *>(QStringLiteral("CBVersionen"))->setChecked(true);
    dialog->findChild<QSpinBox *>(QStringLiteral("SEAnzahl"))->setValue(28);
}

// A choice made in a control of the worksheet dialog, as a teacher makes it:
// a text, a list's entry, a number, a box checked; for a radio button, the
// name of the one to choose.
void Waehlen(QWidget *steuer, const QVariant &wert)
{
    if (auto *text = qobject_cast<QLineEdit *>(steuer))
        text->setText(wert.toString());
    else if (auto *liste = qobject_cast<QComboBox *>(steuer))
        liste->setCurrentIndex(wert.toInt());
    else if (auto *zahl = qobject_cast<QSpinBox *>(steuer))
        zahl->setValue(wert.toInt());
    else if (qobject_cast<QRadioButton *>(steuer))
        steuer->parentWidget()->findChild<QRadioButton *>(wert.toString())->setChecked(true);
    else if (auto *knopf = qobject_cast<QCheckBox *>(steuer))
        knopf->setChecked(wert.toBool());
}

// What a control shows, in the form Waehlen takes.
QVariant Gezeigt(const QWidget *steuer)
{
    if (const auto *text = qobject_cast<const QLineEdit *>(steuer))
        return text->text();
    if (const auto *liste = qobject_cast<const QComboBox *>(steuer))
        return liste->currentIndex();
    if (const auto *zahl = qobject_cast<const QSpinBox *>(steuer))
        return zahl->value();
    if (qobject_cast<const QRadioButton *>(steuer))
        for (const auto *knopf : steuer->parentWidget()->findChildren<QRadioButton *>())
            if (knopf->isChecked())
                return knopf->objectName();
    if (const auto *knopf = qobject_cast<const QCheckBox *>(steuer))
        return knopf->isChecked();
    return {};
}

struct Steuerfall {
    const char *steuer;
    QVariant wert;
    QString zeile;   // its line in the settings file; "": not kept
    QVariant danach; // what the next dialog shows
    QString hilfe;   // its name in the F1 help
};

// clang-format off
const Steuerfall Steuerfaelle[] = {
    {"ETitel", "Klasse 5b", "", "Zahlen umrechnen", "Überschrift"},
    {"EAnweisung", "Rechne genau.", "anweisung=Rechne genau.", "Rechne genau.", "Anweisung"},
    {"RBFarbig", "RBSchwarz", "farbig=false", "RBSchwarz", "farbig wie in Quorvel (Zweiersystem blau, Fünfersystem rot)"},
    {"CBSchrift", 1, "gross=true", 1, "Schrift"},
    {"CBHilfe", 2, "hilfe=2", 2, "Hilfe"},
    {"CBRechenkaestchen", true, "rechenkaestchen=true", true, "Rechenkästchen unter jeder Aufgabe"},
    {"SEPunkte", 5, "punkte=5", 5, "Punkte je Aufgabe"},
    {"CBVersionen", true, "versionen=true", true, "Versionen A und B"},
    {"SEAnzahl", 12, "anzahl=12", 12, "Anzahl"},
    {"CBLoesungen", false, "loesungen=false", false, "Lösungsblatt dazu"},
    {"CBLoesungsweg", true, "loesungsweg=true", true, "Lösungsweg unter jeder Aufgabe (nur im Lösungsblatt)"},
};
// clang-format on
} // namespace

class TestWerkstattfenster : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;
    std::unique_ptr<Werkstattfenster> fenster;
    std::unique_ptr<DialogBeantworter> beantworter;
    QDir bilderOrdner;

    template <typename T = QWidget>
    T *kind(const char *name)
    {
        return Kind<T>(fenster.get(), QLatin1String(name));
    }
    Zeileneditor *editor() { return kind<Zeileneditor>("EText"); }
    QStringList probleme()
    {
        // The list follows typing after a pause; a test waits for it.
        QTest::qWait(200);
        QStringList texte;
        auto *liste = kind<QListWidget>("LBProbleme");
        for (int i = 0; i < liste->count(); ++i)
            texte << liste->item(i)->text();
        return texte;
    }
    QString datei(const QString &name, const QByteArray &inhalt)
    {
        const QString pfad = ordner.filePath(name);
        Schreiben(pfad, inhalt);
        return pfad;
    }
    // Chooses `pfad` in the window's save dialog and clicks "Speichern".
    void speichernUnterWaehlen(const QString &pfad)
    {
        beantworter->FensterAntwort([pfad](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog || dialog->objectName() != u"DialogSpeichern")
                return false;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *knoepfe = dialog->findChild<QDialogButtonBox *>();
            if (!name || !knoepfe)
                return false;
            name->setText(pfad);
            QPushButton *speichern = knoepfe->button(QDialogButtonBox::Save);
            if (!speichern || !speichern->isEnabled())
                return false;
            speichern->click();
            return true;
        });
    }
    // Root may write any file: a test of what an ordinary user meets runs
    // again as one (uid 4242, through setpriv), from a copy of this program
    // that the user may run. `erledigt` when it did; the test then ends.
    void alsBenutzer(const char *funktion, bool &erledigt)
    {
        erledigt = ::geteuid() == 0;
        if (!erledigt)
            return;
        constexpr uid_t benutzer = 4242;
        QTemporaryDir hier;
        QCOMPARE(::chmod(QFile::encodeName(hier.path()).constData(), 0755), 0);
        const QString programm = hier.filePath(QStringLiteral("tst_werkstattfenster"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), programm));
        const QString heim = hier.filePath(QStringLiteral("heim"));
        QVERIFY(QDir().mkdir(heim));
        QCOMPARE(::chown(QFile::encodeName(heim).constData(), benutzer, benutzer), 0);
        QProcessEnvironment umgebung;
        for (const char *name : {"PATH", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_ASSUME_STDERR_HAS_CONSOLE"})
            if (qEnvironmentVariableIsSet(name))
                umgebung.insert(QLatin1String(name), qEnvironmentVariable(name));
        umgebung.insert(QStringLiteral("HOME"), heim);
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim);
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.setWorkingDirectory(heim);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(benutzer), QStringLiteral("--regid=%1").arg(benutzer),
                 QStringLiteral("--clear-groups"), QStringLiteral("--"), programm, QLatin1String(funktion)});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll().constData());
    }

    // Types text into the editor by keys, a Return for every line end.
    void tippen(const QString &text)
    {
        const QStringList zeilen = text.split(u'\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                QTest::keyClick(editor(), Qt::Key_Return);
            QTest::keyClicks(editor(), zeilen.at(i));
        }
    }

    void aufnehmen(QWidget *w, const QString &name)
    {
        QCoreApplication::sendPostedEvents();
        QVERIFY(w->window()->grab().save(bilderOrdner.filePath(name + QStringLiteral(".png"))));
        const QStringList fehler = ZuGross(w->window()) + OhneNamen(w->window());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    // The pages the worksheet dialog's preview shows; the preview is
    // closed once it has them.
    static int VorschauSeiten(QDialog *blattdialog)
    {
        int seiten = 0;
        QTimer::singleShot(200, blattdialog, [&] {
            if (auto *vorschau = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
                seiten = vorschau->findChild<QPrintPreviewWidget *>()->pageCount();
                vorschau->reject();
            }
        });
        blattdialog->findChild<QPushButton *>(QStringLiteral("BVorschau"))->click();
        return seiten;
    }

    // Photographs the dialog that the menu command opens, then closes it;
    // false when no dialog came.
    bool dialogAufnehmen(const char *name, const char *befehl)
    {
        bool gesehen = false;
        QTimer::singleShot(150, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            gesehen = true;
            aufnehmen(dialog, QLatin1String(name));
            dialog->reject();
        });
        kind<QAction>(befehl)->trigger();
        return gesehen;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        // Recovery files of this run in a folder of its own.
        qputenv("XDG_STATE_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("zustand"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("einstellungen"))));
        WerkstattEinrichten(*qApp);
        // At twice the pixel density (QT_SCALE_FACTOR=2) into a folder of its own.
        const bool doppelt = qEnvironmentVariable("QT_SCALE_FACTOR") == u"2";
        bilderOrdner.setPath(QDir::current().filePath(doppelt ? QStringLiteral("gallery/werkstatt/2x")
                                                              : QStringLiteral("gallery/werkstatt")));
        QVERIFY(bilderOrdner.mkpath(QStringLiteral(".")));
    }
    void init()
    {
        // Every test starts as on the first run.
        WerkstattEinstellungen()->remove(QStringLiteral("Fenster"));
        beantworter = std::make_unique<DialogBeantworter>();
        fenster = std::make_unique<Werkstattfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void cleanup()
    {
        if (fenster)
            fenster->findChild<Zeileneditor *>(QStringLiteral("EText"))->document()->setModified(false);
        fenster.reset();
        beantworter.reset();
    }

    // clang-format off
    void oeffnen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("probleme");
        QTest::addColumn<QString>("zusammenfassung");
        QTest::newRow("hint between problems, in line order")
            << (K.left(K.size() - 2) + " \r\n2x  3\r\n")
            << "Gelesen als Windows-1252, Zeilenenden CR LF (Windows)"
            << QStringList{"Zeile 1: Die erste Zeile muss genau „* Aufgabendatei für Quorvel von Ilvaro *“ lauten; "
                           "beim Speichern wird sie eingefügt",
                           "Zeile 1 (Hinweis): Fast die Kopfzeile: Leerzeichen oder Groß- und Kleinschreibung weichen ab",
                           "Zeile 2: „3“ ist keine Zahl im Zweiersystem: dort gibt es nur die Ziffern 0 und 1"}
            << "Keine Aufgaben. 2 Probleme: Quorvel lehnt die Datei so ab.";
        QTest::newRow("UTF-8 and LF, lines right")
            << QByteArray("* Aufgabendatei f\xc3\xbcr Quorvel von Ilvaro *\n2z  13\n")
            << "Gelesen als UTF-8, Zeilenenden LF (Linux) – Speichern schreibt Windows-1252 mit CR LF" << QStringList{}
            << "1 Aufgabe (1 ins Zweiersystem). Quorvel kann die Datei erst verwenden, wenn sie gespeichert ist.";
        QTest::newRow("program's format")
            << (K + "* \xdc" "bung\r\n2z  13\r\n5x  432\r\n")
            << "Gelesen als Windows-1252, Zeilenenden CR LF (Windows)" << QStringList{}
            << "2 Aufgaben (1 ins Zweiersystem, 1 aus dem Fünfersystem). Quorvel kann die Datei so verwenden.";
        QTest::newRow("UTF-8 from a Linux editor, with faults")
            << QByteArray("* Aufgabendatei f\xc3\xbcr Quorvel von Ilvaro *\n* \xc3\x9c" "bung\n3z  5\n2x  1021\n5z  7\n")
            << "Gelesen als UTF-8, Zeilenenden LF (Linux) – Speichern schreibt Windows-1252 mit CR LF"
            << QStringList{"Zeile 3: Eine Aufgabe beginnt mit 2 oder 5, ein Kommentar mit *",
                           "Zeile 4: „1021“ ist keine Zahl im Zweiersystem: dort gibt es nur die Ziffern 0 und 1"}
            << "1 Aufgabe (1 ins Fünfersystem). 2 Probleme: Quorvel bricht die Aufgaben in Zeile 3 ab.";
        QTest::newRow("lone LF after a comment")
            << (K + "* Kommentar\n2z  14\r\n2z  15\r\n")
            << "Gelesen als Windows-1252, Zeilenenden gemischt (CR LF und LF) – Speichern schreibt Windows-1252 mit "
               "CR LF"
            << QStringList{}
            << "2 Aufgaben (2 ins Zweiersystem). Quorvel kann die Datei erst verwenden, wenn sie gespeichert ist.";
        QTest::newRow("no header, BOM, CR")
            << QByteArray("\xef\xbb\xbf" "2z  1\r5z  2\r")
            << "Gelesen als UTF-8 mit BOM, Zeilenenden CR (alter Mac) – Speichern schreibt Windows-1252 mit CR LF"
            << QStringList{"Zeile 1: Die erste Zeile muss genau „* Aufgabendatei für Quorvel von Ilvaro *“ lauten; "
                           "beim Speichern wird sie eingefügt"}
            << "2 Aufgaben (1 ins Zweiersystem, 1 ins Fünfersystem). 1 Problem: Quorvel lehnt die Datei so ab.";
    }
    // clang-format on
    void oeffnen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, format);
        QFETCH(QStringList, probleme);
        QFETCH(QString, zusammenfassung);
        const QString pfad = datei(QStringLiteral("offen.txt"), inhalt);
        QVERIFY(fenster->DateiOeffnen(pfad));
        QCOMPARE(kind<QLabel>("LFormat")->text(), format);
        QCOMPARE(this->probleme(), probleme);
        QCOMPARE(kind<QLabel>("LZusammenfassung")->text(), zusammenfassung);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("offen.txt[*] – Aufgaben-Werkstatt"));
        // Not yet as the pupils' program reads it: changed until saved.
        QCOMPARE(fenster->isWindowModified(), !format.startsWith(QStringLiteral("Gelesen als Windows-1252, Zeilenenden "
                                                                                "CR LF")));
        QVERIFY(beantworter->boxen.isEmpty());
    }

    void nichtZuOeffnen_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("grund");
        QTest::newRow("missing") << QStringLiteral("fehlt.kwt") << QStringLiteral("Datei nicht gefunden");
        QTest::newRow("folder") << QString() << QStringLiteral("Das ist ein Ordner, keine Datei");
        QTest::newRow("device") << QStringLiteral("/dev/zero")
                                << QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine "
                                                  "Verbindung");
    }
    void nichtZuOeffnen()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, grund);
        const QString voll = pfad.startsWith(u'/') ? pfad : ordner.filePath(pfad);
        QVERIFY(fenster->DateiOeffnen(datei(QStringLiteral("vorher.kwt"), K + "2z  9\r\n")));
        QVERIFY(!fenster->DateiOeffnen(voll));
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text,
                 QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: %2.").arg(voll, grund));
        // The text before stays.
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, QStringLiteral("2z  9")}));
    }

    // Typing checks the line at once, and the list follows.
    void tippen()
    {
        QVERIFY(fenster->DateiOeffnen(datei(QStringLiteral("tippen.kwt"), K + "2z  13\r\n")));
        QVERIFY(probleme().isEmpty());
        editor()->setFocus();
        editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor(), QStringLiteral("3z  5"));
        // The line is judged at once; the list after a pause.
        QCOMPARE(editor()->Befunde().at(2).art, Zeilenbefund::Fehler);
        QCOMPARE(probleme(), QStringList{"Zeile 3: Eine Aufgabe beginnt mit 2 oder 5, ein Kommentar mit *"});
        QVERIFY(fenster->isWindowModified());
        QTest::keyClick(editor(), Qt::Key_Home);
        QTest::keyClick(editor(), Qt::Key_Delete);
        QTest::keyClicks(editor(), QStringLiteral("5"));
        QCOMPARE(editor()->Befunde().at(2).beschreibung, QStringLiteral("5 ins Fünfersystem → 10"));
        QVERIFY(probleme().isEmpty());
        QCOMPARE(kind<QLabel>("LZusammenfassung")->text(),
                 QStringLiteral("2 Aufgaben (1 ins Zweiersystem, 1 ins Fünfersystem). "
                                "Quorvel kann die Datei so verwenden."));
        // An empty line in the middle is a fault; the final line end is not.
        QTest::keyClick(editor(), Qt::Key_End);
        QTest::keyClick(editor(), Qt::Key_Return);
        QVERIFY(probleme().isEmpty());
        QTest::keyClick(editor(), Qt::Key_Return);
        QTest::keyClicks(editor(), QStringLiteral("2x  11"));
        QCOMPARE(probleme(), QStringList{"Zeile 4: Leere Zeile: hier beendet Quorvel die Aufgaben. Für Abstand "
                                         "eine Zeile mit * schreiben"});
        // Double-clicking a problem goes to its line.
        auto *liste = kind<QListWidget>("LBProbleme");
        liste->setCurrentRow(0);
        emit liste->itemActivated(liste->item(0));
        QCOMPARE(editor()->textCursor().blockNumber(), 3);
    }

    // A faulty line is marked behind its text, in the line numbers and in the
    // column of meanings; mending it by a key takes the marks away. Read
    // from what the window shows (the backing store), so that a line left
    // out of a repaint shows too.
    void markierungen()
    {
        QVERIFY(fenster->DateiOeffnen(datei(QStringLiteral("marken.kwt"), K + "2z  13\r\n5z  abc\r\n2z  14\r\n")));
        Zeileneditor *e = editor();
        QWidget *deutungen = Kind<QWidget>(e, QStringLiteral("Deutungen"));
        auto farbe = [&](QWidget *spalte, int zeile) {
            QTest::qWait(50);
            QPaintDevice *flaeche = fenster->backingStore()->paintDevice();
            if (flaeche->devType() != QInternal::Image)
                return QColor();
            const QImage bild = *static_cast<QImage *>(flaeche);
            const QRect r = e->cursorRect(QTextCursor(e->document()->findBlockByNumber(zeile - 1)));
            // Near the right end of the row, where no text is.
            const QPoint punkt = spalte->mapTo(fenster.get(), QPoint(spalte->width() - 3, r.center().y()));
            const qreal pixel = qreal(bild.width()) / fenster->width();
            return bild.pixelColor(QPoint(int(punkt.x() * pixel), int(punkt.y() * pixel)));
        };
        const QColor problem(255, 222, 222);
        QCOMPARE(farbe(e->viewport(), 3), problem);
        QCOMPARE(farbe(deutungen, 3), problem);
        QCOMPARE(farbe(e->viewport(), 2), e->palette().color(QPalette::Base));
        QCOMPARE(farbe(e->viewport(), 4), e->palette().color(QPalette::Base));
        // "5z  7": the line is mended by keys.
        e->setFocus();
        e->setTextCursor(QTextCursor(e->document()->findBlockByNumber(2)));
        QTest::keyClick(e, Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, QStringLiteral("7"));
        QCOMPARE(farbe(e->viewport(), 3), e->palette().color(QPalette::Base));
        QCOMPARE(farbe(deutungen, 3), e->palette().color(QPalette::Base));
        // Broken again, by a key in the line above it: only the row typed
        // in is repainted, the mark below comes with the line's new result.
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QStringLiteral("3"));
        QCOMPARE(farbe(e->viewport(), 3), problem);
        QCOMPARE(farbe(e->viewport(), 4), e->palette().color(QPalette::Base));
    }

    // A text of thousands of faulty lines lists the first thousand problems
    // and counts all of them above the list.
    void vieleProbleme()
    {
        QVERIFY(fenster->DateiOeffnen(datei(QStringLiteral("viele.kwt"), K + QByteArray("3z  1\r\n").repeated(1500))));
        const QString problem = QStringLiteral("Eine Aufgabe beginnt mit 2 oder 5, ein Kommentar mit *");
        QStringList liste = probleme();
        QCOMPARE(liste.size(), 1000);
        QCOMPARE(liste.first(), QStringLiteral("Zeile 2: ") + problem);
        QCOMPARE(liste.last(), QStringLiteral("Zeile 1001: ") + problem);
        QCOMPARE(kind<QLabel>("LProbleme")->text(),
                 QStringLiteral("&Probleme (Doppelklick springt zur Zeile) – die ersten 1.000 von 1.500:"));
        // Line 2 mended: the list moves on by one.
        Zeileneditor *e = editor();
        e->setFocus();
        e->setTextCursor(QTextCursor(e->document()->findBlockByNumber(1)));
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QStringLiteral("2"));
        liste = probleme();
        QCOMPARE(liste.size(), 1000);
        QCOMPARE(liste.first(), QStringLiteral("Zeile 3: ") + problem);
        QCOMPARE(liste.last(), QStringLiteral("Zeile 1002: ") + problem);
        QCOMPARE(kind<QLabel>("LProbleme")->text(),
                 QStringLiteral("&Probleme (Doppelklick springt zur Zeile) – die ersten 1.000 von 1.499:"));
        // A short list again has no count.
        QVERIFY(fenster->DateiOeffnen(datei(QStringLiteral("wenige.kwt"), K + "3z  1\r\n")));
        QCOMPARE(probleme().size(), 1);
        QCOMPARE(kind<QLabel>("LProbleme")->text(), QStringLiteral("&Probleme (Doppelklick springt zur Zeile):"));
    }

    // Whatever the editing (typing, pasting lines, cutting across lines,
    // undo and redo), the lines' results kept while typing are those of
    // checking the whole text afresh.
    void pruefungBleibtStimmig()
    {
        QVERIFY(fenster->DateiOeffnen(datei(QStringLiteral("stimmig.kwt"), K + "2z  13\r\n* a\r\n5x  4\r\n")));
        Zeileneditor *e = editor();
        const QStringList stuecke{"2z  7", "\n", "5x  12\n2x  1", "* k", "", "\n\n", "3", KopfText + "\n", "z  9"};
        std::mt19937 zufall(20261216);
        auto wahl = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(zufall)); };
        for (int schritt = 0; schritt < 400; ++schritt) {
            QTextCursor cursor(e->document());
            cursor.setPosition(wahl(e->document()->characterCount()));
            switch (wahl(5)) {
            case 0:
            case 1:
                cursor.insertText(stuecke.at(wahl(int(stuecke.size()))));
                break;
            case 2:
                cursor.setPosition(wahl(e->document()->characterCount()), QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
                break;
            case 3:
                e->undo();
                break;
            default:
                e->redo();
                break;
            }
            const int bloecke = e->document()->blockCount();
            QCOMPARE(e->Befunde().size(), qsizetype(bloecke));
            const QStringList zeilen = e->Zeilen();
            const Befund frisch = TextPruefen(zeilen);
            const Befund gehalten = e->Gesamtbefund();
            QCOMPARE(gehalten.zeilen.size(), frisch.zeilen.size());
            for (qsizetype i = 0; i < frisch.zeilen.size(); ++i) {
                QCOMPARE(gehalten.zeilen.at(i).probleme, frisch.zeilen.at(i).probleme);
                QCOMPARE(gehalten.zeilen.at(i).beschreibung, frisch.zeilen.at(i).beschreibung);
                QCOMPARE(gehalten.zeilen.at(i).hinweise, frisch.zeilen.at(i).hinweise);
            }
            QCOMPARE(Zusammenfassung(gehalten), Zusammenfassung(frisch));
        }
    }

    // Saving a Linux editor's file writes the program's format, header added.
    void speichern()
    {
        QTemporaryDir hier;
        const QString pfad = hier.filePath(QStringLiteral("linux.kwt"));
        Schreiben(pfad, QByteArray("* \xc3\x9c"
                                   "bung f\xc3\xbcr Klasse 5\n2z  13\n5x  432"));
        QVERIFY(fenster->DateiOeffnen(pfad));
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(Lesen(pfad), K
                                  + "* \xdc"
                                    "bung f\xfcr Klasse 5\r\n2z  13\r\n5x  432\r\n");
        QCOMPARE(editor()->Zeilen().first(), KopfText);
        QVERIFY(fenster->statusBar()->currentMessage().contains(
            QStringLiteral("Die Kopfzeile wurde als erste Zeile eingefügt.")));
        QCOMPARE(kind<QLabel>("LFormat")->text(), QStringLiteral("Gespeichert als Windows-1252, Zeilenenden CR LF"));
        QVERIFY(!fenster->isWindowModified());
        QVERIFY(probleme().isEmpty());
        QVERIFY(beantworter->boxen.isEmpty());
        // No temporary file is left beside it.
        QCOMPARE(QDir(hier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"linux.kwt"});
    }

    void speichernVerweigert()
    {
        const QString pfad = datei(QStringLiteral("pfeil.kwt"), K + "2z  13\r\n");
        QVERIFY(fenster->DateiOeffnen(pfad));
        editor()->moveCursor(QTextCursor::End);
        editor()->insertPlainText(QStringLiteral("* 13 ☺ 1101\n"));
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text,
                 QStringLiteral("Die Datei wurde nicht gespeichert.\nZeile 3: Das Zeichen „☺“ (Zeichen 6) gibt es in "
                                "Windows-1252 nicht; bitte ersetzen oder löschen."));
        QCOMPARE(Lesen(pfad), K + "2z  13\r\n");
        QVERIFY(fenster->isWindowModified());
        QCOMPARE(editor()->textCursor().blockNumber(), 2);
    }

    // "Speichern unter" over a file the teacher did not open asks first.
    void speichernUnterFremdeDatei()
    {
        const QString fremd = datei(QStringLiteral("fremd.kwt"), K + "5z  1\r\n");
        fenster->DateiOeffnen(datei(QStringLiteral("eigen.kwt"), K + "2z  2\r\n"));
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Nein")});
        speichernUnterWaehlen(fremd);
        kind<QAction>("MenSpeichernUnter")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text, QStringLiteral("Die Datei „fremd.kwt“ gibt es schon.\nSoll sie ersetzt "
                                                            "werden?"));
        QCOMPARE(Lesen(fremd), K + "5z  1\r\n");

        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Ja")});
        speichernUnterWaehlen(fremd);
        kind<QAction>("MenSpeichernUnter")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(Lesen(fremd), K + "2z  2\r\n");
        QCOMPARE(fenster->Pfad(), QFileInfo(fremd).absoluteFilePath());

        // Saving the file now open asks nothing; a new name gets ".kwt".
        beantworter = std::make_unique<DialogBeantworter>();
        kind<QAction>("MenSpeichern")->trigger();
        speichernUnterWaehlen(ordner.filePath(QStringLiteral("neu")));
        kind<QAction>("MenSpeichernUnter")->trigger();
        QVERIFY(beantworter->boxen.isEmpty());
        QCOMPARE(Lesen(ordner.filePath(QStringLiteral("neu.kwt"))), K + "2z  2\r\n");
    }

    void schliessenMitAenderungen()
    {
        editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor(), QStringLiteral("2z  4"));
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Abbrechen")});
        QVERIFY(!fenster->close());
        QVERIFY(fenster->isVisible());
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text,
                 QStringLiteral("Die Änderungen an „Neue Aufgaben-Datei“ sind noch nicht gespeichert.\nJetzt "
                                "speichern?"));
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Verwerfen")});
        QVERIFY(fenster->close());
    }

    // One click appends the learning goal's set; saved, the pupils' program
    // plays exactly those tasks.
    void lernzielMitEinemKlick()
    {
        fenster->Zufall().Startwerte = [] { return 31u; };
        kind<QAction>("MenLernziel")->trigger();
        const QStringList zeilen = editor()->Zeilen();
        QCOMPARE(zeilen.size(), 22); // header, comment, 20 tasks
        QCOMPARE(zeilen.at(1),
                 QStringLiteral("* 20 Zufallsaufgaben, Stufe Normal, Zweier- und Fünfersystem, beide Richtungen"));
        QVERIFY(probleme().isEmpty());
        QCOMPARE(fenster->statusBar()->currentMessage(),
                 QStringLiteral("20 Zufallsaufgaben eingefügt (Zeile 3 bis 22)."));
        QSet<QString> verschieden;
        bool zweier = false, fuenfer = false;
        for (const QString &zeile : zeilen.mid(2, 20)) {
            QVERIFY2(QRegularExpression(QStringLiteral("^[25][zx]  [0-9]+$")).match(zeile).hasMatch(),
                     qPrintable(zeile));
            verschieden.insert(zeile);
            zweier = zweier || zeile.startsWith(u'2');
            fuenfer = fuenfer || zeile.startsWith(u'5');
        }
        QCOMPARE(verschieden.size(), 20);
        QVERIFY(zweier && fuenfer);

        speichernUnterWaehlen(ordner.filePath(QStringLiteral("lernziel.kwt")));
        kind<QAction>("MenSpeichern")->trigger();
        Aufgabenleser leser;
        QVERIFY(!leser.Oeffnen(ordner.filePath(QStringLiteral("lernziel.kwt"))));
        for (const QString &zeile : zeilen.mid(2, 20)) {
            const auto a = leser.Naechste();
            QVERIFY(std::holds_alternative<DateiAufgabe>(a));
            const DateiAufgabe aufgabe = std::get<DateiAufgabe>(a);
            const QString wert = zeile.mid(4);
            QCOMPARE(aufgabe.Zahl,
                     zeile.at(1) == u'z' ? wert.toInt() : wert.toInt(nullptr, zeile.at(0) == u'2' ? 2 : 5));
        }
        QVERIFY(std::holds_alternative<Dateiende>(leser.Naechste()));

        // Again: twenty more, none of the first twenty, one step to undo.
        kind<QAction>("MenLernziel")->trigger();
        const QStringList mehr = editor()->Zeilen();
        QCOMPARE(mehr.size(), 43);
        QCOMPARE(QSet<QString>(mehr.begin() + 2, mehr.end()).size(), 41); // 40 tasks and the comment
        editor()->undo();
        QCOMPARE(editor()->Zeilen(), zeilen);
        QCOMPARE(fenster->statusBar()->currentMessage(), QString());

        // In a file whose series ends at an empty line, the new tasks go
        // before it, where the pupils reach them, in one step to undo.
        QVERIFY(fenster->DateiOeffnen(datei(QStringLiteral("leerzeile.kwt"), K + "2z  13\r\n\r\n")));
        kind<QAction>("MenLernziel")->trigger();
        const QStringList davor = editor()->Zeilen();
        QCOMPARE(davor.size(), 24);
        QCOMPARE(davor.at(1), QStringLiteral("2z  13"));
        QCOMPARE(davor.last(), QString());
        QCOMPARE(fenster->statusBar()->currentMessage(),
                 QStringLiteral("20 Zufallsaufgaben eingefügt (Zeile 4 bis 23)."));
        beantworter = std::make_unique<DialogBeantworter>();
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(VomLeser(ordner.filePath(QStringLiteral("leerzeile.kwt"))).size(), 21);
        editor()->undo();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  13", ""}));
    }

    // The dialog's choices reach the generator and stay for the next time.
    void erzeugenDialog()
    {
        fenster->Zufall().Startwerte = [] { return 8u; };
        beantworter->FensterAntwort([](QWidget *w) {
            auto *dialog = qobject_cast<Erzeugendialog *>(w);
            if (!dialog)
                return false;
            dialog->findChild<QSpinBox *>(QStringLiteral("SBAnzahl"))->setValue(7);
            dialog->findChild<QComboBox *>(QStringLiteral("CBSystem"))->setCurrentIndex(1);
            dialog->findChild<QComboBox *>(QStringLiteral("CBStufe"))->setCurrentIndex(2);
            dialog->findChild<QComboBox *>(QStringLiteral("CBRichtung"))->setCurrentIndex(1);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return true;
        });
        kind<QAction>("MenErzeugen")->trigger();
        const QStringList zeilen = editor()->Zeilen();
        QCOMPARE(zeilen.size(), 9);
        QCOMPARE(zeilen.at(1), QStringLiteral("* 7 Zufallsaufgaben, Stufe schwer, Fünfersystem, ins Zehnersystem"));
        for (const QString &zeile : zeilen.mid(2, 7)) {
            QVERIFY2(zeile.startsWith(QStringLiteral("5x  ")), qPrintable(zeile));
            bool ok = false;
            const int zahl = zeile.mid(4).toInt(&ok, 5);
            QVERIFY(ok && zahl >= 1 && zahl <= 3500);
        }
        // The next opening shows the same choices and the range of "schwer";
        // the learning-goal button sets its own.
        QString bereich;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<Erzeugendialog *>(w);
            if (!dialog)
                return false;
            const Erzeugungswunsch wunsch = dialog->Wunsch();
            bereich = dialog->findChild<QLabel *>(QStringLiteral("LBereich"))->text();
            if (wunsch.anzahl != 7 || wunsch.zahlsystem != System::Fuenfer)
                bereich = QStringLiteral("Wahl vergessen");
            dialog->findChild<QPushButton *>(QStringLiteral("BLernziel"))->click();
            if (dialog->findChild<QLabel *>(QStringLiteral("LBereich"))->text()
                != QStringLiteral("Zahlen von 1 bis 300 im Zweiersystem, 1 bis 800 im Fünfersystem"))
                bereich = QStringLiteral("Lernziel falsch");
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            return true;
        });
        kind<QAction>("MenErzeugen")->trigger();
        QCOMPARE(bereich, QStringLiteral("Zahlen von 1 bis 3500 im Fünfersystem"));
        QCOMPARE(editor()->Zeilen(), zeilen);
    }

    // A text with problems gets no worksheet: the box names them as the list does.
    void blattVerweigert()
    {
        QVERIFY(fenster->DateiOeffnen(datei(QStringLiteral("fehler.kwt"), K + "2z  13\r\n2x  1021\r\n5z  x\r\n")));
        kind<QAction>("MenArbeitsblatt")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text,
                 QStringLiteral("Ein Arbeitsblatt gibt es erst, wenn die Datei keine Probleme mehr hat:\n\n"
                                "Zeile 3: „1021“ ist keine Zahl im Zweiersystem: dort gibt es nur die Ziffern 0 und 1\n"
                                "Zeile 4: „x“ ist keine Zahl im Zehnersystem"));
        QCOMPARE(editor()->textCursor().blockNumber(), 2);
        QVERIFY(!fenster->findChild<Blattdialog *>());

        // Nothing to print yet.
        beantworter = std::make_unique<DialogBeantworter>();
        QVERIFY(fenster->DateiOeffnen(datei(QStringLiteral("leer.kwt"), K + "* nur ein Kommentar\r\n")));
        kind<QAction>("MenArbeitsblatt")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QVERIFY(beantworter->boxen[0].text.startsWith(QStringLiteral("Die Datei enthält noch keine Aufgaben.")));
    }

    // The sheet of the open file: the preview shows sheet and key, the PDF
    // goes beside the task file with the key as a file of its own.
    void blattAlsPdf()
    {
        const QString pfad = datei(QStringLiteral("Klasse5b.kwt"), K + "* Kommentar\r\n2z  13\r\n5x  432\r\n");
        QVERIFY(fenster->DateiOeffnen(pfad));
        int vorschauSeiten = 0;
        bool ersetzt = true;
        QString umfang;
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Nein")});
        const QString pdf = ordner.filePath(QStringLiteral("Klasse5b.pdf"));
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<Blattdialog *>(w);
            if (!dialog)
                return false;
            umfang = dialog->findChild<QLabel *>(QStringLiteral("LUmfang"))->text();
            // The preview, closed once it has its pages.
            vorschauSeiten = VorschauSeiten(dialog);
            dialog->PdfSpeichern(pdf);
            // Again: asked once for both files; "Nein" keeps them.
            QFile::resize(pdf, 0);
            beantworter->boxen.clear();
            ersetzt = dialog->PdfSpeichern(pdf);
            dialog->findChild<QPushButton *>(QStringLiteral("BSchliessen"))->click();
            return true;
        });
        kind<QAction>("MenArbeitsblatt")->trigger();
        QCOMPARE(umfang, QStringLiteral("2 Aufgaben auf 1 Seite, dazu 1 Seite Lösungen."));
        QCOMPARE(vorschauSeiten, 2);
        QCOMPARE(Blattdialog::Loesungspfad(pdf), ordner.filePath(QStringLiteral("Klasse5b-Loesungen.pdf")));
        QVERIFY(Lesen(Blattdialog::Loesungspfad(pdf)).startsWith("%PDF-"));
        QVERIFY(!ersetzt);
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text, QStringLiteral("Die Dateien „Klasse5b.pdf“ und „Klasse5b-Loesungen.pdf“ "
                                                            "gibt es schon.\nSollen sie ersetzt werden?"));
        QCOMPARE(Lesen(pdf), QByteArray());
    }

    // A worksheet never takes the task file's place: its name always ends
    // in ".pdf", and another name of the task file is refused.
    void pdfNieDieAufgabendatei()
    {
        const QString pfad = datei(QStringLiteral("Aufgaben.kwt"), K + "2z  13\r\n");
        const QString verweis = ordner.filePath(QStringLiteral("Verweis.pdf"));
        QVERIFY(QFile::link(pfad, verweis));
        QVERIFY(fenster->DateiOeffnen(pfad));
        bool aufDieDatei = false, aufDenVerweis = true;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<Blattdialog *>(w);
            if (!dialog)
                return false;
            aufDieDatei = dialog->PdfSpeichern(pfad);
            aufDenVerweis = dialog->PdfSpeichern(verweis);
            dialog->findChild<QPushButton *>(QStringLiteral("BSchliessen"))->click();
            return true;
        });
        kind<QAction>("MenArbeitsblatt")->trigger();
        QVERIFY(aufDieDatei);
        QVERIFY(Lesen(pfad + QStringLiteral(".pdf")).startsWith("%PDF-"));
        QVERIFY(!aufDenVerweis);
        QCOMPARE(Lesen(pfad), K + "2z  13\r\n");
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text,
                 QStringLiteral("Das Arbeitsblatt „%1“ wäre die Aufgaben-Datei „%2“ selbst "
                                "und würde sie ersetzen.\nBitte einen anderen Namen wählen.")
                     .arg(verweis, pfad));
        QVERIFY(!fenster->isWindowModified());
    }

    // Every choice of the worksheet but the title is kept for the next
    // window, in the group "Arbeitsblatt" of the settings file.
    void blattWahlBleibt()
    {
        const QString pfad = datei(QStringLiteral("Wahl.kwt"), K + "2z  13\r\n5x  432\r\n");
        QVERIFY(fenster->DateiOeffnen(pfad));
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<Blattdialog *>(w);
            if (!dialog)
                return false;
            dialog->findChild<QLineEdit *>(QStringLiteral("ETitel"))->setText(QStringLiteral("Nur für diese Datei"));
            dialog->findChild<QRadioButton *>(QStringLiteral("RBSchwarz"))->setChecked(true);
            dialog->findChild<QComboBox *>(QStringLiteral("CBHilfe"))->setCurrentIndex(2);
            dialog->findChild<QCheckBox *>(QStringLiteral("CBLoesungsweg"))->setChecked(true);
            KlassensatzWaehlen(dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("BSchliessen"))->click();
            return true;
        });
        kind<QAction>("MenArbeitsblatt")->trigger();
        const QString konfiguration = ordner.filePath(QStringLiteral("einstellungen/quorvel/werkstatt.conf"));
        QVERIFY2(Lesen(konfiguration).contains("[Arbeitsblatt]"), Lesen(konfiguration).constData());

        // A new window, as in the next run.
        cleanup();
        init();
        QVERIFY(fenster->DateiOeffnen(pfad));
        QStringList gesehen;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<Blattdialog *>(w);
            if (!dialog)
                return false;
            const auto an = [&](const char *name) {
                return dialog->findChild<QAbstractButton *>(QLatin1String(name))->isChecked();
            };
            const auto zahl = [&](const char *name) {
                return dialog->findChild<QSpinBox *>(QLatin1String(name))->value();
            };
            const auto index = [&](const char *name) {
                return dialog->findChild<QComboBox *>(QLatin1String(name))->currentIndex();
            };
            gesehen << dialog->findChild<QLineEdit *>(QStringLiteral("ETitel"))->text()
                    << dialog->findChild<QLineEdit *>(QStringLiteral("EAnweisung"))->text()
                    << QStringLiteral("schwarz %1, Hilfe %2, Schrift %3, Lösungen %4, Weg %5")
                           .arg(an("RBSchwarz"))
                           .arg(index("CBHilfe"))
                           .arg(index("CBSchrift"))
                           .arg(an("CBLoesungen"))
                           .arg(an("CBLoesungsweg"))
                    << QStringLiteral("Kästchen %1, Punkte %2, Versionen %3, Anzahl %4")
                           .arg(an("CBRechenkaestchen"))
                           .arg(zahl("SEPunkte"))
                           .arg(an("CBVersionen"))
                           .arg(zahl("SEAnzahl"));
            dialog->findChild<QPushButton *>(QStringLiteral("BSchliessen"))->click();
            return true;
        });
        kind<QAction>("MenArbeitsblatt")->trigger();
        QCOMPARE(gesehen, QStringList({QStringLiteral("Zahlen umrechnen"), QStringLiteral("Rechne in den Kästchen."),
                                       QStringLiteral("schwarz 1, Hilfe 2, Schrift 1, Lösungen 1, Weg 1"),
                                       QStringLiteral("Kästchen 1, Punkte 3, Versionen 1, Anzahl 28")}));
        // The next tests begin with the standard choices.
        WerkstattEinstellungen()->remove(QStringLiteral("Arbeitsblatt"));
    }

    // Every worksheet option with a control (Blattoptionen): the dialog has
    // it by its name; a choice made there is kept under the option's key,
    // as earlier versions kept it, and the next dialog shows it; the F1
    // help names it.
    // clang-format off
    void blattSteuerelemente_data()
    {
        QTest::addColumn<QString>("steuer");
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QVariant>("danach");
        QTest::addColumn<QString>("hilfe");
        for (const Steuerfall &f : Steuerfaelle)
            QTest::newRow(f.steuer) << QString::fromLatin1(f.steuer) << f.wert << f.zeile << f.danach << f.hilfe;
    }
    // clang-format on
    void blattSteuerelemente()
    {
        QFETCH(QString, steuer);
        QFETCH(QVariant, wert);
        QFETCH(QString, zeile);
        QFETCH(QVariant, danach);
        QFETCH(QString, hilfe);
        WerkstattEinstellungen()->remove(QStringLiteral("Arbeitsblatt"));
        const QString konfiguration = ordner.filePath(QStringLiteral("einstellungen/quorvel/werkstatt.conf"));
        {
            Blattdialog dialog;
            QWidget *w = dialog.findChild<QWidget *>(steuer);
            QVERIFY(w);
            Waehlen(w, wert);
            QCOMPARE(Gezeigt(w), wert);
            QMenuBar menues;
            QVERIFY(
                Hilfedialog::Seite(&menues, &dialog).contains(QStringLiteral("<b>%1</b>").arg(hilfe.toHtmlEscaped())));
        }
        const QStringList zeilen = QString::fromUtf8(Lesen(konfiguration)).split(u'\n');
        if (zeile.isEmpty())
            QVERIFY2(!zeilen.contains(QStringLiteral("[Arbeitsblatt]")), qPrintable(zeilen.join(u'\n')));
        else
            QVERIFY2(zeilen.contains(zeile), qPrintable(zeilen.join(u'\n')));
        Blattdialog wieder;
        QCOMPARE(Gezeigt(wieder.findChild<QWidget *>(steuer)), danach);
        WerkstattEinstellungen()->remove(QStringLiteral("Arbeitsblatt"));
    }

    // Every option's control is in the table of cases above.
    void blattSteuerelementeAlleGeprueft()
    {
        QStringList geprueft;
        for (const Steuerfall &f : Steuerfaelle)
            geprueft << QLatin1String(f.steuer);
        for (const Blattoption &option : Blattoptionen)
            QVERIFY2(!option.steuerelement || geprueft.contains(QLatin1String(option.steuerelement)),
                     option.steuerelement);
    }

    // A class set saved from the dialog: all copies, alternating A and B,
    // in the sheet's file, the two keys in the key's; the preview shows
    // both, the keys once at the end.
    void klassensatzAlsPdf()
    {
        const QString pfad = datei(QStringLiteral("Klasse6a.kwt"), K + "2z  13\r\n2x  1011\r\n5z  312\r\n");
        QVERIFY(fenster->DateiOeffnen(pfad));
        const QString pdf = ordner.filePath(QStringLiteral("Klasse6a.pdf"));
        int vorschauSeiten = 0;
        bool gespeichert = false;
        QString umfang;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<Blattdialog *>(w);
            if (!dialog)
                return false;
            KlassensatzWaehlen(dialog);
            umfang = dialog->findChild<QLabel *>(QStringLiteral("LUmfang"))->text();
            vorschauSeiten = VorschauSeiten(dialog);
            gespeichert = dialog->PdfSpeichern(pdf);
            dialog->findChild<QPushButton *>(QStringLiteral("BSchliessen"))->click();
            return true;
        });
        kind<QAction>("MenArbeitsblatt")->trigger();
        QVERIFY(gespeichert);
        // Three tasks fit one page in each version, so do their keys.
        QCOMPARE(umfang, QStringLiteral("3 Aufgaben auf 1 Seite; 28 Blätter, abwechselnd A und B (14 × A, 14 × B): 28 "
                                        "Seiten, dazu 2 Seiten Lösungen (A und B)."));
        QCOMPARE(vorschauSeiten, 28 + 2);
        const QStringList blatt = PdfSeiten(pdf);
        QCOMPARE(blatt.size(), 28);
        for (qsizetype i = 0; i < blatt.size(); ++i) {
            QVERIFY2(blatt.at(i).contains(QStringLiteral("Gruppe %1 · Seite 1 von 1").arg(QChar(i % 2 ? u'B' : u'A'))),
                     qPrintable(blatt.at(i)));
            QVERIFY(blatt.at(i).contains(QStringLiteral("Rechne in den Kästchen.")));
            QVERIFY(!blatt.at(i).contains(QStringLiteral("Lösungen")));
        }
        // Group A is the file's tasks.
        QVERIFY(blatt.at(0).contains(QStringLiteral("(1011)")) && !blatt.at(1).contains(QStringLiteral("(1011)")));
        const QStringList schluessel = PdfSeiten(Blattdialog::Loesungspfad(pdf));
        QCOMPARE(schluessel.size(), 2);
        QVERIFY(schluessel.at(0).contains(QStringLiteral("Lösungen · Gruppe A")));
        QVERIFY(schluessel.at(1).contains(QStringLiteral("Lösungen · Gruppe B")));
        QVERIFY(!schluessel.join(u' ').contains(QStringLiteral("Name:")));
        WerkstattEinstellungen()->remove(QStringLiteral("Arbeitsblatt"));
    }

    // What the teacher asks for is what the dialog says and saves: versions
    // A and B with one copy give a sheet of each; a help row that cannot go
    // under a task is named with the reason, not left out silently.
    void blattWieGewaehlt()
    {
        const QString pfad = datei(QStringLiteral("Klasse7c.kwt"), K + "2z  2097151\r\n2x  1011\r\n");
        QVERIFY(fenster->DateiOeffnen(pfad));
        const QString pdf = ordner.filePath(QStringLiteral("Klasse7c.pdf"));
        QStringList umfang;
        bool gespeichert = false;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<Blattdialog *>(w);
            if (!dialog)
                return false;
            const auto zeigt = [&] { umfang << dialog->findChild<QLabel *>(QStringLiteral("LUmfang"))->text(); };
            dialog->findChild<QCheckBox *>(QStringLiteral("CBVersionen"))->setChecked(true);
            dialog->findChild<QSpinBox *>(QStringLiteral("SEAnzahl"))->setValue(1);
            zeigt();
            aufnehmen(dialog, QStringLiteral("09-arbeitsblatt-a-und-b-ein-blatt"));
            gespeichert = dialog->PdfSpeichern(pdf);
            dialog->findChild<QSpinBox *>(QStringLiteral("SEAnzahl"))->setValue(3);
            zeigt();
            dialog->findChild<QCheckBox *>(QStringLiteral("CBVersionen"))->setChecked(false);
            dialog->findChild<QComboBox *>(QStringLiteral("CBHilfe"))->setCurrentIndex(1);
            dialog->findChild<QComboBox *>(QStringLiteral("CBSchrift"))->setCurrentIndex(1);
            dialog->findChild<QCheckBox *>(QStringLiteral("CBLoesungsweg"))->setChecked(true);
            zeigt();
            aufnehmen(dialog, QStringLiteral("09-arbeitsblatt-ohne-tabelle"));
            dialog->findChild<QCheckBox *>(QStringLiteral("CBLoesungsweg"))->setChecked(false);
            zeigt();
            dialog->findChild<QPushButton *>(QStringLiteral("BSchliessen"))->click();
            return true;
        });
        kind<QAction>("MenArbeitsblatt")->trigger();
        QVERIFY(gespeichert);
        QCOMPARE(umfang.size(), 4);
        QCOMPARE(umfang.at(0),
                 QStringLiteral("2 Aufgaben auf 1 Seite; 2 Blätter, abwechselnd A und B (1 × A, 1 × B): 2 "
                                "Seiten, dazu 2 Seiten Lösungen (A und B)."));
        QVERIFY2(umfang.at(1).contains(QStringLiteral("; 3 Blätter, abwechselnd A und B (2 × A, 1 × B): ")),
                 qPrintable(umfang.at(1)));
        QVERIFY2(umfang.at(2).endsWith(QStringLiteral(".\nIm Lösungsblatt: Aufgabe 1 ohne Gewichte: bei so großen "
                                                      "Zahlen passt die Tabelle mit dem Lösungsweg nicht auf eine "
                                                      "Seite.")),
                 qPrintable(umfang.at(2)));
        QVERIFY2(!umfang.at(3).contains(QStringLiteral("ohne")), qPrintable(umfang.at(3)));
        const QStringList blatt = PdfSeiten(pdf), schluessel = PdfSeiten(Blattdialog::Loesungspfad(pdf));
        QCOMPARE(blatt.size(), 2);
        QCOMPARE(schluessel.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QString gruppe = QStringLiteral("Gruppe %1 · Seite 1 von 1").arg(QChar(i ? u'B' : u'A'));
            QVERIFY2(blatt.at(i).contains(gruppe) && !blatt.at(i).contains(QStringLiteral("Lösungen")),
                     qPrintable(blatt.at(i)));
            QVERIFY2(schluessel.at(i).contains(QStringLiteral("Lösungen · ") + gruppe), qPrintable(schluessel.at(i)));
        }
        WerkstattEinstellungen()->remove(QStringLiteral("Arbeitsblatt"));
    }

    // A colleague changed the file since it was opened: saving asks first.
    void kollegeGeaendert_data()
    {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<bool>("meineGespeichert");
        QTest::addColumn<bool>("neuGeladen");
        QTest::newRow("cancel") << QStringList{"Abbrechen"} << false << false;
        QTest::newRow("save anyway") << QStringList{"Trotzdem speichern"} << true << false;
        QTest::newRow("reload") << QStringList{"Neu laden", "Ja"} << false << true;
        QTest::newRow("reload, then no") << QStringList{"Neu laden", "Nein"} << false << false;
    }
    void kollegeGeaendert()
    {
        QFETCH(QStringList, antworten);
        QFETCH(bool, meineGespeichert);
        QFETCH(bool, neuGeladen);
        const QString pfad = datei(QStringLiteral("geteilt.kwt"), K + "2z  13\r\n");
        QVERIFY(fenster->DateiOeffnen(pfad));
        const QByteArray kollege = K + "2z  13\r\n5z  99\r\n";
        Schreiben(pfad, kollege);
        editor()->moveCursor(QTextCursor::End);
        tippen(QStringLiteral("2x  101"));
        beantworter = std::make_unique<DialogBeantworter>(antworten);
        kind<QAction>("MenSpeichern")->trigger();
        QVERIFY(beantworter->boxen.size() >= 1);
        QVERIFY(beantworter->boxen[0].text.startsWith(
            QStringLiteral("Die Datei wurde inzwischen geändert: „geteilt.kwt“ ist auf dem Datenträger nicht mehr so, "
                           "wie Sie sie geöffnet haben")));
        QStringList knoepfe = beantworter->boxen[0].knoepfe;
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{"Abbrechen", "Neu laden", "Trotzdem speichern"}));
        QCOMPARE(Lesen(pfad), meineGespeichert ? K + "2z  13\r\n2x  101\r\n" : kollege);
        QCOMPARE(editor()->Zeilen(), neuGeladen ? (QStringList{KopfText, "2z  13", "5z  99"})
                                                : (QStringList{KopfText, "2z  13", "2x  101"}));
        QCOMPARE(fenster->isWindowModified(), !meineGespeichert && !neuGeladen);
    }

    // A change on disk shows in a bar above the text while the teacher
    // types, with no box in the way; the teacher's own saves show none.
    void leisteBeiAenderungAufPlatte()
    {
        const QString pfad = datei(QStringLiteral("beobachtet.kwt"), K + "2z  13\r\n");
        QVERIFY(fenster->DateiOeffnen(pfad));
        auto *leiste = kind<QFrame>("PGeaendert");
        auto *text = kind<QLabel>("LGeaendert");
        QVERIFY(!leiste->isVisible());
        // Another editor saves by putting a new file in its place.
        Schreiben(pfad + QStringLiteral(".neu"), K + "2z  13\r\n5z  7\r\n");
        QVERIFY(QFile::rename(pfad + QStringLiteral(".neu"), pfad)
                || (QFile::remove(pfad) && QFile::rename(pfad + QStringLiteral(".neu"), pfad)));
        QTRY_VERIFY_WITH_TIMEOUT(leiste->isVisible(), 5000);
        QCOMPARE(text->text(),
                 QStringLiteral("Die Datei „beobachtet.kwt“ wurde auf dem Datenträger geändert, wohl von "
                                "einem anderen Programm oder jemand anderem. Speichern fragt vorher nach."));
        QVERIFY(kind<QPushButton>("BNeuLaden")->isVisible());
        editor()->moveCursor(QTextCursor::End);
        tippen(QStringLiteral("* meins"));
        QVERIFY(beantworter->boxen.isEmpty());
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Ja")});
        kind<QPushButton>("BNeuLaden")->click();
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text, QStringLiteral("Ihre Änderungen an „beobachtet.kwt“ gehen beim Neuladen "
                                                            "verloren.\nWirklich neu laden?"));
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  13", "5z  7"}));
        QVERIFY(!leiste->isVisible());

        // Written into, as a shell's >> does; the bar, once closed, stays
        // away until the next change.
        QFile anhaengen(pfad);
        QVERIFY(anhaengen.open(QIODevice::Append));
        anhaengen.write("5x  1\r\n");
        anhaengen.close();
        QTRY_VERIFY_WITH_TIMEOUT(leiste->isVisible(), 5000);
        kind<QPushButton>("BLeisteSchliessen")->click();
        QTest::qWait(800);
        QVERIFY(!leiste->isVisible());

        // The teacher's own save is no change on disk.
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Trotzdem speichern")});
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(Lesen(pfad), K + "2z  13\r\n5z  7\r\n");
        QTest::qWait(800);
        QVERIFY(!leiste->isVisible());

        QVERIFY(QFile::remove(pfad));
        QTRY_VERIFY_WITH_TIMEOUT(leiste->isVisible(), 5000);
        QCOMPARE(text->text(), QStringLiteral("Die Datei „beobachtet.kwt“ gibt es auf dem Datenträger nicht mehr "
                                              "(gelöscht, umbenannt oder verschoben). Speichern legt sie neu an."));
        QVERIFY(!kind<QPushButton>("BNeuLaden")->isVisible());
    }

    // A file the teacher may not write is never replaced; the window
    // offers another name instead.
    void schreibgeschuetzt()
    {
        bool erledigt = false;
        alsBenutzer("schreibgeschuetzt", erledigt);
        if (erledigt)
            return;
        const QString pfad = datei(QStringLiteral("vorlage.kwt"), K + "2z  13\r\n");
        QVERIFY(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(fenster->DateiOeffnen(pfad));
        editor()->moveCursor(QTextCursor::End);
        tippen(QStringLiteral("2x  1"));
        const QString kopie = ordner.filePath(QStringLiteral("kopie.kwt"));
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Speichern unter…")});
        speichernUnterWaehlen(kopie);
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text,
                 QStringLiteral("Die Datei „%1“ ist schreibgeschützt: Sie dürfen sie nicht ändern.\nIhre Änderungen "
                                "lassen sich unter einem anderen Namen speichern.")
                     .arg(pfad));
        QCOMPARE(Lesen(pfad), K + "2z  13\r\n");
        QCOMPARE(Lesen(kopie), K + "2z  13\r\n2x  1\r\n");
        QCOMPARE(fenster->Pfad(), kopie);
        QVERIFY(!fenster->isWindowModified());
    }

    // Unsaved text goes to a private recovery file a pause after typing,
    // and at least every few seconds while typing goes on; saving,
    // discarding and a normal end delete it.
    void wiederherstellungsdatei()
    {
        const QString ablage = Wiederherstellung::Ordner();
        const auto texte = [&] { return QDir(ablage).entryList({QStringLiteral("*.txt")}, QDir::Files); };
        QVERIFY(texte().isEmpty());
        const QString pfad = datei(QStringLiteral("absturz.kwt"), K + "2z  13\r\n");
        QVERIFY(fenster->DateiOeffnen(pfad));
        editor()->moveCursor(QTextCursor::End);
        QElapsedTimer uhr;
        uhr.start();
        tippen(QStringLiteral("2x  1"));
        QTRY_VERIFY_WITH_TIMEOUT(texte().size() == 1, 5000);
        QVERIFY2(uhr.elapsed() >= 1500, "written during the pause, not at every key");
        const QString kopie = ablage + u'/' + texte().first();
        QVERIFY(Lesen(kopie).endsWith("2z  13\n2x  1"));
        QCOMPARE(QFile::permissions(kopie) & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(texte(), QStringList());

        // Typing without a pause.
        uhr.restart();
        qint64 erst = -1;
        while (uhr.elapsed() < 8000 && erst < 0) {
            QTest::keyClicks(editor(), QStringLiteral("1"));
            QTest::qWait(300);
            if (!texte().isEmpty())
                erst = uhr.elapsed();
        }
        QVERIFY2(erst >= 0 && erst <= 6500, qPrintable(QString::number(erst)));

        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Verwerfen")});
        QVERIFY(fenster->close());
        QCOMPARE(texte(), QStringList());
    }

    // What a workshop that did not end left is offered at the next start.
    void wiederherstellungAngeboten_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("kollegeDanach"); // the file changed on disk after the crash
        QTest::newRow("restore") << "Wiederherstellen" << false;
        QTest::newRow("restore, file changed since") << "Wiederherstellen" << true;
        QTest::newRow("discard") << "Verwerfen" << false;
        QTest::newRow("later") << "Später" << false;
    }
    void wiederherstellungAngeboten()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, kollegeDanach);
        const QByteArray vorher = K + "2z  13\r\n";
        const QString pfad = datei(QStringLiteral("verloren.kwt"), vorher);
        const QString ablage = Wiederherstellung::Ordner();
        {
            // A recovery file without the lock of a running workshop.
            Wiederherstellung andere;
            QCOMPARE(andere.Ablegen(pfad, KopfText + QStringLiteral("\n2z  13\n5z  44"), Fingerabdruck(vorher)),
                     QString());
            const QStringList texte = QDir(ablage).entryList({QStringLiteral("*.txt")}, QDir::Files);
            QCOMPARE(texte.size(), 1);
            QVERIFY(QFile::copy(ablage + u'/' + texte.first(), ablage + QStringLiteral("/verwaist.txt")));
        }
        const QByteArray aufPlatte = kollegeDanach ? vorher + "5x  3\r\n" : vorher;
        Schreiben(pfad, aufPlatte);
        beantworter = std::make_unique<DialogBeantworter>(QStringList{antwort});
        QCOMPARE(fenster->WiederherstellungAnbieten(), antwort == u"Wiederherstellen");
        QCOMPARE(beantworter->boxen.size(), 1);
        const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        QVERIFY2(beantworter->boxen[0].text.startsWith(
                     QStringLiteral("Die Aufgaben-Werkstatt wurde nicht richtig beendet.\nUngespeicherte Änderungen an "
                                    "„%1“ vom %2 um ")
                         .arg(pfad, heute)),
                 qPrintable(beantworter->boxen[0].text));
        QCOMPARE(Lesen(pfad), aufPlatte);
        const bool bleibt = antwort == u"Später";
        QCOMPARE(Wiederherstellung::Verwaiste().size(), bleibt ? 1 : 0);
        if (antwort == u"Wiederherstellen") {
            QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  13", "5z  44"}));
            QVERIFY(fenster->isWindowModified());
            QCOMPARE(fenster->Pfad(), pfad);
            // What changed on disk since the text was kept is not saved over
            // unasked.
            QCOMPARE(kind<QFrame>("PGeaendert")->isVisible(), kollegeDanach);
            beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Abbrechen")});
            kind<QAction>("MenSpeichern")->trigger();
            QCOMPARE(beantworter->boxen.size(), kollegeDanach ? 1 : 0);
            QCOMPARE(Lesen(pfad), kollegeDanach ? aufPlatte : K + "2z  13\r\n5z  44\r\n");
        } else {
            QCOMPARE(editor()->Zeilen(), QStringList{KopfText});
        }
        if (bleibt)
            QVERIFY(QFile::remove(ablage + QStringLiteral("/verwaist.txt")));
    }

    // A save cut off half-way (written into a hard-linked file): the next
    // start offers the old content back.
    void unterbrochenesSpeichern_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("zurueck");
        QTest::addColumn<bool>("kopieBleibt");
        QTest::newRow("write back") << "Zurückschreiben" << true << false;
        QTest::newRow("leave") << "Datei so lassen" << false << false;
        QTest::newRow("later") << "Später" << false << true;
    }
    void unterbrochenesSpeichern()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, zurueck);
        QFETCH(bool, kopieBleibt);
        const QByteArray alt = K + "2z  13\r\n";
        const QString pfad = datei(QStringLiteral("halb.kwt"), alt);
        const QString zweiter = ordner.filePath(QStringLiteral("halb-link.kwt"));
        QFile::remove(zweiter);
        QCOMPARE(::link(QFile::encodeName(pfad).constData(), QFile::encodeName(zweiter).constData()), 0);
        const QString sicherungen = ordner.filePath(QStringLiteral("zustand/quorvel-werkstatt/sicherungen"));
        {
            // The copy a save leaves when it is cut off: kept under another
            // name while the save still holds it, then the save dropped.
            Speichervorgang vorgang(pfad);
            QVERIFY(vorgang.Vorbereiten(K + "2z  13\r\n5z  9\r\n").Ok());
            const QStringList kopien = QDir(sicherungen).entryList(QDir::Files);
            QCOMPARE(kopien.size(), 1);
            QVERIFY(QFile::copy(sicherungen + u'/' + kopien.first(), sicherungen + QStringLiteral("/abgebrochen")));
        }
        Schreiben(pfad, K.left(7));
        beantworter = std::make_unique<DialogBeantworter>(QStringList{antwort});
        QVERIFY(!fenster->WiederherstellungAnbieten());
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text,
                 QStringLiteral("Das Speichern von „%1“ wurde unterbrochen (Absturz, Stromausfall oder Abmelden); "
                                "die Datei ist jetzt wohl unvollständig.\nIhr Inhalt von vorher ist gesichert. Soll er "
                                "zurückgeschrieben werden?")
                     .arg(pfad));
        QCOMPARE(Lesen(pfad), zurueck ? alt : K.left(7));
        QCOMPARE(Lesen(zweiter), Lesen(pfad));
        QCOMPARE(QDir(sicherungen).entryList(QDir::Files).size(), kopieBleibt ? 1 : 0);
        if (kopieBleibt)
            QVERIFY(QFile::remove(sicherungen + QStringLiteral("/abgebrochen")));
    }

    // Bearbeiten: the entries follow the editor (something to undo or redo,
    // a selection, something to paste) and act on its text.
    void bearbeitenMenue()
    {
        QClipboard *ablage = QGuiApplication::clipboard();
        ablage->setText(QStringLiteral("5x  4"));
        auto *rueck = kind<QAction>("MenRueckgaengig");
        auto *wieder = kind<QAction>("MenWiederholen");
        auto *aus = kind<QAction>("MenAusschneiden");
        auto *kopieren = kind<QAction>("MenKopieren");
        auto *loeschen = kind<QAction>("MenLoeschen");
        QVERIFY(!rueck->isEnabled());
        QVERIFY(!wieder->isEnabled());
        QVERIFY(!kopieren->isEnabled() && !aus->isEnabled() && !loeschen->isEnabled());
        QVERIFY(kind<QAction>("MenEinfuegen")->isEnabled());
        QCOMPARE(wieder->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                           QKeySequence(QStringLiteral("Ctrl+Y"))}));

        tippen(QStringLiteral("2z  13"));
        QVERIFY(rueck->isEnabled());
        rueck->trigger();
        QCOMPARE(editor()->Zeilen(), QStringList{KopfText});
        QVERIFY(wieder->isEnabled());
        wieder->trigger();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  13"}));

        // "13" selected: copied, cut, pasted, deleted.
        QTextCursor c = editor()->textCursor();
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 2);
        editor()->setTextCursor(c);
        QVERIFY(kopieren->isEnabled() && aus->isEnabled() && loeschen->isEnabled());
        aus->trigger();
        QCOMPARE(ablage->text(), QStringLiteral("13"));
        QVERIFY(!kopieren->isEnabled());
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  "}));
        kind<QAction>("MenEinfuegen")->trigger();
        kind<QAction>("MenEinfuegen")->trigger();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  1313"}));
        kind<QAction>("MenAllesMarkieren")->trigger();
        QVERIFY(loeschen->isEnabled());
        loeschen->trigger();
        QCOMPARE(editor()->toPlainText(), QString());
        rueck->trigger();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  1313"}));
    }

    // Pasting by Ctrl+V, Bearbeiten → Einfügen and the context menu: the
    // clipboard's plain text exactly, at the cursor, as one step to undo,
    // whatever else the clipboard holds. A clipboard without any format (on
    // X11: its owner has just gone away) pastes nothing and breaks nothing.
    void einfuegen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QByteArray>("markdown"); // offered first, when not empty
        QTest::addColumn<QString>("text");        // none when null
        QTest::addColumn<QStringList>("dazu");    // the lines the text adds

        // Tab, emoji, Hebrew, German quotes and ß, arrow, less-or-equal, a
        // no-break space; and a second line.
        const QString mischung = QStringLiteral("* a\tb 😀 שלום „Fuß“ → ≤\u00a0c\n5x  44");
        const QStringList mischungZeilen{QStringLiteral("* a\tb 😀 שלום „Fuß“ → ≤\u00a0c"), QStringLiteral("5x  44")};
        QTest::newRow("Strg+V") << "taste" << QByteArray() << mischung << mischungZeilen;
        QTest::newRow("Bearbeiten → Einfügen") << "menue" << QByteArray() << mischung << mischungZeilen;
        QTest::newRow("Kontextmenü") << "kontext" << QByteArray() << mischung << mischungZeilen;
        QTest::newRow("Zeilenenden CR LF")
            << "taste" << QByteArray() << QStringLiteral("2z  13\r\n5x  44\r\n") << QStringList{"2z  13", "5x  44"};
        // Another program's Markdown is not read as Markdown: a comment
        // would lose its "* ".
        QTest::newRow("Markdown davor") << "taste" << QByteArray("* Kommentar\n") << QStringLiteral("* Kommentar\n")
                                        << QStringList{"* Kommentar"};
        QTest::newRow("ohne Formate, Strg+V") << "taste" << QByteArray() << QString() << QStringList();
        QTest::newRow("ohne Formate, Menü") << "menue" << QByteArray() << QString() << QStringList();
    }
    void einfuegen()
    {
        QFETCH(QString, weg);
        QFETCH(QByteArray, markdown);
        QFETCH(QString, text);
        QFETCH(QStringList, dazu);
        auto *daten = new QMimeData;
        if (!markdown.isEmpty())
            daten->setData(QStringLiteral("text/markdown"), markdown);
        if (!text.isNull())
            daten->setText(text);
        QGuiApplication::clipboard()->setMimeData(daten);

        const QStringList vorher{KopfText, "2z  13"};
        editor()->ZeilenSetzen(vorher);
        editor()->moveCursor(QTextCursor::End);
        QVERIFY(!editor()->document()->isUndoAvailable());
        if (weg == u"taste") {
            QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
        } else if (weg == u"menue") {
            // As it was when the menu opened, before the clipboard's owner
            // went away.
            kind<QAction>("MenEinfuegen")->setEnabled(true);
            kind<QAction>("MenEinfuegen")->trigger();
        } else {
            std::unique_ptr<QMenu> menue(editor()->Kontextmenue(QPoint(5, 5)));
            auto *einfuegen = menue->findChild<QAction *>(QStringLiteral("edit-paste"));
            QVERIFY(einfuegen);
            QVERIFY(einfuegen->isEnabled());
            einfuegen->trigger();
        }
        QCOMPARE(editor()->Zeilen(), vorher + dazu);
        QCOMPARE(editor()->document()->isUndoAvailable(), !dazu.isEmpty());
        editor()->undo();
        QCOMPARE(editor()->Zeilen(), vorher);
        QVERIFY(!editor()->document()->isUndoAvailable());
    }

    // Dragged text dropped into the editor lands where it is dropped, as
    // plain text also when Markdown is offered first, one step to undo.
    void ablegen()
    {
        editor()->ZeilenSetzen({KopfText, "2z  13"});
        QMimeData daten;
        daten.setData(QStringLiteral("text/markdown"), "* Kommentar\n");
        daten.setText(QStringLiteral("* Kommentar\n"));
        const QTextBlock zweite = editor()->document()->findBlockByNumber(1);
        const QPoint stelle = editor()->cursorRect(QTextCursor(zweite)).center() + QPoint(1, 0);
        QDragEnterEvent hinein(stelle, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor()->viewport(), &hinein);
        QVERIFY(hinein.isAccepted());
        QDropEvent ablage(stelle, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor()->viewport(), &ablage);
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "* Kommentar", "2z  13"}));
        editor()->undo();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  13"}));
        QVERIFY(!editor()->document()->isUndoAvailable());
    }

    // The search bar by keys: Ctrl+F, typing finds as one types, F3 and
    // Shift+F3 go on round the ends, Escape closes it and the editor has the
    // keys again.
    void suchen()
    {
        editor()->ZeilenSetzen({KopfText, "2z  13", "* 13 Aufgaben", "5Z  130"});
        editor()->ZuZeileGehen(2);
        auto *leiste = kind<QFrame>("PSuchen");
        auto *feld = kind<QLineEdit>("ESuchen");
        auto *meldung = kind<QLabel>("LGefunden");
        QVERIFY(!leiste->isVisible());
        QTest::keyClick(editor(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(leiste->isVisible());
        QVERIFY(!kind<QLineEdit>("EErsetzen")->isVisible());
        QVERIFY(feld->hasFocus());
        // Where each "13" starts: line 2 column 4, line 3 column 2, line 4 column 4.
        const auto stelle = [this] {
            const QTextCursor c = editor()->textCursor();
            return QPoint(c.block().blockNumber() + 1, int(c.selectionStart() - c.block().position()));
        };
        QTest::keyClicks(feld, QStringLiteral("13"));
        QCOMPARE(editor()->textCursor().selectedText(), QStringLiteral("13"));
        QCOMPARE(stelle(), QPoint(2, 4));
        QTest::keyClick(feld, Qt::Key_F3);
        QCOMPARE(stelle(), QPoint(3, 2));
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(stelle(), QPoint(4, 4));
        QCOMPARE(meldung->text(), QString());
        QTest::keyClick(feld, Qt::Key_F3);
        QCOMPARE(stelle(), QPoint(2, 4));
        QCOMPARE(meldung->text(), QStringLiteral("Vom Anfang an weitergesucht"));
        QTest::keyClick(feld, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(stelle(), QPoint(4, 4));
        QCOMPARE(meldung->text(), QStringLiteral("Vom Ende an weitergesucht"));
        kind<QPushButton>("BZurueck")->click();
        QCOMPARE(stelle(), QPoint(3, 2));

        // Upper and lower case: "5z" finds "5Z" unless told otherwise.
        feld->clear();
        QTest::keyClicks(feld, QStringLiteral("5z"));
        QCOMPARE(stelle(), QPoint(4, 0));
        kind<QCheckBox>("CGrossKlein")->setChecked(true);
        QCOMPARE(meldung->text(), QStringLiteral("Nicht gefunden"));
        QVERIFY(!feld->styleSheet().isEmpty());
        kind<QCheckBox>("CGrossKlein")->setChecked(false);
        QVERIFY(feld->styleSheet().isEmpty());

        QTest::keyClick(feld, Qt::Key_Escape);
        QVERIFY(!leiste->isVisible());
        QVERIFY(editor()->hasFocus());
        // F3 with the bar closed goes on with what was searched.
        QTest::keyClick(editor(), Qt::Key_End);
        QTest::keyClick(editor(), Qt::Key_F3);
        QVERIFY(leiste->isVisible());
        QCOMPARE(editor()->textCursor().selectedText(), QStringLiteral("5Z"));
        kind<QPushButton>("BSuchenSchliessen")->click();
        QVERIFY(!leiste->isVisible());
        QVERIFY(editor()->hasFocus());
        QTest::keyClicks(editor(), QStringLiteral("2x"));
        QCOMPARE(editor()->Zeilen().last(), QStringLiteral("2x  130"));
        QCOMPARE(editor()->Zeilen().size(), 4);
    }

    // Ersetzen: one place at a time, or all at once; each action is one
    // step to undo, also "Alle ersetzen" over many lines.
    void ersetzen()
    {
        const QStringList vorher{KopfText, "2z  13", "2z  3", "5z  33", "* 3 Aufgaben"};
        editor()->ZeilenSetzen(vorher);
        editor()->ZuZeileGehen(1);
        QTest::keyClick(editor(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(kind<QLineEdit>("EErsetzen")->isVisible());
        QVERIFY(kind<QPushButton>("BAlleErsetzen")->isVisible());
        QTest::keyClicks(kind<QLineEdit>("ESuchen"), QStringLiteral("3"));
        kind<QLineEdit>("EErsetzen")->setText(QStringLiteral("33"));
        // The first click replaces the place found and selects the next.
        kind<QPushButton>("BErsetzen")->click();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  133", "2z  3", "5z  33", "* 3 Aufgaben"}));
        QCOMPARE(editor()->textCursor().block().blockNumber(), 2);
        kind<QPushButton>("BErsetzen")->click();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  133", "2z  33", "5z  33", "* 3 Aufgaben"}));
        editor()->undo();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  133", "2z  3", "5z  33", "* 3 Aufgaben"}));
        editor()->undo();
        QCOMPARE(editor()->Zeilen(), vorher);

        // Every "3" doubled once: what is put in is not searched again.
        kind<QPushButton>("BAlleErsetzen")->click();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  133", "2z  33", "5z  3333", "* 33 Aufgaben"}));
        QCOMPARE(kind<QLabel>("LGefunden")->text(), QStringLiteral("5 Stellen ersetzt"));
        editor()->undo();
        QCOMPARE(editor()->Zeilen(), vorher);
        // Replaced by nothing; the lines' marks follow.
        kind<QLineEdit>("EErsetzen")->clear();
        kind<QPushButton>("BAlleErsetzen")->click();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "2z  1", "2z  ", "5z  ", "*  Aufgaben"}));
        QVERIFY(editor()->Befunde().at(1).probleme.isEmpty());
        QVERIFY(!editor()->Befunde().at(2).probleme.isEmpty());
        kind<QLineEdit>("ESuchen")->setText(QStringLiteral("7"));
        kind<QPushButton>("BAlleErsetzen")->click();
        QCOMPARE(kind<QLabel>("LGefunden")->text(), QStringLiteral("Nicht gefunden"));
    }

    // Datei → Zuletzt geöffnet: the newest first, eight at most, each file
    // once however it was named; kept for the next start with the window's
    // size, the divider and the text's size.
    void zuletztGeoeffnet()
    {
        WerkstattEinstellungen()->remove(QStringLiteral("Fenster"));
        const auto eintraege = [this] {
            fenster.reset();
            fenster = std::make_unique<Werkstattfenster>();
            fenster->show();
            QMenu *menue = kind<QMenu>("MenZuletzt");
            emit menue->aboutToShow();
            QStringList texte;
            for (QAction *a : menue->actions())
                if (a->objectName() == u"MenZuletztLeer")
                    texte << QStringLiteral("(aus)") + a->text();
                else if (QRegularExpression(QStringLiteral("^MenZuletzt\\d$")).match(a->objectName()).hasMatch())
                    texte << a->toolTip();
            return texte;
        };
        QCOMPARE(eintraege(), QStringList{"(aus)(noch keine Dateien)"});

        QDir unter(ordner.path());
        QVERIFY(unter.mkpath(QStringLiteral("zuletzt")));
        QStringList pfade;
        for (int i = 1; i <= 9; ++i)
            pfade << datei(QStringLiteral("zuletzt/Klasse%1.kwt").arg(i), K + "2z  13\r\n");
        for (int i = 0; i < 8; ++i)
            QVERIFY(fenster->DateiOeffnen(pfade.at(i)));
        // Saved under another name: that name goes first.
        const QString ohneListe = ordner.filePath(QStringLiteral("zuletzt/Klasse9.kwt"));
        speichernUnterWaehlen(ohneListe);
        beantworter->boxen.clear();
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Ja")});
        speichernUnterWaehlen(ohneListe);
        kind<QAction>("MenSpeichernUnter")->trigger();
        // Opened again through a link and a path with "..": still one entry.
        const QString verweis = ordner.filePath(QStringLiteral("zuletzt/Verweis.kwt"));
        QVERIFY(QFile::link(pfade.at(2), verweis));
        QVERIFY(fenster->DateiOeffnen(verweis));
        QVERIFY(fenster->DateiOeffnen(ordner.filePath(QStringLiteral("zuletzt/../zuletzt/Klasse5.kwt"))));
        // A size that fits the screen (the offscreen screen is 800 by 800, or
        // 400 by 400 at twice the density, less than the least size).
        const QSize groesse =
            (fenster->screen()->availableGeometry().size() - QSize(60, 60)).expandedTo(fenster->minimumSize());
        fenster->resize(groesse);
        kind<QSplitter>("Teiler")->setSizes({300, 200});
        const QList<int> teilung = kind<QSplitter>("Teiler")->sizes();
        kind<QAction>("MenGroesser")->trigger();
        QVERIFY(fenster->close());

        const QStringList liste = eintraege();
        QCOMPARE(liste, (QStringList{pfade.at(4), pfade.at(2), pfade.at(8), pfade.at(7), pfade.at(6), pfade.at(5),
                                     pfade.at(3), pfade.at(1)}));
        QCOMPARE(fenster->size(), groesse);
        QCOMPARE(kind<QSplitter>("Teiler")->sizes(), teilung);
        QCOMPARE(editor()->Zoom(), 110);
        QCOMPARE(editor()->font().pixelSize(), 16);
        // The file dialogs start where the last one was left.
        QString start;
        beantworter->FensterAntwort([&start](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog || dialog->objectName() != u"DialogOeffnen")
                return false;
            start = dialog->directory().absolutePath();
            dialog->reject();
            return true;
        });
        kind<QAction>("MenOeffnen")->trigger();
        QCOMPARE(start, QDir(ordner.filePath(QStringLiteral("zuletzt"))).absolutePath());

        // A file gone: chosen, it leaves the list with a word why.
        QVERIFY(QFile::remove(pfade.at(2)));
        beantworter = std::make_unique<DialogBeantworter>();
        kind<QAction>("MenZuletzt2")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(
            beantworter->boxen[0].text,
            QStringLiteral("Die Datei „%1“ gibt es nicht mehr; sie wurde aus der Liste entfernt.").arg(pfade.at(2)));
        QCOMPARE(Werkstattfenster::ZuletztGeoeffnet().size(), 7);
        QVERIFY(!Werkstattfenster::ZuletztGeoeffnet().contains(pfade.at(2)));
        kind<QAction>("MenZuletzt3")->trigger();
        QCOMPARE(fenster->Pfad(), pfade.at(7));
        QCOMPARE(Werkstattfenster::ZuletztGeoeffnet().first(), pfade.at(7));
        kind<QAction>("MenZuletztLeeren")->trigger();
        QCOMPARE(eintraege(), QStringList{"(aus)(noch keine Dateien)"});
        WerkstattEinstellungen()->remove(QStringLiteral("Fenster"));
    }

    // A window left large on a large screen comes back on a smaller one
    // within it (as far as its least size allows), and on it, not beyond
    // its edge: the same with every Qt version.
    void groesseVonGroesseremBildschirm()
    {
        WerkstattEinstellungen()->remove(QStringLiteral("Fenster"));
        fenster->show();
        const QRect platz = fenster->screen()->availableGeometry();
        fenster->setGeometry(QRect(platz.topLeft() + QPoint(300, 200), platz.size() * 2));
        QVERIFY(fenster->close());
        fenster.reset();
        fenster = std::make_unique<Werkstattfenster>();
        fenster->show();
        const QSize kleinste = fenster->minimumSize();
        QVERIFY2(fenster->width() <= std::max(platz.width(), kleinste.width())
                     && fenster->height() <= std::max(platz.height(), kleinste.height()),
                 qPrintable(QStringLiteral("%1x%2").arg(fenster->width()).arg(fenster->height())));
        QVERIFY(fenster->width() >= kleinste.width() && fenster->height() >= kleinste.height());
        QVERIFY(platz.contains(fenster->geometry().topLeft()));
        WerkstattEinstellungen()->remove(QStringLiteral("Fenster"));
    }

    // The size of the text: Ctrl++ and Ctrl+= larger, Ctrl+- smaller, Ctrl+0
    // normal, and Ctrl with the mouse wheel; from 60 % to 300 % of the
    // normal 15 pixels, the column of meanings with it.
    void zoom()
    {
        QCOMPARE(editor()->font().pixelSize(), 15);
        QTest::keyClick(editor(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(editor()->Zoom(), 110);
        QTest::keyClick(editor(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(editor()->Zoom(), 125);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(editor(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(editor()->Zoom(), 300);
        QCOMPARE(editor()->font().pixelSize(), 45);
        QVERIFY(!kind<QAction>("MenGroesser")->isEnabled());
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(editor(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(editor()->Zoom(), 60);
        QCOMPARE(editor()->font().pixelSize(), 9);
        QVERIFY(!kind<QAction>("MenKleiner")->isEnabled());
        QTest::keyClick(editor(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(editor()->Zoom(), 100);
        QCOMPARE(editor()->font().pixelSize(), 15);

        // The wheel over the text: with Ctrl the size, without it scrolling.
        const auto rad = [this](int schritt, Qt::KeyboardModifiers tasten) {
            QWidget *flaeche = editor()->viewport();
            const QPointF mitte = QRectF(flaeche->rect()).center();
            QWheelEvent e(mitte, flaeche->mapToGlobal(mitte), QPoint(), QPoint(0, schritt), Qt::NoButton, tasten,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(flaeche, &e);
        };
        rad(120, Qt::ControlModifier);
        QCOMPARE(editor()->Zoom(), 110);
        rad(-120, Qt::ControlModifier);
        rad(-120, Qt::ControlModifier);
        QCOMPARE(editor()->Zoom(), 90);
        rad(-120, Qt::NoModifier);
        QCOMPARE(editor()->Zoom(), 90);
        QCOMPARE(WerkstattEinstellungen()->value(QStringLiteral("Fenster/Zoom")).toInt(), 90);
        kind<QAction>("MenNormalgroesse")->trigger();
        QCOMPARE(WerkstattEinstellungen()->value(QStringLiteral("Fenster/Zoom")).toInt(), 100);
    }

    // Tab in the editor: in a task line to where the value starts (the
    // fifth character), blanks filled up; elsewhere blanks to the next
    // column that is a multiple of four. The keys typed next land in the
    // line. Shift+Tab takes such blanks back.
    void tab_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<int>("spalteDanach");
        QTest::newRow("task begun") << "2z" << 2 << "2z  " << 4;
        QTest::newRow("one blank") << "5x " << 3 << "5x  " << 4;
        QTest::newRow("upper case") << "2Z" << 2 << "2Z  " << 4;
        QTest::newRow("value there") << "2z  13" << 2 << "2z  13" << 4;
        QTest::newRow("blanks missing") << "2z13" << 2 << "2z  13" << 4;
        QTest::newRow("one of two missing") << "5z 44" << 2 << "5z  44" << 4;
        QTest::newRow("more blanks") << "2z   7" << 3 << "2z   7" << 5;
        QTest::newRow("in the value") << "2z  13" << 6 << "2z  13  " << 8;
        QTest::newRow("comment") << "* Klasse 5a" << 11 << "* Klasse 5a " << 12;
        QTest::newRow("empty line") << "" << 0 << "    " << 4;
        QTest::newRow("before the letter") << "2z" << 1 << "2   z" << 4;
        QTest::newRow("not a system") << "3z" << 2 << "3z  " << 4;
    }
    void tab()
    {
        QFETCH(QString, zeile);
        QFETCH(int, spalte);
        QFETCH(QString, danach);
        QFETCH(int, spalteDanach);
        editor()->ZeilenSetzen({KopfText, zeile, "* Ende"});
        QTextCursor c(editor()->document()->findBlockByNumber(1));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, spalte);
        editor()->setTextCursor(c);
        editor()->setFocus();
        QTest::keyClick(editor(), Qt::Key_Tab);
        QVERIFY(editor()->hasFocus());
        QCOMPARE(editor()->Zeilen().at(1), danach);
        QCOMPARE(editor()->textCursor().positionInBlock(), spalteDanach);
        QTest::keyClicks(editor(), QStringLiteral("9"));
        QCOMPARE(editor()->Zeilen().at(1), QString(danach).insert(spalteDanach, u'9'));
        QCOMPARE(editor()->Zeilen().size(), 3);
        // Undo takes the 9 and the Tab back.
        editor()->undo();
        editor()->undo();
        QCOMPARE(editor()->Zeilen().at(1), zeile);
    }

    void tabZurueckUndWeiter()
    {
        editor()->ZeilenSetzen({KopfText, "2z"});
        editor()->ZuZeileGehen(2);
        QTest::keyClick(editor(), Qt::Key_End);
        QTest::keyClick(editor(), Qt::Key_Tab);
        QTest::keyClick(editor(), Qt::Key_Tab);
        QCOMPARE(editor()->Zeilen().at(1), QStringLiteral("2z      "));
        QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(editor()->Zeilen().at(1), QStringLiteral("2z  "));
        QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(editor()->Zeilen().at(1), QStringLiteral("2z"));
        QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(editor()->Zeilen().at(1), QStringLiteral("2z"));
        // Several lines selected (up to the start of a line): each moves by
        // four blanks and back, none is replaced.
        editor()->ZeilenSetzen({KopfText, "* a", " 2z  1", "* b"});
        QTextCursor auswahl(editor()->document()->findBlockByNumber(1));
        auswahl.setPosition(editor()->document()->findBlockByNumber(3).position(), QTextCursor::KeepAnchor);
        editor()->setTextCursor(auswahl);
        QTest::keyClick(editor(), Qt::Key_Tab);
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "    * a", "     2z  1", "* b"}));
        QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "* a", "2z  1", "* b"}));
        editor()->undo();
        editor()->undo();
        editor()->undo();
        QCOMPARE(editor()->Zeilen(), (QStringList{KopfText, "* a", " 2z  1", "* b"}));
        // Ctrl+Tab and Ctrl+Shift+Tab leave the editor, the text as it was.
        QTest::keyClick(editor(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget() != editor());
        editor()->setFocus();
        QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget() != editor());
        QCOMPARE(editor()->Zeilen().at(1), QStringLiteral("* a"));
    }

    // F1: one page, scrollable, with the format, every command and its
    // keys, the worksheet's choices, the limits and the command line;
    // Escape closes it. "Über" names the licence.
    void hilfe()
    {
        QString text;
        bool escape = false;
        QTimer::singleShot(100, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != u"DialogHilfe")
                return;
            auto *browser = dialog->findChild<QTextBrowser *>(QStringLiteral("THilfe"));
            if (!browser)
                return;
            text = browser->toPlainText();
            QTest::keyClick(browser, Qt::Key_Escape);
            escape = !dialog->isVisible();
            if (!escape)
                dialog->reject();
        });
        QTest::keyClick(editor(), Qt::Key_F1);
        QVERIFY(escape);
        QVERIFY(text.contains(KopfText));
        // Every command with its keys as the menus have them.
        for (const char *name : {"MenLernziel", "MenErzeugen", "MenArbeitsblatt", "MenSuchen", "MenErsetzen",
                                 "MenGroesser", "MenZuruecksuchen", "MenSpeichernUnter", "MenDruckvorschau"}) {
            auto *a = kind<QAction>(name);
            const QString taste = a->shortcut().toString(QKeySequence::NativeText);
            QString befehl = a->text().remove(u'&');
            if (befehl.endsWith(QStringLiteral("...")))
                befehl.chop(3);
            QVERIFY2(!taste.isEmpty() && text.contains(befehl + u'\n' + taste), qPrintable(befehl + u' ' + taste));
        }
        QVERIFY(text.contains(u"oder Strg+Y") || text.contains(u"or Ctrl+Y"));
        // The limits: 2^21 - 1 and 5^13 - 1, 100000 lines, 1 MiB.
        for (const char *grenze : {"2.097.151", "1.220.703.124", "100.000 Zeilen", "1.024 KiB", "ersten 24 Zeichen"})
            QVERIFY2(text.contains(QString::fromUtf8(grenze)), grenze);
        // The worksheet's choices, as its dialog names them.
        for (const char *wahl : {"Überschrift", "schwarz-weiß", "Lösungsblatt dazu"})
            QVERIFY2(text.contains(QString::fromUtf8(wahl)), wahl);
        // What the teacher gets: a sheet of each group, a column for each
        // digit of a large number, the points on a line of their own.
        for (const char *was : {"mindestens ein Blatt", "eine Spalte je Ziffer", "in einer eigenen Zeile"})
            QVERIFY2(text.contains(QString::fromUtf8(was)), was);
        // The command line's options.
        for (const char *option : {"--pruefen", "--version", "--erzeugen"})
            QVERIFY2(text.contains(QLatin1String(option)), option);

        beantworter.reset();
        QString ueber;
        QTimer::singleShot(100, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            ueber = box->windowTitle() + u'\n' + box->text();
            box->accept();
        });
        kind<QAction>("MenUeber")->trigger();
        QVERIFY2(ueber.startsWith(u"Über die Aufgaben-Werkstatt\n"), qPrintable(ueber));
        QVERIFY(ueber.contains(u"Alle Rechte vorbehalten"));
        QVERIFY(QRegularExpression(QStringLiteral("Aufgaben-Werkstatt \\d+\\.\\d+")).match(ueber).hasMatch());
    }

    // Datei → Druckvorschau: refused as "Arbeitsblatt…" is while the file
    // has problems or no tasks, otherwise the worksheet's preview.
    void druckvorschau()
    {
        beantworter = std::make_unique<DialogBeantworter>();
        kind<QAction>("MenDruckvorschau")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QVERIFY(beantworter->boxen[0].text.startsWith(u"Die Datei enthält noch keine Aufgaben."));
        tippen(QStringLiteral("2z  13\n2x  3"));
        kind<QAction>("MenDruckvorschau")->trigger();
        QCOMPARE(beantworter->boxen.size(), 2);
        QVERIFY(beantworter->boxen[1].text.startsWith(
            u"Ein Arbeitsblatt gibt es erst, wenn die Datei keine Probleme mehr hat:\n\nZeile 3: "));
        QCOMPARE(editor()->textCursor().blockNumber(), 2);
        QTest::keyClick(editor(), Qt::Key_End);
        QTest::keyClick(editor(), Qt::Key_Backspace);
        QTest::keyClicks(editor(), QStringLiteral("1"));
        bool gezeigt = false;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *vorschau = qobject_cast<QPrintPreviewDialog *>(w);
            if (!vorschau)
                return false;
            gezeigt = vorschau->findChild<QPrintPreviewWidget *>() != nullptr;
            vorschau->reject();
            return true;
        });
        kind<QAction>("MenDruckvorschau")->trigger();
        QVERIFY(gezeigt);
        QCOMPARE(beantworter->boxen.size(), 2);
    }

    // A file named that does not exist yet: an empty text with the header,
    // the name in the title, unchanged until typed; saving makes the file.
    // A missing folder, or a folder, is refused.
    void neueDatei()
    {
        const QString pfad = ordner.filePath(QStringLiteral("neu.kwt"));
        QFile::remove(pfad);
        QVERIFY(fenster->DateiAnlegen(pfad));
        QCOMPARE(editor()->Zeilen(), QStringList{KopfText});
        QVERIFY(fenster->windowTitle().startsWith(u"neu.kwt[*]"));
        QVERIFY(!fenster->isWindowModified());
        QVERIFY(!QFileInfo::exists(pfad));
        tippen(QStringLiteral("5z  312"));
        QVERIFY(fenster->isWindowModified());
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(Lesen(pfad), K + "5z  312\r\n");
        QVERIFY(!fenster->isWindowModified());

        // Made by someone else meanwhile: asked before it is replaced.
        const QString zweite = ordner.filePath(QStringLiteral("neu2.kwt"));
        QFile::remove(zweite);
        QVERIFY(fenster->DateiAnlegen(zweite));
        Schreiben(zweite, K + "2z  1\r\n");
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Nein")});
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text,
                 QStringLiteral("Die Datei „neu2.kwt“ gibt es inzwischen.\nSoll sie ersetzt werden?"));
        QCOMPARE(Lesen(zweite), K + "2z  1\r\n");

        beantworter = std::make_unique<DialogBeantworter>();
        QVERIFY(!fenster->DateiAnlegen(ordner.filePath(QStringLiteral("fehlt/neu.kwt"))));
        QCOMPARE(beantworter->boxen.size(), 1);
        QVERIFY(beantworter->boxen[0].text.contains(u"den Ordner"));
        QVERIFY(!fenster->DateiAnlegen(ordner.path()));
        QCOMPARE(beantworter->boxen.size(), 2);
        QVERIFY(beantworter->boxen[1].text.startsWith(
            QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden").arg(ordner.path())));
    }

    // Characters Windows-1252 lacks that have a usual replacement are
    // replaced on request (one step to undo) and the file saved; those it
    // has ("…", „quotes“) are kept; one without a replacement still refuses.
    void zeichenErsetzen()
    {
        const QString pfad = datei(QStringLiteral("zeichen.kwt"), K);
        QVERIFY(fenster->DateiOeffnen(pfad));
        editor()->ZeilenSetzen(
            {KopfText, QStringLiteral("* 13 → 1101, a ≤ b ≥ c ≠ d ← „gut“ …"), "2z  13", QStringLiteral("* → wieder")});
        editor()->document()->setModified(true);
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Abbrechen")});
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(beantworter->boxen[0].text,
                 QStringLiteral("Quorvel liest Aufgaben-Dateien in Windows-1252; diese Zeichen gibt es dort nicht. "
                                "Sollen sie ersetzt werden?\n\n„→“ durch „->“ (2-mal)\n„≤“ durch „<=“ (1-mal)\n"
                                "„≥“ durch „>=“ (1-mal)\n„≠“ durch „!=“ (1-mal)\n„←“ durch „<-“ (1-mal)"));
        QCOMPARE(Lesen(pfad), K);
        QVERIFY(editor()->Zeilen().at(1).contains(u'→'));

        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Ersetzen und speichern")});
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(beantworter->boxen.size(), 1);
        QCOMPARE(Lesen(pfad), K + "* 13 -> 1101, a <= b >= c != d <- \x84gut\x93 \x85\r\n2z  13\r\n* -> wieder\r\n");
        QVERIFY(!fenster->isWindowModified());
        editor()->undo();
        QCOMPARE(editor()->Zeilen().at(1), QStringLiteral("* 13 → 1101, a ≤ b ≥ c ≠ d ← „gut“ …"));
        QCOMPARE(editor()->Zeilen().at(3), QStringLiteral("* → wieder"));

        // "☺" has no replacement: the rest is replaced, the save refused.
        editor()->ZeilenSetzen({KopfText, "2z  13", QStringLiteral("* ☺ → ok")});
        editor()->document()->setModified(true);
        beantworter = std::make_unique<DialogBeantworter>(QStringList{QStringLiteral("Ersetzen und speichern")});
        kind<QAction>("MenSpeichern")->trigger();
        QCOMPARE(beantworter->boxen.size(), 2);
        QCOMPARE(beantworter->boxen[1].text,
                 QStringLiteral("Die Datei wurde nicht gespeichert.\nZeile 3: Das Zeichen „☺“ (Zeichen 3) gibt es in "
                                "Windows-1252 nicht; bitte ersetzen oder löschen."));
        QCOMPARE(editor()->Zeilen().at(2), QStringLiteral("* ☺ -> ok"));
        QCOMPARE(Lesen(pfad), K + "* 13 -> 1101, a <= b >= c != d <- \x84gut\x93 \x85\r\n2z  13\r\n* -> wieder\r\n");
    }

    // The window in the states a teacher meets, photographed and checked.
    void galerie()
    {
        fenster->resize(1000, 680);
        aufnehmen(fenster.get(), QStringLiteral("01-neu"));
        QVERIFY(fenster->DateiOeffnen(
            datei(QStringLiteral("Klasse5.txt"),
                  QByteArray("* Aufgabendatei f\xc3\xbcr Quorvel von Ilvaro *\n* Zweiersystem\n2z  13\n2x  1 0 1 1\n"
                             "2z 25\n2x  1021\n* F\xc3\xbcnfersystem\n5z  312\n5x  432\n\n5z  -4\n5z  99999999999\n"
                             "2Z  3\n5z  1220703125\n"))));
        probleme();
        aufnehmen(fenster.get(), QStringLiteral("02-probleme"));
        // The help, photographed before it is closed.
        beantworter.reset();
        bool gesehen = false;
        QTimer::singleShot(100, this, [&] {
            auto *hilfe = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!hilfe)
                return;
            gesehen = true;
            aufnehmen(hilfe, QStringLiteral("03-aufbau"));
            hilfe->reject();
        });
        kind<QAction>("MenFormat")->trigger();
        QVERIFY(gesehen);

        // The two dialogs of the worksheets.
        fenster->Zufall().Startwerte = [] { return 5u; };
        // The UTF-8 file counts as changed until saved; not saved here.
        editor()->document()->setModified(false);
        kind<QAction>("MenNeu")->trigger();
        kind<QAction>("MenLernziel")->trigger();
        QVERIFY(dialogAufnehmen("04-erzeugen", "MenErzeugen"));
        QVERIFY(dialogAufnehmen("05-arbeitsblatt", "MenArbeitsblatt"));
        fenster->resize(1000, 680);
        aufnehmen(fenster.get(), QStringLiteral("06-lernziel"));

        // The bar that tells of a change on disk.
        const QString pfad = datei(QStringLiteral("Klasse5b.kwt"), K + "2z  13\r\n");
        QVERIFY(fenster->DateiOeffnen(pfad));
        Schreiben(pfad, K + "2z  13\r\n5x  1\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(kind<QFrame>("PGeaendert")->isVisible(), 5000);
        aufnehmen(fenster.get(), QStringLiteral("07-geaendert"));
        // Saving now asks first.
        tippen(QStringLiteral("5z  8"));
        bool gefragt = false;
        QTimer::singleShot(100, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            gefragt = true;
            aufnehmen(box, QStringLiteral("08-geaendert-speichern"));
            box->reject();
        });
        kind<QAction>("MenSpeichern")->trigger();
        QVERIFY(gefragt);
    }

    // The editor's menus, bars and dialogs, photographed and checked.
    void galerieEditor()
    {
        fenster->resize(1000, 680);
        QVERIFY(fenster->DateiOeffnen(datei(
            QStringLiteral("Galerie.kwt"),
            K
                + "* Zweiersystem: jede Aufgabe mit Gewichten, die Kinder schreiben die Zahl in Kaestchen\r\n2z  13\r\n"
                  "2x  1011\r\n2z 25\r\n5z  312\r\n5x  432\r\n")));
        probleme();
        // Bearbeiten open, something selected.
        editor()->ZuZeileGehen(3);
        QTest::keyClick(editor(), Qt::Key_End, Qt::ShiftModifier);
        auto *menue = kind<QMenu>("MenBearbeiten");
        fenster->menuBar()->setActiveAction(menue->menuAction());
        QTRY_VERIFY(menue->isVisible());
        QCoreApplication::sendPostedEvents();
        QVERIFY(menue->grab().save(bilderOrdner.filePath(QStringLiteral("11-bearbeiten.png"))));
        const QStringList menuefehler = ZuGross(menue) + OhneNamen(fenster.get());
        QVERIFY2(menuefehler.isEmpty(), qPrintable(menuefehler.join(u'\n')));
        menue->close();
        // The bar with its line for replacing, after a search that failed.
        kind<QAction>("MenErsetzen")->trigger();
        QTest::keyClicks(kind<QLineEdit>("ESuchen"), QStringLiteral("2z"));
        kind<QLineEdit>("EErsetzen")->setText(QStringLiteral("5z"));
        aufnehmen(fenster.get(), QStringLiteral("12-ersetzen"));
        QTest::keyClicks(kind<QLineEdit>("ESuchen"), QStringLiteral("9"));
        aufnehmen(fenster.get(), QStringLiteral("13-nicht-gefunden"));
        kind<QPushButton>("BSuchenSchliessen")->click();

        // Help and "Über".
        beantworter.reset();
        QVERIFY(dialogAufnehmen("14-hilfe", "MenFormat"));
        QVERIFY(dialogAufnehmen("15-ueber", "MenUeber"));

        // Larger, as a teacher at the board might want it.
        kind<QAction>("MenGroesser")->trigger();
        kind<QAction>("MenGroesser")->trigger();
        kind<QAction>("MenGroesser")->trigger();
        QCOMPARE(editor()->Zoom(), 150);
        aufnehmen(fenster.get(), QStringLiteral("16-vergroessert"));
        kind<QAction>("MenNormalgroesse")->trigger();

        // The files opened last, the one open now at the top.
        auto *zuletzt = kind<QMenu>("MenZuletzt");
        emit zuletzt->aboutToShow();
        zuletzt->popup(fenster->mapToGlobal(QPoint(200, 60)));
        QTRY_VERIFY(zuletzt->isVisible());
        QCOMPARE(kind<QAction>("MenZuletzt1")->toolTip(), ordner.filePath(QStringLiteral("Galerie.kwt")));
        QCoreApplication::sendPostedEvents();
        QVERIFY(zuletzt->grab().save(bilderOrdner.filePath(QStringLiteral("17-zuletzt.png"))));
        const QStringList zuletztFehler = ZuGross(zuletzt);
        QVERIFY2(zuletztFehler.isEmpty(), qPrintable(zuletztFehler.join(u'\n')));
        zuletzt->close();

        // An arrow typed: saving offers to write it as Windows-1252 has it.
        editor()->moveCursor(QTextCursor::End);
        editor()->insertPlainText(QStringLiteral("\n* 13 → 1101"));
        bool angeboten = false;
        QTimer::singleShot(150, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            angeboten = box->text().contains(QStringLiteral("„→“ durch „->“"));
            aufnehmen(box, QStringLiteral("18-zeichen-ersetzen"));
            box->reject();
        });
        kind<QAction>("MenSpeichern")->trigger();
        QVERIFY(angeboten);
        editor()->document()->setModified(false);

        // A file named on the command line that does not exist yet, a task
        // begun in it and Tab pressed: the value goes to its column.
        const QString neu = ordner.filePath(QStringLiteral("Galerie-neu.kwt"));
        QFile::remove(neu);
        QVERIFY(fenster->DateiAnlegen(neu));
        tippen(QStringLiteral("2z"));
        QTest::keyClick(editor(), Qt::Key_Tab);
        tippen(QStringLiteral("13"));
        QCOMPARE(editor()->toPlainText(), KopfText + QStringLiteral("\n2z  13"));
        QCOMPARE(probleme(), QStringList());
        aufnehmen(fenster.get(), QStringLiteral("19-neue-datei-tab"));
    }

    // The worksheet dialog with every choice of a class set made, and the
    // first page of such a set: group B with points, squared paper and
    // large print.
    void galerieBlatt()
    {
        QVERIFY(fenster->DateiOeffnen(
            datei(QStringLiteral("Galerie.kwt"), K + "2z  13\r\n2x  1011\r\n5z  312\r\n5x  432\r\n2z  300\r\n")));
        QString pdf;
        beantworter->FensterAntwort([&](QWidget *w) {
            auto *dialog = qobject_cast<Blattdialog *>(w);
            if (!dialog)
                return false;
            KlassensatzWaehlen(dialog);
            dialog->findChild<QCheckBox *>(QStringLiteral("CBLoesungsweg"))->setChecked(true);
            aufnehmen(dialog, QStringLiteral("09-arbeitsblatt-klassensatz"));
            // Version B alone is not a choice of the dialog: the second
            // copy of the set is B.
            pdf = ordner.filePath(QStringLiteral("Galerie.pdf"));
            if (!dialog->PdfSpeichern(pdf))
                pdf.clear();
            dialog->findChild<QPushButton *>(QStringLiteral("BSchliessen"))->click();
            return true;
        });
        kind<QAction>("MenArbeitsblatt")->trigger();
        WerkstattEinstellungen()->remove(QStringLiteral("Arbeitsblatt"));
        QVERIFY(!pdf.isEmpty());
        // The first page of group B.
        const QStringList seiten = PdfSeiten(pdf);
        qsizetype b = 0;
        while (b < seiten.size() && !seiten.at(b).contains(QStringLiteral("Gruppe B")))
            ++b;
        QVERIFY(b < seiten.size());
        const QString seite = QString::number(b + 1);
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-f"), seite,
                 QStringLiteral("-l"), seite, QStringLiteral("-singlefile"), pdf,
                 bilderOrdner.filePath(QStringLiteral("10-klassensatz-gruppe-b"))});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        QVERIFY(!QImage(bilderOrdner.filePath(QStringLiteral("10-klassensatz-gruppe-b.png"))).isNull());
    }
};

QTEST_MAIN(TestWerkstattfenster)
#include "tst_werkstattfenster.moc"
