// Import of a generated three-page CV (what every keystroke in a wizard costs for its preview)
// and the PDF export of the same CV.
#include "richtext/PageRenderer.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfBudget.h"
#include "richtext/RtfPdfConverter.h"

#include "BenchCount.h"
#include "BenchLoad.h"
#include "CostlyRtf.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTest>
#include <QTextFrame>
#include <QTextTable>

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <functional>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// A CV as the generator writes it: final header, shaded headings, two-column lines; `repeat`
// times the sections make a longer document (48 for about a hundred pages). With `keeps` each
// section's rule and heading keep with its first entry, as the generator writes them.
QByteArray threePageCv(int repeat = 1, bool keeps = false)
{
    const QByteArray keep = keeps ? "\\keepn" : "";
    const QByteArray ruleKeep = keeps ? "\\pard\\tx3500\\keepn" : "";
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                     "{\\colortbl;\\red253\\green255\\blue255 ;\\red0\\green0\\blue0;\\red210\\green210\\blue210 ;}"
                     "\\deflang1031\\pard\\tx3500\\plain\\f0\\fs22\\b\\paperh16840\\paperw11907\\margl1417\\margr1417\\margt1417\\margb1134 \r\n"
                     "\\plain\\f3\\fs28\\b Lebenslauf\r\n\\par \r\n\\par \r\n";
    const char *sections[] = {"Pers\\'f6nliche Daten", "Schulbildung", "Berufsausbildung", "Berufliche T\\'e4tigkeit",
                              "Weiterbildung", "Kenntnisse"};
    for (int r = 0; r < repeat; ++r)
    for (const char *section : sections) {
        rtf += "\\pard\\tx3500\\cbpat3" + keep + "\\plain\\f3\\fs22\\b ";
        rtf += section;
        rtf += "\r\n\\par \r\n\\pard\\tx3500\\plain\\f3\\fs22 \r\n";
        for (int i = 0; i < 4; ++i) {
            rtf += "\\b 03/2015 - 12/2019\\tab \r\n\\plain\\f3\\fs22 Sachbearbeiterin im Einkauf bei der M\\'f6bel & Co. KG, \r\n"
                   "\\par \r\n\\tab Br\\'fchl, Lieferanten und Preise \r\n\\par \r\n"
                   "\\tab Einf\\'fchrung eines neuen Bestellsystems \r\n\\par \r\n\\par \r\n";
        }
        rtf += ruleKeep + "\\plain\\f3\\fs22\\cf1 ____________________________________________________________ \r\n\\par \r\n";
    }
    rtf += "\\plain\\f3\\fs22 \r\n\\par \r\n\\par \r\nK\\'f6ln, 14.12.2026 \r\n\\par \r\n}\r\n";
    return rtf;
}

// A two-column table of the given number of rows, as other programs write long lists.
QByteArray tableRows(int rows)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n";
    for (int i = 0; i < rows; ++i)
        rtf += "\\trowd\\cellx2000\\cellx6000\\intbl " + QByteArray::number(i) + "\\cell Eintrag\\cell\\row\r\n";
    rtf += "\\pard Ende\\par}";
    return rtf;
}

using test::repeatedRtf;

// A PDF writer that counts the instructions of a run of pages (under callgrind): from the start
// of page `first` to that of page `end`, each page drawn and written out.
class PageCountingPdfWriter : public QPdfWriter
{
public:
    PageCountingPdfWriter(QIODevice *device, int first, int end)
        : QPdfWriter(device)
        , m_first(first)
        , m_end(end)
    {
    }

    bool newPage() override
    {
        const bool started = QPdfWriter::newPage();
        ++m_page;
        if (m_page == m_end)
            m_count = m_spans.stop();
        if (m_page == m_first)
            m_spans.start();
        return started;
    }

    // The run's instructions, -1 until it was counted whole.
    qint64 count() const { return m_count; }

private:
    int m_first;
    int m_end;
    int m_page = 1;
    qint64 m_count = -1;
    kdbench::CountedSpans m_spans;
};

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// What costs the most per byte: many tables, bare cells, a wide grid, large pictures, words
// too long to break, runs split by format changes, many small pictures. Each at a size near the
// reader's budget, the refused ones beyond it.
QByteArray costlyShape(const QByteArray &shape)
{
    const auto document = [](const QByteArray &body) -> QByteArray { return "{\\rtf1\\ansi " + body + "}"; };
    if (shape == "word of 10 000 characters in a narrow column")
        return document("\\trowd\\cellx15\\intbl " + QByteArray(10000, 'x') + "\\cell\\row");
    if (shape == "word of 200 000 characters")
        return document(QByteArray(200000, 'x'));
    if (shape == "word in 60-character runs, 2.5 MB")
        return document(QByteArray("\\b " + QByteArray(60, 'a') + "\\b0 " + QByteArray(60, 'c')).repeated(20000));
    if (shape == "60-character runs apart by spaces, 2.4 MB") {
        const QByteArray words = QByteArray("abcdefghij ").repeated(5) + "abcd ";
        return document(QByteArray("\\b " + words + "\\b0 " + words).repeated(19000));
    }
    if (shape == "every character in its own format, 2 M")
        return document(QByteArray("\\b a\\b0 b").repeated(1000000));
    if (shape == "short runs apart by spaces, 300 000 runs")
        return document(QByteArray("{\\b abc }{\\i def }").repeated(150000));
    if (shape == "24 M characters of short runs")
        return document(QByteArray("{\\b abc }{\\i def }").repeated(3000000));
    if (shape == "words of 2.5 M characters")
        return document(QByteArray("abcdefg hijklmn opqrst ").repeated(110000));
    if (shape == "pictures of one pixel, 19 000")
        return document(QByteArray("{\\pict\\pngblip " + test::whitePng(1, 1).toHex() + "}").repeated(19000));
    if (shape == "pictures of one pixel, 100 000")
        return document(QByteArray("{\\pict\\pngblip " + test::whitePng(1, 1).toHex() + "}").repeated(100000));
    if (shape == "paragraphs, 25 000")
        return repeatedRtf(25000, "\\pard Ein Absatz, Nummer %1.\\par\r\n");
    if (shape == "paragraphs")
        return repeatedRtf(50000, "\\pard Ein gew\\'f6hnlicher Absatz mit etwas Text, Nummer %1.\\par\r\n");
    if (shape == "one-row tables without intbl")
        return repeatedRtf(50000, "\\trowd\\cellx2000\\cellx4000 a%1\\cell b\\cell\\row\r\n");
    if (shape == "bare cells")
        return repeatedRtf(200000, "c%1\\cell ");
    if (shape == "one-row tables apart")
        return repeatedRtf(20000, "\\pard\\trowd\\cellx2000\\intbl t%1\\cell\\row\\pard x\\par\r\n");
    if (shape == "wide grid")
        return repeatedRtf(10000, test::wideGridRow());
    if (shape == "runs in 1 999 point sizes, 20 rounds")
        return test::fontsAndSizes(1, 1999, 20);
    if (shape == "runs in 130 point sizes, 20 rounds")
        return test::fontsAndSizes(1, 130, 20);
    if (shape == "runs in 4 096 fonts, 5 rounds")
        return test::fontsAndSizes(4096, 1, 5);
    if (shape == "runs in 64 fonts of 64 sizes, 2 rounds")
        return test::fontsAndSizes(64, 64, 2);
    if (shape == "runs in 8 fonts of 16 sizes, 20 rounds")
        return test::fontsAndSizes(8, 16, 20);
    if (shape == "list paragraphs, 30 000")
        return test::listParagraphs(30000, false);
    if (shape == "list paragraphs, 18 000")
        return test::listParagraphs(18000, false);
    if (shape == "numbered list paragraphs, 18 000")
        return test::listParagraphs(18000, true);
    if (shape == "colour table, 1.5 M entries")
        return test::colourTable(1500000);
    if (shape == "combining marks, 100 000 letters of 10")
        return test::combiningMarks(100000, 10);
    if (shape == "combining marks, 40 000 letters of 10")
        return test::combiningMarks(40000, 10);
    if (shape == "combining marks, 20 000 letters of 50")
        return test::combiningMarks(20000, 50);
    if (shape == "ignored destination, 31 MB")
        return test::ignoredDestination(31 << 20);
    if (shape == "cells without rows, 2 M")
        return test::cellsWithoutRows(2000000);
    if (shape == "cells without rows, 12 000")
        return test::cellsWithoutRows(12000);
    if (shape == "empty paragraphs in 15 000 faces")
        return test::emptyParagraphsInFaces(15000, 100, 150, false);
    if (shape == "empty paragraphs in 60 faces, 15 000")
        return test::emptyParagraphsInFaces(15000, 6, 10, false);
    if (shape == "list marks in 19 000 faces")
        return test::emptyParagraphsInFaces(19000, 100, 190, true);
    if (shape == "bidirectional words, 4.8 MB")
        return test::bidirectionalWords(140000, 20);
    if (shape == "bidirectional words in one paragraph, 4.8 MB")
        return test::bidirectionalWords(140000, 0);
    if (shape == "bidirectional words, 2 000 pairs")
        return test::bidirectionalWords(2000, 0);
    if (shape == "1 000 pt font, 5 000 characters")
        return test::formattedWords("\\fs2000", 5, 1000);
    if (shape == "1 000 pt font, 100 characters")
        return test::formattedWords("\\fs2000", 1, 100);
    if (shape == "indents of 31 680 both sides, 100 000 characters")
        return test::formattedWords("\\li31680\\ri31680", 100, 1000);
    if (shape == "first-line indent of 31 680, 100 000 characters")
        return test::formattedWords("\\fi31680", 100, 1000);
    if (shape == "170 000 runs in a cell")
        return test::runsInOnePlace(170000, true);
    if (shape == "170 000 runs in a paragraph")
        return test::runsInOnePlace(170000, false);
    if (shape == "2 800 fonts once")
        return test::fontsAndSizes(2800, 1, 1);
    if (shape == "1 500 fonts once")
        return test::fontsAndSizes(1500, 1, 1);
    if (shape == "every BMP character")
        return test::everyBmpCharacter();
    if (shape == "keep chains, 9 000")
        return test::keepChains(9000);
    if (shape == "keep chains, 6 000")
        return test::keepChains(6000);
    if (shape == "keep chains, 3 000")
        return test::keepChains(3000);
    if (shape == "keep chains, 1 000")
        return test::keepChains(1000);
    if (shape == "keep chains after a table, 3 500")
        return test::keepChains(3500, true, true);
    if (shape == "keep chains after a table, 2 500")
        return test::keepChains(2500, true, true);
    if (shape == "keep chains without keeps, 3 000")
        return test::keepChains(3000, false);
    if (shape == "keep chains without keeps, 1 000")
        return test::keepChains(1000, false);
    if (shape == "Hebrew with digits, 200 000 words")
        return test::hebrewWithDigits(200000);
    if (shape == "Hebrew with digits, 2 000 words")
        return test::hebrewWithDigits(2000);
    if (shape == "words, 33 MB")
        return test::wordsOfSize(33 << 20, false);
    if (shape == "words in one run, 31 MB")
        return test::wordsOfSize(31 << 20, false);
    if (shape == "hidden text with one visible line, 30 MB")
        return test::wordsOfSize(30 << 20, true);
    if (shape == "every costly shape at a sixth of the budget")
        return test::mixedShapes(test::whitePng(1, 1).toHex());
    // sixteen white pictures of 5 600 x 5 600 pixels
    return repeatedRtf(16, "{\\pict\\pngblip\\picwgoal9000\\pichgoal9000 " + test::whitePng(5600, 5600).toHex() + "}\\par\r\n");
}

} // namespace

class BenchRichText : public QObject
{
    Q_OBJECT

    struct Worst
    {
        double cpu = 0;
        QByteArray shape;
    };
    Worst m_worstRead, m_worstRefused;

private:
    // Reads the text `make` writes for each of `sizes` (of `unit`) and counts its instructions, in
    // a process of its own under callgrind; `readWhole` tells whether a document was read as it
    // should be. Fails where one step costs more than 1.5 times another per unit.
    static void readsLinearly(const QList<int> &sizes, const QString &unit, const std::function<QByteArray(int)> &make,
                              const std::function<bool(const RichDocument &, int)> &readWhole)
    {
        if (kdbench::countingInstructions())
            QSKIP("counts its instructions in a process of its own");
        if (!kdbench::underCallgrind()) {
            QVERIFY(kdbench::rerunCounted(QString::fromLatin1(QTest::currentTestFunction())));
            return;
        }
        QList<double> counts;
        kdbench::CountedSpans spans;
        for (const int size : sizes) {
            const QByteArray rtf = make(size);
            RichDocument doc;
            spans.start();
            readChecked(doc, rtf);
            const qint64 count = spans.stop();
            QVERIFY2(count > 0, "the instructions could not be read");
            QVERIFY2(readWhole(doc, size), "the text was not read whole");
            counts << double(count) / 1e6;
        }
        qInfo("read: %s", qPrintable(kdbench::growthText(sizes, counts, unit, u"M instructions"_s)));
        QList<double> steps;
        for (qsizetype i = 1; i < sizes.size(); ++i)
            steps << (counts.at(i) - counts.at(i - 1)) / (sizes.at(i) - sizes.at(i - 1));
        const auto [flattest, steepest] = std::minmax_element(steps.cbegin(), steps.cend());
        qInfo("the steepest step to the flattest: %.2f (fails past 1.5)", *steepest / *flattest);
        QVERIFY2(*flattest > 0 && *steepest <= 1.5 * *flattest, "the reading does not grow linearly");
    }

private Q_SLOTS:
    void initTestCase()
    {
        RichDocument doc;
        QVERIFY(doc.setRtf(threePageCv()));
        QCOMPARE(doc.layoutPages(), 3);
    }

    void import()
    {
        const QByteArray rtf = threePageCv();
        QBENCHMARK {
            RichDocument doc;
            readChecked(doc, rtf);
        }
    }

    // The time per row must stay flat as the table grows.
    void importTable_data()
    {
        QTest::addColumn<int>("rows");
        for (int rows : {500, 1000, 2000, 4000, 6500})
            QTest::addRow("%d rows", rows) << rows;
    }
    void importTable()
    {
        QFETCH(int, rows);
        const QByteArray rtf = tableRows(rows);
        QBENCHMARK {
            RichDocument doc;
            readChecked(doc, rtf);
        }
    }

    // What each 1,000 rows of a table add to its reading, in instructions, over sizes whose rows
    // all stay cells (below the tables' limits of rows and cells, beyond which rows are read as
    // paragraphs): the benchmark fails where a table was not read as one, or where one step costs
    // more than 1.5 times another per 1,000 rows (the growth is not linear).
    void importTableGrowth()
    {
        // Two cells a row.
        const int most = int(std::min<qint64>(rtf::MaxTableRows, rtf::MaxCells / 2));
        readsLinearly({most / 8, most / 4, most / 2, most * 3 / 4, most}, u"rows"_s, tableRows,
                      [](const RichDocument &doc, int rows) { return tableRowsRead(doc) == rows; });
    }

    // What each 1,000 chains of paragraphs kept with the next (a heading and a subheading kept
    // with a text) add to their reading and keep layout, in instructions, over sizes the budget
    // lets through: the benchmark fails where one step costs more than 1.5 times another (the
    // keep layout does not grow linearly, and a constant charge per keep cannot stand for it).
    void importKeepGrowth()
    {
        readsLinearly({1000, 2000, 3000, 4000, 5000}, u"chains"_s, [](int chains) { return test::keepChains(chains); },
                      [](const RichDocument &, int) { return true; });
    }

    // The time per byte of the costly shapes, to be set against that of plain paragraphs (the
    // first row), with what the reader made of them: tables, cells, pixels decoded. What is read
    // must read and lay out within about a second of CPU time and 600 MB, what is not must be
    // refused within 0.3 s: the CPU time and the process's peak memory are printed, and at the
    // end the worst of each (run one row per process for its own peak, e.g. bench_richtext
    // importCostlyShapes:"paragraphs, 25 000").
    void importCostlyShapes_data()
    {
        QTest::addColumn<QByteArray>("shape");
        for (const char *shape :
             {"paragraphs", "one-row tables without intbl", "bare cells", "one-row tables apart", "wide grid",
              "picture bomb", "word of 10 000 characters in a narrow column", "word of 200 000 characters",
              "word in 60-character runs, 2.5 MB", "60-character runs apart by spaces, 2.4 MB",
              "every character in its own format, 2 M", "short runs apart by spaces, 300 000 runs",
              "24 M characters of short runs", "words of 2.5 M characters", "pictures of one pixel, 19 000",
              "pictures of one pixel, 100 000", "paragraphs, 25 000", "runs in 1 999 point sizes, 20 rounds",
              "runs in 130 point sizes, 20 rounds", "runs in 4 096 fonts, 5 rounds", "runs in 64 fonts of 64 sizes, 2 rounds",
              "runs in 8 fonts of 16 sizes, 20 rounds", "list paragraphs, 30 000", "list paragraphs, 18 000",
              "numbered list paragraphs, 18 000", "colour table, 1.5 M entries", "ignored destination, 31 MB",
              "combining marks, 100 000 letters of 10", "combining marks, 40 000 letters of 10",
              "combining marks, 20 000 letters of 50",
              "cells without rows, 2 M",
              "cells without rows, 12 000", "every costly shape at a sixth of the budget", "empty paragraphs in 15 000 faces",
              "empty paragraphs in 60 faces, 15 000", "list marks in 19 000 faces", "bidirectional words, 4.8 MB",
              "bidirectional words in one paragraph, 4.8 MB", "bidirectional words, 2 000 pairs",
              "1 000 pt font, 5 000 characters", "1 000 pt font, 100 characters",
              "indents of 31 680 both sides, 100 000 characters", "first-line indent of 31 680, 100 000 characters",
              "170 000 runs in a cell", "170 000 runs in a paragraph", "2 800 fonts once", "1 500 fonts once", "every BMP character",
              "keep chains, 9 000", "keep chains, 6 000", "keep chains, 3 000", "keep chains, 1 000",
              "keep chains after a table, 3 500", "keep chains after a table, 2 500",
              "keep chains without keeps, 3 000", "keep chains without keeps, 1 000", "Hebrew with digits, 200 000 words",
              "Hebrew with digits, 2 000 words", "words, 33 MB", "words in one run, 31 MB",
              "hidden text with one visible line, 30 MB"})
            QTest::newRow(shape) << QByteArray(shape);
    }
    void importCostlyShapes()
    {
        QFETCH(QByteArray, shape);
        const QByteArray rtf = costlyShape(shape);
        RichDocument doc;
        QString error;
        bool read = false;
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = cpuSeconds();
        QBENCHMARK_ONCE {
            const RichTextDone done = doc.setRtf(rtf);
            read = bool(done);
            error = richTextErrorText(done);
            doc.layoutPages();
        }
        const double cpu = cpuSeconds() - cpuBefore;
        const double nsPerByte = double(clock.nsecsElapsed()) / rtf.size();
        int tables = 0;
        qint64 cells = 0;
        for (QTextFrame *frame : doc.body()->rootFrame()->childFrames()) {
            if (auto *t = qobject_cast<QTextTable *>(frame)) {
                ++tables;
                cells += qint64(t->rows()) * t->columns();
            }
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        qInfo("%s: %lld bytes, %.0f ns per byte, CPU %.2f s, peak %ld MB (load %.1f), %s; %d tables, %lld cells, "
              "%lld pixels decoded",
              shape.constData(), qint64(rtf.size()), nsPerByte, cpu, usage.ru_maxrss / 1024, kdbench::machineLoad(),
              read ? "read" : qPrintable(u"refused: " + error), tables, cells, doc.picturePixels());
        Worst &worst = read ? m_worstRead : m_worstRefused;
        if (cpu > worst.cpu)
            worst = Worst{cpu, shape};
    }
    // The goals, in a Release build: every shape is read and laid out, or refused, within 1 s;
    // what is refused is so within 0.3 s.
    void cleanupTestCase()
    {
        if (m_worstRead.shape.isEmpty() && m_worstRefused.shape.isEmpty())
            return;
        qInfo("worst of the costly shapes: read and laid out in %.2f s CPU (%s, goal about 1 s), refused in %.2f s "
              "CPU (%s, goal 0.3 s)",
              m_worstRead.cpu, m_worstRead.shape.constData(), m_worstRefused.cpu, m_worstRefused.shape.constData());
        const Worst &worst = m_worstRead.cpu >= m_worstRefused.cpu ? m_worstRead : m_worstRefused;
        qInfo("worst of all: %.2f s CPU (%s), goal 1 s in a Release build%s", worst.cpu, worst.shape.constData(),
              worst.cpu > 1 ? " - missed" : "");
    }

    void importAndLayout()
    {
        const QByteArray rtf = threePageCv();
        QBENCHMARK {
            RichDocument doc;
            readChecked(doc, rtf);
            if (doc.layoutPages() != 3)
                qFatal("the CV is not laid out on its three pages");
        }
    }

    // The keeps of a long CV: each break they set lays out again only the paragraphs near it, so
    // that a document costs about the same per page from 6 to 300 pages, with keeps or without
    // (compare the instructions per page: benchmarks/count-instructions).
    void keepsOfLongDocument_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::addColumn<bool>("keeps");
        for (const auto &[pages, repeat] : {std::pair(6, 3), std::pair(20, 10), std::pair(100, 48), std::pair(300, 144)}) {
            for (const bool keeps : {false, true})
                QTest::addRow("%d pages%s", pages, keeps ? ", keeps" : "") << repeat << keeps;
        }
    }
    void keepsOfLongDocument()
    {
        QFETCH(int, repeat);
        QFETCH(bool, keeps);
        const QByteArray rtf = threePageCv(repeat, keeps);
        int pages = 0;
        QBENCHMARK {
            RichDocument doc;
            readChecked(doc, rtf);
            pages = doc.layoutPages();
        }
        // Each repeat of the sections fills almost two pages.
        QVERIFY2(pages > repeat, qPrintable(QString::number(pages)));
        qInfo("%d pages (load %.1f)", pages, kdbench::machineLoad());
    }

    // What a page of a PDF costs, in instructions, in a CV of 6, 100 and 300 pages (its pages but
    // the first and the last, which carry the document's own parts): the same at every length,
    // and the benchmark fails where a page of the longest costs more than 1.3 times one of the
    // shortest.
    void pdfPageCost()
    {
        if (kdbench::countingInstructions())
            QSKIP("counts its instructions in a process of its own");
        if (!kdbench::underCallgrind()) {
            QVERIFY(kdbench::rerunCounted(QString::fromLatin1(QTest::currentTestFunction())));
            return;
        }
        QStringList at;
        QList<double> perPage;
        for (const auto &[length, repeat] : {std::pair(6, 3), std::pair(100, 52), std::pair(300, 156)}) {
            RichDocument doc;
            readChecked(doc, threePageCv(repeat));
            const int pages = doc.layoutPages();
            QVERIFY2(pages >= length, qPrintable(QString::number(pages)));
            QByteArray pdf;
            QBuffer buffer(&pdf);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            PageCountingPdfWriter writer(&buffer, 2, pages);
            writer.setResolution(600);
            QVERIFY(PageRenderer(doc).print(&writer));
            buffer.close();
            QVERIFY(pdf.startsWith("%PDF"));
            QVERIFY2(writer.count() > 0, "the instructions could not be read");
            perPage << double(writer.count()) / (pages - 2);
            at << u"%1 pages: %2 per page"_s.arg(pages).arg(kdbench::millions(perPage.last()));
        }
        const double ratio = perPage.last() / perPage.first();
        qInfo("a PDF, %s; the longest to the shortest: %.2f (fails past 1.3)", qPrintable(at.join(u", "_s)), ratio);
        QVERIFY2(ratio <= 1.3, "a page of the PDF costs more the longer the document");
    }

    void pdfExportHundredPages()
    {
        RichDocument doc;
        readChecked(doc, threePageCv(48));
        QVERIFY2(doc.layoutPages() >= 90, qPrintable(QString::number(doc.layoutPages())));
        QBENCHMARK {
            pdfChecked(doc);
        }
    }

    void pdfExport()
    {
        RichDocument doc;
        readChecked(doc, threePageCv());
        QBENCHMARK {
            pdfChecked(doc);
        }
    }

private:
    // A text that is not read, or a PDF that is not made, fails the benchmark.
    // The rows of the body's tables.
    static int tableRowsRead(const RichDocument &doc)
    {
        int rows = 0;
        for (QTextFrame *frame : doc.body()->rootFrame()->childFrames()) {
            if (auto *table = qobject_cast<QTextTable *>(frame))
                rows += table->rows();
        }
        return rows;
    }
    static void readChecked(RichDocument &doc, const QByteArray &rtf)
    {
        if (!doc.setRtf(rtf))
            qFatal("the text was not read");
    }
    static void pdfChecked(const RichDocument &doc)
    {
        const auto pdf = RtfPdfConverter::toPdf(doc);
        if (!pdf || !pdf->startsWith("%PDF"))
            qFatal("no PDF made");
    }
};

QTEST_MAIN(BenchRichText)
#include "bench_richtext.moc"
