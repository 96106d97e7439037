#include "richtext/RichDocument.h"
#include "richtext/RtfWriter.h"
#include "richtext/TabStops.h"

#include "DocumentText.h"
#include "PageInk.h"
#include "RecipientPages.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

using namespace kd;

namespace {

QString colorText(const QBrush &brush, bool present)
{
    return present && brush.style() != Qt::NoBrush ? brush.color().name() : QStringLiteral("-");
}

// Everything of a text document that the RTF carries, one line per block and fragment.
QString signature(const RichDocument &owner, const QTextDocument *doc)
{
    QStringList lines;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat b = block.blockFormat();
        QStringList tabs;
        for (const QTextOption::Tab &t : TabStops::of(b))
            tabs << QStringLiteral("%1/%2").arg(t.position).arg(t.type);
        lines << QStringLiteral("block al=%1 m=%2,%3,%4,%5,%6 lh=%7/%8 tabs=%9 bg=%10 fore=%11 sh=%12 pb=%13 list=%14 table=%15")
                     .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
                     .arg(b.leftMargin()).arg(b.rightMargin()).arg(b.textIndent()).arg(b.topMargin()).arg(b.bottomMargin())
                     .arg(b.lineHeight()).arg(b.lineHeightType())
                     .arg(tabs.join(u','))
                     .arg(colorText(b.background(), b.hasProperty(QTextFormat::BackgroundBrush)))
                     .arg(b.property(RichProperty::PatternFore).value<QColor>().name())
                     .arg(b.intProperty(RichProperty::Shading))
                     .arg(int(b.pageBreakPolicy()))
                     .arg(block.textList() ? int(block.textList()->format().style()) : 0)
                     .arg(QTextCursor(block).currentTable() ? 1 : 0);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            if (c.isImageFormat()) {
                const QTextImageFormat image = c.toImageFormat();
                const PictureData *data = owner.picture(image.name());
                lines << QStringLiteral("  picture %1x%2 %3 %4")
                             .arg(image.width()).arg(image.height())
                             .arg(data ? QString::fromLatin1(data->kind) : QString())
                             .arg(data ? QString::number(qHash(data->data)) : QString());
                continue;
            }
            lines << QStringLiteral("  [%1] %2 %3 b=%4 i=%5 u=%6%7 s=%8 v=%9 fg=%10 bg=%11 field=%12 hidden=%13")
                         .arg(f.text(), c.fontFamilies().toStringList().value(0))
                         .arg(c.fontPointSize())
                         .arg(c.fontWeight() >= QFont::DemiBold).arg(c.fontItalic()).arg(c.fontUnderline())
                         .arg(c.property(RichProperty::DoubleUnderline).toBool() ? QStringLiteral("d") : QString())
                         .arg(c.fontStrikeOut()).arg(int(c.verticalAlignment()))
                         .arg(colorText(c.foreground(), c.hasProperty(QTextFormat::ForegroundBrush)))
                         .arg(colorText(c.background(), c.hasProperty(QTextFormat::BackgroundBrush)))
                         .arg(c.intProperty(RichProperty::Field))
                         .arg(c.boolProperty(RichProperty::Hidden));
        }
    }
    return lines.join(u'\n');
}

QString wholeSignature(const RichDocument &doc)
{
    QStringList parts;
    const PageSetup &p = doc.pageSetup();
    parts << QStringLiteral("page %1 %2 %3 %4 %5 %6 %7 %8 %9")
                 .arg(p.paperWidth).arg(p.paperHeight).arg(p.marginLeft).arg(p.marginRight)
                 .arg(p.marginTop).arg(p.marginBottom).arg(p.headerY).arg(p.footerY).arg(p.defaultTab);
    // the background as the page shows it: a washed-out one is written washed out
    const QImage background = doc.watermark().asDrawn().convertToFormat(QImage::Format_RGB32);
    parts << QStringLiteral("watermark %1 %2")
                 .arg(qHash(QByteArrayView(background.constBits(), background.sizeInBytes())))
                 .arg(QString::fromLatin1(doc.watermark().kind));
    QStringList lines; // in any order: all are drawn over the text
    for (const LineObject &l : doc.lines())
        lines << QStringLiteral("line %1 %2 %3 %4 %5 %6 %7").arg(l.page).arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2)
                     .arg(l.width).arg(l.color.name());
    lines.sort();
    parts << lines;
    parts << QStringLiteral("body") << signature(doc, doc.body());
    parts << QStringLiteral("header") << signature(doc, doc.header());
    parts << QStringLiteral("footer") << signature(doc, doc.footer());
    return parts.join(u'\n');
}

QByteArray readData(const QString &relative)
{
    QFile file(kd::test::dataPath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small background picture, and its PNG.
QImage greenPicture()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(0, 120, 0));
    return picture;
}

QByteArray pngOf(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

} // namespace

class TestRtfWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        const QDir dir(kd::test::dataPath(QStringLiteral("rtf")));
        for (const QString &name : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << QStringLiteral("rtf/") + name;
    }

    // read → write → read keeps text, formats, pictures, page setup, watermark and lines; a
    // second write gives the same bytes as the first.
    void roundTrip()
    {
        QFETCH(QString, name);
        RichDocument first;
        QVERIFY(first.setRtf(readData(name)));
        const QByteArray written = first.toRtf();
        RichDocument second;
        QVERIFY(second.setRtf(written));
        const QString a = wholeSignature(first);
        const QString b = wholeSignature(second);
        QVERIFY2(a == b, qPrintable(kd::test::firstDifference(a.toUtf8(), b.toUtf8())));
        QCOMPARE(second.colorTable().mid(1), first.colorTable().mid(first.colorTable().value(0).isValid() ? 0 : 1));
        const QByteArray again = second.toRtf();
        QVERIFY2(again == written, qPrintable(kd::test::firstDifference(written, again)));
        // backgrounds and lines go out as drawing objects that word processors read
        QVERIFY(!written.contains("{\\*\\kd"));
        QCOMPARE(written.count("{\\sn shapeType}{\\sv 20}"), first.lines().size());
        QCOMPARE(written.count("{\\sn shapeType}{\\sv 75}") > written.count("\\picw1\\pich1\\"),
                 !first.watermark().isNull());
    }

    // The colour table keeps its order and each element's exact form, so that a colour scheme
    // can be exchanged by replacing one entry string; the written text ends in a line break.
    void colorTableEntries()
    {
        RichDocument doc;
        QVERIFY(doc.setRtf(readData(QStringLiteral("rtf/cv_final.rtf"))));
        const QByteArray rtf = doc.toRtf();
        QVERIFY2(rtf.contains("{\\colortbl ;\\red253\\green255\\blue255 ;\\red0\\green0\\blue0 ;\\red210\\green210\\blue210 ;}"),
                 rtf.constData());
        QCOMPARE(rtf.count("\\red210\\green210\\blue210 ;"), 1);
        QCOMPARE(rtf.count("\\red253\\green255\\blue255 ;"), 1);
        QVERIFY(rtf.contains("\\cbpat3"));
        QVERIFY(rtf.endsWith("}\r\n"));

        QByteArray orange = rtf;
        orange.replace("\\red210\\green210\\blue210 ;", "\\red242\\green203\\blue152 ;");
        RichDocument recoloured;
        QVERIFY(recoloured.setRtf(orange));
        QTextBlock heading = recoloured.body()->begin();
        while (heading.isValid() && !heading.text().startsWith(QStringLiteral("Berufliche")))
            heading = heading.next();
        QVERIFY(heading.isValid());
        QCOMPARE(heading.blockFormat().background().color(), QColor(242, 203, 152));
        QCOMPARE(recoloured.plainText(), doc.plainText());
    }

    void textEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("umlauts") << QStringLiteral("Ärger über Straße") << QByteArray("\\'c4rger \\'fcber Stra\\'dfe");
        QTest::newRow("euro and quotes") << QStringLiteral("„5 €“") << QByteArray("\\'845 \\'80\\'93");
        QTest::newRow("outside code page") << QStringLiteral("中") << QByteArray("\\u20013?");
        QTest::newRow("signed unicode") << QStringLiteral("\uf0b7") << QByteArray("\\u-3913?");
        QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600") << QByteArray("\\u-10179?\\u-8704?");
        QTest::newRow("specials") << QStringLiteral("a\\b{c}\td") << QByteArray("a\\\\b\\{c\\}\\tab d");
    }
    void textEscapes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, rtf);
        RichDocument doc;
        QTextCursor(doc.body()).insertText(text);
        const QByteArray written = doc.toRtf();
        QVERIFY2(written.contains(rtf), written.constData());
        for (const char c : written)
            QVERIFY(static_cast<unsigned char>(c) < 0x80);
        RichDocument back;
        QVERIFY(back.setRtf(written));
        QCOMPARE(back.plainText(), text);
    }

    // What other readers need of the drawings: each has a fallback for readers without drawing
    // objects, the relations its ignore flags send them to, the header mark when it stands in
    // the header; a shaded paragraph over a background is drawn again behind the text, as a
    // picture of its colour, which word processors do not hide under the background. Hidden
    // text and a landscape sheet stay what they are.
    void forOtherReaders()
    {
        RichDocument doc;
        QVERIFY(doc.setRtf(readData(u"rtf/own_objects.rtf"_qs)
                               .replace("\\paperw11906\\paperh16838", "\\paperw16838\\paperh11906")
                               .replace("Bewerbung\\par", "Bewerbung{\\v [ Bild ]}\\par")));
        const QByteArray written = doc.toRtf();
        const qsizetype shapes = written.count("{\\shp{");
        QCOMPARE(shapes, 4); // background, two lines, the shaded heading
        QCOMPARE(written.count("{\\shprslt "), shapes);
        QCOMPARE(written.count("\\shpbxignore"), shapes);
        QCOMPARE(written.count("{\\sn posrelh}"), shapes);
        QCOMPARE(written.count("{\\sn posrelv}"), shapes);
        // the line of every page stands in the header; the background at the top of the page,
        // below the drawings of the text
        QCOMPARE(written.count("\\shpfhdr1"), 1);
        QVERIFY(written.indexOf("\\shpz0") > written.indexOf("\\header"));
        const qsizetype bar = written.indexOf("\\picw1\\pich1\\");
        QVERIFY(bar > 0);
        const qsizetype hex = written.indexOf('\n', bar) + 1; // the picture's hex digits, line by line
        const QImage fill = QImage::fromData(QByteArray::fromHex(written.mid(hex, written.indexOf('}', hex) - hex)));
        QCOMPARE(fill.size(), QSize(1, 1));
        QCOMPARE(fill.pixelColor(0, 0), QColor(210, 210, 210));
        QVERIFY(written.contains("\\landscape"));
        QVERIFY(QString::fromLatin1(written).contains(QRegularExpression(u"\\\\v(\\\\[a-z]+\\d*)* \\[ Bild \\]"_qs)));
        RichDocument back;
        QVERIFY(back.setRtf(written));
        QCOMPARE(wholeSignature(back), wholeSignature(doc));
        QVERIFY(back.plainText().contains(u"Bewerbung[ Bild ]"_qs));
        // without a background the shading is the paragraph's alone
        doc.setWatermark(Watermark());
        QVERIFY(!doc.toRtf().contains("\\picw1\\pich1\\"));
    }

    // Every page carries the background, also a last page that holds only a paragraph pushed
    // there whole (a signature too tall for the end of the page before); a placeholder shading
    // gets no bar over the background.
    void backgroundOnEveryPage_data()
    {
        QTest::addColumn<int>("lines"); // lines of text before the picture
        QTest::addColumn<int>("pages");
        QTest::newRow("picture on the first page") << 5 << 1;
        QTest::newRow("picture pushed to the second page") << 47 << 2;
        QTest::newRow("picture pushed to the third page") << 47 + 55 << 3;
    }
    void backgroundOnEveryPage()
    {
        QFETCH(int, lines);
        QFETCH(int, pages);
        const QImage picture = greenPicture();
        const QByteArray png = pngOf(picture);
        QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red254\\green255\\blue255;}"
                         "{\\*\\kdwatermark\\kdwashout0{\\pict\\pngblip " + png.toHex() + "}}"
                         "\\pard\\cbpat1\\plain\\f0\\fs22 Kopf\\par\\pard ";
        for (int i = 0; i < lines; ++i)
            rtf += "Zeile " + QByteArray::number(i) + "\\par ";
        rtf += "{\\pict\\pngblip\\picwgoal3000\\pichgoal2250 " + png.toHex() + "}\\par}";
        RichDocument doc;
        QVERIFY(doc.setRtf(rtf));
        QCOMPARE(doc.layoutPages(), pages);
        const QByteArray written = doc.toRtf();
        QCOMPARE(written.count("\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt1"), pages);
        QVERIFY(!written.contains("\\shpbypara")); // no bar of the placeholder
        RichDocument back;
        QVERIFY(back.setRtf(written));
        QCOMPARE(back.layoutPages(), pages);
    }

    // A page that begins and ends inside one long paragraph carries the background too, in the
    // program and in LibreOffice: its drawing is anchored where the page's first line starts.
    void backgroundOnPagesInsideAParagraph()
    {
        const QImage picture = greenPicture();
        const QByteArray png = pngOf(picture);
        QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\kdwatermark\\kdwashout0{\\pict\\pngblip " + png.toHex()
                         + "}}\\pard\\plain\\f0\\fs22 Kopf\\par\\pard ";
        for (int i = 0; i < 1500; ++i)
            rtf += "Wort" + QByteArray::number(i) + " ";
        rtf += "\\par Ende\\par}";
        RichDocument doc;
        QVERIFY(doc.setRtf(rtf));
        const int count = doc.layoutPages();
        QVERIFY(count >= 3); // at least one page begins and ends inside the paragraph
        const QByteArray written = doc.toRtf();
        QCOMPARE(written.count("\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt1"), count);
        RichDocument back;
        QVERIFY(back.setRtf(written));
        QCOMPARE(back.plainText(), doc.plainText());

        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(u"lang.rtf"_qs);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(written);
        out.close();
        QVERIFY(test::libreOfficeConvert(soffice, file, u"pdf"_qs, dir));
        const QList<QImage> pages = test::pageImages(dir.filePath(u"lang.pdf"_qs), 30);
        QCOMPARE(pages.size(), count);
        for (qsizetype i = 0; i < pages.size(); ++i)
            QVERIFY2(test::carriesBackground(pages.at(i), picture), qPrintable(u"page "_qs + QString::number(i + 1)));
    }

    // The last paragraph is ended as word processors end theirs: one that holds a picture (a
    // signature under the place and date) stays at the end of the page that has room for it,
    // in LibreOffice too, and reads back as the same paragraphs.
    void lastParagraphIsEnded()
    {
        const QByteArray png = pngOf(greenPicture());
        const auto text = [&png](int lines) -> QByteArray {
            QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\paperw11907\\paperh16840\\margl1417\\margr1417"
                             "\\margt1417\\margb1134\\pard\\plain\\f0\\fs22 ";
            for (int i = 0; i < lines; ++i)
                rtf += "Zeile " + QByteArray::number(i) + "\\par ";
            return rtf + "K\\'f6ln, 14.12.2026\\par {\\pict\\pngblip\\picwgoal3000\\pichgoal1200 " + png.toHex() + "}}";
        };
        // As many lines above as leave just room for the picture at the end of the first page.
        int lines = 40;
        for (RichDocument doc; lines < 80; ++lines) {
            QVERIFY(doc.setRtf(text(lines + 1)));
            if (doc.layoutPages() == 2)
                break;
        }
        QTemporaryDir dir;
        QStringList files;
        QList<int> pages;
        for (const int more : {0, 1}) {
            RichDocument doc;
            QVERIFY(doc.setRtf(text(lines + more)));
            const QByteArray written = doc.toRtf();
            QVERIFY2(written.endsWith("}\\par\r\n}\r\n"), written.right(40).constData());
            RichDocument back;
            QVERIFY(back.setRtf(written));
            QCOMPARE(back.body()->blockCount(), doc.body()->blockCount());
            pages << doc.layoutPages();
            files << dir.filePath(u"ende%1.rtf"_qs.arg(more));
            QFile out(files.constLast());
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(written) == written.size());
        }
        QCOMPARE(pages, QList<int>({1, 2}));
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QVERIFY(test::libreOfficeConvertAll(soffice, files, u"pdf"_qs, dir));
        for (qsizetype i = 0; i < files.size(); ++i)
            QCOMPARE(test::pageImages(dir.filePath(u"ende%1.pdf"_qs.arg(i)), 10).size(), pages.at(i));
    }

    // A paragraph that keeps with the next one ("\\keepn", a heading) goes to the next page
    // with it, by a page break of the layout's own that is never written; editing takes the
    // break back where the heading fits again.
    void headingKeepsWithItsText()
    {
        const auto text = [](int lines, bool keep) -> QByteArray {
            QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\plain\\f0\\fs22 ";
            for (int i = 0; i < lines; ++i)
                rtf += "Zeile " + QByteArray::number(i) + "\\par ";
            return rtf + (keep ? "\\keepn " : "") + "Praktikum\\par\\pard Erste Zeile des Abschnitts\\par Zweite\\par}";
        };
        const auto pageOf = [](const RichDocument &doc, const QString &text) {
            for (QTextBlock b = doc.body()->begin(); b.isValid(); b = b.next()) {
                if (b.text() == text)
                    return int(RichDocument::firstLineTop(b) / RichDocument::twipsToLayout(doc.pageSetup().paperHeight));
            }
            return -1;
        };
        // As many lines above as put the heading last on the first page.
        int lines = 30;
        for (RichDocument doc; lines < 80; ++lines) {
            QVERIFY(doc.setRtf(text(lines, false)));
            if (pageOf(doc, u"Erste Zeile des Abschnitts"_qs) == 1)
                break;
        }
        RichDocument doc;
        QVERIFY(doc.setRtf(text(lines, true)));
        QCOMPARE(pageOf(doc, u"Praktikum"_qs), 1);
        QCOMPARE(pageOf(doc, u"Erste Zeile des Abschnitts"_qs), 1);
        QCOMPARE(pageOf(doc, u"Zeile %1"_qs.arg(lines - 1)), 0);
        const QByteArray written = doc.toRtf();
        QCOMPARE(written.count("\\keepn"), 1);
        QVERIFY(!written.contains("\\pagebb"));
        RichDocument back;
        QVERIFY(back.setRtf(written));
        QCOMPARE(back.toRtf(), written);
        QCOMPARE(pageOf(back, u"Praktikum"_qs), 1);

        // A line less above: the heading fits with its text on the first page again.
        QTextCursor cursor(doc.body());
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        QVERIFY(doc.keepWithNext());
        QCOMPARE(pageOf(doc, u"Praktikum"_qs), 0);
        QCOMPARE(pageOf(doc, u"Erste Zeile des Abschnitts"_qs), 0);
        QVERIFY(!doc.keepWithNext());
    }

    // Widow and orphan control ("\\widowctrl"): a paragraph of seven lines set after as many
    // one-line paragraphs as make the page end at each of its lines. No page holds a single
    // line of it, and it begins where it would without control wherever two of its lines fit
    // there. Keeping with a greeting below it, it goes over whole with the greeting where they
    // do not fit together, as LibreOffice keeps a paragraph with the next. LibreOffice sets each
    // document alike; an edit that makes room takes the layout's space and break back.
    void widowsAndOrphans()
    {
        const QByteArray sentence = "Dies ist ein langer Absatz mit vielen Woertern, der sich ueber mehrere Zeilen erstreckt. ";
        const auto text = [&](int lines, bool keep, bool control = true) -> QByteArray {
            QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}";
            rtf += control ? "\\widowctrl" : "";
            rtf += "\\paperw11907\\paperh16840\\margl1417\\margr1417\\margt1417\\margb1134\\pard\\plain\\f0\\fs22 ";
            for (int i = 0; i < lines; ++i)
                rtf += "Zeile " + QByteArray::number(i) + "\\par ";
            rtf += keep ? "\\keepn " : "";
            rtf += sentence.repeated(7).trimmed() + "\\par ";
            return rtf + (keep ? "\\par Mit freundlichen Gruessen\\par\\pard Anlagen\\par}" : "Ende\\par}");
        };
        struct Layout
        {
            QList<int> lines; // of the long paragraph on each page
            int greeting = -1; // its page
        };
        const auto layoutOf = [](const RichDocument &doc) {
            Layout out;
            const double sheet = RichDocument::twipsToLayout(doc.pageSetup().paperHeight);
            for (QTextBlock b = doc.body()->begin(); b.isValid(); b = b.next()) {
                const int page = int(RichDocument::firstLineTop(b) / sheet);
                if (b.text().startsWith(u"Mit freundlichen"))
                    out.greeting = page;
                if (!b.text().startsWith(u"Dies ist"))
                    continue;
                for (int i = 0; i < b.layout()->lineCount(); ++i) {
                    const int linePage = int((b.layout()->position().y() + b.layout()->lineAt(i).y()) / sheet);
                    while (out.lines.size() <= linePage)
                        out.lines << 0;
                    ++out.lines[linePage];
                }
            }
            return out;
        };
        // The one-line paragraphs that fill the first page, less one.
        int full = 40;
        for (; full < 80; ++full) {
            RichDocument doc;
            QVERIFY(doc.setRtf(text(full + 1, false, false)));
            if (layoutOf(doc).lines.constFirst() == 0)
                break;
        }
        QTemporaryDir dir;
        QStringList files;
        QList<Layout> ours;
        for (int lines = full - 8; lines <= full; ++lines) {
            for (const bool keep : {false, true}) {
                RichDocument doc;
                QVERIFY(doc.setRtf(text(lines, keep)));
                const Layout layout = layoutOf(doc);
                const QString name = u"%1%2"_qs.arg(keep ? u"gruss"_qs : u"absatz"_qs).arg(lines);
                for (const int count : layout.lines)
                    QVERIFY2(count == 0 || count >= 2, qPrintable(name));
                const int room = full + 1 - lines; // lines of the paragraph that fit on the first page
                if (keep) {
                    // With the greeting, an empty line above it and the line below it.
                    const QList<int> expected = room >= 7 + 3 ? QList<int>{7} : QList<int>{0, 7};
                    QCOMPARE(layout.lines, expected);
                    QCOMPARE(layout.greeting, int(layout.lines.size()) - 1);
                } else {
                    QVERIFY2((layout.lines.constFirst() >= 2) == (room >= 2), qPrintable(name));
                }
                const QByteArray written = doc.toRtf();
                QVERIFY(written.contains("\\widctlpar"));
                QVERIFY2(!written.contains("\\sb"), qPrintable(name));
                QVERIFY(!written.contains("\\pagebb"));
                RichDocument back;
                QVERIFY(back.setRtf(written));
                QCOMPARE(layoutOf(back).lines, layout.lines);
                files << dir.filePath(name + u".rtf");
                QFile out(files.constLast());
                QVERIFY(out.open(QIODevice::WriteOnly) && out.write(written) == written.size());
                ours << layout;

                // Room made above: the paragraph stands where it would without control.
                QTextCursor cursor(doc.body());
                cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 9);
                cursor.removeSelectedText();
                doc.keepWithNext();
                QCOMPARE(layoutOf(doc).lines.size(), 1);
                for (QTextBlock b = doc.body()->begin(); b.isValid(); b = b.next())
                    QVERIFY(!b.blockFormat().hasProperty(RichProperty::WidowShift) && !b.blockFormat().hasProperty(RichProperty::KeepBreak));
            }
        }
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QVERIFY(test::libreOfficeConvertAll(soffice, files, u"pdf"_qs, dir));
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QList<test::PageLines> pages = test::pageLines(QString(files.at(i)).replace(u".rtf"_qs, u".pdf"_qs));
            QList<int> lines;
            int greeting = -1;
            for (qsizetype p = 0; p < pages.size(); ++p) {
                lines << 0;
                for (const test::PageLine &line : pages.at(p).lines) {
                    if (line.words.startsWith(u"Mitfreundlichen"))
                        greeting = int(p);
                    else if (!line.words.startsWith(u"Zeile") && line.words != u"Anlagen" && line.words != u"Ende")
                        ++lines.last();
                }
            }
            while (lines.size() > ours.at(i).lines.size() && lines.constLast() == 0)
                lines.removeLast();
            const auto told = [](const QList<int> &counts) {
                QStringList out;
                for (const int c : counts)
                    out << QString::number(c);
                return out.join(u'/');
            };
            QVERIFY2(lines == ours.at(i).lines, qPrintable(u"%1: LibreOffice's lines on each page %2, ours %3"_qs.arg(
                                                    files.at(i), told(lines), told(ours.at(i).lines))));
            QCOMPARE(greeting, ours.at(i).greeting);
        }
    }

    // The keeps of a long text set the same breaks when the text is read, while its layout is
    // made as the walk asks for it, as when they are set on a text laid out whole: every
    // paragraph on the same page at the same place. The sections vary in length; some hold
    // runs of tiny paragraphs, many to a line's height of normal text.
    void keepsOfALongText()
    {
        QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\paperw11907\\paperh16840\\margl1417\\margr1417\\margt1417"
                         "\\margb1134\\pard\\plain\\f0\\fs22 ";
        for (int section = 0; section < 200; ++section) {
            rtf += "\\pard\\keepn ________________\\par\\keepn\\b Abschnitt " + QByteArray::number(section) + "\\b0\\par\\pard ";
            for (int entry = 0; entry < (section * 5) % 7; ++entry)
                rtf += "Eintrag " + QByteArray(" und noch mehr Text").repeated(entry == 3 ? 20 : 1) + "\\par ";
            if (section % 23 == 4) {
                for (int tiny = 0; tiny < 150; ++tiny)
                    rtf += "\\fs2 klein\\par ";
                rtf += "\\fs22 ";
            }
        }
        rtf += "Ende\\par}";
        RichDocument read;
        QVERIFY(read.setRtf(rtf));
        RichDocument edited;
        QVERIFY(edited.setRtf(QByteArray(rtf).replace("\\keepn", "")));
        QTextBlockFormat keep;
        keep.setProperty(RichProperty::KeepNext, true);
        int breaks = 0;
        for (QTextBlock a = read.body()->begin(), b = edited.body()->begin(); a.isValid(); a = a.next(), b = b.next()) {
            if (a.blockFormat().boolProperty(RichProperty::KeepNext))
                QTextCursor(b).mergeBlockFormat(keep);
            breaks += a.blockFormat().boolProperty(RichProperty::KeepBreak) ? 1 : 0;
        }
        QVERIFY(edited.keepWithNext());
        QVERIFY2(breaks >= 5, qPrintable(QString::number(breaks)));
        QVERIFY2(read.layoutPages() >= 20, qPrintable(QString::number(read.layoutPages())));
        QCOMPARE(read.layoutPages(), edited.layoutPages());
        for (QTextBlock a = read.body()->begin(), b = edited.body()->begin(); a.isValid(); a = a.next(), b = b.next())
            QVERIFY2(RichDocument::firstLineTop(a) == RichDocument::firstLineTop(b) && a.layout()->lineCount() == b.layout()->lineCount(),
                     qPrintable(u"paragraph %1: %2"_qs.arg(a.blockNumber()).arg(a.text())));
    }

    // Generated sections (fixed seed) of one to three headings kept with the next paragraph
    // and a text, in several font sizes, spaces above and below and line heights, some of the
    // text with widow control, on A4 with the margins in twips (one layout pixel each). Judged
    // by the page's own geometry: a chain of headings stands on one page with the first line
    // of the paragraph it keeps with, and with its second (and third of three) where widow
    // control keeps them with the first; it begins a new page only where, below the paragraph
    // before it, it would not fit on that page; and no page holds a single line of a paragraph
    // with widow control. Read whole, and set by an edit on the same text read without keeps,
    // every paragraph stands at the same place, and the keeps set again change nothing.
    void keepsOfGeneratedChains()
    {
        constexpr double Sheet = 16840, Top = 1417, Bottom = 1134;
        QRandomGenerator random(119);
        const auto pick = [&random](std::initializer_list<int> values) {
            return *(values.begin() + random.bounded(int(values.size())));
        };
        const QByteArray words = "Ein Satz mit einigen Woertern, damit die Zeile voll wird und weiter geht. ";
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11907\\paperh16840\\margl1417"
                         "\\margr1417\\margt1417\\margb1134\\pard\\plain\\f0\\fs22 Anfang\\par ";
        for (int section = 0; section < 160; ++section) {
            const int heads = 1 + random.bounded(3);
            for (int h = 0; h < heads; ++h) {
                rtf += "\\pard\\keepn\\fs" + QByteArray::number(pick({20, 24, 32, 44})) + "\\sb"
                       + QByteArray::number(pick({0, 8, 24})) + "\\sa" + QByteArray::number(pick({0, 6, 16}));
                const int sl = pick({0, 0, 360, -320, 300});
                if (sl != 0)
                    rtf += "\\sl" + QByteArray::number(sl) + (sl == 360 ? "\\slmult1" : "\\slmult0");
                rtf += " Abschnitt " + QByteArray::number(section) + " " + words.repeated(random.bounded(2)) + "\\par ";
            }
            const int texts = 1 + random.bounded(5);
            for (int t = 0; t < texts; ++t) {
                const bool widows = random.bounded(2);
                rtf += "\\pard\\fs22\\sa" + QByteArray::number(pick({0, 12})) + (widows ? "\\widctlpar " : " ");
                rtf += words.repeated(1 + random.bounded(60) / 6) + "\\par ";
            }
        }
        rtf += "\\pard\\fs22 Ende\\par}";
        RichDocument read;
        QVERIFY(read.setRtf(rtf));
        const auto pageOf = [](double y) { return int(std::floor(y / Sheet)); };
        const auto lineTop = [](const QTextBlock &b, int i) {
            return b.layout()->position().y() + b.layout()->lineAt(i).y();
        };
        const auto lastBottom = [&](const QTextBlock &b) {
            const int n = b.layout()->lineCount();
            return lineTop(b, n - 1) + b.layout()->lineAt(n - 1).height();
        };
        const auto keeps = [](const QTextBlock &b) { return b.blockFormat().boolProperty(RichProperty::KeepNext); };
        int moved = 0, kept = 0;
        for (QTextBlock b = read.body()->begin(); b.isValid(); b = b.next()) {
            const QString where = u"paragraph %1: %2"_qs.arg(b.blockNumber()).arg(b.text().left(20));
            if (b.blockFormat().boolProperty(RichProperty::WidowControl) && b.layout()->lineCount() >= 2) {
                QMap<int, int> onPage;
                for (int i = 0; i < b.layout()->lineCount(); ++i)
                    ++onPage[pageOf(lineTop(b, i))];
                for (const int count : std::as_const(onPage))
                    QVERIFY2(count >= 2, qPrintable(where));
            }
            if (!keeps(b) || keeps(b.previous()))
                continue;
            QTextBlock next = b;
            while (keeps(next))
                next = next.next();
            // The lines of the next paragraph a page holds with its first: with widow control
            // never its first alone, nor two of three.
            const int lines = next.layout()->lineCount();
            const bool widows = next.blockFormat().boolProperty(RichProperty::WidowControl);
            const int withFirst = widows && lines >= 2 ? (lines == 3 ? 3 : 2) : 1;
            const double top = lineTop(b, 0);
            const double height = lineTop(next, withFirst - 1) + next.layout()->lineAt(withFirst - 1).height() - top;
            QVERIFY(height < Sheet - Top - Bottom);
            for (QTextBlock in = b; in != next.next(); in = in.next()) {
                for (int i = 0; i < (in == next ? withFirst : in.layout()->lineCount()); ++i)
                    QVERIFY2(pageOf(lineTop(in, i)) == pageOf(top), qPrintable(where));
            }
            // Sent to a new page by a break (not by its first line's not fitting, which leaves it
            // at the page's top margin): it would not have fit below the paragraph before it, as
            // far below it as it stands below the top margin now.
            const QTextBlock previous = b.previous();
            const int page = pageOf(lastBottom(previous));
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
                QCOMPARE(pageOf(top), page + 1);
                const double space = top - pageOf(top) * Sheet - Top;
                QVERIFY2(lastBottom(previous) + space + height > (page + 1) * Sheet - Bottom, qPrintable(where));
                ++moved;
            } else if (pageOf(top) == page) {
                ++kept;
            }
        }
        QVERIFY2(moved >= 10 && kept >= 10, qPrintable(u"%1 moved, %2 kept"_qs.arg(moved).arg(kept)));

        RichDocument edited;
        QVERIFY(edited.setRtf(QByteArray(rtf).replace("\\keepn", "")));
        QTextBlockFormat keep;
        keep.setProperty(RichProperty::KeepNext, true);
        for (QTextBlock a = read.body()->begin(), b = edited.body()->begin(); a.isValid(); a = a.next(), b = b.next()) {
            if (keeps(a))
                QTextCursor(b).mergeBlockFormat(keep);
        }
        QVERIFY(edited.keepWithNext());
        QVERIFY(!edited.keepWithNext());
        QVERIFY(!read.keepWithNext());
        QCOMPARE(read.layoutPages(), edited.layoutPages());
        for (QTextBlock a = read.body()->begin(), b = edited.body()->begin(); a.isValid(); a = a.next(), b = b.next())
            QVERIFY2(RichDocument::firstLineTop(a) == RichDocument::firstLineTop(b) && lastBottom(a) == lastBottom(b),
                     qPrintable(u"paragraph %1: %2"_qs.arg(a.blockNumber()).arg(a.text().left(20))));
    }

    // Content made through the model (not read from RTF) survives as well.
    void builtContent()
    {
        RichDocument doc;
        QTextCursor cursor(doc.body());
        QTextCharFormat red;
        red.setForeground(QColor(200, 10, 10));
        red.setFontFamilies({QStringLiteral("Times New Roman")});
        red.setFontPointSize(14);
        cursor.insertText(QStringLiteral("Rot"), red);
        QImage image(10, 5, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        }
        const QString name = doc.addPicture(doc.body(), png, "png").value_or(QString());
        QTextImageFormat f;
        f.setName(name);
        f.setWidth(20);
        f.setHeight(10);
        cursor.insertImage(f);
        QTextBlockFormat secondPage;
        secondPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(secondPage);
        cursor.insertText(QStringLiteral("Seite 2"), red);
        doc.addLine(LineObject{1, 100, 200, 300, 400, 30, QColor(1, 2, 3)});
        RichDocument back;
        QVERIFY(back.setRtf(doc.toRtf()));
        QCOMPARE(wholeSignature(back), wholeSignature(doc));
        QCOMPARE(back.colorTable().size(), 2);
    }
};

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
