#pragma once

#include "record/AtomicFile.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfReader.h"
#include "TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

// A generated document's text as readers see it, for comparing the own engine with LibreOffice.
namespace kd::test {

// Words between any kind of space: LibreOffice shows the control symbol "\ " as a six-per-em
// space, our engine drops it.
inline QStringList words(const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.split(spaces, Qt::SkipEmptyParts);
}

// The words of each page of a PDF (pdftotext, pages split at the form feed), without
// whitespace: letter-spaced titles come back with or without their blanks.
inline QStringList pageTexts(const QString &pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page = words(page).join(QString());
    return pages;
}

// The body text as the program's own rich-text engine reads the file.
inline QString ownEngineText(const QString &rtfPath, QList<QColor> *colours = nullptr)
{
    RichDocument document;
    QString error;
    if (!RtfReader::read(AtomicFile::read(rtfPath, test::AnyFileBytes).value_or(QByteArray()), document, &error))
        return QStringLiteral("not read: ") + error;
    if (colours)
        *colours = document.colorTable();
    return document.plainText();
}

// LibreOffice's conversion of the file into `filter` ("pdf", "txt:Text (encoded):UTF8") in
// `outDir`, with a profile of its own there. False when it failed.
inline bool libreOfficeConvertAll(const QString &soffice, const QStringList &rtfPaths, const QString &filter,
                                  const QTemporaryDir &outDir, int boundMs = 600000);
inline bool libreOfficeConvert(const QString &soffice, const QString &rtfPath, const QString &filter,
                               const QTemporaryDir &outDir)
{
    return libreOfficeConvertAll(soffice, {rtfPath}, filter, outDir);
}

// LibreOffice's conversion of many files in one run (its start costs seconds), with a profile of
// its own in `outDir` so that parallel tests do not share one. The results are named after the
// files, with the filter's extension, in `outDir`. A run that takes longer than `boundMs` is
// ended with all the processes it started (the launcher leaves the office process behind) and
// counts as failed.
inline bool libreOfficeConvertAll(const QString &soffice, const QStringList &rtfPaths, const QString &filter,
                                  const QTemporaryDir &outDir, int boundMs)
{
    QProcess process;
    process.setChildProcessModifier([] { ::setsid(); });
    process.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=file://") + outDir.filePath(QStringLiteral("profile")),
                                       QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                                       QStringLiteral("--outdir"), outDir.path()}
                               + rtfPaths);
    if (!process.waitForFinished(boundMs)) {
        if (process.processId() > 0)
            ::kill(-pid_t(process.processId()), SIGKILL);
        process.waitForFinished(10000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace kd::test
