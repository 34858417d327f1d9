/*
 * Builds the step-by-step explanation of one conversion as texts and digit lists. LoesungswegZu
 * first writes the number in the other base and derives one column value per digit; both
 * directions share these. Out of decimal it then hands the number out from the largest column
 * down, keeping the rest; into decimal it multiplies each digit by its column and closes with the
 * sum. The small helpers word amounts, rests and units, and the story of the system chooses
 * between euros and weights.
 */
#include "practice/Loesungsweg.h"

#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"
#include "practice/Systeme.h"

#include <QStringList>

namespace {

// The narrow no-break space between groups of three digits, and the
// no-break spaces around the multiplication dot: a line never breaks inside
// a value or a product.
constexpr char16_t Gruppenabstand = u'\u202F';
const QString Mal = QStringLiteral("\u00A0·\u00A0");

// A value in a step, as schools write it: from five digits on in groups of
// three ("78 125", "244 140 625"), shorter ones as they are ("3125"). The
// number a task converts is never written this way.
QString Wert(int64_t wert)
{
    QString text = QString::number(wert);
    if (wert < 10000)
        return text;
    // Works from the right, so an insertion never shifts a position still to come: 244140625 gets
    // its gaps at 6 and 3. Stopping at 0 keeps a gap from the front of a number with six or nine
    // digits.
    for (qsizetype stelle = text.size() - 3; stelle > 0; stelle -= 3)
        text.insert(stelle, Gruppenabstand);
    return text;
}

// "bleibt 1 g", "bleiben 5 g", "bleiben 0 g": what is left after a column.
QString Rest(int64_t rest, const QString &einheit)
{
    // Only exactly 1 takes the singular; 0 goes with the plural.
    return (rest == 1 ? QStringLiteral("bleibt %1 %2") : QStringLiteral("bleiben %1 %2")).arg(Wert(rest), einheit);
}

// "zwei 125-Euro-Scheine", "eine 1-Euro-Münze", "kein 25-Euro-Schein".
QString Anzahl(int anzahl, uint32_t wert)
{
    // Every digit of a system (at most base ten) has its word.
    static const char16_t *const maennlich[] = {u"kein", u"ein",   u"zwei",   u"drei", u"vier",
                                                u"fünf", u"sechs", u"sieben", u"acht", u"neun"};
    static const char16_t *const weiblich[] = {u"keine", u"eine",  u"zwei",   u"drei", u"vier",
                                               u"fünf",  u"sechs", u"sieben", u"acht", u"neun"};
    // Keeps the index inside the ten words of each table; other counts appear as plain figures.
    if (anzahl < 0 || anzahl > 9)
        return QString::number(anzahl);
    // The value 1 is the coin, a feminine noun, and so needs its own words; the other values are
    // notes. Here 0 takes the singular like 1 ("keine 1-Euro-Münze"), unlike in Rest.
    if (wert == 1)
        return QString::fromUtf16(weiblich[anzahl])
               + (anzahl <= 1 ? QStringLiteral(" 1-Euro-Münze") : QStringLiteral(" 1-Euro-Münzen"));
    return QString::fromUtf16(maennlich[anzahl])
           + (anzahl <= 1 ? QStringLiteral(" %1-Euro-Schein") : QStringLiteral(" %1-Euro-Scheine")).arg(Wert(wert));
}

QString GrossAnfang(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The unit of a column's value: the weights' grams, the notes' euros.
QString Einheit(Geschichte geschichte)
{
    return geschichte == Geschichte::Geld ? QStringLiteral("€") : QStringLiteral("g");
}

// The base as a subscript digit.
QChar Tiefgestellt(uint32_t basis)
{
    // U+2080 is the subscript 0 and the digits follow in order, so base 2 gives U+2082. This holds
    // for bases up to 9, as the character after the subscript 9 is a plus sign.
    return QChar(char16_t(0x2080 + basis));
}

} // namespace

QString SpaltenName(System system, uint32_t wert)
{
    return QStringLiteral("%1 %2").arg(Wert(wert), Einheit(SystemZu(system).geschichte));
}

std::optional<Loesungsweg> LoesungswegZu(Umwandlung Richtung, int32_t Zahl)
{
    // Callers must be ready for an empty result: a direction needs decimal on exactly one side,
    // and the steps below count on a number from 0 up.
    if (!Richtung.Gueltig() || Zahl < 0)
        return std::nullopt;
    Loesungsweg weg;
    weg.system = Richtung.Anderes();
    weg.vomZehner = Richtung.VomZehner();
    const Stellensystem &system = Richtung.Zeile();
    // Counted out like notes, or weighed.
    const bool geld = system.geschichte == Geschichte::Geld;
    const uint32_t basis = system.basis;
    const QString ziffern = ZiffernInBasis(Zahl, basis);
    QList<int> alle;
    for (QChar z : ziffern)
        alle << z.digitValue();
    // Raises the base to the number of digits less one, the value of the first column: "1101" has
    // four digits, so wert goes 1, 2, 4, 8. The largest int32_t needs 31 binary digits (2^30) or
    // 14 in base five (5^13), and both values fit into uint32_t.
    uint32_t wert = 1;
    for (qsizetype i = 1; i < ziffern.size(); ++i)
        wert *= basis;
    // Divides down without remainder, 8, 4, 2, 1 in the example; the 0 after the last division is
    // never used.
    for (qsizetype i = 0; i < ziffern.size(); ++i, wert /= basis)
        weg.spalten << wert;

    const QString geschrieben = u'(' + ziffern + u')' + Tiefgestellt(basis);
    weg.titel = weg.vomZehner ? QString::fromUtf16(system.soGehtsTitel).arg(Zahl)
                              : QStringLiteral("So rechnest Du %1 ins Zehnersystem um").arg(geschrieben);
    const QString einheit = Einheit(system.geschichte);
    if (weg.vomZehner) {
        weg.einleitung = geld
                             ? QStringLiteral("Lege %1 € mit den größten Scheinen zuerst hin. Wie viele Scheine oder "
                                              "Münzen einer Sorte Du brauchst, ist ihre Ziffer.")
                                   .arg(Zahl)
                             : QStringLiteral("Lege die größten Gewichte zuerst auf die Waage, bis sie %1 g zeigt. Ein "
                                              "Gewicht, das passt, bekommt eine 1, eines, das nicht passt, eine 0.")
                                   .arg(Zahl);
        // -1 marks columns not yet filled. Each step stores its own copy of the list, so earlier
        // steps keep the state they had.
        QList<int> bisher(weg.spalten.size(), -1);
        int64_t rest = Zahl;
        for (qsizetype i = 0; i < weg.spalten.size(); ++i) {
            const uint32_t spalte = weg.spalten[i];
            // The rest is always smaller than the column times the base, so the quotient is
            // exactly that column's digit. 38 in base five: 25 fits once, rest 13; 5 twice, rest
            // 3; 1 three times, rest 0, which gives 123.
            const int anzahl = int(rest / spalte);
            rest -= int64_t(anzahl) * spalte;
            bisher[i] = anzahl;
            QString text;
            if (geld)
                text = anzahl == 0 ? QStringLiteral("%1 (%2)").arg(GrossAnfang(Anzahl(0, spalte)), Rest(rest, einheit))
                                   : QStringLiteral("%1 (%2 €, %3)")
                                         .arg(GrossAnfang(Anzahl(anzahl, spalte)), Wert(int64_t(anzahl) * spalte),
                                              Rest(rest, einheit));
            else
                text = anzahl == 0 ? QStringLiteral("%1 g passt nicht (%2)").arg(Wert(spalte), Rest(rest, einheit))
                                   : QStringLiteral("%1 g passt (%2)").arg(Wert(spalte), Rest(rest, einheit));
            weg.schritte << Loesungsschritt{text, bisher};
        }
        weg.ergebnis = QStringLiteral("%1 = %2").arg(Zahl).arg(geschrieben);
        return weg;
    }

    weg.einleitung = geld ? QStringLiteral("Jede Ziffer sagt, wie viele Scheine oder Münzen einer Sorte es "
                                           "sind. Zähle ihre Werte zusammen.")
                          : QStringLiteral("Jede 1 ist ein Gewicht auf der Waage, jede 0 ein Gewicht, das "
                                           "nicht darauf liegt. Zähle die Gewichte zusammen.");
    QStringList summe;
    for (qsizetype i = 0; i < weg.spalten.size(); ++i) {
        const uint32_t spalte = weg.spalten[i];
        const int ziffer = alle[i];
        QString text;
        if (geld) {
            text = QStringLiteral("%1 unter %2 €: %1%3%2 € = %4 €")
                       .arg(QString::number(ziffer), Wert(spalte), Mal, Wert(int64_t(ziffer) * spalte));
            // With money, columns with digit 0 stay in the sum as a product ("0 · 5"); the weights
            // add only those on the balance.
            summe << QString::number(ziffer) + Mal + Wert(spalte);
        } else {
            text = ziffer ? QStringLiteral("1 unter %1 g: %1 g liegt auf der Waage").arg(Wert(spalte))
                          : QStringLiteral("0 unter %1 g: dieses Gewicht liegt nicht darauf").arg(Wert(spalte));
            if (ziffer)
                summe << Wert(spalte);
        }
        // The digits are given in this direction, so every step carries all of them instead of
        // filling them in one by one.
        weg.schritte << Loesungsschritt{text, alle};
    }
    // The sum; the weights say it in words when there is nothing to add.
    QString zusammen;
    // 1101 gives "8 + 4 + 1 = 13". A single weight such as 1000 or none at all would leave no sum
    // to write, so those cases get a sentence.
    if (geld || summe.size() > 1)
        zusammen = QStringLiteral("Zusammen: %1 = %2").arg(summe.join(QStringLiteral(" + "))).arg(Zahl);
    else if (summe.isEmpty())
        zusammen = QStringLiteral("Kein Gewicht liegt auf der Waage: zusammen 0");
    else
        zusammen = QStringLiteral("Nur das Gewicht %1 g liegt auf der Waage: zusammen %2").arg(summe.first()).arg(Zahl);
    // This direction therefore has one step more than it has columns.
    weg.schritte << Loesungsschritt{zusammen, alle};
    weg.ergebnis = QStringLiteral("%1 = %2").arg(geschrieben).arg(Zahl);
    return weg;
}
