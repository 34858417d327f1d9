#include "Programm.h"

#include "Darstellung.h"
#include "Meldungen.h"
#include "Unit1.h"
#include "numbers/Zahlensysteme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

void AnwendungEinrichten(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("quorvel"));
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

Fenster::Fenster()
    : Form1(std::make_unique<TForm1>())
{
}

Fenster::~Fenster() = default;
