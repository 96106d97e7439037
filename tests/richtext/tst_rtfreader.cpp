#include "richtext/RichDocument.h"
#include "richtext/RtfParser.h"
#include "richtext/RtfReader.h"
#include "richtext/TabStops.h"

#include "CostlyRtf.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kd;

namespace {

QString collapsed(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.replace(QChar::Nbsp, u' ').replace(space, QStringLiteral(" ")).trimmed();
}

// Character format of the first fragment whose text contains `needle`.
QTextCharFormat formatOf(const QTextDocument *doc, const QString &needle)
{
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(needle))
                return it.fragment().charFormat();
        }
    }
    return {};
}

QTextBlock blockOf(const QTextDocument *doc, const QString &needle)
{
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(needle))
            return block;
    }
    return {};
}

RichDocument *parsed(const QByteArray &rtf)
{
    auto *doc = new RichDocument;
    if (const RichTextDone read = RtfReader::read(rtf, *doc); !read)
        qWarning() << richTextErrorText(read);
    return doc;
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        QStringList folders{kd::test::dataPath(QStringLiteral("rtf"))};
        const QString extra = qEnvironmentVariable("KD_EXTRA_RTF");
        if (!extra.isEmpty())
            folders.append(extra);
        for (const QString &folder : folders) {
            const QDir dir(folder);
            for (const QString &name : dir.entryList({QStringLiteral("*.rtf"), QStringLiteral("*.RTF")}, QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(name)) << dir.filePath(name);
        }
    }

    // Every file reads without crash; where a .txt stands beside it, the body text matches.
    void corpus()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        RichDocument doc;
        RtfReader::read(bytes, doc);
        doc.layoutPages();
        QFile expected(path.left(path.size() - 4) + QStringLiteral(".txt"));
        if (!expected.open(QIODevice::ReadOnly))
            return;
        QCOMPARE(collapsed(doc.plainText()), collapsed(QString::fromUtf8(expected.readAll())));
    }

    // Cut, torn and spliced versions of every corpus file: no crash, no hang, no runaway memory.
    void mutations()
    {
        const QDir dir(kd::test::dataPath(QStringLiteral("rtf")));
        quint32 seed = 12345;
        auto next = [&seed](quint32 bound) {
            seed = seed * 1103515245u + 12345u;
            return bound ? (seed >> 8) % bound : 0u;
        };
        static const char inserts[] = {'{', '}', '\\', '\'', '*', '0', '9', '-', ' ', '\xff', '\0'};
        for (const QString &name : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray original = file.readAll();
            for (int i = 0; i < 60; ++i) {
                QByteArray bytes = original;
                const auto size = quint32(bytes.size());
                switch (i % 4) {
                case 0:
                    bytes.truncate(qsizetype(size * quint32(i + 1) / 61u));
                    break;
                case 1:
                    bytes.remove(next(size), next(64));
                    break;
                case 2:
                    for (int k = 0; k < 8; ++k)
                        bytes.insert(next(size), inserts[next(sizeof inserts)]);
                    break;
                default:
                    bytes.insert(next(size), original.mid(next(size), next(200)));
                    break;
                }
                RichDocument doc;
                doc.setRtf(bytes);
                doc.layoutPages();
                RichDocument again;
                QVERIFY2(again.setRtf(doc.toRtf()), qPrintable(name));
            }
        }
    }

    // The preview's caret is counted without a document: the count must be the imported text's
    // length for every file of the test data, torn ones included, or admit it cannot count.
    void countedLengthMatchesImport()
    {
        const auto check = [](const QByteArray &bytes, const QString &name, bool mustCount) {
            const std::optional<qsizetype> counted = RtfReader::plainTextLength(bytes);
            RichDocument doc(RichDocument::Layout::None);
            const bool read = bool(RtfReader::read(bytes, doc, true)); // counted as a pass
            if (!read) {
                QVERIFY2(!counted, qPrintable(name));
                return;
            }
            QVERIFY2(counted || !mustCount, qPrintable(name));
            if (counted)
                QVERIFY2(*counted == doc.body()->toPlainText().size(), qPrintable(name + QStringLiteral(" %1 %2").arg(*counted).arg(doc.body()->toPlainText().size())));
        };
        QDirIterator files(kd::test::dataPath(QString()), {QStringLiteral("*.rtf"), QStringLiteral("*.RTF")},
                           QDir::Files, QDirIterator::Subdirectories);
        int seen = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            check(bytes, path, !bytes.contains("\\intbl") && !bytes.contains("\\pict"));
            if (QTest::currentTestFailed())
                return;
            for (int cut = 1; cut < 8; ++cut)
                check(bytes.left(bytes.size() * cut / 8), path, false);
            check(bytes + bytes, path, false);
            ++seen;
        }
        QVERIFY(seen > 10);
        for (const QByteArray &bytes : {QByteArray("{\\rtf1 A\\'0d\\'0aB\\par C\\line D}"),
                                        QByteArray("{\\rtf1 A{\\field{\\*\\fldinst PAGE}}\\par}"),
                                        QByteArray("{\\rtf1{\\header H\\par}\\v hidden\\v0 B\\page C}"),
                                        QByteArray("{\\rtf1 A\\u0?\\u-4?\\tab\\~B}")})
            check(bytes, QString::fromLatin1(bytes), true);
    }

    // A preview shown for one record after another hands its trail on from text to text, and
    // each keystroke compares against its states: after many records it holds the stops and the
    // states a whole read of the same text gives, no more (it kept every state it ever had).
    void trailStaysTheSizeOfItsText()
    {
        QFile file(kd::test::dataPath(QStringLiteral("cv/de_chronologisch.rtf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray first = file.readAll();
        QByteArray second = first;
        second.replace("Muster", "Beispielfrau").replace("D\\'fcsseldorf", "K\\'f6ln-Deutz").replace("Essen", "Bonn");
        second.replace("Schulbildung", "Schulbildung\\par\\b Schulen\\b0\\par");
        QVERIFY(second != first);

        using Trail = RtfReader::Trail;
        std::shared_ptr<const Trail> trail;
        RichDocument doc(RichDocument::Layout::None);
        QVERIFY(RtfReader::read(first, doc, false, &trail));
        QVERIFY(trail);
        QByteArray text;
        for (int record = 1; record <= 100; ++record) {
            // the other record, then a word typed into it
            for (const QByteArray &typed : {QByteArray(), QByteArray("Nord")}) {
                text = record % 2 ? second : first;
                text.replace("verheiratet", QByteArray(QByteArray("verheiratet") + typed));
                std::optional<RtfReader::Changes> changes = RtfReader::readChanges(text, trail);
                QVERIFY2(changes && changes->trail, qPrintable(QString::number(record)));
                trail = changes->trail;
            }
        }

        std::shared_ptr<const Trail> whole;
        RichDocument again(RichDocument::Layout::None);
        QVERIFY(RtfReader::read(text, again, false, &whole));
        QVERIFY(whole);
        const auto stops = [](const Trail &t) {
            QList<std::pair<qsizetype, int>> list;
            for (const Trail::Stop &stop : t.stops)
                list.append({stop.offset, stop.block});
            return list;
        };
        QCOMPARE(stops(*trail), stops(*whole));
        for (size_t i = 0; i < whole->stops.size(); ++i)
            QVERIFY(trail->states.at(size_t(trail->stops.at(i).state)) == whole->states.at(size_t(whole->stops.at(i).state)));
        QCOMPARE(trail->states.size(), whole->states.size());
    }

    void notRtf()
    {
        RichDocument doc;
        QVERIFY(doc.setRtf("{\\rtf1 Alt\\par}"));
        const RichTextDone read = doc.setRtf("Hallo Welt");
        QVERIFY(!read);
        QCOMPARE(read.error().code, RichTextError::Code::NotRtf);
        QCOMPARE(richTextErrorText(read), QStringLiteral("Die Datei ist keine RTF-Datei."));
        QCOMPARE(doc.plainText(), QStringLiteral("Alt")); // the "\par" ends the one paragraph
    }

    // Entry 0 is automatic only when the table starts with a bare ';'. \plain always returns to
    // the automatic colour, \cf0 means entry 0.
    void colorTableForms()
    {
        std::unique_ptr<RichDocument> withAuto(parsed(
            "{\\rtf1{\\colortbl;\\red253\\green255\\blue255 ;\\red0\\green0\\blue0;}"
            "\\cf1 eins\\cf0 null\\cf2 zwei\\plain weiter}"));
        QCOMPARE(withAuto->colorTable().size(), 3);
        QVERIFY(!withAuto->colorTable().at(0).isValid());
        QCOMPARE(withAuto->colorTable().at(1), QColor(253, 255, 255));
        QCOMPARE(formatOf(withAuto->body(), QStringLiteral("eins")).foreground().color(), QColor(253, 255, 255));
        QVERIFY(!formatOf(withAuto->body(), QStringLiteral("null")).hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(formatOf(withAuto->body(), QStringLiteral("zwei")).foreground().color(), QColor(0, 0, 0));
        QVERIFY(!formatOf(withAuto->body(), QStringLiteral("weiter")).hasProperty(QTextFormat::ForegroundBrush));

        std::unique_ptr<RichDocument> preview(parsed(
            "{\\rtf1{\\colortbl\\red0\\green0\\blue150;\\red255\\green255\\blue255;\\red110\\green210\\blue110}"
            "\\cf0 blau\\plain auto}"));
        QCOMPARE(preview->colorTable().size(), 3); // the last entry lacks its semicolon
        QCOMPARE(formatOf(preview->body(), QStringLiteral("blau")).foreground().color(), QColor(0, 0, 150));
        QVERIFY(!formatOf(preview->body(), QStringLiteral("auto")).hasProperty(QTextFormat::ForegroundBrush));
    }

    void characterFormats()
    {
        std::unique_ptr<RichDocument> doc(parsed(
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\froman Times New Roman;}}"
            "{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}"
            "\\fs22 normal \\b fett\\b0  \\i kursiv\\i0  \\ul unter\\ulnone  \\uldb doppelt\\ul0  "
            "\\strike durch\\strike0  \\f1\\fs32 gross\\f0\\fs22  \\super hoch\\nosupersub  \\sub tief\\sub0  "
            "\\highlight2 markiert\\highlight0  \\cb2 hinterlegt\\cb0  \\chcbpat1 rot\\chcbpat0 }"));
        const QTextDocument *b = doc->body();
        const QTextCharFormat normal = formatOf(b, QStringLiteral("normal"));
        QCOMPARE(normal.fontPointSize(), 11.0);
        QCOMPARE(normal.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
        QVERIFY(normal.fontWeight() < QFont::DemiBold);
        QCOMPARE(formatOf(b, QStringLiteral("fett")).fontWeight(), int(QFont::Bold));
        QVERIFY(formatOf(b, QStringLiteral("kursiv")).fontItalic());
        QVERIFY(formatOf(b, QStringLiteral("unter")).fontUnderline());
        QVERIFY(!formatOf(b, QStringLiteral("unter")).property(RichProperty::DoubleUnderline).toBool());
        QVERIFY(formatOf(b, QStringLiteral("doppelt")).property(RichProperty::DoubleUnderline).toBool());
        QVERIFY(formatOf(b, QStringLiteral("durch")).fontStrikeOut());
        const QTextCharFormat big = formatOf(b, QStringLiteral("gross"));
        QCOMPARE(big.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
        QCOMPARE(big.fontPointSize(), 16.0);
        QCOMPARE(formatOf(b, QStringLiteral("hoch")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(formatOf(b, QStringLiteral("tief")).verticalAlignment(), QTextCharFormat::AlignSubScript);
        QCOMPARE(formatOf(b, QStringLiteral("markiert")).background().color(), QColor(255, 255, 0));
        QCOMPARE(formatOf(b, QStringLiteral("hinterlegt")).background().color(), QColor(255, 255, 0));
        QCOMPARE(formatOf(b, QStringLiteral("rot")).background().color(), QColor(255, 0, 0));
        QVERIFY(!formatOf(b, QStringLiteral("fett")).fontItalic());
    }

    void paragraphFormats()
    {
        std::unique_ptr<RichDocument> doc(parsed(
            "{\\rtf1{\\colortbl;\\red253\\green255\\blue255 ;\\red210\\green210\\blue210 ;\\red0\\green0\\blue0;}"
            "\\pard\\qc mitte\\par\\pard\\qr rechts\\par\\pard\\qj block\\par"
            "\\pard\\li720\\ri360\\fi-360\\sb120\\sa240 einzug\\par"
            "\\pard\\sl360\\slmult1 anderthalb\\par\\pard\\sl-300\\slmult0 genau\\par"
            "\\pard\\tx3500\\tqr\\tx9000 tabs\\par"
            "\\pard\\cbpat2 grau\\par\\pard\\cfpat1\\cbpat2 brief\\par"
            "\\pard\\cfpat3\\shading5000 gemischt\\par"
            "\\pard vorher\\page danach\\par}"));
        const QTextDocument *b = doc->body();
        QCOMPARE(blockOf(b, QStringLiteral("mitte")).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(blockOf(b, QStringLiteral("rechts")).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(blockOf(b, QStringLiteral("block")).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        const QTextBlockFormat indent = blockOf(b, QStringLiteral("einzug")).blockFormat();
        // Side margins are in layout pixels (Qt does not scale them to its layout device); the
        // space above and below is in units, which Qt scales (paragraphSpacing shows it on the page).
        QCOMPARE(indent.leftMargin(), RichDocument::twipsToLayout(720));
        QCOMPARE(indent.rightMargin(), RichDocument::twipsToLayout(360));
        QCOMPARE(indent.textIndent(), RichDocument::twipsToLayout(-360));
        QCOMPARE(indent.topMargin(), RichDocument::toUnits(120));
        QCOMPARE(indent.bottomMargin(), RichDocument::toUnits(240));
        const QTextBlockFormat oneHalf = blockOf(b, QStringLiteral("anderthalb")).blockFormat();
        QCOMPARE(oneHalf.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
        QCOMPARE(oneHalf.lineHeight(), 150.0);
        const QTextBlockFormat exact = blockOf(b, QStringLiteral("genau")).blockFormat();
        QCOMPARE(exact.lineHeightType(), int(QTextBlockFormat::FixedHeight));
        QCOMPARE(exact.lineHeight(), 20.0);
        const QList<QTextOption::Tab> tabs = TabStops::of(blockOf(b, QStringLiteral("tabs")).blockFormat());
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(tabs.at(0).position, 3500 / 15.0);
        QCOMPARE(tabs.at(1).type, QTextOption::RightTab);
        QCOMPARE(blockOf(b, QStringLiteral("grau")).blockFormat().background().color(), QColor(210, 210, 210));
        const QTextBlockFormat letter = blockOf(b, QStringLiteral("brief")).blockFormat();
        QCOMPARE(letter.background().color(), QColor(210, 210, 210));
        QCOMPARE(letter.property(RichProperty::PatternFore).value<QColor>(), QColor(253, 255, 255));
        const QColor half = blockOf(b, QStringLiteral("gemischt")).blockFormat().background().color();
        QVERIFY(qAbs(half.red() - 128) <= 1);
        QVERIFY(!(blockOf(b, QStringLiteral("vorher")).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
        QVERIFY(blockOf(b, QStringLiteral("danach")).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        QVERIFY(!blockOf(b, QStringLiteral("einzug")).blockFormat().hasProperty(QTextFormat::BackgroundBrush));
    }

    void pageSetupHeaderFooterFields()
    {
        QFile file(kd::test::dataPath(QStringLiteral("rtf/header_footer.rtf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        RichDocument doc;
        QVERIFY(doc.setRtf(file.readAll()));
        const PageSetup &p = doc.pageSetup();
        QCOMPARE(p.paperWidth, 11906);
        QCOMPARE(p.paperHeight, 16838);
        QCOMPARE(p.marginLeft, 1417);
        QCOMPARE(p.marginBottom, 1134);
        QCOMPARE(p.headerY, 709);
        QCOMPARE(p.defaultTab, 709);
        QCOMPARE(doc.body()->defaultTextOption().tabStopDistance(), 709 / 15.0);
        QCOMPARE(doc.header()->toPlainText().trimmed(), QStringLiteral("Jürgen Müller - Bewerbung"));
        QCOMPARE(doc.footer()->toPlainText().trimmed(), QStringLiteral("Seite 1 von 2 - 01.01.2020"));
        QCOMPARE(formatOf(doc.footer(), QStringLiteral("1")).intProperty(RichProperty::Field), int(FieldKind::Page));
        QCOMPARE(formatOf(doc.footer(), QStringLiteral("2")).intProperty(RichProperty::Field), int(FieldKind::NumPages));
        QCOMPARE(formatOf(doc.footer(), QStringLiteral("2020")).intProperty(RichProperty::Field), int(FieldKind::Date));
        QCOMPARE(formatOf(doc.body(), QStringLiteral("Verweis")).intProperty(RichProperty::Field), 0);
        QCOMPARE(doc.layoutPages(), 2);
    }

    // A field without a result still shows a value, so that a footer never stays empty.
    void fieldWithoutResult()
    {
        std::unique_ptr<RichDocument> doc(parsed("{\\rtf1{\\footer Seite {\\field{\\*\\fldinst PAGE}}\\par}Text}"));
        QCOMPARE(doc->footer()->firstBlock().text(), QStringLiteral("Seite 1"));
    }

    void picturesListsTables()
    {
        QFile pictures(kd::test::dataPath(QStringLiteral("rtf/pictures.rtf")));
        QVERIFY(pictures.open(QIODevice::ReadOnly));
        RichDocument doc;
        QVERIFY(doc.setRtf(pictures.readAll()));
        QList<QTextImageFormat> images;
        for (QTextBlock block = doc.body()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat())
                    images.append(it.fragment().charFormat().toImageFormat());
            }
        }
        QCOMPARE(images.size(), 3);
        QCOMPARE(images.at(0).width(), 80.0);   // 1200 twips
        QCOMPARE(images.at(1).width(), 1000 / 15.0); // 2000 twips at 50 %
        QCOMPARE(doc.picture(images.at(1).name())->kind, QByteArray("jpeg"));
        QCOMPARE(images.at(2).width(), 8.0); // no goal size: the picture's own pixels

        std::unique_ptr<RichDocument> lists(parsed(
            "{\\rtf1\\pard{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}a\\par{\\pntext\\'b7\\tab}b\\par"
            "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}c\\par"
            "\\pard\\ls1{\\listtext 1.\\tab}d\\par\\pard keine\\par}"));
        const QTextBlock a = blockOf(lists->body(), QStringLiteral("a"));
        QVERIFY(a.textList());
        QCOMPARE(a.textList()->format().style(), QTextListFormat::ListDisc);
        QCOMPARE(blockOf(lists->body(), QStringLiteral("b")).textList(), a.textList());
        QCOMPARE(blockOf(lists->body(), QStringLiteral("c")).textList()->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(blockOf(lists->body(), QStringLiteral("d")).textList()->format().style(), QTextListFormat::ListDecimal);
        QVERIFY(!blockOf(lists->body(), QStringLiteral("keine")).textList());
        QCOMPARE(collapsed(lists->plainText()), QStringLiteral("a b c d keine"));

        QFile table(kd::test::dataPath(QStringLiteral("rtf/table.rtf")));
        QVERIFY(table.open(QIODevice::ReadOnly));
        QVERIFY(doc.setRtf(table.readAll()));
        QTextTable *t = nullptr;
        for (QTextFrame *frame : doc.body()->rootFrame()->childFrames())
            t = qobject_cast<QTextTable *>(frame) ? qobject_cast<QTextTable *>(frame) : t;
        QVERIFY(t);
        QCOMPARE(t->rows(), 3);
        QCOMPARE(t->columns(), 2);
        QCOMPARE(t->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("Studium der Betriebswirtschaft"));
        QCOMPARE(t->format().columnWidthConstraints().at(0).rawValue(), 200.0);
        QCOMPARE(blockOf(doc.body(), QStringLiteral("Nach der")).text(), QStringLiteral("Nach der Tabelle"));

        // rows whose definition follows their cells, as word processors write them
        QFile rows(kd::test::dataPath(QStringLiteral("rtf/foreign_table_rows.rtf")));
        QVERIFY(rows.open(QIODevice::ReadOnly));
        QVERIFY(doc.setRtf(rows.readAll()));
        t = nullptr;
        for (QTextFrame *frame : doc.body()->rootFrame()->childFrames())
            t = qobject_cast<QTextTable *>(frame) ? qobject_cast<QTextTable *>(frame) : t;
        QVERIFY(t);
        QCOMPARE(t->rows(), 2);
        QCOMPARE(t->columns(), 3);
        QCOMPARE(t->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("Grundschule Brühl"));
        QVERIFY(!QTextCursor(blockOf(doc.body(), QStringLiteral("Mit freundlichen"))).currentTable());
    }

    // A long table is read whole: all 2 000 rows (17 KB) are kept, and the text after it stays
    // outside it. Reading was quadratic when every row made the table rebuild its grid of cells
    // and the document be laid out anew: the table grows in doubling batches (some eleven times
    // for 2 000 rows) and the document hears of the read once. Its time per row lives in
    // bench_richtext's importTable, not in a test.
    void longTableReadsWhole()
    {
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx2000\\cellx6000\r\n";
        for (int i = 0; i < 2000; ++i)
            rtf += "\\intbl " + QByteArray::number(i) + "\\cell x\\cell\\row\r\n";
        rtf += "\\pard Ende\\par}";
        {
            // The parser itself, on a document that stays, so that its notices can be counted.
            RichDocument counted;
            int notices = 0;
            connect(counted.body(), &QTextDocument::contentsChange, counted.body(), [&notices] { ++notices; });
            rtf::Parser parser(rtf, counted);
            parser.run();
            QVERIFY(!parser.refusal());
            QVERIFY2(parser.tableGrowths() >= 1 && parser.tableGrowths() <= 2 * 11,
                     qPrintable(QString::number(parser.tableGrowths())));
            QVERIFY2(notices >= 1 && notices <= 3, qPrintable(QString::number(notices)));
        }
        RichDocument doc;
        const RichTextDone read = RtfReader::read(rtf, doc);
        QVERIFY2(read, qPrintable(richTextErrorText(read)));

        QTextTable *t = nullptr;
        for (QTextFrame *frame : doc.body()->rootFrame()->childFrames())
            t = qobject_cast<QTextTable *>(frame) ? qobject_cast<QTextTable *>(frame) : t;
        QVERIFY(t);
        QCOMPARE(t->rows(), 2000);
        QCOMPARE(t->cellAt(1999, 0).firstCursorPosition().block().text(), QStringLiteral("1999"));
        QVERIFY(!QTextCursor(blockOf(doc.body(), QStringLiteral("Ende"))).currentTable());
    }

    // A table stops at 2 000 rows: the rows after them follow it as paragraphs, one per row
    // with the cells apart by tabs, instead of all piling into its last row (where every
    // further cell made the reader look the growing row up again, and the editor lay it out).
    void rowsAboveTheCapFollowAsParagraphs()
    {
        constexpr int cap = 2000;
        constexpr int rows = cap + 40;
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n";
        for (int i = 0; i < rows; ++i)
            rtf += "\\trowd\\cellx1000\\cellx2000\\intbl " + QByteArray::number(i) + "\\cell b\\cell\\row\r\n";
        rtf += "\\pard Ende\\par}";
        RichDocument doc;
        QVERIFY(doc.setRtf(rtf));

        QList<QTextTable *> tables;
        for (QTextFrame *frame : doc.body()->rootFrame()->childFrames()) {
            if (auto *t = qobject_cast<QTextTable *>(frame))
                tables << t;
        }
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables[0]->rows(), cap);
        QCOMPARE(tables[0]->cellAt(cap - 1, 0).firstCursorPosition().block().text(), QString::number(cap - 1));
        QCOMPARE(tables[0]->cellAt(cap - 1, 1).firstCursorPosition().block().text(), QStringLiteral("b"));
        for (const int row : {cap, cap + 1, rows - 1}) {
            const QTextBlock block = blockOf(doc.body(), QString::number(row) + u'\t');
            QVERIFY2(block.isValid(), qPrintable(QString::number(row)));
            QCOMPARE(block.text(), QString::number(row) + u"\tb\t");
            QVERIFY(!QTextCursor(block).currentTable());
        }
        QVERIFY(!QTextCursor(blockOf(doc.body(), QStringLiteral("Ende"))).currentTable());
    }

    // Tables cost the editor far more than paragraphs of the same bytes, and the tabs of one
    // paragraph cost with the square of their number, so what a file may make of them is
    // bounded whatever its shape; no row's text is lost on the way. (100 000 one-row tables
    // without "\intbl" took 64 s and 1 GB, a 64-column grid of 10 000 rows 48 s, a paragraph of
    // 20 000 tabs 100 s.)
    void tableBombsAreBounded_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("maxTables");
        QTest::addColumn<int>("maxCells");
        const auto document = [](int rows, const std::function<QByteArray(int)> &row) -> QByteArray {
            QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n";
            for (int i = 0; i < rows; ++i)
                rtf += row(i);
            return rtf + "\\pard Ende\\par}";
        };
        const auto number = [](int i) -> QByteArray { return "r" + QByteArray::number(i) + "r"; };
        QTest::newRow("one-row tables without intbl") << document(3000, [&](int i) -> QByteArray {
            return "\\trowd\\cellx2000\\cellx4000 " + number(i) + "\\cell B\\cell\\row\r\n";
        }) << 3000 << 0 << 0;
        QTest::newRow("bare cells") << document(3000, [&](int i) -> QByteArray { return number(i) + "\\cell "; }) << 3000 << 0 << 0;
        QTest::newRow("tabs") << document(3000, [&](int i) -> QByteArray { return number(i) + "\\tab "; }) << 3000 << 0 << 0;
        QTest::newRow("one-row tables apart") << document(3000, [&](int i) -> QByteArray {
            return "\\pard\\trowd\\cellx2000\\intbl " + number(i) + "\\cell\\row\\pard x\\par\r\n";
        }) << 3000 << 2000 << 6000;
        QByteArray grid = "\\trowd";
        for (int c = 1; c <= 64; ++c)
            grid += "\\cellx" + QByteArray::number(c * 150);
        QTest::newRow("wide grid") << document(120, [&](int i) -> QByteArray {
            QByteArray row = (i == 0 ? grid : QByteArray()) + "\\intbl " + number(i) + "\\cell";
            for (int c = 1; c < 64; ++c)
                row += " x\\cell";
            return row + "\\row\r\n";
        }) << 120 << 1 << 6000;
    }
    void tableBombsAreBounded()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(int, rows);
        QFETCH(int, maxTables);
        QFETCH(int, maxCells);
        RichDocument doc(RichDocument::Layout::None);
        QVERIFY(doc.setRtf(rtf));
        int tables = 0;
        qint64 cells = 0;
        for (QTextFrame *frame : doc.body()->rootFrame()->childFrames()) {
            if (auto *t = qobject_cast<QTextTable *>(frame)) {
                ++tables;
                cells += qint64(t->rows()) * t->columns();
            }
        }
        QVERIFY2(tables <= maxTables, qPrintable(QString::number(tables)));
        QVERIFY2(cells <= maxCells, qPrintable(QString::number(cells)));
        for (QTextBlock block = doc.body()->begin(); block.isValid(); block = block.next())
            QVERIFY2(block.text().count(u'\t') <= 256, qPrintable(block.text().left(80)));
        const QString text = doc.body()->toPlainText();
        for (int i = 0; i < rows; ++i)
            QVERIFY2(text.contains(u'r' + QString::number(i) + u'r'), qPrintable(QString::number(i)));
        QVERIFY(!QTextCursor(blockOf(doc.body(), QStringLiteral("Ende"))).currentTable());
    }

    // Long texts of everyday kinds stay far within the budget: a hundred pages of paragraphs, a
    // list of a thousand two-column rows, fifty pages of CV lines with tabs.
    void longOrdinaryTextsRead_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("a hundred pages") << test::repeatedRtf(5000, "\\pard Ein gew\\'f6hnlicher Absatz mit etwas Text und einer Zahl, Nummer %1.\\par\r\n");
        QTest::newRow("a thousand rows") << test::repeatedRtf(1000, "\\trowd\\cellx2000\\cellx6000\\intbl %1\\cell Eintrag\\cell\\row\r\n");
        QTest::newRow("fifty pages of CV lines") << test::repeatedRtf(2500, "\\pard\\tx3500 03/2015 - 12/2019\\tab Sachbearbeiterin, Nummer %1\\par\r\n");
    }
    void longOrdinaryTextsRead()
    {
        QFETCH(QByteArray, rtf);
        RichDocument doc;
        const RichTextDone read = doc.setRtf(rtf);
        QVERIFY2(read, qPrintable(richTextErrorText(read)));
        QVERIFY(doc.body()->toPlainText().endsWith(u"Ende"));
    }

    // A text with more paragraphs, cells or tabs than lay out in about a second is refused with
    // the reason, before its layout, whatever its shape, and the document keeps what it had
    // (a 64-column grid of 10 000 rows took 17 s, 100 000 one-row tables 4.5 s, 200 000 bare
    // cells 5 s, 100 000 rows 4.8 s, 2 000 pages of text 7.3 s and 580 MB,
    // 150 paragraphs of 256 tabs 2.3 s).
    void textsBeyondTheBudgetAreRefused_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("wide grid") << test::repeatedRtf(1000, test::wideGridRow());
        QTest::newRow("one-row tables") << test::repeatedRtf(30000, "\\trowd\\cellx2000\\cellx4000 a%1\\cell b\\cell\\row\r\n");
        QTest::newRow("bare cells") << test::repeatedRtf(60000, "c%1\\cell ");
        QTest::newRow("long table") << test::repeatedRtf(15000, "\\trowd\\cellx1000\\cellx2000\\intbl %1\\cell b\\cell\\row\r\n");
        QTest::newRow("pages of text") << test::repeatedRtf(50000, "\\pard Ein Absatz, Nummer %1.\\par\r\n");
        QTest::newRow("line breaks") << test::repeatedRtf(50000, "Zeile %1\\line ");
        QTest::newRow("paragraphs full of tabs") << test::repeatedRtf(150, "\\pard " + QByteArray("a\\tab ").repeated(255) + "%1\\par\r\n");
    }
    void textsBeyondTheBudgetAreRefused()
    {
        QFETCH(QByteArray, rtf);
        RichDocument doc;
        QVERIFY(doc.setRtf("{\\rtf1\\ansi Vorher\\par}"));
        const RichTextDone read = doc.setRtf(rtf);
        QVERIFY(!read);
        const QString error = richTextErrorText(read);
        QVERIFY2(error.startsWith(u"Der Text ist zu umfangreich"), qPrintable(error));
        QCOMPARE(doc.body()->toPlainText(), QStringLiteral("Vorher"));
    }

    // What costs the layout most per byte: long words (Qt looks for a break in the rest of the
    // word at every line), runs split by format changes, many pictures, paragraphs and table
    // rows. Each shape is read whole, or refused with the reason, before the layout starts and
    // with the document as it was (a word of 200 000 characters took 4 s, 2.5 MB of 60-character
    // runs 148 s, 24 M characters of short runs 20 s and 1 GB, 100 000 pictures of one pixel
    // 5.6 s).
    void costlyShapesAreReadOrRefused_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("refusal"); // a word of the reason, or empty: read
        QTest::addColumn<int>("characters");  // then the body's characters (-1: it ends in "Ende")
        QTest::addColumn<int>("pictures");    // and its pictures
        const QString word = QStringLiteral("Wort"), pages = QStringLiteral("Seiten"), pictures = QStringLiteral("Bilder"),
                      formats = QStringLiteral("wechselt"), cells = QStringLiteral("Tabellenzellen"),
                      fonts = QStringLiteral("Schriftarten und Schriftgrößen"), lists = QStringLiteral("Aufzählungen");
        const auto document = [](const QByteArray &body) -> QByteArray { return "{\\rtf1\\ansi " + body + "}"; };
        const QByteArray onePixel = test::whitePng(1, 1).toHex();
        const QByteArray picture = "{\\pict\\pngblip " + onePixel + "}";
        const QByteArray cell = "\\trowd\\cellx15\\intbl ";

        QTest::newRow("a word of 2 000 characters in a narrow column")
            << document(cell + QByteArray(2000, 'x') + "\\cell\\row") << QString() << 2002 << 0;
        QTest::newRow("a word of 200 000 characters") << document(QByteArray(200000, 'x')) << word << 0 << 0;
        QTest::newRow("a word of a million characters") << document(QByteArray(1000000, 'x')) << word << 0 << 0;
        QTest::newRow("a word of 20 000 characters in a narrow column")
            << document(cell + QByteArray(20000, 'x') + "\\cell\\row") << word << 0 << 0;
        QTest::newRow("a word in 60-character runs, 2.5 MB")
            << document(QByteArray("\\b " + QByteArray(60, 'a') + "\\b0 " + QByteArray(60, 'c')).repeated(20000)) << word << 0 << 0;
        QTest::newRow("every character in its own format, 2 M")
            << document(QByteArray("\\b a\\b0 b").repeated(1000000)) << word << 0 << 0;
        QTest::newRow("words in 2 000 runs of their own")
            << document(QByteArray("{\\b fett }{\\i kursiv }").repeated(1000)) << QString() << 12000 << 0;
        const QByteArray spacedRuns = "\\b " + QByteArray("abcdefghij ").repeated(5) + "abcd \\b0 "
                                      + QByteArray("abcdefghij ").repeated(5) + "abcd ";
        QTest::newRow("60-character runs apart by spaces, 120 KB")
            << document(spacedRuns.repeated(1000)) << QString() << 120000 << 0;
        QTest::newRow("60-character runs apart by spaces, 5 MB") << document(spacedRuns.repeated(40000)) << pages << 0 << 0;
        QTest::newRow("12 M characters of short runs")
            << document(QByteArray("{\\b abc }{\\i def }").repeated(1500000)) << formats << 0 << 0;
        QTest::newRow("24 M characters of short runs, 51 MB")
            << document(QByteArray("{\\b abc }{\\i def }").repeated(3000000)) << QStringLiteral("MB groß") << 0 << 0;
        QTest::newRow("2 000 pictures of one pixel")
            << document(picture.repeated(2000)) << QString() << 2000 << 2000;
        QTest::newRow("100 000 pictures of one pixel") << document(picture.repeated(100000)) << pictures << 0 << 0;
        QTest::newRow("60 000 paragraphs") << test::repeatedRtf(60000, "\\pard Absatz %1\\par\r\n") << pages << 0 << 0;
        QTest::newRow("100 000 table rows")
            << test::repeatedRtf(100000, "\\trowd\\cellx1000\\cellx2000\\intbl %1\\cell b\\cell\\row\r\n") << cells << 0 << 0;
        // Runs in more fonts (a family in a size and weight) than the layout keeps: each builds
        // its font anew (1 999 point sizes took 9.6 s). The runs read hold "abc " each, then "Ende".
        QTest::newRow("runs in 1 999 point sizes, 20 rounds") << test::fontsAndSizes(1, 1999, 20) << fonts << 0 << 0;
        QTest::newRow("runs in 130 point sizes, 20 rounds") << test::fontsAndSizes(1, 130, 20) << QString() << 130 * 20 * 4 + 4 << 0;
        QTest::newRow("runs in 4 096 fonts, 5 rounds") << test::fontsAndSizes(4096, 1, 5) << fonts << 0 << 0;
        QTest::newRow("runs in 130 fonts, 20 rounds") << test::fontsAndSizes(130, 1, 20) << QString() << 130 * 20 * 4 + 4 << 0;
        QTest::newRow("runs in 64 fonts of 64 sizes, 2 rounds") << test::fontsAndSizes(64, 64, 2) << fonts << 0 << 0;
        QTest::newRow("runs in 8 fonts of 16 sizes, 20 rounds")
            << test::fontsAndSizes(8, 16, 20) << QString() << 8 * 16 * 20 * 4 + 4 << 0;
        // A list's paragraphs, which Qt numbers by their place in the list (10 000 took 3.6 s).
        QTest::newRow("30 000 list paragraphs") << test::listParagraphs(30000, false) << lists << 0 << 0;
        QTest::newRow("18 000 list paragraphs") << test::listParagraphs(18000, false) << QString() << -1 << 0;
        QTest::newRow("18 000 numbered list paragraphs") << test::listParagraphs(18000, true) << QString() << -1 << 0;
        // A colour table's entries beyond those a text keeps cost nothing but their reading.
        QTest::newRow("a colour table of 1.5 M entries") << test::colourTable(1500000) << QString() << 4 << 0;
        // A destination the reader skips costs nothing but the look for its end (33 MB took 2.3 s).
        QTest::newRow("an ignored destination of 31 MB") << test::ignoredDestination(31 << 20) << QString() << 4 << 0;
        // A row that never ends goes on in the next at the table's last column.
        QTest::newRow("2 M cells without a row's end") << test::cellsWithoutRows(2000000) << cells << 0 << 0;
        QTest::newRow("12 000 cells without a row's end") << test::cellsWithoutRows(12000) << QString() << -1 << 0;
        QTest::newRow("every costly shape at a sixth of the budget")
            << test::mixedShapes(onePixel) << QString() << -1 << 3000;
        // Shapes whose cost shows only in the layout. Empty paragraphs and the marks of empty list
        // items are set in their own font (15 000 took 17.5 s, 19 000 list marks 15.2 s).
        QTest::newRow("empty paragraphs in 15 000 faces") << test::emptyParagraphsInFaces(15000, 100, 150, false) << fonts << 0 << 0;
        QTest::newRow("15 000 empty paragraphs in 60 faces")
            << test::emptyParagraphsInFaces(15000, 6, 10, false) << QString() << 15000 + 4 << 0;
        QTest::newRow("list marks in 19 000 faces") << test::emptyParagraphsInFaces(19000, 100, 190, true) << fonts << 0 << 0;
        // Each change of script or writing direction is an item of its own (4.8 MB took 9.9 s).
        const QString scripts = QStringLiteral("Schreibrichtungen");
        QTest::newRow("bidirectional words, 4.8 MB") << test::bidirectionalWords(140000, 20) << scripts << 0 << 0;
        QTest::newRow("bidirectional words in one paragraph, 4.8 MB") << test::bidirectionalWords(140000, 0) << scripts << 0 << 0;
        QTest::newRow("2 000 pairs of bidirectional words") << test::bidirectionalWords(2000, 0) << QString() << 2000 * 10 + 4 << 0;
        // Each digit amid right-to-left letters starts an item of its own (4.6 s).
        QTest::newRow("Hebrew letters with digits, 200 000 words") << test::hebrewWithDigits(200000) << scripts << 0 << 0;
        QTest::newRow("Hebrew letters with digits, 2 000 words") << test::hebrewWithDigits(2000) << QString() << -1 << 0;
        // Paragraphs that keep with the next cost the keep layout its look at where they fall
        // (9 000 chains took 7.3 s), and more in a text with a table, where the keeps walk the
        // layout itself (5 000 chains after a table 2.6 s), the keeps before the table too.
        const QString keeps = QStringLiteral("mit dem nächsten");
        QTest::newRow("keep chains, 9 000") << test::keepChains(9000) << keeps << 0 << 0;
        QTest::newRow("keep chains, 6 000") << test::keepChains(6000) << keeps << 0 << 0;
        QTest::newRow("keep chains, 3 000") << test::keepChains(3000) << QString() << -1 << 0;
        QTest::newRow("keep chains after a table, 3 500") << test::keepChains(3500, true, true) << keeps << 0 << 0;
        QByteArray tableAfter = test::keepChains(3500);
        tableAfter.insert(tableAfter.lastIndexOf("\\pard"), "\\trowd\\cellx3000\\intbl Zelle\\cell\\row\r\n");
        QTest::newRow("keep chains before a table, 3 500") << tableAfter << keeps << 0 << 0;
        // One run too large to read: refused by its size unread, or where it goes beyond the
        // budget, not after its whole parse (3.1 s), and hidden text named as what it is.
        QTest::newRow("words, 33 MB") << test::wordsOfSize(33 << 20, false) << QStringLiteral("MB groß") << 0 << 0;
        QTest::newRow("words in one run, 31 MB") << test::wordsOfSize(31 << 20, false) << pages << 0 << 0;
        QTest::newRow("hidden text with one visible line, 30 MB")
            << test::wordsOfSize(30 << 20, true) << QStringLiteral("verborgenen Text") << 0 << 0;
        QTest::newRow("hidden text with one visible line, 100 KB")
            << test::wordsOfSize(100 << 10, true) << QString() << -1 << 0;
        // Accents set over a letter, each placed against it and the ones before (2.1 s).
        QTest::newRow("100 000 letters with 10 combining marks each")
            << test::combiningMarks(100000, 10) << QStringLiteral("Zusatzzeichen") << 0 << 0;
        QTest::newRow("20 000 letters with 3 combining marks each")
            << test::combiningMarks(20000, 3) << QString() << 20000 * 4 + 20000 / 5 + 20000 / 2000 + 4 << 0;
        // Every character of the plane: the layout loads, or looks through, every font.
        QTest::newRow("every BMP character") << test::everyBmpCharacter() << QStringLiteral("Schriftsystemen") << 0 << 0;
        // A huge font or indents wider than the page: lines of a character each, and a line of
        // 1 000 pt higher than a page (refused only after the layout, 3 to 3.75 s).
        const QString lines = QStringLiteral("Zeilen");
        QTest::newRow("1 000 pt font, 5 000 characters") << test::formattedWords("\\fs2000", 5, 1000) << pages << 0 << 0;
        QTest::newRow("1 000 pt font, 100 characters") << test::formattedWords("\\fs2000", 1, 100) << QString() << -1 << 0;
        QTest::newRow("indents of 31 680 both sides, 100 000 characters")
            << test::formattedWords("\\li31680\\ri31680", 100, 1000) << lines << 0 << 0;
        QTest::newRow("indents of 31 680 both sides, 2 000 characters")
            << test::formattedWords("\\li31680\\ri31680", 2, 1000) << QString() << -1 << 0;
        QTest::newRow("first-line indent of 31 680, 100 000 characters")
            << test::formattedWords("\\fi31680", 100, 1000) << QString() << -1 << 0;
        // Runs cost more the more a paragraph holds, and more in a table cell (4 s).
        QTest::newRow("170 000 runs in a cell") << test::runsInOnePlace(170000, true) << formats << 0 << 0;
        QTest::newRow("170 000 runs in a paragraph") << test::runsInOnePlace(170000, false) << formats << 0 << 0;
        QTest::newRow("40 000 runs in a paragraph") << test::runsInOnePlace(40000, false) << QString() << 40000 * 2 + 1 + 4 << 0;
        // Near the limit the place decides: a few more runs than a paragraph may hold above cost
        // three times as much in a cell.
        QTest::newRow("50 000 runs in a cell") << test::runsInOnePlace(50000, true) << formats << 0 << 0;
        // Each font family new to the text is looked up (2 800 took 2.3 to 3 s).
        QTest::newRow("runs in 2 800 fonts once") << test::fontsAndSizes(2800, 1, 1) << fonts << 0 << 0;
        QTest::newRow("runs in 1 500 fonts once") << test::fontsAndSizes(1500, 1, 1) << QString() << 1500 * 4 + 4 << 0;
    }
    void costlyShapesAreReadOrRefused()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, refusal);
        QFETCH(int, characters);
        QFETCH(int, pictures);
        RichDocument doc;
        QVERIFY(doc.setRtf("{\\rtf1\\ansi Vorher\\par}"));
        const RichTextDone read = doc.setRtf(rtf);
        const QString error = richTextErrorText(read);
        if (refusal.isEmpty()) {
            QVERIFY2(read, qPrintable(error));
            const QString text = doc.body()->toPlainText();
            if (characters >= 0)
                QCOMPARE(text.size(), characters);
            else
                QVERIFY(text.endsWith(u"Ende"));
            QCOMPARE(text.count(QChar::ObjectReplacementCharacter), pictures);
            return;
        }
        QVERIFY(!read);
        QVERIFY2(error.startsWith(u"Der Text ist zu umfangreich") && error.contains(refusal), qPrintable(error));
        QCOMPARE(doc.body()->toPlainText(), QStringLiteral("Vorher"));
    }

    // A read nobody waits for any more (a preview dropped) is given up within some thousand
    // tokens of its stop's first "yes", in the first pass or in the read itself, and leaves the
    // document as it was; a stop that never holds is asked all along and changes nothing.
    void readGivesUpWhenStopped_data()
    {
        QTest::addColumn<int>("stopAt"); // the question the stop first holds at, 0: never
        QTest::newRow("at once") << 1;
        QTest::newRow("at the fifth question") << 5;
        QTest::newRow("at the eightieth question") << 80;
        QTest::newRow("never") << 0;
    }
    void readGivesUpWhenStopped()
    {
        QFETCH(int, stopAt);
        // 20 000 paragraphs of some 15 tokens each, read in two passes.
        const QByteArray rtf = test::repeatedRtf(20000, "\\pard Absatz %1\\par\r\n");
        RichDocument doc;
        QVERIFY(doc.setRtf("{\\rtf1\\ansi Vorher\\par}"));
        int asked = 0;
        doc.setStop([&] { return ++asked == stopAt || (stopAt > 0 && asked > stopAt); });
        const RichTextDone read = doc.setRtf(rtf);
        if (stopAt == 0) {
            QVERIFY2(read, qPrintable(richTextErrorText(read)));
            QVERIFY(doc.plainText().endsWith(u"Ende"));
            QVERIFY2(asked > 2 * 20000 * 15 / 4096, qPrintable(QString::number(asked)));
            return;
        }
        QVERIFY(!read);
        QCOMPARE(read.error().code, RichTextError::Code::Cancelled);
        QCOMPARE(asked, stopAt);
        QCOMPARE(doc.body()->toPlainText(), QStringLiteral("Vorher"));
    }

    // Pictures count against the pixels a document may decode: a large one is kept at the size
    // the document can show, and a document whose pictures claim more pixels in all is refused
    // with the reason and changes nothing (16 white PNGs of 5 600 x 5 600, 3.3 MB, took 27 s
    // and 2 GB).
    void pictureBombIsRefused()
    {
        const auto pictures = [](int count, int width, int height) -> QByteArray {
            const QByteArray png = test::whitePng(width, height);
            QByteArray rtf = "{\\rtf1\\ansi ";
            for (int i = 0; i < count; ++i)
                rtf += "{\\pict\\pngblip\\picwgoal9000\\pichgoal2000 " + png.toHex() + "}\\par\r\n";
            return rtf + "}";
        };

        RichDocument doc;
        QVERIFY(doc.setRtf(pictures(1, 6000, 1500)));
        QCOMPARE(doc.picturePixels(), qint64(6000) * 1500);
        QTextImageFormat shown;
        for (auto it = doc.body()->begin().begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                shown = it.fragment().charFormat().toImageFormat();
        }
        const QImage image = doc.body()->resource(QTextDocument::ImageResource, QUrl(shown.name())).value<QImage>();
        QCOMPARE(image.size(), QSize(RichDocument::MaxPictureSide, RichDocument::MaxPictureSide / 4));

        // Eight pictures of 16 megapixels each, 128 in all.
        const RichTextDone read = doc.setRtf(pictures(8, 4000, 4000));
        QVERIFY(!read);
        const QString error = richTextErrorText(read);
        QVERIFY2(error.contains(u"Bildpunkte"), qPrintable(error));
        QCOMPARE(doc.picturePixels(), qint64(6000) * 1500);
        QCOMPARE(doc.body()->toPlainText().count(QChar::ObjectReplacementCharacter), 1);
    }

    // Qt cannot place text beyond about 1 990 pages at the layout's resolution (its positions
    // wrap round, and the editor showed an empty page): a longer document is refused with the
    // reason instead.
    void tooLongDocumentIsRefused()
    {
        const auto pages = [](int count) -> QByteArray {
            QByteArray rtf = "{\\rtf1\\ansi ";
            for (int i = 0; i < count; ++i)
                rtf += "Seite " + QByteArray::number(i + 1) + "\\page\r\n";
            return rtf + "Ende}";
        };
        RichDocument doc;
        QVERIFY(doc.setRtf(pages(1800)));
        QCOMPARE(doc.layoutPages(), 1801);
        const RichTextDone read = doc.setRtf(pages(2100));
        QVERIFY(!read);
        const QString error = richTextErrorText(read);
        QVERIFY2(error.contains(u"zu lang"), qPrintable(error));
        QCOMPARE(doc.layoutPages(), 1801);
    }

    void watermarkAndLines()
    {
        QFile file(kd::test::dataPath(QStringLiteral("rtf/own_objects.rtf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        RichDocument doc;
        QVERIFY(doc.setRtf(file.readAll()));
        QVERIFY(!doc.watermark().isNull());
        QVERIFY(doc.watermark().washedOut);
        QCOMPARE(doc.watermark().image.size(), QSize(60, 85));
        QCOMPARE(doc.lines().size(), 2);
        QCOMPARE(doc.lines().at(0), (LineObject{0, 1417, 2000, 10489, 2000, 20, QColor(0xfd, 0x02, 0xff)}));
        QCOMPARE(doc.lines().at(1).page, -1);
    }

    // A word processor's drawing objects: the picture behind the text of the header is the
    // background, lines keep their place on their page, a free picture stays in its paragraph,
    // and what a drawing looks like to readers without drawings comes in only for a text box.
    void drawingObjects()
    {
        QFile file(kd::test::dataPath(QStringLiteral("rtf/foreign_shapes.rtf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        RichDocument doc;
        QVERIFY(doc.setRtf(file.readAll()));

        const Watermark &w = doc.watermark();
        QCOMPARE(w.image.size(), QSize(60, 85));
        QVERIFY(w.washedOut);
        QCOMPARE(w.widthTwips, 0); // the whole sheet

        QList<LineObject> lines = doc.lines();
        std::sort(lines.begin(), lines.end(), [](const LineObject &a, const LineObject &b) { return a.page < b.page; });
        QCOMPARE(lines.size(), 3);
        // in the header, from the margins: on every page, red, 1.5 pt
        QCOMPARE(lines.at(0), (LineObject{-1, 1134, 1217, 10772, 1217, 30, QColor(255, 0, 0)}));
        // on the sheet, drawn from bottom to top
        QCOMPARE(lines.at(1), (LineObject{0, 4700, 5000, 4700, 50, 15, QColor(Qt::black)}));
        // below the top of its paragraph on the second page, from the margin
        QCOMPARE(lines.at(2).page, 1);
        QCOMPARE(lines.at(2).x1, 1134);
        QCOMPARE(lines.at(2).x2, 3134);
        QCOMPARE(lines.at(2).y1, 1417 + 100);
        QCOMPARE(lines.at(2).color, QColor(0, 255, 0));

        int pictures = 0;
        for (QTextBlock block = doc.body()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat())
                    continue;
                ++pictures;
                QVERIFY(block.text().startsWith(QStringLiteral("Foto:")));
                QCOMPARE(RichDocument::toTwips(f.toImageFormat().width()), 1500);
                QCOMPARE(RichDocument::toTwips(f.toImageFormat().height()), 2000);
            }
        }
        QCOMPARE(pictures, 1);
        QCOMPARE(doc.plainText().count(QStringLiteral("Textfeld im Rahmen")), 1);
        QCOMPARE(doc.header()->toPlainText().trimmed(), QStringLiteral("Kopfzeile"));
    }

    // Drawn lines stand against the page the document gets: margins of absurd size are cut to
    // a third of the sheet before the lines are placed, instead of overflowing their sums.
    void linesBesideAbsurdMargins()
    {
        const auto line = [](const char *verticalBase) -> QByteArray {
            return QByteArray("{\\shp{\\*\\shpinst\\shpleft500\\shptop100\\shpright2000\\shpbottom100\\shpbxmargin\\shpby")
                   + verticalBase + "{\\sp{\\sn shapeType}{\\sv 20}}}}";
        };
        const QByteArray rtf = "{\\rtf1\\paperw11906\\paperh16838\\margl99999999999\\margt-99999999999\\footery2147483647"
                               "{\\footer \\pard " + line("para") + "\\par}\\pard A" + line("margin") + "\\par}";
        RichDocument doc;
        QVERIFY(doc.setRtf(rtf));
        QList<LineObject> lines = doc.lines();
        std::sort(lines.begin(), lines.end(), [](const LineObject &a, const LineObject &b) { return a.page < b.page; });
        QCOMPARE(lines.size(), 2);
        const int left = 11906 / 3, footer = 16838 - 16838 / 3;
        QCOMPARE(lines.at(0), (LineObject{-1, left + 500, footer + 100, left + 2000, footer + 100, 15, QColor(Qt::black)}));
        QCOMPARE(lines.at(1), (LineObject{0, left + 500, 100, left + 2000, 100, 15, QColor(Qt::black)}));
    }

    // Text after the document's closing brace: a closing group drops the empty last paragraph,
    // the only one of an open list, and Qt deletes the list with it. The bullets that follow
    // start a list of their own instead of joining the deleted one (which crashed).
    void listAfterItsOnlyParagraphWasDropped()
    {
        QFile file(kd::test::dataPath(QStringLiteral("rtf/list_after_dropped_paragraph.rtf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        RichDocument doc;
        QVERIFY(doc.setRtf(file.readAll()));
        QCOMPARE(collapsed(doc.plainText()), QStringLiteral("Eins Zwei Drei Vier"));
        QVERIFY(!blockOf(doc.body(), QStringLiteral("Eins")).textList());
        const QTextList *list = blockOf(doc.body(), QStringLiteral("Zwei")).textList();
        QVERIFY(list);
        QCOMPARE(list->format().style(), QTextListFormat::ListDisc);
        QCOMPARE(blockOf(doc.body(), QStringLiteral("Drei")).textList(), list);
        QVERIFY(!blockOf(doc.body(), QStringLiteral("Vier")).textList());
    }

    // A long list, with bullets or numbered, stays a list to its last paragraph (it is read in
    // lists of a length the layout bears); written back, every paragraph keeps its marker.
    // Space before and after a paragraph is set as the page shows it: in a layout of one
    // pixel per twip, the gap between two paragraphs' lines is the larger of the first's space
    // after and the second's space before; written out again, the spacing is the same.
    void paragraphSpacing_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("6 pt after") << 0 << 120;
        QTest::newRow("12 pt before") << 240 << 0;
        QTest::newRow("both, before larger") << 360 << 200;
        QTest::newRow("both, after larger") << 100 << 480;
    }
    void paragraphSpacing()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Eins\\par\\pard\\sb" + QByteArray::number(before)
                               + "\\sa" + QByteArray::number(after) + " Zwei\\par\\pard Drei\\par}";
        std::unique_ptr<RichDocument> doc(parsed(rtf));
        doc->layoutPages();
        QCOMPARE(RichDocument::toLayout(RichDocument::toUnits(1)), 1.0); // a layout pixel is a twip
        const auto top = [&](const QString &text) { return blockOf(doc->body(), text).layout()->position().y(); };
        const auto bottom = [&](const QString &text) {
            const QTextLayout *layout = blockOf(doc->body(), text).layout();
            return layout->position().y() + layout->boundingRect().height();
        };
        QCOMPARE(qRound(top(QStringLiteral("Zwei")) - bottom(QStringLiteral("Eins"))), before);
        QCOMPARE(qRound(top(QStringLiteral("Drei")) - bottom(QStringLiteral("Zwei"))), after);
        RichDocument again;
        QVERIFY(again.setRtf(doc->toRtf()));
        const QTextBlockFormat read = blockOf(doc->body(), QStringLiteral("Zwei")).blockFormat();
        const QTextBlockFormat reread = blockOf(again.body(), QStringLiteral("Zwei")).blockFormat();
        QCOMPARE(reread.topMargin(), read.topMargin());
        QCOMPARE(reread.bottomMargin(), read.bottomMargin());
    }

    void longListStaysAList_data()
    {
        QTest::addColumn<bool>("numbered");
        QTest::newRow("bullets") << false;
        QTest::newRow("numbered") << true;
    }
    void longListStaysAList()
    {
        QFETCH(bool, numbered);
        constexpr int paragraphs = 1000;
        RichDocument doc;
        QVERIFY(doc.setRtf(test::listParagraphs(paragraphs, numbered)));
        const QTextListFormat::Style style = numbered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
        int listed = 0;
        for (QTextBlock block = doc.body()->begin(); block.isValid(); block = block.next()) {
            if (!block.text().startsWith(u"Punkt"))
                continue;
            QVERIFY2(block.textList() && block.textList()->format().style() == style, qPrintable(block.text()));
            ++listed;
        }
        QCOMPARE(listed, paragraphs);
        QCOMPARE(doc.toRtf().count("{\\pntext "), paragraphs);
    }

    // The reader's decision, not the time it takes: no list it builds is longer than the layout
    // bears (Qt numbers a list's paragraphs by their place in it, at a cost with the square of
    // its length), however long the list in the text.
    void longListIsReadInListsTheLayoutBears()
    {
        constexpr int paragraphs = 1000;
        RichDocument doc;
        QVERIFY(doc.setRtf(test::listParagraphs(paragraphs, false)));
        QSet<const QTextList *> lists;
        for (QTextBlock block = doc.body()->begin(); block.isValid(); block = block.next()) {
            if (const QTextList *list = block.textList()) {
                lists.insert(list);
                QVERIFY2(list->count() <= rtf::MaxListParagraphs, qPrintable(block.text()));
            }
        }
        QVERIFY(lists.size() >= paragraphs / rtf::MaxListParagraphs);
    }

    // Damage that must neither crash nor hang and must keep what can be kept.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("unclosed") << QByteArray("{\\rtf1 Hallo {\\b Welt") << QStringLiteral("Hallo Welt");
        QTest::newRow("stray close") << QByteArray("{\\rtf1 A}}} B}") << QStringLiteral("A B");
        QTest::newRow("truncated hex") << QByteArray("{\\rtf1 A\\'") << QStringLiteral("A");
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 A\\'zzB}") << QStringLiteral("AB");
        QTest::newRow("bin beyond end") << QByteArray("{\\rtf1 A\\bin2147483647 xyz") << QStringLiteral("A");
        QTest::newRow("negative bin") << QByteArray("{\\rtf1 A\\bin-5 B}") << QStringLiteral("AB");
        QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999\\li-99999999999\\paperw0\\margl999999 A}") << QStringLiteral("A");
        QTest::newRow("long word") << (QByteArray("{\\rtf1 \\") + QByteArray(500, 'a') + " B}") << QStringLiteral("B");
        QTest::newRow("deep nesting") << (QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "X" + QByteArray(100000, '}') + "}") << QStringLiteral("X");
        QTest::newRow("nul and controls") << QByteArray("{\\rtf1 A\0\x01\x1f B}", 14) << QStringLiteral("A B");
        QTest::newRow("backslash blank") << QByteArray("{\\rtf1\\plain\\f3\\fs22\\ 1991 -\\ 1995\\par}") << QStringLiteral("1991 -1995");
        QTest::newRow("u without value") << QByteArray("{\\rtf1 A\\u B\\u0?C}") << QStringLiteral("ABC");
        QTest::newRow("colour out of range") << QByteArray("{\\rtf1{\\colortbl;}\\cf99\\highlight-4\\cbpat77 A\\par}") << QStringLiteral("A");
        QTest::newRow("table without rows") << QByteArray("{\\rtf1\\cell\\cell\\row\\row\\intbl A\\pard B}") << QStringLiteral("A B");
        // A skipped destination ends at its own closing brace, whatever it holds.
        QTest::newRow("skipped with nested groups") << QByteArray("{\\rtf1 A{\\*\\x {\\b y{z}}w}C}") << QStringLiteral("AC");
        QTest::newRow("skipped with escaped braces") << QByteArray("{\\rtf1 A{\\*\\x \\} \\'7d \\{{y}}C}") << QStringLiteral("AC");
        QTest::newRow("skipped with binary braces") << QByteArray("{\\rtf1 A{\\*\\x\\bin3 }}{}C}") << QStringLiteral("AC");
        QTest::newRow("skipped to the end") << QByteArray("{\\rtf1 A{\\*\\x {y} z") << QStringLiteral("A");
        // 16 bytes that end inside an ignored destination, as a truncated file does.
        QTest::newRow("ends in an ignored destination") << QByteArray("{\\rtf1 a{\\*\\x b\n") << QStringLiteral("a");
        QTest::newRow("ends in an ignored destination's word") << QByteArray("{\\rtf1 a{\\*\\x\\") << QStringLiteral("a");
        QTest::newRow("ends in a full colour table") << (QByteArray("{\\rtf1{\\colortbl;") + QByteArray("\\red1;").repeated(5000)) << QString();
    }
    void damaged()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        // Read from a buffer of exactly the text's bytes, as a file's are: a read behind its end
        // is one the sanitizers see (a QByteArray holds a zero behind its bytes).
        const auto exact = std::make_unique<char[]>(size_t(rtf.size()));
        std::copy(rtf.cbegin(), rtf.cend(), exact.get());
        RichDocument doc;
        QVERIFY(doc.setRtf(QByteArrayView(exact.get(), rtf.size())));
        doc.layoutPages();
        QCOMPARE(collapsed(doc.plainText()), text);
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
