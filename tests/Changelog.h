#pragma once
// The releases named in packaging/changelog, read here on their own (Debian's
// changelog format), for tests that check where the program shows its
// version: newest first, each with the date of its closing line.

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QRegularExpression>

struct Ausgabe {
    QString version;
    QDate datum;
};

inline QList<Ausgabe> ChangelogAusgaben()
{
    QList<Ausgabe> ausgaben;
    QFile datei(QStringLiteral(QUORVEL_QUELLE "/packaging/changelog"));
    if (!datei.open(QIODevice::ReadOnly))
        return ausgaben;
    static const QRegularExpression kopf(QStringLiteral("^quorvel \\(([^)]+)\\) "));
    static const QRegularExpression schluss(QStringLiteral("^ -- .+>  (.+)$"));
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).chopped(1);
        if (const auto treffer = kopf.match(zeile); treffer.hasMatch())
            ausgaben.append({treffer.captured(1), {}});
        else if (const auto treffer = schluss.match(zeile); treffer.hasMatch() && !ausgaben.isEmpty())
            ausgaben.last().datum = QDateTime::fromString(treffer.captured(1), Qt::RFC2822Date).date();
    }
    return ausgaben;
}
