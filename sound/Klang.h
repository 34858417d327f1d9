#pragma once
// The two sounds. Their files are checked at start without the sound
// system; they are loaded into it after the main window's first paint,
// through the program's own sound module (quorvel_klang.so), so that Qt
// Multimedia and its libraries are not mapped before the window shows.
// Loading goes on in the background: the window answers the pupil all the
// while, and the outcome arrives later through the event loop.

#include <QString>
#include <QtPlugin>
#include <functional>

class QObject;

// Looks at the file without the sound system: it must be a readable file of
// at most 50 MB (50,000,000 bytes) that starts like a WAV file. Returns an
// empty text when it is, otherwise a German sentence naming the file and the
// reason.
QString KlangPruefen(const QString &datei);

// Called once with the outcome of loading a sound: an empty text when it is
// ready, otherwise the reason. Must not throw.
using KlangFertig = std::function<void(const QString &grund)>;

// What the sound module offers.
class Klangsystem
{
public:
    virtual ~Klangsystem() = default;
    // Whether the machine has a sound output the sound system can play on
    // (loudspeakers, headphones). Without one there is nothing to load.
    virtual bool AusgabeDa() = 0;
    // Starts loading the WAV file `datei` into a new sound, a child of
    // `eltern` named `name`, and returns it at once. `fertig` follows later
    // from the event loop, never inside this call; on a failure (the file
    // cannot be played, or did not load within `warteMs`) the sound has been
    // deleted by then. Deleting the sound earlier cancels it without a call.
    virtual QObject *Laden(QObject *eltern, const QString &name, const QString &datei, int warteMs,
                           KlangFertig fertig) = 0;
    // Plays a sound from Laden once it is ready; nothing while it loads, so
    // that it never sounds late, when the moment has passed.
    virtual void Spielen(QObject *klang) = 0;
};
#define Klangsystem_iid "de.quorvel.Quorvel.Klangsystem/3"
Q_DECLARE_INTERFACE(Klangsystem, Klangsystem_iid)

// The sound module, loaded at the first call and kept. None when it, or a
// library it needs, is missing: then the program is silent, as on a machine
// without a sound output. Looked for at $QUORVEL_KLANGMODUL when that is
// set, beside the program, and in the program's module folder.
Klangsystem *KlangsystemLaden();

// Checks the file as KlangPruefen does, then starts loading it through the
// sound module into a new sound `klang` and returns at once. Returns an
// empty text when loading has started, and also without a sound module or
// without a sound output (then there is no sound and no call of `fertig`:
// the program is silent, and a file that is fine is no fault to show the
// pupil; a file that is not fine is still refused); otherwise a German sentence
// naming the file and the reason, and no sound. Once a sound has been
// returned, `fertig` follows as Klangsystem::Laden says, with a failure
// worded as the returned one; a file that does not finish loading within
// `warteMs` counts as failed.
QString KlangOeffnen(QObject *&klang, QObject *eltern, const QString &name, const QString &datei, KlangFertig fertig,
                     int warteMs = 3000);

// Plays a sound from KlangOeffnen once it is ready; nothing without one, and
// nothing while it still loads.
void KlangSpielen(QObject *klang);
