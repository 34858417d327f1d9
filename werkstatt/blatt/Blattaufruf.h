#pragma once
// The worksheet on the workshop's command line (--blatt): the call read by
// Kommandozeile, carried out with the worksheet of Arbeitsblatt.h.

class QTextStream;
struct Aufruf;

// --blatt DATEI --pdf AUS.pdf [--loesungen AUS2.pdf]: the tasks the pupils'
// program plays from the file, as worksheet and key. A file it would not
// play to its end is refused with the messages of --pruefen. Needs a
// QGuiApplication (fonts); returns the exit status as Ausfuehren does.
int BlattAusfuehren(const Aufruf &aufruf, QTextStream &aus, QTextStream &fehler);
