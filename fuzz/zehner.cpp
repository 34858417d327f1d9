// Decimal reading: any text. Checked against a plain reading of its own:
// blanks, one sign, digits, and a value within 32 bits.
#include "numbers/Zahlensysteme.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool Erwartet(const QString &text, int32_t &wert)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negativ = text[i++] == u'-';
    if (i == text.size())
        return false;
    int64_t betrag = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        betrag = std::min<int64_t>(betrag * 10 + (text[i].unicode() - u'0'), int64_t{1} << 40);
    }
    const int64_t w = negativ ? -betrag : betrag;
    if (w < INT32_MIN || w > INT32_MAX)
        return false;
    wert = int32_t(w);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t laenge)
{
    // The bytes as Latin-1 and, where they form it, as UTF-8: what a pupil
    // types and what a file holds.
    const auto *zeichen = reinterpret_cast<const char *>(daten);
    for (const QString &text :
         {QString::fromLatin1(zeichen, qsizetype(laenge)), QString::fromUtf8(zeichen, qsizetype(laenge))}) {
        int32_t erwartet = 0;
        const bool lesbar = Erwartet(text, erwartet);
        int32_t wert = 0;
        if (ZehnerLesbar(text, wert) != lesbar || (lesbar && wert != erwartet))
            std::abort();
        try {
            if (ZehnerLesen(text) != erwartet || !lesbar)
                std::abort();
        } catch (const EUmwandlungsfehler &fehler) {
            if (lesbar || fehler.Meldung() != QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text))
                std::abort();
        }
    }
    return 0;
}
