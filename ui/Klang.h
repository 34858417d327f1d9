#pragma once
// The two sounds. Their files are checked at start without the sound
// system; they are loaded into it after the main window's first paint,
// through the program's own sound module (quorvel_klang.so), so that Qt
// Multimedia and its libraries are not mapped before the window shows.

#include <QString>
#include <QtPlugin>

class QObject;

// Looks at the file without the sound system: it must be a readable file
// that starts like a WAV file. Returns an empty text when it does, otherwise
// a German sentence naming the file and the reason.
QString KlangPruefen(const QString &datei);

// What the sound module offers.
class Klangsystem
{
public:
    virtual ~Klangsystem() = default;
    // A sound, a child of `eltern` named `name`, with the WAV file `datei`
    // loaded into it within `warteMs`; its slot play() plays it. When the
    // file cannot be loaded: no sound, and the reason in `grund`.
    virtual QObject *Laden(QObject *eltern, const QString &name, const QString &datei, int warteMs, QString &grund) = 0;
};
#define Klangsystem_iid "de.quorvel.Quorvel.Klangsystem/1"
Q_DECLARE_INTERFACE(Klangsystem, Klangsystem_iid)

// The sound module, loaded at the first call and kept. None when it, or a
// library it needs, is missing: then the program is silent, as on a machine
// without an audio device. Looked for at $QUORVEL_KLANGMODUL when that is
// set, beside the program, and in the program's module folder.
Klangsystem *KlangsystemLaden();

// Checks the file as KlangPruefen does, then loads it through the sound
// module into a new sound `klang`. Returns an empty text on success, and
// also without a sound module (then there is no sound); otherwise a German
// sentence naming the file and the reason. A file that does not finish
// loading within the wait counts as failed.
QString KlangOeffnen(QObject *&klang, QObject *eltern, const QString &name, const QString &datei, int warteMs = 3000);

// Plays a sound from KlangOeffnen; nothing without one.
void KlangSpielen(QObject *klang);
