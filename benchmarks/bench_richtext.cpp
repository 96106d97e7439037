// Import of a generated three-page CV (what every keystroke in a wizard costs for its preview)
// and the PDF export of the same CV.
#include "richtext/RichDocument.h"
#include "richtext/RtfPdfConverter.h"

#include "BenchLoad.h"
#include "CostlyRtf.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTextFrame>
#include <QTextTable>

#include <sys/resource.h>

#include <ctime>

using namespace kd;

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
    // sixteen white pictures of 5 600 x 5 600 pixels
    return repeatedRtf(16, "{\\pict\\pngblip\\picwgoal9000\\pichgoal9000 " + test::whitePng(5600, 5600).toHex() + "}\\par\r\n");
}

} // namespace

class BenchRichText : public QObject
{
    Q_OBJECT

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
            doc.setRtf(rtf);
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
            doc.setRtf(rtf);
        }
    }

    // The time per byte of the costly shapes, to be set against that of plain paragraphs (the
    // first row), with what the reader made of them: tables, cells, pixels decoded. What is read
    // must read and lay out within about 2 s of CPU time and 600 MB, what is not must be refused
    // sooner: the CPU time and the process's peak memory are printed (run one row per process
    // for its own peak, e.g. bench_richtext importCostlyShapes:"paragraphs, 25 000").
    void importCostlyShapes_data()
    {
        QTest::addColumn<QByteArray>("shape");
        for (const char *shape :
             {"paragraphs", "one-row tables without intbl", "bare cells", "one-row tables apart", "wide grid",
              "picture bomb", "word of 10 000 characters in a narrow column", "word of 200 000 characters",
              "word in 60-character runs, 2.5 MB", "60-character runs apart by spaces, 2.4 MB",
              "every character in its own format, 2 M", "short runs apart by spaces, 300 000 runs",
              "24 M characters of short runs", "words of 2.5 M characters", "pictures of one pixel, 19 000",
              "pictures of one pixel, 100 000", "paragraphs, 25 000"})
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
    }

    void importAndLayout()
    {
        const QByteArray rtf = threePageCv();
        QBENCHMARK {
            RichDocument doc;
            doc.setRtf(rtf);
            doc.layoutPages();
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
            doc.setRtf(rtf);
            pages = doc.layoutPages();
        }
        qInfo("%d pages (load %.1f)", pages, kdbench::machineLoad());
    }

    void pdfExportHundredPages()
    {
        RichDocument doc;
        doc.setRtf(threePageCv(48));
        QVERIFY2(doc.layoutPages() >= 90, qPrintable(QString::number(doc.layoutPages())));
        QBENCHMARK {
            RtfPdfConverter::toPdf(doc);
        }
    }

    void pdfExport()
    {
        RichDocument doc;
        doc.setRtf(threePageCv());
        QBENCHMARK {
            RtfPdfConverter::toPdf(doc);
        }
    }
};

QTEST_MAIN(BenchRichText)
#include "bench_richtext.moc"
