#include "numbers/Zahlensysteme.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

std::function<void(const QString &)> &selbsttestMeldung()
{
    static std::function<void(const QString &)> meldung;
    return meldung;
}

QString kein_integer(const QString &text)
{
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
}

int32_t basisLesen(const QString &text, uint32_t basis, bool &ZiffernOk)
{
    uint32_t summe = 0;
    uint32_t gewicht = 1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == u' ')
            continue;
        if (c < u'0' || c > u'9') {
            // Name the whole character, also when it takes two code units.
            const bool paar = c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate();
            throw EUmwandlungsfehler(kein_integer(paar ? text.mid(i - 1, 2) : QString(c)));
        }
        const uint32_t ziffer = c.unicode() - u'0';
        if (ziffer > basis - 1)
            ZiffernOk = false;
        summe += ziffer * gewicht;
        gewicht *= basis;
    }
    return static_cast<int32_t>(summe);
}

QString basisSchreiben(int32_t wert, uint32_t basis, int stellen)
{
    std::array<char, 32> slot{};
    const std::size_t plaetze = std::min<std::size_t>(slot.size(), std::size_t(std::max(stellen, 1)));
    uint32_t rest = static_cast<uint32_t>(wert);
    std::size_t i = 0;
    do {
        slot[i] = static_cast<char>('0' + rest % basis);
        rest /= basis;
        ++i;
    } while (rest != 0 && i < plaetze);

    QString text;
    text.reserve(static_cast<qsizetype>(i));
    while (i > 0)
        text.append(QLatin1Char(slot[--i]));

    bool ok = true;
    if (basisLesen(text, basis, ok) != wert || !ok) {
        if (const auto &meldung = selbsttestMeldung())
            meldung(QStringLiteral("Interner Test nach Umwndlung fehlgeschlagen!"));
    }
    return text;
}

} // namespace

EUmwandlungsfehler::EUmwandlungsfehler(const QString &text)
    : std::runtime_error(text.toStdString())
    , m_meldung(text)
{}

int32_t ZweierToZehner(const QString &text, bool &ZiffernOk)
{
    return basisLesen(text, 2, ZiffernOk);
}

int32_t FuenferToZehner(const QString &text, bool &ZiffernOk)
{
    return basisLesen(text, 5, ZiffernOk);
}

int32_t BasisToZehner(const QString &text, uint32_t basis, bool &ZiffernOk)
{
    return basisLesen(text, std::clamp<uint32_t>(basis, 2, 10), ZiffernOk);
}

QString ZehnerToZweier(int32_t wert)
{
    return basisSchreiben(wert, 2, ZweierStellen);
}

QString ZehnerToFuenfer(int32_t wert)
{
    return basisSchreiben(wert, 5, FuenferStellen);
}

QString ZehnerToBasis(int32_t wert, uint32_t basis, int stellen)
{
    return basisSchreiben(wert, std::clamp<uint32_t>(basis, 2, 10), stellen);
}

QString ZiffernInBasis(int32_t wert, uint32_t basis)
{
    // The magnitude in 32 unsigned bits also holds that of the smallest value.
    uint32_t rest = wert < 0 ? 0u - static_cast<uint32_t>(wert) : static_cast<uint32_t>(wert);
    QString ziffern;
    do {
        ziffern.prepend(QLatin1Char(static_cast<char>('0' + rest % basis)));
        rest /= basis;
    } while (rest != 0);
    return wert < 0 ? u'-' + ziffern : ziffern;
}

QString LeerzeichenEntfernen(const QString &text)
{
    QString ohne = text;
    ohne.remove(u' ');
    return ohne;
}

bool ZehnerLesbar(const QString &text, int32_t &wert)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negativ = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negativ = text.at(i) == u'-';
        ++i;
    }
    if (i == n)
        return false;
    // Accumulate the magnitude in 64 bits and stop as soon as it leaves the
    // range, so that texts of any length are read without overflow.
    const int64_t grenze = negativ ? int64_t{2147483648} : int64_t{2147483647};
    int64_t betrag = 0;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return false;
        betrag = betrag * 10 + (c.unicode() - u'0');
        if (betrag > grenze)
            return false;
    }
    wert = static_cast<int32_t>(negativ ? -betrag : betrag);
    return true;
}

int32_t ZehnerLesen(const QString &text)
{
    int32_t wert = 0;
    if (!ZehnerLesbar(text, wert))
        throw EUmwandlungsfehler(kein_integer(text));
    return wert;
}

void SetzeSelbsttestMeldung(std::function<void(const QString &)> meldung)
{
    selbsttestMeldung() = std::move(meldung);
}
