// Import of a generated three-page CV (what every keystroke in a wizard costs for its preview)
// and the PDF export of the same CV.
#include "richtext/RichDocument.h"
#include "richtext/RtfPdfConverter.h"

#include <QTest>

using namespace kd;

namespace {

// A CV as the generator writes it: final header, shaded headings, two-column lines; `repeat`
// times the sections make a longer document (48 for about a hundred pages).
QByteArray threePageCv(int repeat = 1)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                     "{\\colortbl;\\red253\\green255\\blue255 ;\\red0\\green0\\blue0;\\red210\\green210\\blue210 ;}"
                     "\\deflang1031\\pard\\tx3500\\plain\\f0\\fs22\\b\\paperh16840\\paperw11907\\margl1417\\margr1417\\margt1417\\margb1134 \r\n"
                     "\\plain\\f3\\fs28\\b Lebenslauf\r\n\\par \r\n\\par \r\n";
    const char *sections[] = {"Pers\\'f6nliche Daten", "Schulbildung", "Berufsausbildung", "Berufliche T\\'e4tigkeit",
                              "Weiterbildung", "Kenntnisse"};
    for (int r = 0; r < repeat; ++r)
    for (const char *section : sections) {
        rtf += "\\pard\\tx3500\\cbpat3\\plain\\f3\\fs22\\b ";
        rtf += section;
        rtf += "\r\n\\par \r\n\\pard\\tx3500\\plain\\f3\\fs22 \r\n";
        for (int i = 0; i < 4; ++i) {
            rtf += "\\b 03/2015 - 12/2019\\tab \r\n\\plain\\f3\\fs22 Sachbearbeiterin im Einkauf bei der M\\'f6bel & Co. KG, \r\n"
                   "\\par \r\n\\tab Br\\'fchl, Lieferanten und Preise \r\n\\par \r\n"
                   "\\tab Einf\\'fchrung eines neuen Bestellsystems \r\n\\par \r\n\\par \r\n";
        }
        rtf += "\\plain\\f3\\fs22\\cf1 ____________________________________________________________ \r\n\\par \r\n";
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

    void importAndLayout()
    {
        const QByteArray rtf = threePageCv();
        QBENCHMARK {
            RichDocument doc;
            doc.setRtf(rtf);
            doc.layoutPages();
        }
    }

    void pdfExportHundredPages()
    {
        RichDocument doc;
        doc.setRtf(threePageCv(48));
        QVERIFY2(doc.layoutPages() >= 90, qPrintable(QString::number(doc.layoutPages())));
        QBENCHMARK {
            QByteArray pdf;
            RtfPdfConverter::toPdf(doc, &pdf);
        }
    }

    void pdfExport()
    {
        RichDocument doc;
        doc.setRtf(threePageCv());
        QBENCHMARK {
            QByteArray pdf;
            RtfPdfConverter::toPdf(doc, &pdf);
        }
    }
};

QTEST_MAIN(BenchRichText)
#include "bench_richtext.moc"
