/*
 * Lets the teacher choose how a worksheet looks and sends it to a preview, a printer or PDF files.
 * The table Blattoptionen ties each choice to a control of the form: Laden fills the controls from
 * the settings, Geaendert stores them again, and Wahl gathers them into the Blattwahl that is
 * passed to the layout and output functions. The tasks come in through AufgabenSetzen, and
 * UmfangZeigen describes the resulting pages after such a change. One start value, drawn when the
 * dialog is built, goes into each Blattwahl, so that preview, print and PDF show the same version
 * B.
 */
#include "Blattdialog.h"
#include "Einrichten.h"
#include "Rueckfragen.h"
#include "ui_Blattdialog.h"

#include "common/Deutsch.h"
#include "practice/Aufgaben.h"
#include "werkstatt/regeln/Pruefung.h"
#include "werkstatt/regeln/Sichern.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace {

// Laden and Geaendert must use the same group, or stored choices would not be found again.
const char *const Gruppe = "Arbeitsblatt";

// A control's value as its option's row takes it: checked or not, the
// list's index, the number, the text.
QVariant Steuerwert(const QWidget *steuer)
{
    if (const auto *knopf = qobject_cast<const QAbstractButton *>(steuer))
        return knopf->isChecked();
    if (const auto *liste = qobject_cast<const QComboBox *>(steuer))
        return liste->currentIndex();
    if (const auto *zahl = qobject_cast<const QSpinBox *>(steuer))
        return zahl->value();
    if (const auto *text = qobject_cast<const QLineEdit *>(steuer))
        return text->text();
    // Any other kind of widget gives an invalid QVariant. A new kind of control needs a branch
    // here, in SteuerwertSetzen and in the constructor's connections.
    return {};
}

// The counterpart of Steuerwert. Setting a value that differs emits the widget's change signal,
// which runs Geaendert once the constructor has connected it. Unsupported widgets are left as they
// are.
void SteuerwertSetzen(QWidget *steuer, const QVariant &wert)
{
    if (auto *knopf = qobject_cast<QAbstractButton *>(steuer)) {
        // A radio button is one of a pair: "no" is the other one.
        if (qobject_cast<QRadioButton *>(knopf) && !wert.toBool()) {
            // Qt does not let the checked button of an exclusive group be unchecked directly, so
            // setChecked(false) would have no effect. Checking a sibling under the same parent
            // switches this one off. With more than two radio buttons there, the first other one
            // found would be chosen.
            for (auto *anderer : knopf->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                if (anderer != knopf) {
                    anderer->setChecked(true);
                    break;
                }
        } else {
            knopf->setChecked(wert.toBool());
        }
    } else if (auto *liste = qobject_cast<QComboBox *>(steuer)) {
        liste->setCurrentIndex(wert.toInt());
    } else if (auto *zahl = qobject_cast<QSpinBox *>(steuer)) {
        zahl->setValue(wert.toInt());
    } else if (auto *text = qobject_cast<QLineEdit *>(steuer)) {
        text->setText(wert.toString());
    }
}

} // namespace

Blattdialog::Blattdialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Blattdialog>())
{
    ui->setupUi(this);
    // Needs the widgets made by setupUi. Options without a control name, or whose control is not
    // in the form, are skipped. The pairs keep pointers to the table's entries, not copies, so the
    // table has to outlive the dialog.
    for (const Blattoption &option : Blattoptionen)
        if (QWidget *steuer =
                option.steuerelement ? findChild<QWidget *>(QLatin1String(option.steuerelement)) : nullptr)
            m_steuer.append({&option, steuer});
    // Drawn once here and not in Wahl, which runs again for each output: a new draw there would
    // give a sheet and a key with different numbers for version B.
    Zufallsgenerator zufall;
    zufall.Randomize();
    m_startwert = zufall.RandSeed;
    Laden();
    connect(ui->BVorschau, &QPushButton::clicked, this, &Blattdialog::BVorschauClick);
    connect(ui->BDrucken, &QPushButton::clicked, this, &Blattdialog::BDruckenClick);
    connect(ui->BPdf, &QPushButton::clicked, this, &Blattdialog::BPdfClick);
    connect(ui->BSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    // The worked steps only go into the key.
    connect(ui->CBLoesungen, &QCheckBox::toggled, ui->CBLoesungsweg, &QWidget::setEnabled);
    // toggled is emitted only on a change, so the state that Laden has just set must be carried
    // over by hand.
    ui->CBLoesungsweg->setEnabled(ui->CBLoesungen->isChecked());
    // Options without a settings key get no connection: editing them neither saves anything nor
    // refreshes the text in LUmfang.
    for (const auto &[option, steuer] : std::as_const(m_steuer)) {
        if (!option->schluessel)
            continue;
        if (auto *knopf = qobject_cast<QAbstractButton *>(steuer))
            connect(knopf, &QAbstractButton::toggled, this, &Blattdialog::Geaendert);
        else if (auto *liste = qobject_cast<QComboBox *>(steuer))
            connect(liste, &QComboBox::currentIndexChanged, this, &Blattdialog::Geaendert);
        else if (auto *zahl = qobject_cast<QSpinBox *>(steuer))
            connect(zahl, &QSpinBox::valueChanged, this, &Blattdialog::Geaendert);
        else if (auto *text = qobject_cast<QLineEdit *>(steuer))
            connect(text, &QLineEdit::textChanged, this, &Blattdialog::Geaendert);
    }
}

// Options with feld.lesen take their value from the stored Blattwahl. The others that have a key
// are read one by one, with the control's present value handed to Gueltig as the default.
void Blattdialog::Laden()
{
    const auto einstellungen = WerkstattEinstellungen();
    einstellungen->beginGroup(QLatin1String(Gruppe));
    const Blattwahl gespeichert = BlattwahlGespeichert(*einstellungen);
    // Once the change signals are connected, each control set below calls Geaendert. The flag
    // keeps it from storing a half-filled form over the saved choices.
    m_laedt = true;
    for (const auto &[option, steuer] : std::as_const(m_steuer)) {
        if (option->feld.lesen)
            SteuerwertSetzen(steuer, option->Lesen(gespeichert));
        else if (option->schluessel) // the dialog's own, by default as the form has it
            SteuerwertSetzen(
                steuer, option->Gueltig(einstellungen->value(QLatin1String(option->schluessel)), Steuerwert(steuer)));
    }
    m_laedt = false;
}

// Every choice is kept as soon as it is made, so that a crash or a killed
// session loses none of them. The title is not: it belongs to a file.
void Blattdialog::Geaendert()
{
    // Comes before the check of m_laedt, so the text is refreshed during loading too; only the
    // saving is held back.
    UmfangZeigen();
    if (m_laedt)
        return;
    const auto einstellungen = WerkstattEinstellungen();
    einstellungen->beginGroup(QLatin1String(Gruppe));
    // Mirrors Laden: the fields of Blattwahl are stored by BlattwahlSpeichern, and the loop adds
    // the options that exist only in the dialog. An option read one way and stored another would
    // lose its value.
    BlattwahlSpeichern(*einstellungen, Wahl());
    for (const auto &[option, steuer] : std::as_const(m_steuer))
        if (option->schluessel && !option->feld.lesen)
            einstellungen->setValue(QLatin1String(option->schluessel), Steuerwert(steuer));
}

// Defined here because the unique_ptr needs the complete Ui::Blattdialog to delete it, and
// ui_Blattdialog.h supplies that type in this file.
Blattdialog::~Blattdialog() = default;

// The members must be set before UmfangZeigen, which reads m_aufgaben. The standard sentence is
// only a placeholder: it shows while the field is empty and is not part of its text.
void Blattdialog::AufgabenSetzen(const QList<DateiAufgabe> &aufgaben, const QString &aufgabendatei)
{
    m_aufgaben = aufgaben;
    m_aufgabendatei = aufgabendatei;
    ui->EAnweisung->setPlaceholderText(StandardAnweisung(aufgaben));
    UmfangZeigen();
}

Blattwahl Blattdialog::Wahl() const
{
    // Each control's value goes through Gueltig together with the value of a default Blattwahl.
    // Options without feld.setzen belong to the dialog alone and do not enter the result.
    Blattwahl wahl;
    const Blattwahl standard;
    for (const auto &[option, steuer] : m_steuer)
        if (option->feld.setzen)
            option->feld.setzen(wahl, option->Gueltig(Steuerwert(steuer), option->Lesen(standard)));
    wahl.startwert = m_startwert;
    return wahl;
}

Blatteile Blattdialog::Teile() const
{
    // For one job that holds both parts, as preview and printer need it. PdfSpeichern does not use
    // this, since it writes sheet and key to separate files.
    return ui->CBLoesungen->isChecked() ? Blatteile::BlattUndLoesungen : Blatteile::Blatt;
}

// Builds the text in pieces. With 12 tasks on 2 pages, 30 copies in two versions without blank
// pages, and keys of 1 page each, it reads "12 Aufgaben auf 2 Seiten; 30 Blätter, abwechselnd A
// und B (15 × A, 15 × B): 60 Seiten, dazu 2 Seiten Lösungen (A und B)."
void Blattdialog::UmfangZeigen()
{
    const Blattwahl wahl = Wahl();
    const auto seitenText = [](int n) {
        return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? QStringLiteral("Seite") : QStringLiteral("Seiten"));
    };
    // Version A's pages per copy; B's numbers may need a little more room.
    const int seiten = BlattPlanen(m_aufgaben, wahl).seiten;
    // With worked steps the keys take more pages than the sheets.
    const Blattumfang umfang = Umfang(m_aufgaben, wahl, Blatteile::BlattUndLoesungen);
    QString text = QStringLiteral("%1 %2 auf %3")
                       .arg(m_aufgaben.size())
                       .arg(m_aufgaben.size() == 1 ? QStringLiteral("Aufgabe") : QStringLiteral("Aufgaben"))
                       .arg(seitenText(seiten));
    // Every version asked for gets a copy, even of one: say how many of
    // each the teacher gets.
    const int blaetter = Blattzahl(wahl);
    const QList<char> versionen = Versionen(wahl);
    if (blaetter > 1 || wahl.versionB) {
        QString welche;
        if (versionen.size() > 1) {
            QStringList je;
            // The copies alternate starting with the first version, so an odd one goes to A. The
            // division rounds up: 5 copies of 2 versions give (5 - 0 + 1) / 2 = 3 of A and (5 - 1
            // + 1) / 2 = 2 of B.
            for (qsizetype v = 0; v < versionen.size(); ++v)
                je << QStringLiteral("%1 × %2")
                          .arg((blaetter - v + versionen.size() - 1) / versionen.size())
                          .arg(QLatin1Char(versionen.at(v)));
            welche = QStringLiteral(", abwechselnd A und B (%1)").arg(je.join(QStringLiteral(", ")));
        } else if (wahl.versionB) {
            welche = QStringLiteral(" (%1)").arg(QLatin1Char(versionen.first()));
        }
        text += QStringLiteral("; %1 %2%3: %4")
                    .arg(blaetter)
                    .arg(blaetter == 1 ? QStringLiteral("Blatt") : QStringLiteral("Blätter"))
                    .arg(welche)
                    .arg(seitenText(umfang.blattseiten));
    }
    // umfang was worked out with the keys in any case; their pages are mentioned only when the box
    // is ticked.
    if (ui->CBLoesungen->isChecked())
        text += QStringLiteral(", dazu %1 Lösungen%2")
                    .arg(seitenText(umfang.loesungsseiten))
                    .arg(wahl.versionB ? QStringLiteral(" (A und B)") : QString());
    // Ends the sentence; each hint below starts a new line. The sheet is always asked about, the
    // key only when it is wanted.
    text += u'.';
    // A help row that does not fit is said, not left out silently.
    for (const auto &[loesungen, wo] : {std::pair{false, "Im Arbeitsblatt"}, std::pair{true, "Im Lösungsblatt"}})
        if (const QString ohne =
                !loesungen || ui->CBLoesungen->isChecked() ? OhneHilfe(m_aufgaben, wahl, loesungen) : QString();
            !ohne.isEmpty())
            text += QStringLiteral("\n%1: %2.").arg(QString::fromUtf8(wo), ohne);
    ui->LUmfang->setText(text);
}

// Makes a new printer for each call, so copies or duplex chosen in one print dialog do not carry
// over to the next job. The caller owns it and must keep it alive as long as a dialog uses its
// pointer.
std::unique_ptr<QPrinter> Blattdialog::Drucker() const
{
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The sheet places everything from the paper's corner.
    drucker->setFullPage(true);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setDocName(Wahl().titel);
    return drucker;
}

void Blattdialog::BVorschauClick()
{
    const auto drucker = Drucker();
    QPrintPreviewDialog vorschau(drucker.get(), this);
    vorschau.setObjectName(QStringLiteral("DialogVorschau"));
    vorschau.setWindowTitle(QStringLiteral("Vorschau: Arbeitsblatt"));
    vorschau.resize(800, 900);
    const Blattwahl wahl = Wahl();
    const Blatteile teile = Teile();
    // The preview can ask for the pages more than once, for instance after a change of page setup.
    // The lambda holds references to local variables, which is enough because exec does not return
    // until the preview is closed.
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter *p) { BlattAusgeben(*p, m_aufgaben, wahl, teile); });
    vorschau.exec();
}

void Blattdialog::BDruckenClick()
{
    const auto drucker = Drucker();
    QPrintDialog dialog(drucker.get(), this);
    dialog.setObjectName(QStringLiteral("DialogDrucken"));
    dialog.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // On both sides of the paper each copy starts on a sheet of its own.
    Blattwahl wahl = Wahl();
    // Read after exec, since the print dialog puts the user's settings into the printer. Any mode
    // other than DuplexNone, DuplexAuto included, counts as printing on both sides.
    wahl.beidseitig = drucker->duplex() != QPrinter::DuplexNone;
    // Copies asked for in the print dialog are copies of the sheet too: the
    // printer would repeat the keys with each of them.
    if (drucker->copyCount() > 1) {
        // With A and B at one copy Blattzahl gives 2, so 3 copies in the print dialog make 6
        // sheets, three of each version. The printer's own count must then go back to 1, or it
        // would repeat the whole job three times. The product is capped at HoechstensKopien.
        wahl.kopien = std::clamp(Blattzahl(wahl) * drucker->copyCount(), 1, HoechstensKopien);
        drucker->setCopyCount(1);
    }
    if (!BlattAusgeben(*drucker, m_aufgaben, wahl, Teile()))
        Hinweisbox(this, QMessageBox::Warning, Programmname,
                   QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden."));
}

QString Blattdialog::Loesungspfad(const QString &pdf)
{
    // completeBaseName drops only the last suffix: "klasse.5.pdf" gives "klasse.5-Loesungen.pdf"
    // in the same folder.
    const QFileInfo info(pdf);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-Loesungen.pdf"));
}

void Blattdialog::BPdfClick()
{
    // The dialog is made on the first click and used again later. Folder and file name are set
    // anew below on each click; without a task file the folder is left alone and the name is
    // "Arbeitsblatt.pdf".
    if (!m_pdfDialog) {
        m_pdfDialog = DeutscherDateidialog(this, QStringLiteral("DialogPdf"),
                                           QStringLiteral("Arbeitsblatt als PDF speichern"), true);
        m_pdfDialog->setNameFilters({QStringLiteral("PDF-Datei (*.pdf)")});
        m_pdfDialog->setDefaultSuffix(QStringLiteral("pdf"));
        // Asked below, for the sheet and its key at once.
        m_pdfDialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    const QFileInfo datei(m_aufgabendatei);
    if (!m_aufgabendatei.isEmpty())
        m_pdfDialog->setDirectory(datei.absolutePath());
    m_pdfDialog->selectFile((m_aufgabendatei.isEmpty() ? QStringLiteral("Arbeitsblatt") : datei.completeBaseName())
                            + QStringLiteral(".pdf"));
    if (m_pdfDialog->exec() != QDialog::Accepted || m_pdfDialog->selectedFiles().isEmpty())
        return;
    PdfSpeichern(m_pdfDialog->selectedFiles().first());
}

// Returns true only when all files asked for are written. Conflicts, the question about replacing
// files and the building of the PDFs come before the first write, so leaving at any of these steps
// changes nothing on disk.
bool Blattdialog::PdfSpeichern(const QString &gewaehlt)
{
    // A PDF never takes the name of a task file.
    QString pfad = gewaehlt;
    // Adds the suffix instead of replacing one: "mathe.txt" becomes "mathe.txt.pdf", while
    // "mathe.PDF" stays. This has to happen before the key's path is derived and the checks are
    // made, as they need the final name.
    if (!pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        pfad += QStringLiteral(".pdf");
    QList<std::pair<QString, Blatteile>> dateien = {{pfad, Blatteile::Blatt}};
    if (ui->CBLoesungen->isChecked())
        dateien.append({Loesungspfad(pfad), Blatteile::Loesungen});
    const QString konflikt =
        BlattzieleKonflikt(m_aufgabendatei, pfad, dateien.size() > 1 ? dateien.at(1).first : QString());
    if (!konflikt.isEmpty()) {
        Hinweisbox(this, QMessageBox::Warning, Programmname,
                   konflikt + QStringLiteral(".\nBitte einen anderen Namen wählen."));
        return false;
    }
    // The key's name is derived here and was not chosen in the file dialog, so only this check can
    // notice that such a file exists.
    QStringList vorhanden;
    for (const auto &datei : dateien)
        if (QFileInfo::exists(datei.first))
            vorhanden << QStringLiteral("„%1“").arg(QFileInfo(datei.first).fileName());
    if (!vorhanden.isEmpty()
        && !JaNeinFrage(
            this, Programmname,
            vorhanden.size() == 1
                ? QStringLiteral("Die Datei %1 gibt es schon.\nSoll sie ersetzt werden?").arg(vorhanden.first())
                : QStringLiteral("Die Dateien %1 gibt es schon.\nSollen sie ersetzt werden?")
                      .arg(vorhanden.join(QStringLiteral(" und ")))))
        return false;
    QList<std::pair<QString, QByteArray>> inhalte;
    QStringList namen;
    for (const auto &[datei, teile] : dateien) {
        const QByteArray bytes = BlattAlsPdf(m_aufgaben, Wahl(), teile);
        if (bytes.isEmpty()) {
            Hinweisbox(this, QMessageBox::Warning, Programmname,
                       QStringLiteral("Das PDF konnte nicht erzeugt werden; nichts wurde gespeichert."));
            return false;
        }
        inhalte.append({datei, bytes});
        namen << QStringLiteral("„%1“").arg(QFileInfo(datei).fileName());
    }
    // The sheet and its key together, or neither.
    QString welche;
    // On failure welche names the file concerned, which the message shows with the reason.
    const Schreibergebnis ergebnis = AlleSchreiben(inhalte, &welche);
    if (!ergebnis.Ok()) {
        Hinweisbox(this, QMessageBox::Warning, Programmname,
                   QStringLiteral("Die Datei „%1“ kann nicht gespeichert werden: %2.%3")
                       .arg(welche, ergebnis.grund,
                            inhalte.size() > 1 ? QStringLiteral("\nWeder Arbeitsblatt noch Lösungsblatt wurde "
                                                                "gespeichert.")
                                               : QString()));
        return false;
    }
    // Takes the place of the page summary until the next call of UmfangZeigen.
    ui->LUmfang->setText(QStringLiteral("Gespeichert: %1.").arg(namen.join(QStringLiteral(" und "))));
    return true;
}
