/*
 * Shows the program's modal boxes and sounds its beep, or stores them for later. The error,
 * warning and plain boxes and the beep ask Gesammelt first and appear only when no Meldungssammler
 * is registered; its Zeigen later replays the stored box and beep through the same functions.
 * Question boxes and the generic error box go straight to zeige, even while a gatherer exists.
 * FehlerMelden turns an escaped exception into the generic box.
 */
#include "Meldungen.h"

#include "numbers/Zahlensysteme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <new>
#include <utility>

namespace {

QWidget *elternfenster()
{
    // An open modal dialog goes before the active window as parent, so that the box stacks above
    // it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::StandardButton zeige(QMessageBox::Icon symbol, const QString &titel, const QString &text,
                                  QMessageBox::StandardButtons knoepfe, QMessageBox::StandardButton vorgabe)
{
    QMessageBox box(symbol, titel, text, knoepfe, elternfenster());
    // The captions are the program's own: Qt's come from a translation
    // package that a machine may lack, and would then read "Yes" and "No".
    const std::pair<QMessageBox::StandardButton, const char16_t *> beschriftungen[] = {
        {QMessageBox::Ok, u"OK"}, {QMessageBox::Yes, u"&Ja"}, {QMessageBox::No, u"&Nein"}};
    // button() gives null for a button this box lacks, so an OK box passes over Yes and No.
    for (const auto &[knopf, text] : beschriftungen)
        if (QAbstractButton *b = box.button(knopf))
            b->setText(QString::fromUtf16(text));
    box.setDefaultButton(vorgabe);
    box.setWindowModality(Qt::ApplicationModal);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

Meldungssammler *sammler = nullptr;

enum Art
{
    Fehlerart,
    Warnungsart,
    Meldungsart,
    Piepart
};

} // namespace

// True when a gatherer took the box (or beep) instead of it being shown.
bool Gesammelt(int art, const QString &text)
{
    if (!sammler)
        return false;
    // A beep sets only its flag and leaves m_art alone, so a box arriving after it still counts as
    // the first; later boxes are dropped.
    if (art == Piepart)
        sammler->m_piep = true;
    else if (sammler->m_art < 0) {
        sammler->m_art = art;
        sammler->m_text = text;
    }
    return true;
}

Meldungssammler::Meldungssammler()
{
    Q_ASSERT(!sammler);
    sammler = this;
}

Meldungssammler::~Meldungssammler()
{
    // After Zeigen the pointer may already belong to a newer gatherer, which must stay registered.
    if (sammler == this)
        sammler = nullptr;
}

void Meldungssammler::Zeigen(const QString &zusatz)
{
    // Unregistered first: otherwise the calls below would be gathered into this object again
    // instead of shown.
    if (sammler == this)
        sammler = nullptr;
    if (m_piep)
        Piepton();
    const QString text = zusatz.isEmpty() ? m_text : m_text + u'\n' + zusatz;
    // With no box gathered m_art is -1, and `zusatz` is dropped as well.
    switch (m_art) {
    case Fehlerart:
        FehlerBox(text);
        break;
    case Warnungsart:
        WarnungBox(text);
        break;
    case Meldungsart:
        MeldungBox(text);
        break;
    default:
        break;
    }
    m_art = -1;
    m_piep = false;
}

void FehlerBox(const QString &text)
{
    if (!Gesammelt(Fehlerart, text))
        zeige(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void WarnungBox(const QString &text)
{
    if (!Gesammelt(Warnungsart, text))
        zeige(QMessageBox::Warning, QStringLiteral("Warnung"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void MeldungBox(const QString &text)
{
    if (!Gesammelt(Meldungsart, text))
        zeige(QMessageBox::NoIcon, QString::fromUtf16(AnwendungsTitel), text, QMessageBox::Ok, QMessageBox::Ok);
}

bool FrageBox(const QString &titel, const QString &text)
{
    return zeige(QMessageBox::NoIcon, titel, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

QString MitSchlusspunkt(const QString &text)
{
    // Compares character codes: "Datei fehlt" gains a full stop, while "Halt!" and "Ende." stay as
    // they are. The empty check must come first, since back() needs a character.
    if (!text.isEmpty() && text.back() > u'.')
        return text + u'.';
    return text;
}

void AllgemeinerFehlerBox(const QString &text)
{
    zeige(QMessageBox::Critical, QString::fromUtf16(AnwendungsTitel), MitSchlusspunkt(text), QMessageBox::Ok,
          QMessageBox::Ok);
}

namespace {
int pieptoene = 0;
}

void Piepton()
{
    if (Gesammelt(Piepart, {}))
        return;
    // Gathered beeps are not counted here; ten of them add one, when Zeigen replays them.
    ++pieptoene;
    QApplication::beep();
}

int Pieptoene()
{
    return pieptoene;
}

void FehlerMelden(std::exception_ptr fehler)
{
    // Showing the box may itself fail (no memory left); then the action
    // simply ends, as it would have anyway.
    try {
        try {
            // Rethrown so that the type picks the handler; bad_alloc derives from std::exception
            // and must be caught before it.
            std::rethrow_exception(fehler);
        } catch (const EUmwandlungsfehler &e) {
            AllgemeinerFehlerBox(e.Meldung());
        } catch (const std::bad_alloc &) {
            AllgemeinerFehlerBox(QStringLiteral("Zu wenig Arbeitsspeicher"));
        } catch (const std::exception &e) {
            AllgemeinerFehlerBox(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            AllgemeinerFehlerBox(QStringLiteral("Unbekannter Fehler"));
        }
    } catch (...) {}
}
