#include "practice/Urteile.h"

#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"

#include <algorithm>

namespace {

const QString Zehnersystem = QString::fromUtf16(SystemZu(System::Zehner).zahlIm);

// The largest number a table can show: each column at its highest digit,
// one less than the next column would be worth.
int32_t GroessteTafelZahl(Tafelart tafel)
{
    const std::span<const uint32_t> werte = TafelWerte(tafel);
    if (werte.size() < 2)
        return 0;
    return int32_t(werte[0] * (werte[0] / werte[1]) - 1);
}

// The table's name in its two messages, which name it a little
// differently.
QString GesperrteTafel(Tafelart tafel)
{
    return tafel == Tafelart::Euro ? QStringLiteral("Eurotabelle") : QStringLiteral("Gewichte-Tabelle");
}
QString ZuKleineTafel(Tafelart tafel)
{
    return tafel == Tafelart::Euro ? QStringLiteral("Euro-Tabelle") : QStringLiteral("Gewichte-Tabelle");
}

} // namespace

std::optional<Aufgabentext> AufgabeSchreiben(Umwandlung Richtung, int32_t Zahl)
{
    if (!Richtung.Gueltig())
        return std::nullopt;
    const Stellensystem &system = Richtung.Zeile();
    Aufgabentext t;
    t.vomZehner = Richtung.VomZehner();
    t.gezeigt = SystemSchreiben(Richtung.von, Zahl);
    t.loesung = Loesungstext(Richtung, Zahl);
    t.basis = QString::number(system.basis);
    t.farbe = system.farbe;
    return t;
}

std::optional<Anordnung> AufgabeAnordnen(Umwandlung Richtung, int32_t Zahl)
{
    const std::optional<Aufgabentext> text = AufgabeSchreiben(Richtung, Zahl);
    if (!text)
        return std::nullopt;
    const QString system = QString::fromUtf16(Richtung.Zeile().zahlIm);
    Anordnung a;
    a.vomZehner = text->vomZehner;
    a.basis = text->basis;
    a.farbe = text->farbe;
    if (a.vomZehner) {
        a.spalteLinks = Zehnersystem;
        a.spalteRechts = system;
        a.gezeigt = text->gezeigt;
        a.feldlaenge = std::max<int>(11, int(text->loesung.size()));
    } else {
        a.spalteLinks = system;
        a.spalteRechts = Zehnersystem;
        a.linksRechtsbuendig = a.rechtsRechtsbuendig = true;
        a.gezeigt = u'(' + text->gezeigt + u')';
        a.feldlaenge = std::max<int>(6, int(text->loesung.size()));
    }
    return a;
}

Antworturteil AntwortBeurteilen(Umwandlung Richtung, int32_t Zahl, const QString &antwort)
{
    Antworturteil u;
    if (antwort.isEmpty() || (Richtung.VomZehner() && antwort.trimmed().isEmpty())) {
        u.art = Antworturteil::KeineAntwort;
        return u;
    }
    const Stellensystem &system = Richtung.Zeile();
    if (Richtung.VomZehner()) {
        bool ZiffernOk = true;
        const int32_t a = SystemLesen(Richtung.nach, antwort, ZiffernOk);
        if (!ZiffernOk) {
            u.art = Antworturteil::FalscheZiffer;
            u.meldung = QString::fromUtf16(system.ziffernMeldung);
        } else if (a == Zahl) {
            u.art = Antworturteil::Richtig;
        } else {
            u.zeile1 = QStringLiteral("Du hast die Dezimalzahl %1").arg(a);
            u.zeile2 = QStringLiteral("eingegeben.");
        }
        return u;
    }
    const int32_t a = ZehnerLesen(LeerzeichenEntfernen(antwort));
    if (a == Zahl) {
        u.art = Antworturteil::Richtig;
    } else {
        u.zeile1 = QString::fromUtf16(system.ziffernLauten);
        u.zeile2 = ZiffernInBasis(a, system.basis);
    }
    return u;
}

std::optional<QString> TabelleGesperrt(Tafelart tafel, uint8_t Modus, int32_t Zahl)
{
    if (const Stufe *stufe = StufeZu(Modus); stufe && stufe->tabellenGesperrt)
        return QStringLiteral("Bei Schwierigkeitsgrad \"%1\" ist die %2 gesperrt!")
            .arg(QString::fromUtf16(stufe->name), GesperrteTafel(tafel));
    if (Zahl > GroessteTafelZahl(tafel))
        return QStringLiteral("Die Zahl ist leider zu groß für die %1!").arg(ZuKleineTafel(tafel));
    return std::nullopt;
}

Tabellenurteil TabelleBeurteilen(Umwandlung Richtung, int32_t Zahl, const QStringList &ziffern)
{
    const std::span<const uint32_t> werte = TafelWerte(Richtung.Zeile().tafel);
    const qsizetype anzahl = std::min<qsizetype>(ziffern.size(), qsizetype(werte.size()));
    // Unsigned: a sum of any digits wraps instead of overflowing.
    uint32_t summe = 0;
    for (qsizetype i = 0; i < anzahl; ++i)
        if (!ziffern[i].isEmpty())
            summe += static_cast<uint32_t>(ZehnerLesen(ziffern[i])) * werte[std::size_t(i)];
    Tabellenurteil u;
    u.richtig = static_cast<int32_t>(summe) == Zahl;
    if (Richtung.VomZehner())
        u.text = u.richtig ? QStringLiteral("Ja. Bitte die Zahl oben eintragen")
                           : QStringLiteral("Nein, Du hast die Zahl %1 dargestellt!").arg(static_cast<int32_t>(summe));
    else
        u.text = u.richtig ? QStringLiteral("Ja") : QStringLiteral("Nein, Du hast die Stellen falsch eingegeben.");
    return u;
}
