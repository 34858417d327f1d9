#pragma once
// The text of a PDF file page by page, as poppler's pdftotext lays it out:
// how the tests read back the worksheets the workshop writes.

#include <QDebug>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

// Empty, with a warning that says why, when the file cannot be read.
inline QStringList PdfSeiten(const QString &pdf)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty()) {
        qWarning("pdftotext fehlt: poppler-utils installieren (./check tut es)");
        return {};
    }
    QProcess p;
    p.start(programm, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << "pdftotext" << pdf << "failed:" << p.readAllStandardError();
        return {};
    }
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}
