#include "Programm.h"

#include "About.h"
#include "Bilder.h"
#include "Darstellung.h"
#include "Fensterwaechter.h"
#include "Meldungen.h"
#include "SoGehts.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "common/Deutsch.h"
#include "numbers/Zahlensysteme.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>

namespace {

// Qt's open-file dialog writes its state (folders visited, column widths)
// into the user's Qt settings when it is destroyed. The program keeps nothing
// between runs, so that state goes into a private folder of this run, which
// is removed when the application ends.
class FluechtigeEinstellungen : public QObject
{
public:
    explicit FluechtigeEinstellungen(QObject *eltern)
        : QObject(eltern)
        , m_ordner(QDir::tempPath() + QStringLiteral("/quorvel-XXXXXX"))
    {
        if (m_ordner.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_ordner.path());
    }

private:
    QTemporaryDir m_ordner;
};

// Fusion, except for the arrow of the menu bar's overflow button, which is
// drawn here. Qt reads its own from an image file and, to learn the file's
// format, loads every image format plugin while the main window is made. (The
// button only shows when the menu does not fit, which it always does.)
class Stil : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap bild, const QStyleOption *option, const QWidget *widget) const override
    {
        if (bild != SP_ToolBarHorizontalExtensionButton && bild != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(bild, option, widget);
        QPixmap pfeil(16, 16);
        pfeil.fill(Qt::transparent);
        QPainter maler(&pfeil);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(QPen(QColor(60, 60, 60), 1.5));
        if (bild == SP_ToolBarVerticalExtensionButton) {
            maler.translate(16, 0);
            maler.rotate(90);
        }
        for (const qreal x : {4.0, 8.5})
            maler.drawPolyline(QPolygonF({{x, 4.5}, {x + 3.5, 8}, {x, 11.5}}));
        return QIcon(pfeil);
    }
};

} // namespace

void AnwendungEinrichten(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    new FluechtigeEinstellungen(&app);
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quorvel.Quorvel"));
    QApplication::setWindowIcon(ProgrammSymbol());
    // Qt's own texts ("Ja", "Nein", "Abbrechen", "Öffnen") in German.
    QtTexteAufDeutsch(app);

    // One look on every desktop, the one the fixed layouts were drawn for.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new Stil(fusion));
    SchriftEinrichten();
    ModaleFensterSchuetzen(app);

    SetzeSelbsttestMeldung([](const QString &text) { FehlerBox(text); });
}

Fenster::Fenster()
    : Form1(std::make_unique<TForm1>())
{
    Form1->FensterSetzen(this);
}

Fenster::~Fenster() = default;

namespace {
template <typename T>
T *Einmal(std::unique_ptr<T> &fenster)
{
    if (!fenster)
        fenster = std::make_unique<T>();
    return fenster.get();
}
} // namespace

TAboutBox *Fenster::AboutBox()
{
    if (!m_aboutBox) {
        Einmal(m_aboutBox);
        m_aboutBox->Form6Quelle([this] { return Form6(); });
    }
    return m_aboutBox.get();
}
TForm2 *Fenster::Form2()
{
    return Einmal(m_form2);
}
TForm3 *Fenster::Form3()
{
    return Einmal(m_form3);
}
TForm4 *Fenster::Form4()
{
    return Einmal(m_form4);
}
TForm5 *Fenster::Form5()
{
    return Einmal(m_form5);
}
TForm6 *Fenster::Form6()
{
    return Einmal(m_form6);
}
TSoGehts *Fenster::SoGehts()
{
    return Einmal(m_soGehts);
}
