// Digit strings in base BASIS (2 or 5): reading any text, and writing any
// 32-bit value. Reading is checked against a plain reading of its own (digits
// and blanks, sums wrapping at 32 bits), writing by its digits and by reading
// the written string back where the value fits the digit slots.
#include "numbers/Zahlensysteme.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t Basis = BASIS;
constexpr int Stellen = Basis == 2 ? ZweierStellen : FuenferStellen;

int32_t Lesen(const QString &text, bool &ok)
{
    return Basis == 2 ? ZweierToZehner(text, ok) : FuenferToZehner(text, ok);
}

QString Schreiben(int32_t wert)
{
    return Basis == 2 ? ZehnerToZweier(wert) : ZehnerToFuenfer(wert);
}

bool selbsttestGemeldet = false;

void LesenPruefen(const QString &text)
{
    bool nurZiffern = true, ziffernOk = true;
    uint32_t summe = 0, gewicht = 1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == u' ')
            continue;
        if (c < u'0' || c > u'9') {
            nurZiffern = false;
            break;
        }
        const uint32_t ziffer = c.unicode() - u'0';
        ziffernOk = ziffernOk && ziffer < Basis;
        summe += ziffer * gewicht;
        gewicht *= Basis;
    }
    bool ok = true;
    try {
        const int32_t wert = Lesen(text, ok);
        if (!nurZiffern || uint32_t(wert) != summe || ok != ziffernOk)
            std::abort();
    } catch (const EUmwandlungsfehler &fehler) {
        if (nurZiffern || !fehler.Meldung().endsWith(QStringLiteral("' ist kein gültiger Integerwert")))
            std::abort();
    }
}

void SchreibenPruefen(int32_t wert)
{
    uint64_t grenze = 1;
    for (int i = 0; i < Stellen; ++i)
        grenze *= Basis;
    const bool passt = uint32_t(wert) < grenze;

    selbsttestGemeldet = false;
    const QString text = Schreiben(wert);
    // Truncated values keep the slots' zeros in front.
    if (text.isEmpty() || text.size() > Stellen || (passt && text.size() > 1 && text[0] == u'0'))
        std::abort();
    for (const QChar c : text)
        if (c < u'0' || c >= QChar(char16_t(u'0' + Basis)))
            std::abort();
    // Values beyond the slots lose their leading digits, and the program's
    // self-test says so; values that fit read back unchanged, silently.
    if (selbsttestGemeldet == passt)
        std::abort();
    bool ok = true;
    if (passt && (Lesen(text, ok) != wert || !ok))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetzeSelbsttestMeldung([](const QString &) { selbsttestGemeldet = true; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t laenge)
{
    const auto *zeichen = reinterpret_cast<const char *>(daten);
    LesenPruefen(QString::fromLatin1(zeichen, qsizetype(laenge)));
    LesenPruefen(QString::fromUtf8(zeichen, qsizetype(laenge)));
    for (size_t i = 0; i + 4 <= laenge && i < 64; i += 4) {
        int32_t wert = 0;
        std::memcpy(&wert, daten + i, 4);
        SchreibenPruefen(wert);
    }
    return 0;
}
