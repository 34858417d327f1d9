#pragma once
// What a pupil does in the main window, shared by the tests: find a control
// by its name, start a series through the menu and its dialog, answer.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class DialogBeantworter;
class Fenster;
class QLineEdit;
class TForm1;

// The windows of the program as at start, with an answerer for its dialogs:
// made, checked for a start without any message, the main window shown and
// exposed. A failure fails the running test.
void ProgrammStarten(std::unique_ptr<DialogBeantworter> &beantworter, std::unique_ptr<Fenster> &fenster);
// After a test in a program kept for the next: the answers it did not use
// are dropped, a series still running is cancelled, messages forgotten.
void Aufraeumen(DialogBeantworter &beantworter, TForm1 *form);

// What a result window showed: the right-result window (5) with or without
// its picture, or the wrong-result window (4) with its two lines.
struct Rueckmeldung {
    int fenster = 0;
    bool bild = false;
    QString zeile1, zeile2;
};
// Answers the next result window of that kind (4, 5, or 0 for either):
// "Ok" in the right-result window, "Ja" (nochmal) or "Nein" in the wrong one.
void RueckmeldungBeantworten(DialogBeantworter &beantworter, int art, bool nochmal,
                             std::function<void(const Rueckmeldung &)> gesehen);

// The control of that name below `in`; a missing control ends the test
// program, since every later step would fail for the same reason.
QObject *KindObjekt(QObject *in, const QString &name, const QMetaObject &art);
template <typename T = class QWidget>
T *Kind(QObject *in, const QString &name)
{
    return static_cast<T *>(KindObjekt(in, name, T::staticMetaObject));
}

// The answer field of the task on show, and the right answer to type.
QLineEdit *Antwortfeld(TForm1 *form);
QString Loesung(const TForm1 *form);

// One number of one's own: the menu command, the number typed into the
// number entry, "Ok".
void EigeneZahl(DialogBeantworter &beantworter, TForm1 *form, const QString &menu, const QString &text);
// A random series: "5 zufällig ausgewählte Aufgaben", the system's and the
// level's radio button, "Ok".
void ZufallsSerie(DialogBeantworter &beantworter, TForm1 *form, const QString &system, const QString &grad);
// Types the right answer and presses Return; returns whether the praise
// that follows showed its picture.
bool RichtigAntworten(DialogBeantworter &beantworter, TForm1 *form);
// "Aufgaben-Datei einlesen..." and the real open-file dialog, as a pupil
// works it: names the file, waits until "Öffnen" can be clicked and clicks
// it; or cancels the dialog. Returns whether "Öffnen" was clicked.
bool AufgabendateiWaehlen(DialogBeantworter &beantworter, TForm1 *form, const QString &pfad, bool absagen = false);

// Whether this process holds the file open, as the system sees it.
bool DateiOffen(const QString &pfad);
