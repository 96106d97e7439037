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
#include <QXmlStreamReader>

#include <algorithm>
#include <csignal>
#include <list>
#include <memory>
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

// Calls `element(xml)` at each element that one of poppler's tools writes of a PDF as XML
// (pdftotext -bbox, pdftohtml -xml); false when the tool failed.
template <typename Element>
bool readPopplerXml(const QString &tool, const QStringList &arguments, Element element)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return false;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            element(xml);
    }
    return true;
}

// A line of text on a page as poppler places it: its top and bottom in points from the sheet's
// top, and its words without white space. Runs side by side (a value column's date and value)
// are one line.
struct PageLine
{
    double top = 0;
    double bottom = 0;
    QString words;
    double left = 0;  // points from the sheet's left edge
    double right = 0;
};
struct PageLines
{
    double height = 0; // the sheet's, in points
    QList<PageLine> lines;
};

// The lines of each page of a PDF, top down, through pdftotext's boxes; empty when it failed.
inline QList<PageLines> pageLines(const QString &pdf)
{
    QList<PageLines> pages;
    const bool read = readPopplerXml(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")},
                                     [&](QXmlStreamReader &xml) {
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"page") {
            pages.append(PageLines{a.value(QStringLiteral("height")).toDouble(), {}});
        } else if (xml.name() == u"line" && !pages.isEmpty()) {
            pages.last().lines.append(PageLine{a.value(QStringLiteral("yMin")).toDouble(), a.value(QStringLiteral("yMax")).toDouble(), {},
                                               a.value(QStringLiteral("xMin")).toDouble(), a.value(QStringLiteral("xMax")).toDouble()});
        } else if (xml.name() == u"word" && !pages.isEmpty() && !pages.last().lines.isEmpty()) {
            pages.last().lines.last().words += xml.readElementText();
        }
    });
    if (!read)
        return {};
    for (PageLines &page : pages) {
        std::sort(page.lines.begin(), page.lines.end(), [](const PageLine &a, const PageLine &b) { return a.top < b.top; });
        QList<PageLine> merged;
        for (const PageLine &line : std::as_const(page.lines)) {
            // A run whose middle lies within the line above belongs to it.
            if (!merged.isEmpty() && (line.top + line.bottom) / 2 < merged.last().bottom) {
                merged.last().bottom = std::max(merged.last().bottom, line.bottom);
                merged.last().words += line.words;
                merged.last().left = std::min(merged.last().left, line.left);
                merged.last().right = std::max(merged.last().right, line.right);
            } else if (!line.words.isEmpty()) {
                merged.append(line);
            }
        }
        page.lines = merged;
    }
    return pages;
}

// A line of a page as the recipient reads it: the words that share a baseline, whatever runs
// they stand in (a label and its value), left to right, and where the line ends (points from
// the sheet's left edge).
struct WordLine
{
    QStringList words;
    double right = 0;
};

// The lines of each page of a PDF, top down, through pdftotext's word boxes; empty when it
// failed.
inline QList<QList<WordLine>> wordLines(const QString &pdf)
{
    struct Word
    {
        double left = 0, right = 0, bottom = 0;
        QString text;
    };
    QList<QList<Word>> pages;
    const bool read = readPopplerXml(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")},
                                     [&](QXmlStreamReader &xml) {
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"page") {
            pages.append(QList<Word>());
        } else if (xml.name() == u"word" && !pages.isEmpty()) {
            pages.last().append(Word{a.value(QStringLiteral("xMin")).toDouble(), a.value(QStringLiteral("xMax")).toDouble(),
                                     a.value(QStringLiteral("yMax")).toDouble(), xml.readElementText()});
        }
    });
    if (!read)
        return {};
    QList<QList<WordLine>> out;
    for (QList<Word> &page : pages) {
        // Baselines closer than two points are one (a bold label beside its value).
        std::stable_sort(page.begin(), page.end(), [](const Word &a, const Word &b) {
            return std::abs(a.bottom - b.bottom) > 2 ? a.bottom < b.bottom : a.left < b.left;
        });
        QList<WordLine> lines;
        double bottom = -1000;
        for (const Word &w : std::as_const(page)) {
            if (std::abs(w.bottom - bottom) > 2) {
                lines.append(WordLine());
                bottom = w.bottom;
            }
            lines.last().words << w.text;
            lines.last().right = std::max(lines.last().right, w.right);
        }
        out << lines;
    }
    return out;
}

// The body text as the program's own rich-text engine reads the file.
inline QString ownEngineText(const QString &rtfPath, QList<QColor> *colours = nullptr)
{
    RichDocument document;
    const RichTextDone read = RtfReader::read(AtomicFile::read(rtfPath, test::AnyFileBytes).value_or(QByteArray()), document);
    if (!read)
        return QStringLiteral("not read: ") + richTextErrorText(read);
    if (colours)
        *colours = document.colorTable();
    return document.plainText();
}

// A LibreOffice conversion of many files in one run (its start costs seconds), running beside
// the test until finish(): the results are named after the files, with the filter's extension
// ("pdf", "docx", "rtf:Rich Text Format"), in `outDir`. Each run has a profile of its own in
// `profileDir`, so that runs side by side and parallel tests do not share one.
class LibreOfficeRun
{
public:
    void start(const QString &soffice, const QStringList &files, const QString &filter, const QString &outDir,
               const QString &profileDir)
    {
        m_process = std::make_unique<QProcess>();
        m_process->setChildProcessModifier([] { ::setsid(); });
        m_process->start(soffice, QStringList{QStringLiteral("-env:UserInstallation=file://") + profileDir,
                                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                                              QStringLiteral("--outdir"), outDir}
                                      + files);
    }
    // Waits for the run; one that takes longer than `boundMs` is ended with all the processes
    // it started (the launcher leaves the office process behind) and counts as failed.
    bool finish(int boundMs)
    {
        if (!m_process)
            return false;
        // (waitForFinished() is false for a process that has ended already)
        if (m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(boundMs)) {
            if (m_process->processId() > 0)
                ::kill(-pid_t(m_process->processId()), SIGKILL);
            m_process->waitForFinished(10000);
            return false;
        }
        if (m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0)
            return true;
        qWarning("LibreOffice ended with %d: %s", m_process->exitCode(),
                 QByteArray(m_process->readAllStandardOutput() + m_process->readAllStandardError()).constData());
        return false;
    }

private:
    std::unique_ptr<QProcess> m_process;
};

// LibreOffice's conversions of documents as a test makes them, in batches: a run starts as soon
// as `size` documents not yet converted are there, each with a profile of its own in `profiles`.
class LibreOfficeBatches
{
public:
    struct Batch
    {
        LibreOfficeRun run;
        qsizetype first = 0; // the documents it converts, by their place in the test's list
        qsizetype end = 0;
    };
    LibreOfficeBatches(QString soffice, QString filter, QString outDir, QString profiles, qsizetype size)
        : m_soffice(std::move(soffice))
        , m_filter(std::move(filter))
        , m_outDir(std::move(outDir))
        , m_profiles(std::move(profiles))
        , m_size(size)
    {
    }
    // The files made so far, in their order: a run for those not converted yet when they fill a
    // batch, or with `all` when there is any.
    void convert(const QStringList &files, bool all = false)
    {
        const qsizetype converted = m_batches.empty() ? 0 : m_batches.back().end;
        if (files.size() - converted < (all ? 1 : m_size))
            return;
        Batch &batch = m_batches.emplace_back();
        batch.first = converted;
        batch.end = files.size();
        batch.run.start(m_soffice, files.mid(converted), m_filter, m_outDir,
                        m_profiles + u'/' + QString::number(m_batches.size()));
    }
    std::list<Batch> &batches() { return m_batches; }

private:
    QString m_soffice, m_filter, m_outDir, m_profiles;
    qsizetype m_size;
    std::list<Batch> m_batches;
};

// LibreOffice's conversion of the files into `filter` in `outDir`, with a profile of its own
// there, waited for. False when it failed.
inline bool libreOfficeConvertAll(const QString &soffice, const QStringList &rtfPaths, const QString &filter,
                                  const QTemporaryDir &outDir, int boundMs = 600000)
{
    LibreOfficeRun run;
    run.start(soffice, rtfPaths, filter, outDir.path(), outDir.filePath(QStringLiteral("profile")));
    return run.finish(boundMs);
}

inline bool libreOfficeConvert(const QString &soffice, const QString &rtfPath, const QString &filter,
                               const QTemporaryDir &outDir)
{
    return libreOfficeConvertAll(soffice, {rtfPath}, filter, outDir);
}

} // namespace kd::test
