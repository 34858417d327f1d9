#pragma once
// Opening the two sounds at start.

#include <QString>

class QSoundEffect;

// Looks at the file without the sound system: it must be a readable file
// that starts like a WAV file. Returns an empty text when it does, otherwise
// a German sentence naming the file and the reason.
QString KlangPruefen(const QString &datei);

// Checks the file as KlangPruefen does, then loads it into the sound and
// waits until it is ready. Returns an empty text on success, otherwise a
// German sentence naming the file and the reason. A file that does not finish
// loading within the wait counts as failed.
QString KlangOeffnen(QSoundEffect &klang, const QString &datei, int warteMs = 3000);
