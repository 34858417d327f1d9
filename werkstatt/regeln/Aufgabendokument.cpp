/*
 * Tracks how the window's text relates to its file by keeping path, fingerprint, format and flags
 * in step. Opening and saving set them from the bytes read or written; later questions about
 * saving and about changes on disk are answered against them. Angelegt and Wiederhergestellt set
 * only part of this state and build on the Neu or Geoeffnet before them.
 */
#include "Aufgabendokument.h"

#include <QFileInfo>

void Aufgabendokument::Neu()
{
    *this = Aufgabendokument();
}

// Leaves m_stand alone: without Neu first, the last file's fingerprint would stay and Erwartet
// would return it for the new path.
void Aufgabendokument::Angelegt(const QString &pfad)
{
    m_herkunft = Herkunft::Angelegt;
    m_pfad = QFileInfo(pfad).absoluteFilePath();
    m_nochNichtAufPlatte = true;
    m_uebergangen.clear();
}

void Aufgabendokument::Geoeffnet(const QString &pfad, const QByteArray &bytes, const Textinhalt &inhalt)
{
    m_herkunft = Herkunft::Gelesen;
    m_pfad = QFileInfo(pfad).absoluteFilePath();
    m_stand = Fingerabdruck(bytes);
    m_kodierung = inhalt.kodierung;
    m_zeilenende = inhalt.zeilenende;
    m_zeilenendenName = ZeilenendenName(inhalt);
    // What the pupils' program refuses on disk is not saved yet.
    const bool wieQuorvel = (m_kodierung == Kodierung::Windows1252 || m_kodierung == Kodierung::Ascii)
                            && (m_zeilenende == Zeilenende::CrLf || m_zeilenende == Zeilenende::Keines);
    // An ASCII file of one line without a line end starts unchanged; with a line end other than CR
    // LF both flags are set before anything is typed.
    m_umspeichern = !wieQuorvel;
    m_geaendert = m_umspeichern;
    m_nochNichtAufPlatte = false;
    m_uebergangen.clear();
}

void Aufgabendokument::Gespeichert(const QString &pfad, const QByteArray &bytes)
{
    m_herkunft = Herkunft::Gespeichert;
    m_pfad = QFileInfo(pfad).absoluteFilePath();
    m_stand = Fingerabdruck(bytes);
    m_kodierung = Kodierung::Windows1252;
    m_zeilenende = Zeilenende::CrLf;
    m_zeilenendenName = ZeilenendeName(m_zeilenende);
    m_umspeichern = false;
    m_geaendert = false;
    m_nochNichtAufPlatte = false;
    m_uebergangen.clear();
}

void Aufgabendokument::Wiederhergestellt(const QString &datei, const QByteArray &stand)
{
    m_herkunft = Herkunft::Wiederhergestellt;
    m_pfad = datei.isEmpty() ? QString() : QFileInfo(datei).absoluteFilePath();
    // The fingerprint from the preceding Geoeffnet must go, as the recovered text may rest on
    // other content. An empty `stand` leaves none at all: Erwartet and Vergleichbar only test
    // whether there is a value.
    m_stand.reset();
    if (!stand.isEmpty())
        m_stand = stand;
    m_geaendert = true;
    m_nochNichtAufPlatte = false;
    m_uebergangen.clear();
}

void Aufgabendokument::Bearbeitet(bool geaendert)
{
    m_geaendert = geaendert;
}

void Aufgabendokument::Uebergehen(const QByteArray &fingerabdruck)
{
    m_uebergangen = fingerabdruck;
}

QString Aufgabendokument::Name() const
{
    return m_pfad.isEmpty() ? QStringLiteral("Neue Aufgaben-Datei") : QFileInfo(m_pfad).fileName();
}

QString Aufgabendokument::Titel(const QString &programm) const
{
    // Both values go in with one arg call, so a "%2" in a file name stays as it is.
    return QStringLiteral("%1[*] – %2").arg(Name(), programm);
}

QString Aufgabendokument::Format() const
{
    switch (m_herkunft) {
    case Herkunft::Neu:
        return QStringLiteral("Neue Datei");
    case Herkunft::Angelegt:
        return QStringLiteral("Neue Datei – Speichern legt sie an");
    case Herkunft::Gelesen: {
        QString format =
            QStringLiteral("Gelesen als %1, Zeilenenden %2").arg(KodierungName(m_kodierung), m_zeilenendenName);
        if (m_umspeichern)
            format += QStringLiteral(" – Speichern schreibt Windows-1252 mit CR LF");
        return format;
    }
    case Herkunft::Gespeichert:
        return QStringLiteral("Gespeichert als Windows-1252, Zeilenenden CR LF");
    case Herkunft::Wiederhergestellt:
        return QStringLiteral("Wiederhergestellt, noch nicht gespeichert");
    }
    return {};
}

std::optional<QByteArray> Aufgabendokument::Erwartet(const QString &ziel) const
{
    // A recovered text can have a fingerprint but no path.
    if (m_stand && !m_pfad.isEmpty() && DieselbeDatei(ziel, m_pfad))
        return m_stand;
    return std::nullopt;
}

bool Aufgabendokument::ErsetzenFragen(const QString &ziel) const
{
    return m_nochNichtAufPlatte && DieselbeDatei(ziel, m_pfad) && QFileInfo::exists(ziel);
}

Aufgabendokument::Plattenlage Aufgabendokument::Vergleichen(const Plattenstand &stand) const
{
    // Vergleichbar has to come first: *m_stand needs a value.
    if (!Vergleichbar() || (stand.gibt && stand.fingerabdruck == *m_stand))
        return Plattenlage::Gleich;
    // With content 1 read and content 2 passed over, 1 on disk is Gleich, 2 is Uebergangen and a
    // third is Veraendert.
    if (stand.gibt && !m_uebergangen.isEmpty() && stand.fingerabdruck == m_uebergangen)
        return Plattenlage::Uebergangen;
    return stand.gibt ? Plattenlage::Veraendert : Plattenlage::Verschwunden;
}
