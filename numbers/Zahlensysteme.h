#pragma once
// Writing one number in three place-value systems: reading and writing digit
// strings in base two and base five, and reading decimal texts.
//
// A digit string holds the digits 0..9 and blanks, most significant digit
// first. Readers skip blanks anywhere, so a pupil may group digits ("1 0 1 1").
// All arithmetic wraps at 32 bits, as the program has always done.

#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>

// A text that cannot be read as an integer. Thrown by the readers and caught
// once per user action by the program's generic error path, which shows the
// message in the generic error box and ends that action.
class EUmwandlungsfehler : public std::runtime_error
{
public:
    explicit EUmwandlungsfehler(const QString &text);
    const QString &Meldung() const { return m_meldung; }

private:
    QString m_meldung;
};

// The number of digit slots the writers have; larger values do not fit.
inline constexpr int ZweierStellen = 21;
inline constexpr int FuenferStellen = 13;

// Reads a digit string in base 2 or 5. A digit above the base still counts
// but clears ZiffernOk (which is never set here). Throws EUmwandlungsfehler
// on any character that is neither a decimal digit nor a blank. An empty text
// or one of blanks only reads as 0.
int32_t ZweierToZehner(const QString &text, bool &ZiffernOk);
int32_t FuenferToZehner(const QString &text, bool &ZiffernOk);
// The same for any base from 2 to 10.
int32_t BasisToZehner(const QString &text, uint32_t basis, bool &ZiffernOk);

// Writes a value in base 2 or 5, without blanks or leading zeros ("0" for 0).
// The value is taken as unsigned; digits beyond the slots are not written, and
// the self-test then reports the mismatch through the self-test hook.
QString ZehnerToZweier(int32_t wert);
QString ZehnerToFuenfer(int32_t wert);
// The same for any base from 2 to 10 with its number of digit slots (at most
// 32).
QString ZehnerToBasis(int32_t wert, uint32_t basis, int stellen);

// All digits of a value in base 2 or 5, however many it needs, with a minus
// sign before a negative value. For what a pupil's decimal answer means in
// the task's system: any number the answer field holds, which the writers'
// digit slots above need not.
QString ZiffernInBasis(int32_t wert, uint32_t basis);

// The text with every blank removed.
QString LeerzeichenEntfernen(const QString &text);

// Reads a signed 32-bit decimal integer: leading blanks, one optional sign and
// digits, nothing else. Throws EUmwandlungsfehler with the text
// "'<text>' ist kein gültiger Integerwert" otherwise.
int32_t ZehnerLesen(const QString &text);

// The same without throwing, for callers that only need to know.
bool ZehnerLesbar(const QString &text, int32_t &wert);

// Called with the message when a written digit string does not read back as
// the value it was written for. The windows install the error box here; the
// default does nothing.
void SetzeSelbsttestMeldung(std::function<void(const QString &)> meldung);
