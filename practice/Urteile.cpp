#include "practice/Urteile.h"

#include "numbers/Zahlensysteme.h"
#include "practice/Aufgaben.h"

#include <algorithm>

namespace {

const QString Zehnersystem = QStringLiteral("Zahl im Zehnersystem");

// The largest numbers the tables can show: five base-five digits, ten bits.
constexpr int32_t GroessteEuroZahl = 3124;
constexpr int32_t GroessteGewichtZahl = 1023;

} // namespace

std::optional<Aufgabentext> AufgabeSchreiben(uint8_t Richtung, int32_t Zahl)
{
    if (Richtung < ZehnerInsZweier || Richtung > FuenferInsZehner)
        return std::nullopt;
    const bool zweier = IstZweierRichtung(Richtung);
    Aufgabentext t;
    t.vomZehner = IstVomZehner(Richtung);
    t.gezeigt = t.vomZehner ? QString::number(Zahl) : zweier ? ZehnerToZweier(Zahl) : ZehnerToFuenfer(Zahl);
    t.loesung = Loesungstext(Richtung, Zahl);
    t.basis = zweier ? QStringLiteral("2") : QStringLiteral("5");
    t.farbe = SystemZu(zweier).farbe;
    return t;
}

std::optional<Anordnung> AufgabeAnordnen(uint8_t Richtung, int32_t Zahl)
{
    const std::optional<Aufgabentext> text = AufgabeSchreiben(Richtung, Zahl);
    if (!text)
        return std::nullopt;
    const QString system = QStringLiteral("Zahl im ") + SystemName(IstZweierRichtung(Richtung));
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

Antworturteil AntwortBeurteilen(uint8_t Richtung, int32_t Zahl, const QString &antwort, bool &ZiffernOk)
{
    Antworturteil u;
    if (antwort.isEmpty() || (IstVomZehner(Richtung) && antwort.trimmed().isEmpty())) {
        u.art = Antworturteil::KeineAntwort;
        return u;
    }
    if (IstVomZehner(Richtung)) {
        ZiffernOk = true;
        const int32_t a =
            Richtung == ZehnerInsZweier ? ZweierToZehner(antwort, ZiffernOk) : FuenferToZehner(antwort, ZiffernOk);
        if (!ZiffernOk) {
            u.art = Antworturteil::FalscheZiffer;
            u.meldung = ZiffernMeldung(Richtung == ZehnerInsZweier);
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
    } else if (Richtung == ZweierInsZehner) {
        u.zeile1 = QStringLiteral("Die Ziffern Deiner Zahl im Zweiersystem lauten");
        u.zeile2 = ZiffernInBasis(a, 2);
    } else {
        u.zeile1 = QStringLiteral("Die Ziffern Deiner Zahl im Fünfersystem lauten");
        u.zeile2 = ZiffernInBasis(a, 5);
    }
    return u;
}

std::optional<QString> TabelleGesperrt(bool euro, uint8_t Modus, int32_t Zahl)
{
    // The two messages name the table a little differently.
    if (const Stufe *stufe = StufeZu(Modus); stufe && stufe->tabellenGesperrt)
        return QStringLiteral("Bei Schwierigkeitsgrad \"%1\" ist die %2 gesperrt!")
            .arg(QString::fromUtf16(stufe->name),
                 euro ? QStringLiteral("Eurotabelle") : QStringLiteral("Gewichte-Tabelle"));
    if (Zahl > (euro ? GroessteEuroZahl : GroessteGewichtZahl))
        return QStringLiteral("Die Zahl ist leider zu groß für die %1!")
            .arg(euro ? QStringLiteral("Euro-Tabelle") : QStringLiteral("Gewichte-Tabelle"));
    return std::nullopt;
}

Tabellenurteil TabelleBeurteilen(uint8_t Richtung, int32_t Zahl, const QStringList &ziffern)
{
    const bool zweier = IstZweierRichtung(Richtung);
    const uint32_t *werte = zweier ? GewichtWerte.data() : EuroWerte.data();
    const qsizetype anzahl = std::min<qsizetype>(ziffern.size(), zweier ? GewichtWerte.size() : EuroWerte.size());
    // Unsigned: a sum of any digits wraps instead of overflowing.
    uint32_t summe = 0;
    for (qsizetype i = 0; i < anzahl; ++i)
        if (!ziffern[i].isEmpty())
            summe += static_cast<uint32_t>(ZehnerLesen(ziffern[i])) * werte[i];
    Tabellenurteil u;
    u.richtig = static_cast<int32_t>(summe) == Zahl;
    if (IstVomZehner(Richtung))
        u.text = u.richtig ? QStringLiteral("Ja. Bitte die Zahl oben eintragen")
                           : QStringLiteral("Nein, Du hast die Zahl %1 dargestellt!").arg(static_cast<int32_t>(summe));
    else
        u.text = u.richtig ? QStringLiteral("Ja") : QStringLiteral("Nein, Du hast die Stellen falsch eingegeben.");
    return u;
}
