#include "Hilfedialog.h"
#include "ui_Hilfedialog.h"

#include "numbers/Zahlensysteme.h"
#include "practice/Aufgabendatei.h"
#include "werkstatt/regeln/Blattwahl.h"
#include "werkstatt/regeln/Erzeugen.h"
#include "werkstatt/regeln/Kommandozeile.h"
#include "werkstatt/regeln/Pruefung.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

namespace {

// A control's text as a reader sees it: without the "&" of its key and
// without a closing colon or dots.
QString Ohne(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    while (text.endsWith(u':') || text.endsWith(u'.') || text.endsWith(u'…'))
        text.chop(1);
    return text.trimmed();
}

QString Html(const QString &text)
{
    return text.toHtmlEscaped();
}

QString Befehle(const QMenuBar *menues)
{
    QString html;
    for (const QAction *titel : menues->actions()) {
        const QMenu *menue = titel->menu();
        if (!menue)
            continue;
        QString zeilen;
        for (const QAction *a : menue->actions()) {
            if (a->isSeparator() || a->text().isEmpty())
                continue;
            QStringList tasten;
            for (const QKeySequence &k : a->shortcuts())
                tasten << k.toString(QKeySequence::NativeText);
            const QString name = a->menu() ? Ohne(a->menu()->title()) : Ohne(a->text());
            zeilen += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>")
                          .arg(Html(name), Html(tasten.join(QStringLiteral(" oder "))));
        }
        if (!zeilen.isEmpty())
            html += QStringLiteral("<h3>Menü „%1“</h3><table cellspacing=\"0\" cellpadding=\"3\">%2</table>")
                        .arg(Html(Ohne(menue->title())), zeilen);
    }
    return html;
}

// The label a control of the worksheet dialog goes by: its buddy, or the
// one beside it in the form.
const QLabel *Beschriftung(const QDialog *blatt, QWidget *steuer)
{
    for (const QLabel *label : blatt->findChildren<QLabel *>())
        if (label->buddy() == steuer)
            return label;
    for (const QFormLayout *form : blatt->findChildren<QFormLayout *>())
        if (const auto *label = qobject_cast<const QLabel *>(form->labelForField(steuer)))
            return label;
    return nullptr;
}

// The worksheet dialog's choices: the controls of the options' rows
// (Blattoptionen), in the dialog's order, as they and their labels name
// them.
QString Blattwahlen(const QDialog *blatt)
{
    QStringList namen;
    for (const Blattoption &option : Blattoptionen)
        if (option.steuerelement)
            namen << QLatin1String(option.steuerelement);
    QString html;
    const auto eintrag = [&html](const QString &text, const QString &mehr) {
        if (Ohne(text).isEmpty())
            return;
        html += QStringLiteral("<li><b>%1</b>").arg(Html(Ohne(text)));
        if (!mehr.isEmpty())
            html += QStringLiteral(": ") + Html(mehr);
        html += QStringLiteral("</li>");
    };
    for (QWidget *steuer : blatt->findChildren<QWidget *>()) {
        if (!namen.contains(steuer->objectName()))
            continue;
        const auto *knopf = qobject_cast<const QAbstractButton *>(steuer);
        if (const QLabel *label = Beschriftung(blatt, steuer)) {
            QString mehr = label->toolTip();
            if (const auto *liste = qobject_cast<const QComboBox *>(steuer)) {
                QStringList eintraege;
                for (int i = 0; i < liste->count(); ++i)
                    eintraege << liste->itemText(i);
                mehr = eintraege.join(QStringLiteral(" · "));
                if (!liste->toolTip().isEmpty())
                    mehr += QStringLiteral(". ") + liste->toolTip();
            } else if (!knopf && !steuer->toolTip().isEmpty()) {
                mehr = steuer->toolTip();
            }
            eintrag(label->text(), mehr);
        }
        if (!knopf)
            continue;
        eintrag(knopf->text(), knopf->toolTip());
        // A radio button's pair: the other choice.
        if (qobject_cast<const QRadioButton *>(knopf))
            for (const auto *anderer : steuer->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                if (anderer != knopf)
                    eintrag(anderer->text(), anderer->toolTip());
    }
    return html.isEmpty() ? QString() : QStringLiteral("<ul>%1</ul>").arg(html);
}

} // namespace

Hilfedialog::Hilfedialog(QWidget *parent, const QMenuBar *menues, const QDialog *blatt)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Hilfedialog>())
{
    ui->setupUi(this);
    ui->Knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    connect(ui->Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->THilfe->setHtml(Seite(menues, blatt));
}

Hilfedialog::~Hilfedialog() = default;

QString Hilfedialog::Seite(const QMenuBar *menues, const QDialog *blatt)
{
    const QLocale deutsch(QLocale::German);
    QString html = QStringLiteral(
        "<h2>Aufgaben-Werkstatt</h2>"
        "<p>Inhalt: <a href=\"#aufbau\">Aufbau der Aufgaben-Datei</a> · <a href=\"#befehle\">Befehle und "
        "Tasten</a> · <a href=\"#blatt\">Arbeitsblatt</a> · <a href=\"#grenzen\">Grenzen</a> · <a "
        "href=\"#aufruf\">Aufruf auf der Kommandozeile</a></p>");

    html += QStringLiteral(
                "<h2><a name=\"aufbau\"></a>Aufbau der Aufgaben-Datei</h2>"
                "<p>Die erste Zeile heißt genau:<br><tt>%1</tt></p>"
                "<p>Jede weitere Zeile ist ein Kommentar (beginnt mit <tt>*</tt>) oder eine Aufgabe:</p><ul>"
                "<li>1. Zeichen: <tt>2</tt> für das Zweiersystem, <tt>5</tt> für das Fünfersystem</li>"
                "<li>2. Zeichen: <tt>z</tt>, wenn die Zahl im Zehnersystem steht und umgewandelt werden soll, "
                "<tt>x</tt>, wenn sie im Zweier- oder Fünfersystem steht und ins Zehnersystem soll</li>"
                "<li>3. und 4. Zeichen: zwei Leerzeichen</li>"
                "<li>ab dem 5. Zeichen: die Zahl</li></ul>"
                "<p>Beispiel:</p><pre>2z  13\n2x  1011\n5z  312\n5x  432</pre>"
                "<p>Leere Zeilen beenden die Aufgaben; für Abstand eine Zeile mit <tt>*</tt> schreiben.</p>"
                "<p>Im Editor steht rechts neben jeder Zeile, was Quorvel aus ihr macht, oder was nicht stimmt. Die "
                "Tabulatortaste springt in einer Aufgabenzeile zur Zahl (und füllt die zwei Leerzeichen auf), sonst "
                "rückt sie mit Leerzeichen bis zur nächsten Viererspalte ein; Strg+Tab geht zum nächsten Feld.</p>"
                "<p>Gespeichert wird immer so, wie Quorvel die Datei braucht: Windows-1252 mit CR LF. Zeichen, die "
                "es dort nicht gibt, ersetzt die Werkstatt auf Nachfrage (etwa „→“ durch „->“).</p>")
                .arg(Html(KopfzeileText()));

    html += QStringLiteral("<h2><a name=\"befehle\"></a>Befehle und Tasten</h2>") + Befehle(menues)
            + QStringLiteral("<p>In der Suchleiste: Eingabetaste sucht weiter, Umschalt+Eingabe zurück, Esc schließt "
                             "sie. Strg und das Mausrad ändern die Schriftgröße.</p>");

    html += QStringLiteral("<h2><a name=\"blatt\"></a>Arbeitsblatt</h2>"
                           "<p>„Arbeitsblatt drucken oder als PDF“ macht aus den Aufgaben der Datei ein Blatt zum "
                           "Ausfüllen, auf Wunsch mit Lösungsblatt (auch mit Lösungsweg Schritt für Schritt). Das "
                           "geht erst, wenn die Datei keine Probleme mehr hat. Zur Wahl stehen:</p>");
    if (blatt)
        html += Blattwahlen(blatt);

    html += QStringLiteral("<h2><a name=\"grenzen\"></a>Grenzen</h2><ul>"
                           "<li>Zweiersystem: Zahlen von 0 bis %1 (höchstens %2 Stellen im Zweiersystem)</li>"
                           "<li>Fünfersystem: Zahlen von 0 bis %3 (höchstens %4 Stellen im Fünfersystem)</li>"
                           "<li>Quorvel liest von einer Aufgabenzeile nur die ersten %5 Zeichen.</li>"
                           "<li>Eine Datei hat höchstens %6 Zeilen und %7 KiB.</li>"
                           "<li>Zufallsaufgaben: %8 bis %9 auf einmal.</li></ul>")
                .arg(deutsch.toString(GroessteZweierZahl))
                .arg(ZweierStellen)
                .arg(deutsch.toString(GroessteFuenferZahl))
                .arg(FuenferStellen)
                .arg(GelesenerTeil)
                .arg(deutsch.toString(GroessteZeilenzahl))
                .arg(deutsch.toString(GroessteDateigroesse / 1024))
                .arg(WenigstensErzeugt)
                .arg(HoechstensErzeugt);

    html += QStringLiteral("<h2><a name=\"aufruf\"></a>Aufruf auf der Kommandozeile</h2><pre>%1</pre>")
                .arg(Html(Hilfetext()));
    return html;
}

QString Ueber()
{
    return QStringLiteral("<h3>Aufgaben-Werkstatt %1</h3>"
                          "<p>Hier schreiben Lehrerinnen und Lehrer Aufgaben-Dateien für Quorvel, prüfen sie Zeile "
                          "für Zeile und drucken Arbeitsblätter dazu.</p>"
                          "<p>© 2026 Quorvel-Entwickler<br>"
                          "Quorvel und die Aufgaben-Werkstatt, ihre Bilder, Klänge und Beispiel-Aufgabendateien sind "
                          "eigene Arbeit der Quorvel-Entwickler. Alle Rechte vorbehalten. Die Schule darf die "
                          "Programme auf ihren Rechnern installieren und im Unterricht verwenden.</p>")
        .arg(QStringLiteral(QUORVEL_VERSION));
}
