// How long a pupil waits for the program while answering: the real windows,
// a series of many tasks from a generated task file, answered through the
// answer field. Measured inside the program:
//   - from the Return key in the answer field to the result window's first
//     paint (praise, or for one answer in five first the wrong-result window);
//   - from "Ok" in the praise to the main window's first paint with the next
//     task laid out.
//
//   bench_antwort [TASKS]     (default 1000; run where the sounds lie)

#include "Programm.h"
#include "Unit1.h"
#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// A task file of `anzahl` tasks of all four kinds.
QByteArray Aufgabendatei(int anzahl)
{
    QByteArray inhalt = QByteArray(Kopfzeile.data(), qsizetype(Kopfzeile.size())) + "\r\n";
    std::mt19937 zufall(20261216);
    for (int i = 0; i < anzahl; ++i) {
        const int zahl = std::uniform_int_distribution<int>(0, 1000)(zufall);
        switch (i % 4) {
        case 0:
            inhalt += "2z  " + QByteArray::number(zahl);
            break;
        case 1:
            inhalt += "2x  " + ZehnerToZweier(zahl).toLatin1();
            break;
        case 2:
            inhalt += "5z  " + QByteArray::number(zahl);
            break;
        default:
            inhalt += "5x  " + ZehnerToFuenfer(zahl).toLatin1();
            break;
        }
        inhalt += "\r\n";
    }
    return inhalt;
}

class Schueler : public QObject
{
public:
    Schueler(TForm1 *form, int aufgaben)
        : m_form(form)
        , m_ziel(aufgaben)
    {
        qApp->installEventFilter(this);
        m_uhr.start();
    }

    // Answers the task on show: one in five wrong first.
    void Antworten()
    {
        const bool falsch = m_falschGeplant = m_gestellt % 5 == 4 && !m_falschGeplant;
        QString antwort = Loesung();
        if (falsch)
            antwort = (m_form->Richtung()).VomZehner() ? antwort + u'1' : QString::number(m_form->Zahl() + 1);
        QLineEdit *feld = Antwortfeld();
        feld->setText(antwort);
        m_phase = Phase::ZumErgebnis;
        m_start = m_uhr.nsecsElapsed();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(feld, &taste);
    }

    std::vector<double> zumErgebnis, zurAufgabe;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::Paint || !ziel->isWidgetType())
            return false;
        QWidget *fenster = static_cast<QWidget *>(ziel)->window();
        if (m_phase == Phase::ZumErgebnis && fenster != m_form) {
            zumErgebnis.push_back(vergangen());
            m_phase = Phase::ImErgebnis;
            QTimer::singleShot(0, this, [this, fenster] { Beantworten(fenster); });
        } else if (m_phase == Phase::ZurAufgabe && fenster == m_form
                   && (m_form->AufgabenZaehler() != m_zaehler || m_form->KeineAufgabeAktiv())) {
            // The main window may paint while the praise is closing; the
            // next task counts once it has been laid out.
            zurAufgabe.push_back(vergangen());
            m_phase = Phase::Bereit;
            if (++m_gestellt == m_ziel)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            else
                QTimer::singleShot(0, this, &Schueler::Antworten);
        }
        return false;
    }

private:
    enum class Phase
    {
        Bereit,
        ZumErgebnis,
        ImErgebnis,
        ZurAufgabe
    };

    double vergangen() const { return (m_uhr.nsecsElapsed() - m_start) / 1e6; }

    // "Ja" in the wrong-result window (then the right answer), "Ok" in the praise.
    void Beantworten(QWidget *fenster)
    {
        auto *knopf = fenster->findChild<QPushButton *>(QStringLiteral("Button1"));
        if (fenster->objectName() == u"TForm4") {
            m_phase = Phase::Bereit;
            knopf->click();
            QTimer::singleShot(0, this, &Schueler::Antworten);
            return;
        }
        m_phase = Phase::ZurAufgabe;
        m_zaehler = m_form->AufgabenZaehler();
        m_start = m_uhr.nsecsElapsed();
        knopf->click();
    }

    QLineEdit *Antwortfeld() const
    {
        return m_form->findChild<QLineEdit *>((m_form->Richtung()).VomZehner() ? QStringLiteral("EErgFuenfer")
                                                                               : QStringLiteral("EErgzehner"));
    }

    QString Loesung() const { return Loesungstext(m_form->Richtung(), m_form->Zahl()); }

    TForm1 *m_form;
    int m_ziel;
    int m_gestellt = 0;
    int32_t m_zaehler = 0;
    bool m_falschGeplant = false;
    Phase m_phase = Phase::Bereit;
    QElapsedTimer m_uhr;
    qint64 m_start = 0;
};

void Zeile(const char *was, std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    const double median = n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
    std::printf("%-34s %6zu %9.2f %9.2f %9.2f\n", was, n, median, werte[size_t(0.99 * double(n - 1))], werte.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int aufgaben = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    AnwendungEinrichten(app);
    Fenster fenster;
    fenster.Form1->show();

    QTemporaryFile datei(QDir::tempPath() + QStringLiteral("/bench-XXXXXX.kwt"));
    if (!datei.open() || datei.write(Aufgabendatei(aufgaben)) < 0 || !datei.flush())
        return 2;
    // The pupil starts once the window is there and its sounds are loaded.
    QElapsedTimer warten;
    warten.start();
    auto bereit = [&] {
        const auto klaenge = fenster.Form1->findChildren<QSoundEffect *>();
        return std::all_of(klaenge.begin(), klaenge.end(), [](const QSoundEffect *k) {
            return k->status() == QSoundEffect::Ready || k->status() == QSoundEffect::Error;
        });
    };
    while (!bereit() && warten.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    Schueler schueler(fenster.Form1.get(), aufgaben);
    QTimer::singleShot(0, [&] {
        fenster.Form1->DateiSerieStarten(datei.fileName());
        schueler.Antworten();
    });
    QApplication::exec();

    if (schueler.zurAufgabe.size() != size_t(aufgaben) || !fenster.Form1->KeineAufgabeAktiv()) {
        std::fprintf(stderr, "bench_antwort: the series did not run through\n");
        return 1;
    }
    std::printf("%-34s %6s %9s %9s %9s\n", "Response (ms)", "count", "median", "99 %", "worst");
    Zeile("Return -> result window painted", schueler.zumErgebnis);
    Zeile("Ok -> next task painted", schueler.zurAufgabe);
    return 0;
}
