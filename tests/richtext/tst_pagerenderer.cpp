#include "record/AtomicFile.h"
#include "richtext/PageRenderer.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfPdfConverter.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

QByteArray hexOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

// Two pages: a red watermark, header and footer with fields, a page break, two line objects.
QByteArray twoPageRtf()
{
    QImage red(20, 28, QImage::Format_RGB32);
    red.fill(QColor(230, 0, 0));
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}"
           "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1134\r\n"
           "{\\*\\kdwatermark\\kdwashout0{\\pict\\pngblip " + hexOf(red) + "}}\r\n"
           "{\\*\\kdline\\kdpage0\\kdxa0\\kdya300\\kdxb11906\\kdyb300\\kdwidth60\\kdcolor255}"
           "{\\*\\kdline\\kdpage-1\\kdxa0\\kdya600\\kdxb11906\\kdyb600\\kdwidth60\\kdcolor65280}"
           "{\\header \\pard\\qr\\plain\\f0\\fs18 Kopfzeile}"
           "{\\footer \\pard\\qc\\plain\\f0\\fs18 Seite {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} von "
           "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}}"
           "\\pard\\plain\\f0\\fs22 Erste Seite mit Gr\\'fc\\'dfen\\par\\page Zweite Seite\\par}";
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestPageRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pdfOfTwoPages()
    {
        const QString pdfinfo = tool("pdfinfo");
        const QString pdftotext = tool("pdftotext");
        const QString pdftoppm = tool("pdftoppm");
        QVERIFY2(!pdfinfo.isEmpty() && !pdftotext.isEmpty() && !pdftoppm.isEmpty(),
                 "poppler-utils missing: run scripts/install-deps");
        RichDocument doc;
        QVERIFY(doc.setRtf(twoPageRtf()));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        QVERIFY(RtfPdfConverter::writePdf(doc, pdf));

        const QString info = run(pdfinfo, {pdf});
        QVERIFY2(info.contains(QStringLiteral("Pages:           2")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

        const QString page1 = run(pdftotext, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
        const QString page2 = run(pdftotext, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), pdf, QStringLiteral("-")});
        QVERIFY2(page1.contains(QStringLiteral("Erste Seite mit Grüßen")), qPrintable(page1));
        QVERIFY(!page1.contains(QStringLiteral("Zweite")));
        QVERIFY2(page2.contains(QStringLiteral("Zweite Seite")), qPrintable(page2));
        QVERIFY(page1.contains(QStringLiteral("Kopfzeile")) && page2.contains(QStringLiteral("Kopfzeile")));
        QVERIFY2(page1.contains(QStringLiteral("Seite 1 von 2")), qPrintable(page1));
        QVERIFY2(page2.contains(QStringLiteral("Seite 2 von 2")), qPrintable(page2));

        // The text starts at the left and top margins (1417 twips = 70.85 pt).
        const QString boxes = run(pdftotext, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
        static const QRegularExpression firstWord(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Erste<"));
        const QRegularExpressionMatch m = firstWord.match(boxes);
        QVERIFY2(m.hasMatch(), qPrintable(boxes));
        QVERIFY2(qAbs(m.captured(1).toDouble() - 70.85) < 1.5, qPrintable(m.captured(1)));
        QVERIFY2(m.captured(2).toDouble() > 70.0 && m.captured(3).toDouble() < 90.0, qPrintable(m.captured(0)));

        // The watermark covers both sheets: a corner far from any text is red on each page.
        run(pdftoppm, {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("page"))});
        for (const char *name : {"page-1.png", "page-2.png"}) {
            const QImage image(dir.filePath(QString::fromLatin1(name)));
            QVERIFY2(!image.isNull(), name);
            QCOMPARE(image.size(), QSize(166, 234)); // A4 at 20 dpi, rounded up
            const QColor corner = image.pixelColor(image.width() - 4, image.height() / 2);
            QVERIFY2(corner.red() > 180 && corner.green() < 60, qPrintable(corner.name()));
        }
    }

    // Line heights and widths follow the font's design metrics, as a word processor sets them
    // (Liberation Sans 11 pt: 12.65 pt a line, not the 13.5 pt of whole pixels at 96 dpi), and a
    // page holds as many lines as fit into its text height.
    void lineMetrics_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<int>("halfPoints");
        QTest::newRow("Arial 11") << u"Arial"_s << u"Liberation Sans"_s << 22;
        QTest::newRow("Arial 12") << u"Arial"_s << u"Liberation Sans"_s << 24;
        QTest::newRow("Arial 9") << u"Arial"_s << u"Liberation Sans"_s << 18;
        QTest::newRow("Times New Roman 11") << u"Times New Roman"_s << u"Liberation Serif"_s << 22;
    }
    void lineMetrics()
    {
        QFETCH(QString, family);
        QFETCH(QString, installed);
        QFETCH(int, halfPoints);
        QRawFont raw = QRawFont::fromFont(QFont(installed));
        QVERIFY2(raw.isValid() && raw.familyName() == installed, "fonts-liberation missing");
        raw.setPixelSize(halfPoints * 10); // one pixel is one twip
        const double lineTwips = raw.ascent() + raw.descent() + raw.leading();
        const QString word = QStringLiteral("Lebenslauf");
        double wordTwips = 0;
        for (const QPointF &a : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(word), QRawFont::UseDesignMetrics))
            wordTwips += a.x();

        const int textHeight = 16838 - 1417 - 1134;
        const int perPage = int(textHeight / lineTwips);
        auto rtf = [&](int lines) -> QByteArray {
            QByteArray text = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 " + family.toLatin1() + ";}}"
                              "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1134\\pard\\plain\\f0\\fs"
                              + QByteArray::number(halfPoints) + ' ';
            for (int i = 1; i <= lines; ++i)
                text += (i > 1 ? "\\par " : "") + word.toLatin1();
            return text + '}';
        };
        RichDocument doc;
        QVERIFY(doc.setRtf(rtf(perPage)));
        const QTextBlock first = doc.body()->firstBlock();
        const double height = doc.body()->documentLayout()->blockBoundingRect(first).height();
        const double twipsPerLayout = RichDocument::TwipsPerUnit / RichDocument::LayoutScale;
        QVERIFY2(qAbs(height * twipsPerLayout - lineTwips) < 1.0,
                 qPrintable(QStringLiteral("%1 twips, design %2").arg(height * twipsPerLayout).arg(lineTwips)));
        const QTextLine line = first.layout()->lineAt(0);
        const double width = (line.cursorToX(int(word.size())) - line.cursorToX(0)) * twipsPerLayout;
        QVERIFY2(qAbs(width - wordTwips) < 1.0, qPrintable(QStringLiteral("%1 twips, design %2").arg(width).arg(wordTwips)));
        QCOMPARE(PageRenderer(doc).pageCount(), 1);
        QVERIFY(doc.setRtf(rtf(perPage + 1)));
        QCOMPARE(PageRenderer(doc).pageCount(), 2);
    }

    // A character no installed font holds is written as "?" in the PDF; one that a fallback
    // font holds is drawn. Neither vanishes.
    void charactersTheFontLacks()
    {
        const QString pdftotext = tool("pdftotext");
        QVERIFY2(!pdftotext.isEmpty(), "poppler-utils missing: run scripts/install-deps");
        RichDocument doc;
        // U+0378 is unassigned: no font has it. U+1F600 is an emoji, in a fallback font if any.
        QVERIFY(doc.setRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 A\\u888?B C\\u-10179?\\u-8704?D \\'e4\\par}"));
        const QString before = doc.body()->toPlainText();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        QVERIFY(RtfPdfConverter::writePdf(doc, pdf));
        const QString text = run(pdftotext, {pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(u"A?B"_s), qPrintable(text));
        // The emoji is drawn from a fallback font (whose text pdftotext may not map back), or is "?".
        const QString fonts = run(tool("pdffonts"), {pdf});
        QVERIFY2(text.contains(u"C?D"_s) || fonts.count(u"CID TrueType"_s) >= 2, qPrintable(text + fonts));
        QVERIFY2(text.contains(u"ä"_s), qPrintable(text));
        QCOMPARE(doc.body()->toPlainText(), before); // the document itself keeps its characters
    }

    // Line objects are drawn on their page only; -1 puts one on every page.
    void lineObjects()
    {
        RichDocument doc;
        QVERIFY(doc.setRtf(twoPageRtf()));
        PageRenderer renderer(doc);
        QCOMPARE(renderer.pageCount(), 2);
        for (int page = 0; page < 2; ++page) {
            QImage image(794, 1123, QImage::Format_RGB32); // 96 dpi
            image.fill(Qt::black);
            QPainter painter(&image);
            renderer.paintPage(&painter, page, QRectF(0, 0, image.width(), image.height()));
            painter.end();
            const QColor first = image.pixelColor(400, 20);  // y 300 twips
            const QColor every = image.pixelColor(400, 40);  // y 600 twips
            QCOMPARE(first == QColor(0, 0, 255), page == 0);
            QCOMPARE(every, QColor(0, 255, 0));
        }
    }

    // Pictures in the header and in the body are drawn.
    void pictures()
    {
        QImage green(10, 10, QImage::Format_RGB32);
        green.fill(QColor(0, 200, 0));
        QImage blue(10, 10, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 200));
        RichDocument doc;
        QVERIFY(doc.setRtf(QByteArray("{\\rtf1\\margt3000{\\header {\\pict\\pngblip\\picwgoal1500\\pichgoal1500 " + hexOf(green) + "}\\par}"
                           "Text {\\pict\\pngblip\\picwgoal750\\pichgoal750 " + hexOf(blue) + "}\\par}")));
        QImage image(794, 1123, QImage::Format_RGB32);
        QPainter painter(&image);
        PageRenderer(doc).paintPage(&painter, 0, QRectF(image.rect()));
        painter.end();
        int greens = 0;
        int blues = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                greens += c == QColor(0, 200, 0);
                blues += c == QColor(0, 0, 200);
            }
        }
        QVERIFY2(greens > 90 * 90, qPrintable(QString::number(greens))); // 100 x 100 at 96 dpi
        QVERIFY2(blues > 45 * 45, qPrintable(QString::number(blues)));
    }

    // What the page shows of a shaded paragraph, as word processors show it: text of the
    // automatic colour is white on a dark shading and black on a light one; text of its own
    // colour keeps it; a placeholder shading (a colour slot the style leaves empty) paints
    // nothing, over a background neither.
    void shading_data()
    {
        QTest::addColumn<QByteArray>("colour"); // the shading's colour table entry
        QTest::addColumn<QByteArray>("text");   // the text's colour code
        QTest::addColumn<QColor>("shading");    // expected behind the text
        QTest::addColumn<QColor>("ink");        // expected of the text
        QTest::newRow("dark, automatic") << QByteArray("\\red0\\green0\\blue0;") << QByteArray("\\cf0")
                                         << QColor(0, 0, 0) << QColor(255, 255, 255);
        QTest::newRow("dark blue, automatic") << QByteArray("\\red20\\green40\\blue140;") << QByteArray()
                                              << QColor(20, 40, 140) << QColor(255, 255, 255);
        QTest::newRow("light, automatic") << QByteArray("\\red210\\green210\\blue210;") << QByteArray()
                                          << QColor(210, 210, 210) << QColor(0, 0, 0);
        QTest::newRow("dark, own colour") << QByteArray("\\red0\\green0\\blue0;") << QByteArray("\\cf2")
                                          << QColor(0, 0, 0) << QColor(250, 200, 0);
        QTest::newRow("placeholder") << QByteArray("\\red254\\green255\\blue255;") << QByteArray()
                                     << QColor(0, 0, 230) << QColor(0, 0, 0);
    }
    void shading()
    {
        QFETCH(QByteArray, colour);
        QFETCH(QByteArray, text);
        QFETCH(QColor, shading);
        QFETCH(QColor, ink);
        QImage blue(20, 28, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 230));
        // a background only under the placeholder: it must show through
        const QByteArray background = shading == QColor(0, 0, 230)
                                          ? "{\\*\\kdwatermark\\kdwashout0{\\pict\\pngblip " + hexOf(blue) + "}}"
                                          : QByteArray();
        RichDocument doc;
        const QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;" + colour + "\\red250\\green200\\blue0;}"
                               + background + "\\pard\\cbpat1\\plain\\f0\\fs96\\b " + text + " MMMM\\par}";
        QVERIFY(doc.setRtf(rtf));
        QImage image(794, 1123, QImage::Format_RGB32);
        QPainter painter(&image);
        PageRenderer(doc).paintPage(&painter, 0, QRectF(image.rect()));
        painter.end();
        // the first line of the text: 1440 twips (96 pixels) from the top and 1800 twips (120
        // pixels) in from the left, 48 points high
        QHash<QRgb, int> counts;
        for (int y = 100; y < 160; ++y) {
            for (int x = 130; x < 600; ++x)
                ++counts[image.pixel(x, y)];
        }
        QList<QRgb> colours = counts.keys();
        std::sort(colours.begin(), colours.end(), [&counts](QRgb a, QRgb b) { return counts[a] > counts[b]; });
        QVERIFY(colours.size() >= 2);
        QCOMPARE(QColor(colours.at(0)), shading);
        QCOMPARE(QColor(colours.at(1)), ink);
    }

    // A print paints the text on a dark shading light on every page, not only on the first: the
    // shaded paragraphs of later pages, and the part of one that runs on over a page's end.
    void shadingOnEveryPrintedPage()
    {
        const QString pdftoppm = tool("pdftoppm");
        QVERIFY2(!pdftoppm.isEmpty(), "poppler-utils missing: run scripts/install-deps");
        // Lines of 48 pt, about twelve to a page: every fourth paragraph is shaded dark blue, the
        // last too, and two of every seven of those run over four lines, so that some run on over
        // a page's end and others are pushed on to the next sheet whole.
        QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red20\\green40\\blue140;}";
        for (int i = 0; i <= 60; ++i) {
            if (i % 4 != 0)
                rtf += "\\pard\\plain\\f0\\fs96 Zeile\\par\r\n";
            else if (i % 28 == 0 || i % 28 == 8)
                rtf += "\\pard\\cbpat1\\plain\\f0\\fs96\\b" + QByteArray(" MMM MMM").repeated(8) + "\\par\r\n";
            else
                rtf += "\\pard\\cbpat1\\plain\\f0\\fs96\\b MMMM\\par\r\n";
        }
        rtf += "}";
        RichDocument doc;
        QVERIFY(doc.setRtf(rtf));
        QVERIFY2(doc.layoutPages() >= 5, qPrintable(QString::number(doc.layoutPages())));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"out.pdf"_s);
        QVERIFY(RtfPdfConverter::writePdf(doc, pdf));
        run(pdftoppm, {u"-r"_s, u"30"_s, u"-png"_s, pdf, dir.filePath(u"page"_s)});
        const QStringList pages = QDir(dir.path()).entryList({u"page-*.png"_s}, QDir::Files, QDir::Name);
        QCOMPARE(pages.size(), doc.layoutPages());
        // In the rows the shading crosses, the text is white, never black.
        for (const QString &name : pages) {
            const QImage image(dir.filePath(name));
            QVERIFY2(!image.isNull(), qPrintable(name));
            int shadedRows = 0;
            int white = 0;
            int black = 0;
            for (int y = 0; y < image.height(); ++y) {
                // The shading's span in the row: what lies between its first and last pixel.
                int first = -1;
                int last = -1;
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.blue() > 100 && c.red() < 80 && c.green() < 100) {
                        first = first < 0 ? x : first;
                        last = x;
                    }
                }
                if (last - first < image.width() / 2)
                    continue;
                ++shadedRows;
                for (int x = first; x <= last; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    white += c.lightness() > 220;
                    black += c.red() < 40 && c.green() < 40 && c.blue() < 40;
                }
            }
            QVERIFY2(shadedRows > 0, qPrintable(name));
            QVERIFY2(white > 10 && black < 5,
                     qPrintable(u"%1: %2 white and %3 black pixels on the shading"_s.arg(name).arg(white).arg(black)));
        }
    }

    // A page dialog works in whole points: the text's own twips survive a dialog left as it was,
    // a value moved by more than a point is taken.
    void pageLayoutRoundTrip_data()
    {
        QTest::addColumn<int>("marginLeft");
        QTest::addColumn<double>("chosenLeftPoints");
        QTest::addColumn<int>("expectedLeft");
        QTest::newRow("untouched") << 1801 << -1.0 << 1801;
        QTest::newRow("within a point") << 1801 << 90.0 << 1801;
        QTest::newRow("moved") << 1801 << 36.0 << 720;
        QTest::newRow("moved by a hair over a point") << 1000 << 51.1 << 1022;
    }

    void pageLayoutRoundTrip()
    {
        QFETCH(int, marginLeft);
        QFETCH(double, chosenLeftPoints);
        QFETCH(int, expectedLeft);
        PageSetup page;
        page.paperWidth = 11907; // an odd A4 width as some word processors write it
        page.marginLeft = marginLeft;
        QPageLayout layout = PageRenderer::pageLayout(page);
        // The page size snaps to A4's whole points; the text keeps its own width.
        QVERIFY(qAbs(layout.fullRect(QPageLayout::Point).width() - 11907 / 20.0) < 1);
        QCOMPARE(layout.margins(QPageLayout::Point).left(), marginLeft / 20.0);
        if (chosenLeftPoints >= 0) {
            QMarginsF margins = layout.margins(QPageLayout::Point);
            margins.setLeft(chosenLeftPoints);
            layout.setMargins(margins);
        }
        const PageSetup back = PageRenderer::withPageLayout(page, layout);
        QCOMPARE(back.marginLeft, expectedLeft);
        QCOMPARE(back.paperWidth, 11907);
        QCOMPARE(back.marginTop, page.marginTop);
        QCOMPARE(back.headerY, page.headerY);
    }

    // Each failure with its code and what it names, the target left as it was.
    void failures()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
        const RichTextDone missing = RtfPdfConverter::convertFile(dir.filePath(QStringLiteral("missing.rtf")), pdf);
        QVERIFY(!missing);
        QCOMPARE(missing.error().code, RichTextError::Code::Unreadable);
        QCOMPARE(missing.error().read.code, ReadError::Code::Missing);
        QVERIFY(!richTextErrorText(missing.error()).isEmpty());
        QVERIFY(!QFile::exists(pdf));

        const QString notRtf = dir.filePath(QStringLiteral("brief.txt"));
        QVERIFY(AtomicFile::write(notRtf, "Hallo"));
        const RichTextDone refused = RtfPdfConverter::convertFile(notRtf, pdf);
        QVERIFY(!refused);
        QCOMPARE(refused.error().code, RichTextError::Code::NotRtf);
        QCOMPARE(richTextErrorText(refused.error()), QStringLiteral("Die Datei ist keine RTF-Datei."));
        QVERIFY(!QFile::exists(pdf));

        const QString rtf = dir.filePath(QStringLiteral("ok.rtf"));
        QVERIFY(AtomicFile::write(rtf, "{\\rtf1 Hallo\\par}"));
        const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/a.pdf"));
        const RichTextDone notWritten = RtfPdfConverter::convertFile(rtf, nowhere);
        QVERIFY(!notWritten);
        QCOMPARE(notWritten.error().code, RichTextError::Code::NotWritten);
        QCOMPARE(notWritten.error().write.path, nowhere);
        QVERIFY(RtfPdfConverter::convertFile(rtf, pdf));
        QVERIFY(QFile(pdf).size() > 0);
    }
};

QTEST_MAIN(TestPageRenderer)
#include "tst_pagerenderer.moc"
