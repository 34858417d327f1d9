#include "Programm.h"

#include "Bilder.h"
#include "Darstellung.h"
#include "Meldungen.h"
#include "About.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "numbers/Zahlensysteme.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QLocale>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Qt's open-file dialog writes its state (folders visited, column widths)
// into the user's Qt settings when it is destroyed. The program keeps nothing
// between runs, so that state goes into a private folder of this run, which
// is removed when the application ends.
class FluechtigeEinstellungen : public QObject
{
public:
    explicit FluechtigeEinstellungen(QObject *eltern)
        : QObject(eltern), m_ordner(QDir::tempPath() + QStringLiteral("/quorvel-XXXXXX"))
    {
        if (m_ordner.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_ordner.path());
    }

private:
    QTemporaryDir m_ordner;
};

} // namespace

void AnwendungEinrichten(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    new FluechtigeEinstellungen(&app);
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quorvel.Quorvel"));
    QApplication::setWindowIcon(ProgrammSymbol());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own texts ("Ja", "Nein", "Abbrechen", "Öffnen") in German.
    auto *uebersetzung = new QTranslator(&app);
    if (uebersetzung->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(uebersetzung);

    // One look on every desktop, the one the fixed layouts were drawn for.
    if (QStyle *stil = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(stil);
    SchriftEinrichten();

    SetzeSelbsttestMeldung([](const QString &text) { FehlerBox(text); });
}

// Created in the order the program has always used: main window, program
// information, number entry, options, wrong result, right result, notes.
Fenster::Fenster()
    : Form1(std::make_unique<TForm1>()),
      AboutBox(std::make_unique<TAboutBox>()),
      Form2(std::make_unique<TForm2>()),
      Form3(std::make_unique<TForm3>()),
      Form4(std::make_unique<TForm4>()),
      Form5(std::make_unique<TForm5>()),
      Form6(std::make_unique<TForm6>())
{
    Form1->DialogeSetzen(AboutBox.get(), Form2.get(), Form3.get(), Form4.get(), Form5.get());
    AboutBox->Form6Setzen(Form6.get());
}

Fenster::~Fenster() = default;
