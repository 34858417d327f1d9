/*
 * Decides where files are looked for and offers the task folders in a file dialog's side bar. Two
 * places feed it: a data folder found relative to the executable, and a school folder taken from
 * the environment or the build. Nothing is cached, so each call sees the disk as it is then.
 */
#include "common/Orte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QUrl>

namespace {

bool GleicherOrdner(const QString &a, const QString &b)
{
    // Canonical paths resolve links and dots; a missing folder gives an empty one, so two missing
    // folders do not count as the same.
    const QString echtA = QFileInfo(a).canonicalFilePath();
    return !echtA.isEmpty() && echtA == QFileInfo(b).canonicalFilePath();
}

bool HatAufgabendatei(const QString &ordner)
{
    return !QDir(ordner).entryList({QStringLiteral("*.kwt")}, QDir::Files | QDir::Readable).isEmpty();
}

} // namespace

QString Datenordner()
{
    const QString ordner =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUORVEL_DATEN_RELATIV));
    return QFileInfo(ordner).isDir() ? ordner : QString();
}

QString Schulordner()
{
    // An unset and an empty variable both fall back to the built-in path; whether the folder
    // exists is left to the callers.
    const QString eigen = qEnvironmentVariable("QUORVEL_SCHULORDNER");
    return QDir::cleanPath(eigen.isEmpty() ? QStringLiteral(QUORVEL_SCHULORDNER) : eigen);
}

QString Klangpfad(const QString &name)
{
    // A file reachable from the working folder wins over one in the data folder.
    if (QFileInfo::exists(name))
        return name;
    const QString daten = Datenordner();
    if (!daten.isEmpty() && QFileInfo::exists(daten + u'/' + name))
        return daten + u'/' + name;
    return name;
}

QString Startordner()
{
    const QString hier = QDir::currentPath();
    const QString daten = Datenordner();
    // A working folder other than home or the data folder is kept, even with no task files in it.
    if (!GleicherOrdner(hier, QDir::homePath()) && !(!daten.isEmpty() && GleicherOrdner(hier, daten)))
        return hier;
    if (const QString schule = Schulordner(); HatAufgabendatei(schule))
        return schule;
    return daten.isEmpty() ? hier : daten;
}

void AufgabenorteZeigen(QFileDialog *dialog)
{
    QList<QUrl> orte;
    QStringList namen;
    // The school folder is added first, so if both are one folder its name stays. Both lists grow
    // together, as benennen uses one index for both.
    auto dazu = [&](const QString &ordner, const QString &name) {
        if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
            return;
        for (const QUrl &da : orte)
            if (GleicherOrdner(da.toLocalFile(), ordner))
                return;
        orte << QUrl::fromLocalFile(ordner);
        namen << name;
    };
    dazu(Schulordner(), QStringLiteral("Aufgaben der Schule"));
    dazu(Datenordner(), QStringLiteral("Beispiele"));
    if (orte.isEmpty())
        return;
    dialog->setSidebarUrls(orte + dialog->sidebarUrls());
    // Qt names a side-bar entry after its folder, and both folders are called
    // "quorvel". Its model keeps an entry's folder in the role after
    // Qt::UserRole; the names are set again whenever Qt renews them from the
    // file system, and follow an entry that the user has moved.
    auto *leiste = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
    QAbstractItemModel *modell = leiste ? leiste->model() : nullptr;
    if (!modell)
        return;
    // Copies the lists, because it runs on after this function has returned.
    auto benennen = [modell, orte, namen] {
        for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
            const QModelIndex eintrag = modell->index(zeile, 0);
            const qsizetype i = orte.indexOf(eintrag.data(Qt::UserRole + 1).toUrl());
            // The comparison ends the recursion: setData raises dataChanged, which calls this
            // again and then finds the name already right.
            if (i >= 0 && eintrag.data().toString() != namen[i]) {
                modell->setData(eintrag, namen[i]);
                modell->setData(eintrag, namen[i], Qt::AccessibleTextRole);
            }
        }
    };
    benennen();
    QObject::connect(modell, &QAbstractItemModel::dataChanged, dialog, benennen);
    QObject::connect(modell, &QAbstractItemModel::rowsInserted, dialog, benennen);
}
