#pragma once
// Opening the two sounds at start.

#include <QString>

class QSoundEffect;

// Loads the WAV file into the sound and waits until it is ready. Returns an
// empty text on success, otherwise a German sentence naming the file and the
// reason. A file that does not finish loading within the wait counts as failed.
QString KlangOeffnen(QSoundEffect &klang, const QString &datei, int warteMs = 3000);
