#include "Schueler.h"

#include "Dialoge.h"
#include "Programm.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

QObject *KindObjekt(QObject *in, const QString &name, const QMetaObject &art)
{
    for (QObject *o : in->findChildren<QObject *>(name))
        if (art.cast(o))
            return o;
    qFatal("no control %s", qPrintable(name));
}

QLineEdit *Antwortfeld(TForm1 *form)
{
    return Kind<QLineEdit>(form, (form->Richtung()).VomZehner() ? QStringLiteral("EErgFuenfer")
                                                                : QStringLiteral("EErgzehner"));
}

// Written with Qt's own conversion, not the program's writers.
QString Loesung(const TForm1 *form)
{
    const int basis = form->Richtung() == ZehnerInsZweier ? 2 : form->Richtung() == ZehnerInsFuenfer ? 5 : 10;
    return QString::number(form->Zahl(), basis);
}

void EigeneZahl(DialogBeantworter &beantworter, TForm1 *form, const QString &menu, const QString &text)
{
    beantworter.FensterAntwort([text](QWidget *w) {
        auto *f2 = qobject_cast<TForm2 *>(w);
        if (!f2)
            return false;
        QTest::keyClicks(Kind<QLineEdit>(f2, QStringLiteral("EZahlEingabe")), text);
        Kind<QPushButton>(f2, QStringLiteral("BOk"))->click();
        return true;
    });
    Kind<QAction>(form, menu)->trigger();
}

void ZufallsSerie(DialogBeantworter &beantworter, TForm1 *form, const QString &system, const QString &grad)
{
    beantworter.FensterAntwort([system, grad](QWidget *w) {
        auto *f3 = qobject_cast<TForm3 *>(w);
        if (!f3)
            return false;
        Kind<QRadioButton>(f3, system)->setChecked(true);
        Kind<QRadioButton>(f3, grad)->setChecked(true);
        Kind<QPushButton>(f3, QStringLiteral("BOk"))->click();
        return true;
    });
    Kind<QAction>(form, QStringLiteral("MenZufall"))->trigger();
}

void ProgrammStarten(std::unique_ptr<DialogBeantworter> &beantworter, std::unique_ptr<Fenster> &fenster)
{
    beantworter = std::make_unique<DialogBeantworter>();
    fenster = std::make_unique<Fenster>();
    QVERIFY2(beantworter->boxen.isEmpty(), "start-up showed a message");
    fenster->Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster->Form1.get()));
}

void Aufraeumen(DialogBeantworter &beantworter, TForm1 *form)
{
    beantworter.FensterAntwortenVerwerfen();
    if (!form->KeineAufgabeAktiv())
        Kind<QPushButton>(form, QStringLiteral("BAbbruch"))->click();
    beantworter.boxen.clear();
}

void RueckmeldungBeantworten(DialogBeantworter &beantworter, int art, bool nochmal,
                             std::function<void(const Rueckmeldung &)> gesehen)
{
    beantworter.FensterAntwort([=](QWidget *w) {
        if (auto *f5 = qobject_cast<TForm5 *>(w); f5 && art != 4) {
            gesehen({5, Kind(f5, QStringLiteral("Image1"))->isVisible(), {}, {}});
            Kind<QPushButton>(f5, QStringLiteral("Button1"))->click();
            return true;
        }
        if (auto *f4 = qobject_cast<TForm4 *>(w); f4 && art != 5) {
            gesehen({4, false, f4->Label2()->text(), f4->Label3()->text()});
            Kind<QPushButton>(f4, nochmal ? QStringLiteral("Button1") : QStringLiteral("Button2"))->click();
            return true;
        }
        return false;
    });
}

bool RichtigAntworten(DialogBeantworter &beantworter, TForm1 *form)
{
    auto bild = std::make_shared<bool>(false);
    RueckmeldungBeantworten(beantworter, 5, false, [bild](const Rueckmeldung &r) { *bild = r.bild; });
    QLineEdit *feld = Antwortfeld(form);
    QTest::keyClicks(feld, Loesung(form));
    QTest::keyClick(feld, Qt::Key_Return);
    return *bild;
}

bool AufgabendateiWaehlen(DialogBeantworter &beantworter, TForm1 *form, const QString &pfad, bool absagen)
{
    // Shared with the answer, which stays registered if no dialog comes.
    struct Stand {
        bool gewaehlt = false;
        bool geklickt = false;
        QElapsedTimer uhr;
    };
    auto stand = std::make_shared<Stand>();
    beantworter.FensterAntwort([stand, pfad, absagen](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog || dialog->objectName() != u"Dialog")
            return false;
        if (absagen) {
            dialog->reject();
            return true;
        }
        if (!stand->gewaehlt) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            name->setFocus();
            name->setText(pfad);
            stand->gewaehlt = true;
            stand->uhr.start();
        }
        auto *knoepfe = dialog->findChild<QDialogButtonBox *>();
        QPushButton *oeffnen = knoepfe ? knoepfe->button(QDialogButtonBox::Open) : nullptr;
        if (oeffnen && oeffnen->isEnabled()) {
            oeffnen->click();
            stand->geklickt = true;
            return true;
        }
        if (stand->uhr.elapsed() > 5000) {
            dialog->reject();
            return true;
        }
        return false;
    });
    Kind<QAction>(form, QStringLiteral("MenDateiEinlesen"))->trigger();
    return stand->geklickt;
}

bool DateiOffen(const QString &pfad)
{
    const QString ziel = QFileInfo(pfad).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System))
        if (QFile::symLinkTarget(fds.filePath(fd)) == ziel)
            return true;
    return false;
}
