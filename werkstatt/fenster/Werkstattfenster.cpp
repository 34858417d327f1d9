#include "Werkstattfenster.h"
#include "Blattdialog.h"
#include "Einrichten.h"
#include "Erzeugendialog.h"
#include "Hilfedialog.h"
#include "Rueckfragen.h"
#include "ui_Werkstattfenster.h"

#include "common/Deutsch.h"
#include "common/Orte.h"
#include "werkstatt/regeln/Pruefung.h"
#include "werkstatt/regeln/Sichern.h"
#include "werkstatt/regeln/Wiederherstellung.h"
#include "werkstatt/regeln/Zeichenersatz.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>

namespace {

QString Dateiname(const QString &pfad)
{
    return QFileInfo(pfad).fileName();
}

// How often unsaved text goes to the recovery file: this long after the
// last keystroke, and at least this often while typing goes on.
constexpr int SicherungNachPause = 2000;
constexpr qint64 SicherungSpaetestens = 5000;

// The settings of the window, kept between runs.
const QString GeometrieSchluessel = QStringLiteral("Fenster/Geometrie");
const QString TeilerSchluessel = QStringLiteral("Fenster/Teiler");
const QString OrdnerSchluessel = QStringLiteral("Fenster/Ordner");
const QString ZoomSchluessel = QStringLiteral("Fenster/Zoom");
const QString ZuletztSchluessel = QStringLiteral("Fenster/Zuletzt");

// A file's path as one file has one: links resolved where it exists.
QString Kanonisch(const QString &pfad)
{
    const QFileInfo info(pfad);
    const QString kanonisch = info.canonicalFilePath();
    return kanonisch.isEmpty() ? info.absoluteFilePath() : kanonisch;
}

// Replaces every `gesucht` in the document by `durch`; returns how many.
// Each search goes on behind the text put in, so a replacement that holds
// what is searched is not replaced again.
int UeberallErsetzen(QTextDocument *dokument, const QString &gesucht, const QString &durch,
                     QTextDocument::FindFlags art)
{
    QTextCursor stelle(dokument);
    int anzahl = 0;
    for (;;) {
        QTextCursor fund = dokument->find(gesucht, stelle, art);
        if (fund.isNull())
            return anzahl;
        fund.insertText(durch);
        stelle = fund;
        ++anzahl;
    }
}

} // namespace

Werkstattfenster::Werkstattfenster(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::Werkstattfenster>())
    , m_format(new QLabel(this))
    , m_befundUhr(new QTimer(this))
    , m_waechter(new QFileSystemWatcher(this))
    , m_plattenUhr(new QTimer(this))
    , m_sicherungsUhr(new QTimer(this))
    , m_wiederherstellung(std::make_unique<Wiederherstellung>())
{
    ui->setupUi(this);
    m_format->setObjectName(QStringLiteral("LFormat"));
    statusBar()->addPermanentWidget(m_format);
    ui->Teiler->setStretchFactor(0, 4);
    ui->Teiler->setStretchFactor(1, 1);
    ui->Teiler->setSizes({480, 120});

    connect(ui->MenNeu, &QAction::triggered, this, &Werkstattfenster::MenNeuClick);
    connect(ui->MenOeffnen, &QAction::triggered, this, &Werkstattfenster::MenOeffnenClick);
    connect(ui->MenSpeichern, &QAction::triggered, this, &Werkstattfenster::MenSpeichernClick);
    connect(ui->MenSpeichernUnter, &QAction::triggered, this, &Werkstattfenster::MenSpeichernUnterClick);
    connect(ui->MenBeenden, &QAction::triggered, this, &QWidget::close);
    connect(ui->MenFormat, &QAction::triggered, this, &Werkstattfenster::MenFormatClick);
    connect(ui->MenErzeugen, &QAction::triggered, this, &Werkstattfenster::MenErzeugenClick);
    connect(ui->MenLernziel, &QAction::triggered, this, &Werkstattfenster::MenLernzielClick);
    connect(ui->MenArbeitsblatt, &QAction::triggered, this, &Werkstattfenster::MenArbeitsblattClick);
    connect(ui->LBProbleme, &QListWidget::itemActivated, this, &Werkstattfenster::LBProblemeDoubleClick);
    // The editor tells the document first, so that everything after asks
    // the document.
    connect(ui->EText->document(), &QTextDocument::modificationChanged, this,
            [this](bool geaendert) { m_dokument.Bearbeitet(geaendert); });
    connect(ui->EText->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);

    // Every keystroke checks its line at once (the marks beside the text);
    // the list and the summary follow when typing pauses.
    m_befundUhr->setObjectName(QStringLiteral("Befunduhr"));
    m_befundUhr->setSingleShot(true);
    m_befundUhr->setInterval(150);
    connect(m_befundUhr, &QTimer::timeout, this, &Werkstattfenster::BefundZeigen);
    connect(ui->EText, &Zeileneditor::BefundGeaendert, m_befundUhr, qOverload<>(&QTimer::start));

    // A change on disk shows in a bar above the text, never in a box that
    // interrupts typing. Editors save by replacing the file, so the folder
    // is watched too; what counts is the content, not the time stamp.
    m_plattenUhr->setSingleShot(true);
    m_plattenUhr->setInterval(300);
    connect(m_waechter, &QFileSystemWatcher::fileChanged, m_plattenUhr, qOverload<>(&QTimer::start));
    connect(m_waechter, &QFileSystemWatcher::directoryChanged, m_plattenUhr, qOverload<>(&QTimer::start));
    connect(m_plattenUhr, &QTimer::timeout, this, &Werkstattfenster::PlatteVergleichen);
    connect(ui->BNeuLaden, &QPushButton::clicked, this, &Werkstattfenster::NeuLaden);
    connect(ui->BLeisteSchliessen, &QPushButton::clicked, this, [this] {
        m_dokument.Uebergehen(StandAufPlatte(m_dokument.Pfad()).fingerabdruck);
        ui->PGeaendert->hide();
        ui->EText->setFocus();
    });

    m_sicherungsUhr->setSingleShot(true);
    connect(m_sicherungsUhr, &QTimer::timeout, this, &Werkstattfenster::TextSichern);
    connect(ui->EText->document(), &QTextDocument::contentsChanged, this, &Werkstattfenster::TextGeaendert);
    // "gespeichert" and "eingefügt" are true only until the next change.
    connect(ui->EText->document(), &QTextDocument::contentsChanged, statusBar(), &QStatusBar::clearMessage);
    connect(ui->EText->document(), &QTextDocument::modificationChanged, this, [this](bool geaendert) {
        if (!geaendert) {
            m_sicherungsUhr->stop();
            m_wiederherstellung->Entfernen();
        }
    });

    // Bearbeiten: the editor's own functions, enabled as it says.
    Zeileneditor *text = ui->EText;
    ui->MenWiederholen->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(ui->MenRueckgaengig, &QAction::triggered, text, &QPlainTextEdit::undo);
    connect(ui->MenWiederholen, &QAction::triggered, text, &QPlainTextEdit::redo);
    connect(ui->MenAusschneiden, &QAction::triggered, text, &QPlainTextEdit::cut);
    connect(ui->MenKopieren, &QAction::triggered, text, &QPlainTextEdit::copy);
    connect(ui->MenEinfuegen, &QAction::triggered, text, &Zeileneditor::Einfuegen);
    connect(ui->MenLoeschen, &QAction::triggered, text, [text] { text->textCursor().removeSelectedText(); });
    connect(ui->MenAllesMarkieren, &QAction::triggered, text, [text] {
        text->selectAll();
        text->setFocus();
    });
    for (QAction *a : {ui->MenRueckgaengig, ui->MenWiederholen, ui->MenAusschneiden, ui->MenKopieren, ui->MenLoeschen})
        a->setEnabled(false);
    connect(text, &QPlainTextEdit::undoAvailable, ui->MenRueckgaengig, &QAction::setEnabled);
    connect(text, &QPlainTextEdit::redoAvailable, ui->MenWiederholen, &QAction::setEnabled);
    for (QAction *a : {ui->MenAusschneiden, ui->MenKopieren, ui->MenLoeschen})
        connect(text, &QPlainTextEdit::copyAvailable, a, &QAction::setEnabled);
    const auto einfuegbar = [this] { ui->MenEinfuegen->setEnabled(ui->EText->canPaste()); };
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, einfuegbar);
    connect(ui->MenBearbeiten, &QMenu::aboutToShow, this, einfuegbar);
    einfuegbar();

    // The search bar below the text.
    connect(ui->MenSuchen, &QAction::triggered, this, [this] { SuchleisteZeigen(false); });
    connect(ui->MenErsetzen, &QAction::triggered, this, [this] { SuchleisteZeigen(true); });
    // F3 and Shift+F3 with nothing to look for yet open the bar.
    const auto weitersuchen = [this](bool rueckwaerts) {
        return [this, rueckwaerts] {
            if (ui->ESuchen->text().isEmpty())
                SuchleisteZeigen(false);
            else
                Suchen(rueckwaerts);
        };
    };
    connect(ui->MenWeitersuchen, &QAction::triggered, this, weitersuchen(false));
    connect(ui->MenZuruecksuchen, &QAction::triggered, this, weitersuchen(true));
    connect(ui->BWeiter, &QPushButton::clicked, this, [this] { Suchen(false); });
    connect(ui->BZurueck, &QPushButton::clicked, this, [this] { Suchen(true); });
    connect(ui->ESuchen, &QLineEdit::textEdited, this, [this] { Suchen(false, true); });
    connect(ui->CGrossKlein, &QCheckBox::toggled, this, [this] { Suchen(false, true); });
    connect(ui->ESuchen, &QLineEdit::returnPressed, this,
            [this] { Suchen(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(ui->EErsetzen, &QLineEdit::returnPressed, this, &Werkstattfenster::BErsetzenClick);
    connect(ui->BErsetzen, &QPushButton::clicked, this, &Werkstattfenster::BErsetzenClick);
    connect(ui->BAlleErsetzen, &QPushButton::clicked, this, &Werkstattfenster::BAlleErsetzenClick);
    connect(ui->BSuchenSchliessen, &QPushButton::clicked, this, &Werkstattfenster::SuchleisteSchliessen);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), ui->PSuchen);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &Werkstattfenster::SuchleisteSchliessen);

    // Datei: the files opened last; Ansicht: the size of the text.
    connect(ui->MenZuletzt, &QMenu::aboutToShow, this, &Werkstattfenster::ZuletztZeigen);
    connect(ui->MenDruckvorschau, &QAction::triggered, this, &Werkstattfenster::MenDruckvorschauClick);
    ui->MenGroesser->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(ui->MenGroesser, &QAction::triggered, this, [this] { ZoomAendern(1); });
    connect(ui->MenKleiner, &QAction::triggered, this, [this] { ZoomAendern(-1); });
    connect(ui->MenNormalgroesse, &QAction::triggered, this, [this] { ZoomAendern(0); });
    connect(ui->MenUeber, &QAction::triggered, this, &Werkstattfenster::MenUeberClick);
    EinstellungenLaden();
    const auto zoomgrenzen = [this](int prozent) {
        ui->MenGroesser->setEnabled(prozent < Zeileneditor::GroessterZoom);
        ui->MenKleiner->setEnabled(prozent > Zeileneditor::KleinsterZoom);
    };
    zoomgrenzen(ui->EText->Zoom());
    connect(ui->EText, &Zeileneditor::ZoomGeaendert, this, [this, zoomgrenzen](int prozent) {
        zoomgrenzen(prozent);
        WerkstattEinstellungen()->setValue(ZoomSchluessel, prozent);
        statusBar()->showMessage(QStringLiteral("Schriftgröße %1 %").arg(prozent), 3000);
    });
    ZuletztZeigen();

    MenNeuClick();
}

void Werkstattfenster::EinstellungenLaden()
{
    const auto einstellungen = WerkstattEinstellungen();
    const QByteArray geometrie = einstellungen->value(GeometrieSchluessel).toByteArray();
    if (!geometrie.isEmpty() && restoreGeometry(geometrie))
        AufBildschirmBringen();
    const QByteArray teiler = einstellungen->value(TeilerSchluessel).toByteArray();
    if (!teiler.isEmpty())
        ui->Teiler->restoreState(teiler);
    m_ordner = einstellungen->value(OrdnerSchluessel).toString();
    bool zahl = false;
    const int zoom = einstellungen->value(ZoomSchluessel).toInt(&zahl);
    if (zahl)
        ui->EText->ZoomSetzen(zoom);
}

// A size remembered from a larger screen (the teacher's monitor, then the
// classroom's projector) is made to fit this one, as far as the window's
// least size allows, and the window is moved onto it. Qt 6.8 does so when it
// restores the geometry; Qt 6.4 restores it as it was, partly off screen.
void Werkstattfenster::AufBildschirmBringen()
{
    const QScreen *bildschirm = screen();
    if (!bildschirm)
        return;
    const QRect platz = bildschirm->availableGeometry();
    const QSize groesse = size().boundedTo(platz.size()).expandedTo(minimumSize());
    if (groesse != size())
        resize(groesse);
    QPoint ecke = pos();
    ecke.setX(std::clamp(ecke.x(), platz.left(), std::max(platz.left(), platz.right() + 1 - groesse.width())));
    ecke.setY(std::clamp(ecke.y(), platz.top(), std::max(platz.top(), platz.bottom() + 1 - groesse.height())));
    if (ecke != pos())
        move(ecke);
}

void Werkstattfenster::EinstellungenSichern()
{
    const auto einstellungen = WerkstattEinstellungen();
    einstellungen->setValue(GeometrieSchluessel, saveGeometry());
    einstellungen->setValue(TeilerSchluessel, ui->Teiler->saveState());
}

void Werkstattfenster::ZoomAendern(int richtung)
{
    ui->EText->ZoomSetzen(richtung == 0 ? 100 : Zeileneditor::ZoomStufe(ui->EText->Zoom(), richtung));
}

QStringList Werkstattfenster::ZuletztGeoeffnet()
{
    QStringList liste = WerkstattEinstellungen()->value(ZuletztSchluessel).toStringList();
    liste.removeAll(QString());
    return liste.mid(0, ZuletztHoechstens);
}

void Werkstattfenster::ZuletztMerken(const QString &pfad)
{
    const QString kanonisch = Kanonisch(pfad);
    QStringList liste = ZuletztGeoeffnet();
    liste.removeIf([&](const QString &p) { return Kanonisch(p) == kanonisch; });
    liste.prepend(kanonisch);
    WerkstattEinstellungen()->setValue(ZuletztSchluessel, liste.mid(0, ZuletztHoechstens));
    ZuletztZeigen();
}

void Werkstattfenster::ZuletztZeigen()
{
    QMenu *menue = ui->MenZuletzt;
    // The entry chosen may be the one whose signal runs now: the old
    // entries go when control is back in the event loop.
    for (QAction *a : menue->actions()) {
        menue->removeAction(a);
        a->deleteLater();
    }
    const QStringList liste = ZuletztGeoeffnet();
    if (liste.isEmpty()) {
        QAction *leer = menue->addAction(QStringLiteral("(noch keine Dateien)"));
        leer->setObjectName(QStringLiteral("MenZuletztLeer"));
        leer->setEnabled(false);
        return;
    }
    const QString heim = QDir::homePath();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString pfad = liste.at(i);
        QString ordner = QDir::toNativeSeparators(QFileInfo(pfad).absolutePath());
        if (ordner == heim || ordner.startsWith(heim + u'/'))
            ordner = u'~' + ordner.mid(heim.size());
        if (ordner.size() > 48)
            ordner = ordner.left(16) + u'…' + ordner.right(31);
        QString name = Dateiname(pfad);
        name.replace(u'&', QStringLiteral("&&"));
        ordner.replace(u'&', QStringLiteral("&&"));
        QAction *eintrag = menue->addAction(QStringLiteral("&%1  %2  (%3)").arg(i + 1).arg(name, ordner));
        eintrag->setObjectName(QStringLiteral("MenZuletzt%1").arg(i + 1));
        eintrag->setToolTip(pfad);
        eintrag->setStatusTip(pfad);
        connect(eintrag, &QAction::triggered, this, [this, pfad] { ZuletztOeffnen(pfad); });
    }
    menue->addSeparator();
    QAction *leeren = menue->addAction(QStringLiteral("Liste &leeren"));
    leeren->setObjectName(QStringLiteral("MenZuletztLeeren"));
    connect(leeren, &QAction::triggered, this, [this] {
        WerkstattEinstellungen()->remove(ZuletztSchluessel);
        ZuletztZeigen();
    });
}

void Werkstattfenster::ZuletztOeffnen(const QString &pfad)
{
    if (!QFileInfo(pfad).isFile()) {
        QStringList liste = ZuletztGeoeffnet();
        liste.removeAll(pfad);
        WerkstattEinstellungen()->setValue(ZuletztSchluessel, liste);
        ZuletztZeigen();
        Hinweisbox(this, QMessageBox::Information, Programmname,
                   QStringLiteral("Die Datei „%1“ gibt es nicht mehr; sie wurde aus der Liste entfernt.")
                       .arg(QDir::toNativeSeparators(pfad)));
        return;
    }
    if (!AenderungenSichern())
        return;
    DateiOeffnen(pfad);
}

Werkstattfenster::~Werkstattfenster() = default;

void Werkstattfenster::SuchleisteZeigen(bool ersetzen)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->LErsetzen, ui->EErsetzen, ui->BErsetzen, ui->BAlleErsetzen})
        w->setVisible(ersetzen);
    // A word selected in one line is what is looked for.
    const QString auswahl = ui->EText->textCursor().selectedText();
    if (!auswahl.isEmpty() && !auswahl.contains(QChar::ParagraphSeparator))
        ui->ESuchen->setText(auswahl);
    ui->PSuchen->show();
    Gefunden({}, false);
    ui->ESuchen->setFocus(Qt::ShortcutFocusReason);
    ui->ESuchen->selectAll();
}

void Werkstattfenster::SuchleisteSchliessen()
{
    ui->PSuchen->hide();
    ui->EText->setFocus(Qt::OtherFocusReason);
}

void Werkstattfenster::Gefunden(const QString &meldung, bool nichts)
{
    ui->LGefunden->setText(meldung);
    ui->ESuchen->setStyleSheet(nichts ? QStringLiteral("QLineEdit { background: rgb(255, 222, 222); }") : QString());
}

bool Werkstattfenster::PasstZurSuche(const QTextCursor &auswahl) const
{
    return auswahl.hasSelection() && !ui->ESuchen->text().isEmpty()
           && auswahl.selectedText().compare(ui->ESuchen->text(),
                                             ui->CGrossKlein->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive)
                  == 0;
}

bool Werkstattfenster::Suchen(bool rueckwaerts, bool abAnfang)
{
    const QString gesucht = ui->ESuchen->text();
    if (gesucht.isEmpty()) {
        Gefunden({}, false);
        return false;
    }
    if (!ui->PSuchen->isVisible())
        SuchleisteZeigen(false);
    QTextDocument::FindFlags art;
    if (rueckwaerts)
        art |= QTextDocument::FindBackward;
    if (ui->CGrossKlein->isChecked())
        art |= QTextDocument::FindCaseSensitively;
    QTextDocument *dokument = ui->EText->document();
    QTextCursor von = ui->EText->textCursor();
    if (abAnfang)
        von.setPosition(von.selectionStart());
    QTextCursor fund = dokument->find(gesucht, von, art);
    bool herum = false;
    if (fund.isNull()) {
        // Round the end (or the start) to the other side, as editors do.
        QTextCursor anfang(dokument);
        if (rueckwaerts)
            anfang.movePosition(QTextCursor::End);
        fund = dokument->find(gesucht, anfang, art);
        herum = !fund.isNull();
    }
    if (fund.isNull()) {
        Gefunden(QStringLiteral("Nicht gefunden"), true);
        return false;
    }
    ui->EText->setTextCursor(fund);
    ui->EText->ensureCursorVisible();
    Gefunden(herum ? (rueckwaerts ? QStringLiteral("Vom Ende an weitergesucht")
                                  : QStringLiteral("Vom Anfang an weitergesucht"))
                   : QString(),
             false);
    return true;
}

void Werkstattfenster::BErsetzenClick()
{
    // The place found is replaced (one step to undo), then the next found.
    QTextCursor auswahl = ui->EText->textCursor();
    if (PasstZurSuche(auswahl)) {
        auswahl.insertText(ui->EErsetzen->text());
        ui->EText->setTextCursor(auswahl);
    }
    Suchen(false);
}

void Werkstattfenster::BAlleErsetzenClick()
{
    const QString gesucht = ui->ESuchen->text();
    if (gesucht.isEmpty())
        return;
    const QTextDocument::FindFlags art =
        ui->CGrossKlein->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    QTextDocument *dokument = ui->EText->document();
    // All in one step to undo.
    QTextCursor schritt(dokument);
    schritt.beginEditBlock();
    const int anzahl = UeberallErsetzen(dokument, gesucht, ui->EErsetzen->text(), art);
    schritt.endEditBlock();
    if (anzahl == 0)
        Gefunden(QStringLiteral("Nicht gefunden"), true);
    else
        Gefunden(anzahl == 1 ? QStringLiteral("1 Stelle ersetzt") : QStringLiteral("%1 Stellen ersetzt").arg(anzahl),
                 false);
}

void Werkstattfenster::DokumentZeigen()
{
    ui->EText->document()->setModified(m_dokument.Geaendert());
    m_format->setText(m_dokument.Format());
    setWindowTitle(m_dokument.Titel(Programmname));
}

Befund Werkstattfenster::BefundZeigen()
{
    m_befundUhr->stop();
    const Befund befund = ui->EText->Gesamtbefund();
    ListeZeigen(befund);
    ui->LZusammenfassung->setText(Zusammenfassung(befund, m_dokument.Umspeichern()));
    ui->LZusammenfassung->setStyleSheet(befund.Brauchbar() && !m_dokument.Umspeichern()
                                            ? QStringLiteral("color: rgb(0, 110, 0);")
                                            : QStringLiteral("color: rgb(176, 0, 0);"));
    return befund;
}

void Werkstattfenster::ListeZeigen(const Befund &befund)
{
    // Problems and hints in the order of the lines, the hints in grey. A list
    // of a hundred thousand empty lines helps no one and would take seconds
    // to build (every entry is laid out, wrapped to the list's width): it
    // shows the first ones and counts the rest, and entries that stay as
    // they were are not made again.
    constexpr qsizetype Gezeigt = 1000;
    const QLocale deutsch(QLocale::German);
    QList<Listeneintrag> eintraege;
    qsizetype anzahl = 0;
    auto eintragen = [&](int zeile, const QString &text, bool hinweis) {
        if (++anzahl <= Gezeigt)
            eintraege.append({zeile, text, hinweis});
    };
    qsizetype naechstes = 0;
    for (qsizetype i = 0; i < befund.zeilen.size(); ++i) {
        const int zeile = int(i + 1);
        for (; naechstes < befund.probleme.size() && befund.probleme.at(naechstes).zeile <= zeile; ++naechstes)
            eintragen(befund.probleme.at(naechstes).zeile, befund.probleme.at(naechstes).meldung, false);
        for (const QString &hinweis : befund.zeilen.at(i).hinweise)
            eintragen(zeile, hinweis, true);
    }
    for (; naechstes < befund.probleme.size(); ++naechstes)
        eintragen(befund.probleme.at(naechstes).zeile, befund.probleme.at(naechstes).meldung, false);

    QListWidget *liste = ui->LBProbleme;
    if (eintraege != m_listeneintraege) {
        liste->clear();
        for (const Listeneintrag &e : eintraege) {
            auto *eintrag =
                new QListWidgetItem(e.hinweis ? QStringLiteral("Zeile %1 (Hinweis): %2").arg(e.zeile).arg(e.text)
                                              : QStringLiteral("Zeile %1: %2").arg(e.zeile).arg(e.text));
            eintrag->setData(Qt::UserRole, e.zeile);
            eintrag->setForeground(e.hinweis ? palette().color(QPalette::PlaceholderText) : QColor(176, 0, 0));
            liste->addItem(eintrag);
        }
        m_listeneintraege = eintraege;
    }
    // The count of the rest goes above the list: an entry changed in the
    // list would have it lay out all its entries again.
    QString ueberschrift = QStringLiteral("&Probleme (Doppelklick springt zur Zeile)");
    if (anzahl > Gezeigt)
        ueberschrift +=
            QStringLiteral(" – die ersten %1 von %2").arg(deutsch.toString(Gezeigt), deutsch.toString(anzahl));
    ui->LProbleme->setText(ueberschrift + u':');
}

void Werkstattfenster::MenNeuClick()
{
    if (!AenderungenSichern())
        return;
    // The document's steps follow the text put into the editor, which
    // reports that text as unchanged.
    ui->EText->ZeilenSetzen({KopfzeileText()});
    m_dokument.Neu();
    Beobachten();
    DokumentZeigen();
    BefundZeigen();
    // Below the header, where the first task goes.
    ui->EText->ZuZeileGehen(2);
}

bool Werkstattfenster::DateiOeffnen(const QString &pfad)
{
    QByteArray bytes;
    auto gelesen = DateiLesen(pfad, &bytes);
    if (const auto *grund = std::get_if<QString>(&gelesen)) {
        Hinweisbox(this, QMessageBox::Warning, Programmname,
                   QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: %2.").arg(pfad, *grund));
        return false;
    }
    Textinhalt &inhalt = std::get<Textinhalt>(gelesen);
    statusBar()->clearMessage();
    ui->EText->ZeilenSetzen(inhalt.zeilen);
    inhalt.zeilen = {}; // in the editor now; a long file's lines take memory
    m_dokument.Geoeffnet(pfad, bytes, inhalt);
    bytes.clear();
    Beobachten();
    DokumentZeigen();
    BefundZeigen();
    ui->EText->ZuZeileGehen(1);
    ZuletztMerken(m_dokument.Pfad());
    return true;
}

bool Werkstattfenster::DateiAnlegen(const QString &pfad)
{
    const QFileInfo info(pfad);
    const QFileInfo ordner(info.absolutePath());
    if (info.exists() || info.isSymLink() || !ordner.isDir()) {
        // What is there is opened (or refused with its reason); a missing
        // folder is not made.
        if (info.exists() || info.isSymLink())
            return DateiOeffnen(pfad);
        Hinweisbox(this, QMessageBox::Warning, Programmname,
                   QStringLiteral("Die Datei „%1“ kann nicht angelegt werden: den Ordner „%2“ gibt es nicht.")
                       .arg(pfad, QDir::toNativeSeparators(ordner.filePath())));
        return false;
    }
    MenNeuClick();
    m_dokument.Angelegt(pfad);
    Beobachten();
    DokumentZeigen();
    return true;
}

bool Werkstattfenster::DateiSpeichern(const QString &pfad)
{
    return Speichern(pfad, false);
}

bool Werkstattfenster::ZeichenErsetzen()
{
    const QList<Ersatzfund> funde = ErsetzbareZeichen(ui->EText->Zeilen());
    if (funde.isEmpty())
        return true;
    QStringList zeilen;
    for (const Ersatzfund &f : funde)
        zeilen << QStringLiteral("„%1“ durch „%2“ (%3-mal)").arg(f.zeichen).arg(f.durch).arg(f.anzahl);
    const int wahl = Wahlfrage(this, QMessageBox::Question,
                               QStringLiteral("Quorvel liest Aufgaben-Dateien in Windows-1252; diese Zeichen gibt es "
                                              "dort nicht. Sollen sie ersetzt werden?\n\n")
                                   + zeilen.join(u'\n'),
                               {{QStringLiteral("&Ersetzen und speichern"), QMessageBox::AcceptRole},
                                {QStringLiteral("Abbrechen"), QMessageBox::RejectRole}});
    if (wahl != 0)
        return false;
    // In the editor, one step to undo.
    QTextDocument *dokument = ui->EText->document();
    QTextCursor schritt(dokument);
    schritt.beginEditBlock();
    for (const Ersatzfund &f : funde)
        UeberallErsetzen(dokument, QString(f.zeichen), f.durch, QTextDocument::FindCaseSensitively);
    schritt.endEditBlock();
    return true;
}

bool Werkstattfenster::Speichern(const QString &pfad, bool trotzdemErsetzen)
{
    if (!ZeichenErsetzen() || (!trotzdemErsetzen && !InzwischenAngelegteErsetzen(pfad)))
        return false;
    const std::optional<Quorvelformat> bytes = Quorvelbytes();
    if (!bytes)
        return false;
    const Schreibergebnis ergebnis =
        SicherSchreiben(pfad, bytes->bytes, trotzdemErsetzen ? std::nullopt : m_dokument.Erwartet(pfad));
    if (ergebnis.art != Schreibergebnis::Geschrieben)
        return NichtGeschrieben(pfad, ergebnis);
    Gespeichert(pfad, *bytes);
    return true;
}

bool Werkstattfenster::InzwischenAngelegteErsetzen(const QString &pfad)
{
    return !m_dokument.ErsetzenFragen(pfad)
           || JaNeinFrage(
               this, Programmname,
               QStringLiteral("Die Datei „%1“ gibt es inzwischen.\nSoll sie ersetzt werden?").arg(Dateiname(pfad)));
}

std::optional<Quorvelformat> Werkstattfenster::Quorvelbytes()
{
    auto format = InQuorvelformat(ui->EText->Zeilen());
    if (const auto *problem = std::get_if<Problem>(&format)) {
        ui->EText->ZuZeileGehen(problem->zeile);
        Hinweisbox(this, QMessageBox::Warning, Programmname,
                   QStringLiteral("Die Datei wurde nicht gespeichert.\nZeile %1: %2.")
                       .arg(problem->zeile)
                       .arg(problem->meldung));
        return std::nullopt;
    }
    return std::move(std::get<Quorvelformat>(format));
}

bool Werkstattfenster::NichtGeschrieben(const QString &pfad, const Schreibergebnis &ergebnis)
{
    switch (ergebnis.art) {
    case Schreibergebnis::Geschrieben:
        break;
    case Schreibergebnis::Geaendert:
        return GeaendertEntscheiden(pfad);
    case Schreibergebnis::Schreibgeschuetzt: {
        const int wahl = Wahlfrage(this, QMessageBox::Warning,
                                   QStringLiteral("Die Datei „%1“ ist schreibgeschützt: Sie dürfen sie nicht ändern.\n"
                                                  "Ihre Änderungen lassen sich unter einem anderen Namen speichern.")
                                       .arg(pfad),
                                   {{QStringLiteral("Speichern &unter…"), QMessageBox::AcceptRole},
                                    {QStringLiteral("Abbrechen"), QMessageBox::RejectRole}});
        return wahl == 0 && MenSpeichernUnterClick();
    }
    case Schreibergebnis::Fehler:
        Hinweisbox(this, QMessageBox::Warning, Programmname,
                   QStringLiteral("Die Datei „%1“ kann nicht gespeichert werden: %2.").arg(pfad, ergebnis.grund));
        break;
    }
    return false;
}

void Werkstattfenster::Gespeichert(const QString &pfad, const Quorvelformat &bytes)
{
    if (bytes.kopfErgaenzt) {
        // The editor shows what the file now holds.
        QTextCursor cursor(ui->EText->document());
        cursor.movePosition(QTextCursor::Start);
        cursor.insertText(KopfzeileText() + u'\n');
    }
    m_dokument.Gespeichert(pfad, bytes.bytes);
    ZuletztMerken(m_dokument.Pfad());
    DokumentZeigen();
    m_wiederherstellung->Entfernen();
    Beobachten();
    const Befund befund = BefundZeigen();
    QString meldung = QStringLiteral("„%1“ gespeichert.").arg(Dateiname(pfad));
    if (bytes.kopfErgaenzt)
        meldung += QStringLiteral(" Die Kopfzeile wurde als erste Zeile eingefügt.");
    if (!befund.Brauchbar())
        meldung += QStringLiteral(" Quorvel kann die Datei so noch nicht verwenden (siehe Probleme).");
    statusBar()->showMessage(meldung);
}

bool Werkstattfenster::GeaendertEntscheiden(const QString &pfad)
{
    const int wahl =
        Wahlfrage(this, QMessageBox::Warning,
                  QStringLiteral("Die Datei wurde inzwischen geändert: „%1“ ist auf dem Datenträger nicht mehr so, "
                                 "wie Sie sie geöffnet haben – vielleicht hat jemand anderes sie bearbeitet.\n\n"
                                 "„Neu laden“ zeigt die Datei, wie sie jetzt ist; Ihre Änderungen gehen dabei "
                                 "verloren.\n„Trotzdem speichern“ ersetzt die Änderungen auf dem Datenträger durch "
                                 "Ihre.")
                      .arg(Dateiname(pfad)),
                  {{QStringLiteral("&Neu laden"), QMessageBox::DestructiveRole},
                   {QStringLiteral("&Trotzdem speichern"), QMessageBox::AcceptRole},
                   {QStringLiteral("Abbrechen"), QMessageBox::RejectRole}},
                  2);
    if (wahl == 1)
        return Speichern(pfad, true);
    if (wahl == 0)
        NeuLaden();
    return false;
}

bool Werkstattfenster::NeuLaden()
{
    if (m_dokument.Pfad().isEmpty())
        return false;
    if (m_dokument.Geaendert()
        && !JaNeinFrage(this, Programmname,
                        QStringLiteral("Ihre Änderungen an „%1“ gehen beim Neuladen verloren.\nWirklich neu laden?")
                            .arg(m_dokument.Name())))
        return false;
    return DateiOeffnen(m_dokument.Pfad());
}

void Werkstattfenster::Beobachten()
{
    const QStringList bisher = m_waechter->files() + m_waechter->directories();
    if (!bisher.isEmpty())
        m_waechter->removePaths(bisher);
    ui->PGeaendert->hide();
    const QString &pfad = m_dokument.Pfad();
    if (pfad.isEmpty())
        return;
    if (QFileInfo::exists(pfad))
        m_waechter->addPath(pfad);
    m_waechter->addPath(QFileInfo(pfad).absolutePath());
}

void Werkstattfenster::PlatteVergleichen()
{
    if (!m_dokument.Vergleichbar()) {
        ui->PGeaendert->hide();
        return;
    }
    const QString &pfad = m_dokument.Pfad();
    // A file replaced by another editor is a new file to watch.
    if (!m_waechter->files().contains(pfad) && QFileInfo::exists(pfad))
        m_waechter->addPath(pfad);
    switch (m_dokument.Vergleichen(StandAufPlatte(pfad))) {
    case Aufgabendokument::Plattenlage::Gleich:
        ui->PGeaendert->hide();
        return;
    case Aufgabendokument::Plattenlage::Uebergangen:
        return;
    case Aufgabendokument::Plattenlage::Verschwunden:
        ui->LGeaendert->setText(QStringLiteral("Die Datei „%1“ gibt es auf dem Datenträger nicht mehr (gelöscht, "
                                               "umbenannt oder verschoben). Speichern legt sie neu an.")
                                    .arg(m_dokument.Name()));
        ui->BNeuLaden->hide();
        break;
    case Aufgabendokument::Plattenlage::Veraendert:
        ui->LGeaendert->setText(QStringLiteral("Die Datei „%1“ wurde auf dem Datenträger geändert, wohl von einem "
                                               "anderen Programm oder jemand anderem. Speichern fragt vorher nach.")
                                    .arg(m_dokument.Name()));
        ui->BNeuLaden->show();
        break;
    }
    ui->LGeaendert->setAccessibleName(ui->LGeaendert->text());
    ui->PGeaendert->show();
}

void Werkstattfenster::TextGeaendert()
{
    if (!m_dokument.Geaendert())
        return;
    if (!m_sicherungsUhr->isActive())
        m_ungesichertSeit.start();
    if (m_ungesichertSeit.elapsed() >= SicherungSpaetestens)
        TextSichern();
    else
        m_sicherungsUhr->start(SicherungNachPause);
}

void Werkstattfenster::TextSichern()
{
    m_sicherungsUhr->stop();
    if (m_dokument.Geaendert())
        m_wiederherstellung->Ablegen(m_dokument.Pfad(), ui->EText->Zeilen().join(u'\n'),
                                     m_dokument.Stand().value_or(QByteArray()));
}

bool Werkstattfenster::WiederherstellungAnbieten()
{
    for (const Unterbrochen &u : UnterbrocheneSpeicherungen()) {
        const int wahl =
            Wahlfrage(this, QMessageBox::Warning,
                      QStringLiteral("Das Speichern von „%1“ wurde unterbrochen (Absturz, Stromausfall oder "
                                     "Abmelden); die Datei ist jetzt wohl unvollständig.\nIhr Inhalt von vorher ist "
                                     "gesichert. Soll er zurückgeschrieben werden?")
                          .arg(u.datei),
                      {{QStringLiteral("&Zurückschreiben"), QMessageBox::AcceptRole},
                       {QStringLiteral("Datei &so lassen"), QMessageBox::DestructiveRole},
                       {QStringLiteral("&Später"), QMessageBox::RejectRole}});
        if (wahl == 2)
            continue; // asked again at the next start
        if (wahl != 0) {
            SicherungVerwerfen(u);
            continue;
        }
        if (const QString grund = AltenInhaltZurueckschreiben(u); !grund.isEmpty())
            Hinweisbox(this, QMessageBox::Warning, Programmname,
                       QStringLiteral("Der alte Inhalt von „%1“ kann nicht zurückgeschrieben werden: %2.\nEr liegt "
                                      "weiter in „%3“.")
                           .arg(u.datei, grund, u.sicherung));
    }

    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (const Wiederherstellung::Eintrag &eintrag : Wiederherstellung::Verwaiste()) {
        const QDateTime zeit = eintrag.zeit.toLocalTime();
        const int wahl =
            Wahlfrage(this, QMessageBox::Question,
                      QStringLiteral("Die Aufgaben-Werkstatt wurde nicht richtig beendet.\nUngespeicherte "
                                     "Änderungen an „%1“ vom %2 um %3 Uhr lassen sich wiederherstellen.")
                          .arg(eintrag.datei.isEmpty() ? QStringLiteral("Neue Aufgaben-Datei") : eintrag.datei,
                               deutsch.toString(zeit.date(), QStringLiteral("dd.MM.yyyy")),
                               deutsch.toString(zeit.time(), QStringLiteral("HH:mm"))),
                      {{QStringLiteral("&Wiederherstellen"), QMessageBox::AcceptRole},
                       {QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole},
                       {QStringLiteral("&Später"), QMessageBox::RejectRole}});
        if (wahl == 1)
            Wiederherstellung::Verwerfen(eintrag);
        if (wahl != 0)
            continue;

        // The text over the file as it is on disk now, compared with the
        // file the text was based on: changed since, the bar says so and
        // saving asks first.
        const bool geoeffnet =
            !eintrag.datei.isEmpty() && QFileInfo::exists(eintrag.datei) && DateiOeffnen(eintrag.datei);
        if (!geoeffnet)
            MenNeuClick();
        ui->EText->ZeilenSetzen(eintrag.text.isEmpty() ? QStringList() : eintrag.text.split(u'\n'));
        m_dokument.Wiederhergestellt(eintrag.datei, eintrag.stand);
        if (!geoeffnet)
            Beobachten();
        DokumentZeigen();
        BefundZeigen();
        PlatteVergleichen();
        TextSichern();
        Wiederherstellung::Verwerfen(eintrag);
        // One text at a time; the others wait for the next start.
        return true;
    }
    return false;
}

QFileDialog *Werkstattfenster::Dateidialog(bool speichern)
{
    QFileDialog *&dialog = speichern ? m_speichern : m_oeffnen;
    if (dialog)
        return dialog;
    dialog = speichern ? DeutscherDateidialog(this, QStringLiteral("DialogSpeichern"),
                                              QStringLiteral("Aufgaben-Datei speichern unter"), true)
                       : DeutscherDateidialog(this, QStringLiteral("DialogOeffnen"),
                                              QStringLiteral("Aufgaben-Datei öffnen"), false);
    dialog->setNameFilters({QStringLiteral("Aufgaben-Datei (*.kwt)"), QStringLiteral("Textdatei (*.txt)"),
                            QStringLiteral("Alle Dateien (*)")});
    if (speichern) {
        dialog->setDefaultSuffix(QStringLiteral("kwt"));
        // The window asks itself, naming the file, and only for another file.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    AufgabenorteZeigen(dialog);
    return dialog;
}

void Werkstattfenster::MenOeffnenClick()
{
    if (!AenderungenSichern())
        return;
    QFileDialog *dialog = Dateidialog(false);
    if (!m_dokument.Pfad().isEmpty())
        dialog->setDirectory(QFileInfo(m_dokument.Pfad()).absolutePath());
    else if (!m_ordner.isEmpty() && QFileInfo(m_ordner).isDir())
        dialog->setDirectory(m_ordner);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    OrdnerMerken(dialog->directory().absolutePath());
    DateiOeffnen(dialog->selectedFiles().first());
}

bool Werkstattfenster::MenSpeichernClick()
{
    if (m_dokument.Pfad().isEmpty())
        return MenSpeichernUnterClick();
    return DateiSpeichern(m_dokument.Pfad());
}

bool Werkstattfenster::MenSpeichernUnterClick()
{
    QFileDialog *dialog = Dateidialog(true);
    const QString pfadBisher = m_dokument.Pfad();
    const QFileInfo bisher(pfadBisher);
    if (!pfadBisher.isEmpty()) {
        dialog->setDirectory(bisher.absolutePath());
        dialog->selectFile(bisher.completeBaseName() + QStringLiteral(".kwt"));
    } else {
        if (!m_ordner.isEmpty() && QFileInfo(m_ordner).isDir())
            dialog->setDirectory(m_ordner);
        dialog->selectFile(QStringLiteral("Aufgaben.kwt"));
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    const QString pfad = dialog->selectedFiles().first();
    OrdnerMerken(QFileInfo(pfad).absolutePath());
    const QFileInfo ziel(pfad);
    const bool dieselbe =
        !pfadBisher.isEmpty() && ziel.exists() && ziel.canonicalFilePath() == bisher.canonicalFilePath();
    if (ziel.exists() && !dieselbe
        && !JaNeinFrage(this, Programmname,
                        QStringLiteral("Die Datei „%1“ gibt es schon.\nSoll sie ersetzt werden?").arg(ziel.fileName())))
        return false;
    return DateiSpeichern(pfad);
}

bool Werkstattfenster::AenderungenSichern()
{
    if (!m_dokument.Geaendert())
        return true;
    switch (Wahlfrage(
        this, QMessageBox::Question,
        QStringLiteral("Die Änderungen an „%1“ sind noch nicht gespeichert.\nJetzt speichern?").arg(m_dokument.Name()),
        {{QStringLiteral("&Speichern"), QMessageBox::AcceptRole},
         {QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole},
         {QStringLiteral("Abbrechen"), QMessageBox::RejectRole}})) {
    case 0:
        return MenSpeichernClick();
    case 1:
        m_wiederherstellung->Entfernen();
        return true;
    default:
        return false;
    }
}

void Werkstattfenster::closeEvent(QCloseEvent *event)
{
    if (AenderungenSichern()) {
        m_wiederherstellung->Entfernen();
        EinstellungenSichern();
        event->accept();
    } else {
        event->ignore();
    }
}

void Werkstattfenster::LBProblemeDoubleClick()
{
    if (QListWidgetItem *eintrag = ui->LBProbleme->currentItem())
        ui->EText->ZuZeileGehen(eintrag->data(Qt::UserRole).toInt());
}

void Werkstattfenster::OrdnerMerken(const QString &ordner)
{
    m_ordner = ordner;
    WerkstattEinstellungen()->setValue(OrdnerSchluessel, ordner);
}

void Werkstattfenster::MenFormatClick()
{
    Hilfedialog hilfe(this, menuBar(), Blatt());
    hilfe.setObjectName(QStringLiteral("DialogHilfe"));
    hilfe.exec();
}

void Werkstattfenster::MenUeberClick()
{
    QMessageBox::about(this, QStringLiteral("Über die Aufgaben-Werkstatt"), Ueber());
}

void Werkstattfenster::AufgabenAnhaengen(const Erzeugungswunsch &wunsch)
{
    // The lines as the editor holds them: an empty last one when the text
    // ends with a line end.
    const QStringList zeilen = ui->EText->toPlainText().split(u'\n');
    QList<DateiAufgabe> vorhanden;
    for (const Zeilenbefund &z : ui->EText->Befunde())
        if (z.art == Zeilenbefund::Aufgabe)
            vorhanden.append(z.aufgabe);
    m_zufall.Randomize();
    const QList<DateiAufgabe> neu = AufgabenErzeugen(wunsch, m_zufall, vorhanden);
    const QString kommentar = Erzeugungskommentar(wunsch, neu.size());

    // Where the pupils reach them: after the last task, before an empty
    // line or a Ctrl-Z that ends the series. One step to undo; the cursor
    // after the new tasks.
    QTextCursor cursor(ui->EText->document());
    const QTextBlock davor = ui->EText->document()->findBlockByNumber(int(Einfuegestelle(ui->EText->Befunde())));
    if (davor.isValid() && davor.next().isValid()) {
        QString text = kommentar + u'\n';
        for (const DateiAufgabe &a : neu)
            text += Aufgabenzeile(a) + u'\n';
        cursor.setPosition(davor.position());
        cursor.insertText(text);
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(Anhang(zeilen, kommentar, neu));
    }
    ui->EText->setTextCursor(cursor);
    ui->EText->ensureCursorVisible();
    const int letzte = cursor.blockNumber();
    BefundZeigen();
    statusBar()->showMessage(
        QStringLiteral("%1 %2 eingefügt (Zeile %3 bis %4).")
            .arg(neu.size())
            .arg(neu.size() == 1 ? QStringLiteral("Zufallsaufgabe") : QStringLiteral("Zufallsaufgaben"))
            .arg(letzte - neu.size() + 1)
            .arg(letzte));
}

void Werkstattfenster::MenErzeugenClick()
{
    if (!m_erzeugen) {
        m_erzeugen = new Erzeugendialog(this);
        m_erzeugen->setObjectName(QStringLiteral("DialogErzeugen"));
    }
    if (m_erzeugen->exec() == QDialog::Accepted)
        AufgabenAnhaengen(m_erzeugen->Wunsch());
}

void Werkstattfenster::MenLernzielClick()
{
    AufgabenAnhaengen(Lernziel());
}

Blattdialog *Werkstattfenster::BlattVorbereiten()
{
    const Befund befund = BefundZeigen();
    if (befund.Aufgaben() == 0) {
        Hinweisbox(this, QMessageBox::Information, Programmname,
                   QStringLiteral("Die Datei enthält noch keine Aufgaben.\n"
                                  "„Aufgaben → Zufallsaufgaben erzeugen“ fügt welche ein."));
        return nullptr;
    }
    if (!befund.Brauchbar()) {
        QStringList zeilen;
        for (const Problem &p : befund.probleme.first(std::min<qsizetype>(befund.probleme.size(), 8)))
            zeilen << QStringLiteral("Zeile %1: %2").arg(p.zeile).arg(p.meldung);
        if (befund.probleme.size() > 8)
            zeilen << QStringLiteral("… und %1 weitere (siehe Probleme).").arg(befund.probleme.size() - 8);
        ui->EText->ZuZeileGehen(befund.probleme.first().zeile);
        Hinweisbox(this, QMessageBox::Warning, Programmname,
                   QStringLiteral("Ein Arbeitsblatt gibt es erst, wenn die Datei keine Probleme mehr hat:\n\n")
                       + zeilen.join(u'\n'));
        return nullptr;
    }
    QList<DateiAufgabe> aufgaben;
    for (const Zeilenbefund &z : befund.zeilen)
        if (z.art == Zeilenbefund::Aufgabe)
            aufgaben.append(z.aufgabe);
    Blatt()->AufgabenSetzen(aufgaben, m_dokument.Pfad());
    return m_blatt;
}

Blattdialog *Werkstattfenster::Blatt()
{
    if (!m_blatt) {
        m_blatt = new Blattdialog(this);
        m_blatt->setObjectName(QStringLiteral("DialogArbeitsblatt"));
    }
    return m_blatt;
}

void Werkstattfenster::MenArbeitsblattClick()
{
    if (Blattdialog *blatt = BlattVorbereiten())
        blatt->exec();
}

void Werkstattfenster::MenDruckvorschauClick()
{
    // The sheet as the worksheet dialog would show it now, with its choices.
    if (Blattdialog *blatt = BlattVorbereiten())
        blatt->Vorschau();
}
