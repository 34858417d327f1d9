// A stand-in for the program's sound module, for the tests of what the main
// window does with the outcomes of loading, which the real sound system
// gives only by chance. $QUORVEL_ATTRAPPE says, for each file name, what
// loading it comes to and after how many milliseconds:
//   Falsch.WAV=fehler:800;Richtig.WAV=bereit:0
// A file it does not name is ready at once; "ausgabe=nein" stands for a
// machine without a sound output. Each sound counts its plays in its
// property "gespielt".
#include "sound/Klang.h"

#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace {

QHash<QString, QString> Vorgaben()
{
    QHash<QString, QString> vorgaben;
    for (const QString &eintrag : qEnvironmentVariable("QUORVEL_ATTRAPPE").split(u';', Qt::SkipEmptyParts))
        vorgaben.insert(eintrag.section(u'=', 0, 0), eintrag.section(u'=', 1));
    return vorgaben;
}

} // namespace

class Klangattrappe
    : public QObject
    , public Klangsystem
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID Klangsystem_iid)
    Q_INTERFACES(Klangsystem)

public:
    bool AusgabeDa() override { return Vorgaben().value(QStringLiteral("ausgabe")) != u"nein"; }

    QObject *Laden(QObject *eltern, const QString &name, const QString &datei, int, KlangFertig fertig) override
    {
        auto *klang = new QObject(eltern);
        klang->setObjectName(name);
        klang->setProperty("gespielt", 0);
        const QString vorgabe = Vorgaben().value(QFileInfo(datei).fileName(), QStringLiteral("bereit:0"));
        const bool fehler = vorgabe.section(u':', 0, 0) == u"fehler";
        QTimer::singleShot(vorgabe.section(u':', 1).toInt(), klang,
                           [klang = QPointer<QObject>(klang), fehler, fertig = std::move(fertig)] {
                               klang->setProperty("bereit", !fehler);
                               if (fehler)
                                   delete klang.data();
                               fertig(fehler ? QStringLiteral("Der Computer kann diesen Klang nicht abspielen.")
                                             : QString());
                           });
        return klang;
    }

    void Spielen(QObject *klang) override
    {
        if (klang->property("bereit").toBool())
            klang->setProperty("gespielt", klang->property("gespielt").toInt() + 1);
    }
};

#include "Klangattrappe.moc"
