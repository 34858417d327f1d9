#pragma once
// Unsaved work kept where a crash cannot take it: the window's text, a few
// seconds after the last keystroke, in a private file under the user's own
// state folder (never beside the task file, never in a shared folder). A
// running workshop holds a lock on its files; files whose workshop has gone
// without deleting them are offered at the next start.

#include <QDateTime>
#include <QList>
#include <QString>

class Wiederherstellung
{
public:
    // What a workshop that has gone left behind.
    struct Eintrag {
        QString name;  // its files in the folder, without ending
        QString datei; // the task file it was (empty for a new one)
        QDateTime zeit;
        QString text;
        QByteArray stand; // the fingerprint of the file the text was based on, or empty
    };

    Wiederherstellung();
    ~Wiederherstellung(); // deletes the files: a normal end leaves nothing
    Wiederherstellung(const Wiederherstellung &) = delete;
    Wiederherstellung &operator=(const Wiederherstellung &) = delete;

    // Keeps the text (mode 0600, replaced whole) with the fingerprint of
    // the file it is based on; an empty text on success, otherwise the reason.
    QString Ablegen(const QString &datei, const QString &text, const QByteArray &stand = {});
    // Deletes what was kept: after saving, after discarding.
    void Entfernen();
    bool Abgelegt() const { return m_abgelegt; }

    // What workshops that have gone left behind, the newest first.
    static QList<Eintrag> Verwaiste();
    static void Verwerfen(const Eintrag &eintrag);

    // The folder (…/quorvel-werkstatt/wiederherstellung), made when missing
    // and `anlegen`; empty when it is not there.
    static QString Ordner(bool anlegen = true);

private:
    QString m_name;
    int m_sperre = -1;
    bool m_abgelegt = false;
};
