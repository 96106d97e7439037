#include "richtext/LineWriter.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfOutput.h"

#include "FixedWidthMeasurer.h"

#include <QTest>

using namespace kd;

namespace {

// Builds a piece from alternating parts: "{code}" marks fixed RTF code, anything else is the
// user's text.
RtfSegment piece(const QStringList &parts)
{
    RtfSegment p;
    for (const QString &part : parts) {
        if (part.startsWith(u'{') && part.endsWith(u'}') && part.size() > 1)
            p.code(part.mid(1, part.size() - 2));
        else
            p.text(part);
    }
    return p;
}

QString words(int from, int to) // "w01xxxxxx w02xxxxxx ..." : 9 characters a word
{
    QStringList w;
    for (int i = from; i <= to; ++i)
        w << QStringLiteral("w%1xxxxxx").arg(i, 2, 10, QLatin1Char('0'));
    return w.join(u' ');
}

// Counts how many characters were measured.
class CountingMeasurer : public FixedWidthMeasurer
{
public:
    qreal width(QStringView text) const override
    {
        measured += text.size();
        return FixedWidthMeasurer::width(text);
    }
    QList<qreal> prefixWidths(QStringView text) const override
    {
        measured += text.size();
        return FixedWidthMeasurer::prefixWidths(text);
    }
    mutable qsizetype measured = 0;
};

} // namespace

class TestLineWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drucken_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("lines"); // the pieces written, one a line

        const QString par = QStringLiteral("\\par ");
        const QString tab = QStringLiteral("\\tab ");
        const QString x60(60, u'x');

        QTest::newRow("fits") << QStringList{u"Max Muster"_qs} << QStringList{u"Max Muster "_qs};
        QTest::newRow("empty") << QStringList{} << QStringList{u" "_qs};
        QTest::newRow("blank only") << QStringList{u"   "_qs} << QStringList{u"    "_qs};
        QTest::newRow("48 characters fit exactly")
            << QStringList{QString(48, u'a')} << QStringList{QString(48, u'a') + u' '};
        QTest::newRow("just too wide")
            << QStringList{words(1, 5)}
            << QStringList{words(1, 4) + u' ', par, tab, words(5, 5) + u' '};
        QTest::newRow("three lines")
            << QStringList{words(1, 12)}
            << QStringList{words(1, 4) + u' ', par, tab, words(5, 8) + u' ', par, tab, words(9, 12) + u' '};
        QTest::newRow("first word too wide")
            << QStringList{x60 + u" und mehr"} << QStringList{x60 + u" und mehr "};
        QTest::newRow("long word in the middle")
            << QStringList{u"aaaa bbbb " + x60 + u" cc dd"}
            << QStringList{u"aaaa bbbb "_qs, par, tab, x60 + u" cc dd "};
        QTest::newRow("long word on the third line")
            << QStringList{words(1, 8) + u' ' + x60 + u" zz"}
            << QStringList{words(1, 4) + u' ', par, tab, words(5, 8) + u' ', par, tab, x60 + u" zz "};
        // Masked codes count two characters: 3 + 45 + 1 = 49 fits; unmasked it would not.
        QTest::newRow("masked codes")
            << QStringList{u"{\\cf0 }"_qs, QString(45, u'a')}
            << QStringList{u"\\cf0 " + QString(45, u'a') + u' '};
        QTest::newRow("masked codes in a wrapped line")
            << QStringList{u"{\\plain\\f3\\fs22\\cf0 }"_qs, words(1, 4), u"{\\b }"_qs, u' ' + words(5, 5)}
            << QStringList{u"\\plain\\f3\\fs22\\cf0 "_qs + words(1, 4) + u"\\b  ", par, tab, words(5, 5) + u' '};
        // The blank that ends a control word is no gap between words: a break there would start
        // the next line with the text's own blank (" bei …").
        QTest::newRow("no break at a code's closing blank")
            << QStringList{words(1, 3) + u" w04xxxxxxxxxxxx"_qs, u"{\\plain\\f2\\fs22 }"_qs, u" bei w05xxxxxx"_qs}
            << QStringList{words(1, 3) + u' ', par, tab, u"w04xxxxxxxxxxxx\\plain\\f2\\fs22  bei w05xxxxxx "_qs};
        // 4 + 42 + 3 + 1 = 50 do not fit; masked as two the code would let them.
        QTest::newRow("unmasked code counts its characters")
            << QStringList{u"{\\ul }"_qs, QString(42, u'a') + u" bb"}
            << QStringList{u"\\ul "_qs + QString(42, u'a') + u' ', par, tab, u"bb "_qs};
        QTest::newRow("user text with marker pairs")
            << QStringList{u"Note .: and ., and :. and ,. here"_qs}
            << QStringList{u"Note .: and ., and :. and ,. here "_qs};
        QTest::newRow("user text that looks like codes is escaped")
            << QStringList{u"C:\\bin {x} \\cf0"_qs} << QStringList{u"C:\\\\bin \\{x\\} \\\\cf0 "_qs};
        // 48 braces fit when measured as typed; escaped they would be twice as wide.
        QTest::newRow("measures unescaped text")
            << QStringList{QString(48, u'{')} << QStringList{QString(48, u'{').replace(u"{"_qs, u"\\{"_qs) + u' '};
        QTest::newRow("characters outside Windows-1252")
            << QStringList{u"Őz \u2192 \uFF01"_qs} << QStringList{u"\\u336?z \\u8594? \\u-255? "_qs};
        QTest::newRow("blank-only continuation is dropped")
            << QStringList{words(1, 4) + QString(51, u' ') + u"w05xxxxxx"}
            << QStringList{words(1, 4) + QString(9, u' '), par, tab, u"w05xxxxxx "_qs};
        // A line break in the value: "\\line" and the value column, each line measured alone.
        const QString line = QStringLiteral("\\line ");
        QTest::newRow("CR LF in a value")
            << QStringList{u"Zeile eins\r\nZeile zwei"_qs}
            << QStringList{u"Zeile eins "_qs, line, tab, u"Zeile zwei "_qs};
        QTest::newRow("LF and CR alone")
            << QStringList{u"a\nb\rc"_qs} << QStringList{u"a "_qs, line, tab, u"b "_qs, line, tab, u"c "_qs};
        QTest::newRow("empty line between")
            << QStringList{u"a\r\n\r\nb"_qs} << QStringList{u"a "_qs, line, tab, u" "_qs, line, tab, u"b "_qs};
        QTest::newRow("break at the end")
            << QStringList{u"a\r\n"_qs} << QStringList{u"a "_qs, line, tab, u" "_qs};
        // Each line fits alone (48 characters) though both together would wrap.
        QTest::newRow("lines measured on their own")
            << QStringList{QString(40, u'a') + u"\r\n" + QString(40, u'b')}
            << QStringList{QString(40, u'a') + u' ', line, tab, QString(40, u'b') + u' '};
        QTest::newRow("a long line after a break wraps under the value")
            << QStringList{u"kurz\n"_qs + words(1, 5)}
            << QStringList{u"kurz "_qs, line, tab, words(1, 4) + u' ', par, tab, words(5, 5) + u' '};
        QTest::newRow("codes keep their place around a break")
            << QStringList{u"{\\b }"_qs, u"a\nb"_qs, u"{\\cf0 }"_qs}
            << QStringList{u"\\b a "_qs, line, tab, u"b\\cf0  "_qs};
    }

    void drucken()
    {
        QFETCH(QStringList, parts);
        QFETCH(QStringList, lines);
        RtfOutput out;
        FixedWidthMeasurer measurer;
        LineWriter writer(out, measurer);
        writer.drucken(piece(parts));
        QString expected;
        for (const QString &line : lines)
            expected += line + u"\r\n";
        QCOMPARE(out.text(), expected);
    }

    // A value's lines keep together where a keep is in effect: with EndsBeforeLastLine its last
    // line alone is set anew, with the paragraph's tab stop and without the keep; a value that
    // fits is written as it is. The paragraphs it takes are counted beforehand.
    void keepEndsBeforeTheLastLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QStringList>("lines");
        const QString par = QStringLiteral("\\par ");
        const QString tab = QStringLiteral("\\tab ");
        const QString reset = QStringLiteral("\\pard\\tx3500 ");
        QTest::newRow("fits") << words(1, 4) << 1 << QStringList{words(1, 4) + u' '};
        QTest::newRow("two lines") << words(1, 5) << 2
                                   << QStringList{words(1, 4) + u' ', par, reset, tab, words(5, 5) + u' '};
        QTest::newRow("three lines")
            << words(1, 12) << 3
            << QStringList{words(1, 4) + u' ', par, tab, words(5, 8) + u' ', par, reset, tab, words(9, 12) + u' '};
        QTest::newRow("a line break in the text") << u"kurz\n"_qs + words(1, 5) << 2
                                                  << QStringList{u"kurz "_qs, u"\\line "_qs, tab, words(1, 4) + u' ', par,
                                                                 reset, tab, words(5, 5) + u' '};
    }
    void keepEndsBeforeTheLastLine()
    {
        QFETCH(QString, text);
        QFETCH(int, paragraphs);
        QFETCH(QStringList, lines);
        RtfOutput out;
        FixedWidthMeasurer measurer;
        LineWriter writer(out, measurer);
        out.write(QStringLiteral("\\pard\\tx3500\\keepn "));
        QCOMPARE(writer.paragraphs(RtfSegment().text(text)), paragraphs);
        QCOMPARE(out.text(), u"\\pard\\tx3500\\keepn \r\n"_qs);
        writer.drucken(RtfSegment().text(text), LineWriter::Keep::EndsBeforeLastLine);
        QString expected = u"\\pard\\tx3500\\keepn \r\n"_qs;
        for (const QString &line : lines)
            expected += line + u"\r\n";
        QCOMPARE(out.text(), expected);
    }

    // The cover sheet's form: pieces follow one another without paragraph marks; pieces that
    // are only blanks are left out, except a text that fits as a whole.
    void runOn_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << 20 << u"kurz"_qs << u"kurz \r\n"_qs;
        QTest::newRow("empty") << 20 << QString() << u" \r\n"_qs;
        QTest::newRow("blanks only") << 20 << u"   "_qs << u"    \r\n"_qs;
        QTest::newRow("broken") << 10 << u"eins zwei drei vier"_qs << u"eins \r\nzwei \r\ndrei vier \r\n"_qs;
        QTest::newRow("long word") << 10 << u"ab cdefghijklmnop"_qs << u"ab \r\ncdefghijklmnop \r\n"_qs;
        QTest::newRow("first word too wide") << 5 << u"abcdefgh ij"_qs << u"abcdefgh ij \r\n"_qs;
        QTest::newRow("blank continuation dropped")
            << 10 << u"eins" + QString(12, u' ') + u"zwei" << u"eins     \r\nzwei \r\n"_qs;
        QTest::newRow("escaped") << 20 << u"{a}\\b"_qs << u"\\{a\\}\\\\b \r\n"_qs;
        QTest::newRow("line break stays in the text") << 20 << u"a\nb"_qs << u"a\nb \r\n"_qs;
    }
    void runOn()
    {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        FixedWidthMeasurer measurer;
        RtfOutput out;
        LineWriter writer(out, measurer, LineWriter::Form::RunOn);
        writer.ZeilenBreite = width * 100;
        writer.drucken(RtfSegment().text(text));
        QCOMPARE(out.text(), expected);
    }

    // The output's file holds no byte beyond ASCII: characters of Windows-1252 as "\\'xx",
    // others as "\\uN?", in the user's text and in fixed code alike.
    void fileIsAscii()
    {
        FixedWidthMeasurer measurer;
        RtfOutput out;
        LineWriter writer(out, measurer);
        writer.drucken(RtfSegment().code(u"\\b \u00dcber "_qs).text(u"Größe 5 € \u03a9"_qs));
        QCOMPARE(out.bytes(), QByteArray("\\b \\'dcber Gr\\'f6\\'dfe 5 \\'80 \\u937? \r\n"));
    }

    // A long paragraph is measured about once, not once per blank or line: a key point of
    // 10,000 characters froze the preview when every break measured the text again.
    void measuresLongParagraphOnce_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("value column") << int(LineWriter::Form::ValueColumn);
        QTest::newRow("run on") << int(LineWriter::Form::RunOn);
    }
    void measuresLongParagraphOnce()
    {
        QFETCH(int, form);
        CountingMeasurer measurer;
        RtfOutput out;
        LineWriter writer(out, measurer, LineWriter::Form(form));
        const QString text = QString(words(10, 99) + u' ').repeated(10); // 9,000 characters, 225 lines
        writer.drucken(RtfSegment().text(text));
        QVERIFY2(measurer.measured <= 3 * text.size(),
                 qPrintable(u"measured %1 characters"_qs.arg(measurer.measured)));
        // The breaks are those of the plain rule: 4 words a line.
        QCOMPARE(out.text().count(u'\n'), form == int(LineWriter::Form::ValueColumn) ? 3 * 225 - 2 : 225);
    }

    // A wizard's preview is limited to what the reader lays out without a long wait: once the
    // breaks written are beyond the reader's budget, the fields that follow are neither measured
    // nor written, and a text the writer stops at is one the reader refuses too. Without the
    // limit (a document) everything is written.
    void previewStopsAtTheReadersBudget()
    {
        // A field of 100 lines under the value column: 99 breaks, each a paragraph and a tab.
        const QString field = u"Lagerhalle "_qs.repeated(400);
        const auto write = [&](RtfOutput &out, const TextMeasurer &measurer, int fields) {
            LineWriter writer(out, measurer);
            for (int i = 0; i < fields; ++i)
                writer.drucken(RtfSegment().text(field));
        };

        CountingMeasurer limited;
        RtfOutput preview;
        preview.limitToBudget(true);
        write(preview, limited, 250);
        QVERIFY(preview.overBudget());
        QVERIFY2(limited.measured < 210 * field.size(), qPrintable(QString::number(limited.measured / field.size())));

        CountingMeasurer whole;
        RtfOutput document;
        write(document, whole, 250);
        QVERIFY(!document.overBudget());
        QCOMPARE(document.text().count(u"\\par "_qs), 250 * 99);

        // 203 fields: just beyond the budget as the writer counts it.
        RtfOutput justBeyond;
        justBeyond.limitToBudget(true);
        FixedWidthMeasurer measurer;
        write(justBeyond, measurer, 203);
        QVERIFY(justBeyond.overBudget());
        RichDocument read(RichDocument::Layout::None);
        const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + justBeyond.bytes() + "}";
        const RichTextDone readBack = read.setRtf(rtf);
        QVERIFY(!readBack);
        const QString refused = richTextErrorText(readBack);
        QVERIFY2(refused.contains(u"zu umfangreich"_qs), qPrintable(refused));
    }
};

QTEST_MAIN(TestLineWriter)
#include "tst_linewriter.moc"
