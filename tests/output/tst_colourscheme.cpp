/*
 * The tests change the colour table of an RTF text in place and compare the result byte for byte
 * with a text generated directly in the target colour or style. cvText makes both sides of that
 * comparison, running the generator's text through RichDocument first. exchange swaps the colour
 * within a style and switchStyle moves between styles. Both look for the current entries in the
 * table and report Missing, with the text unchanged, when they are not there. The remaining tests
 * cover the reset to grey, a converted old text, and the conversion between QColor, table entry
 * and stored number.
 */
#include "output/ColourScheme.h"
#include "output/TextFiles.h"
#include "richtext/GeneratorHeader.h"
#include "richtext/RichDocument.h"
#include "session/DocumentOutput.h"

#include <QTest>

using namespace kd;
using namespace kd::ColourScheme;

namespace {

// The index is the scheme number used below: 0 is the grey that greyTable sets, 1 the blue, 3 the
// orange. The space before the semicolon belongs to the entry, because entries are counted in the
// table as text.
const QStringList kSchemes = {u"\\red210\\green210\\blue210 ;"_qs, u"\\red149\\green195\\blue223 ;"_qs,
                              u"\\red167\\green210\\blue116 ;"_qs, u"\\red242\\green203\\blue152 ;"_qs,
                              u"\\red242\\green233\\blue168 ;"_qs};

// A text as the CV generator writes it (slot 1 lines, 2 black, 3 shading), with a user's red
// word, after the editing engine read and wrote it: the form the output window works on.
QByteArray cvText(const Entries &e)
{
    // The argument order gives the slot numbers that the body refers to: \cf1 the lines, \cf2
    // black, \cbpat3 the shading, \cf4 the user's red. Adding or moving an entry here shifts these
    // numbers, so the body must be changed with it.
    const QString rtf = GeneratorHeader::finalText(e.lines + u"\\red0\\green0\\blue0;" + e.shading
                                                   + u"\\red200\\green0\\blue0;")
                        + u"\\pard\\cbpat3 PERSOENLICHE DATEN\\par\\pard\\cf1 ________\\cf2\\par"
                          u"\\pard Anna\\cf4 rot\\cf2\\par}";
    RichDocument doc;
    if (!doc.setRtf(rtf.toLatin1()))
        return {};
    // Black and red went in without a space before the semicolon and come out with one, as the
    // expected tables in greyTableStep_data show. Without this pass the texts would not have the
    // form that the comparisons expect.
    return doc.toRtf();
}

QByteArray colourTable(const QByteArray &rtf)
{
    // The first closing brace ends the table because its entries contain no groups. The length
    // includes that brace: a table starting at 20 with its brace at 60 gives 60 - 20 + 1 = 41
    // bytes.
    const qsizetype at = rtf.indexOf("{\\colortbl");
    return rtf.mid(at, rtf.indexOf('}', at) - at + 1);
}

} // namespace

class TestColourScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The entries, placeholders included, leave the engine exactly as they came in, once each.
    void entriesSurviveTheEngine_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("colour");
        // Three styles with five schemes and one free colour give 18 rows. The free colour shows
        // that entries outside the fixed list come through the engine too.
        for (int style : {0, 1, 2}) {
            for (int scheme = 0; scheme < 5; ++scheme)
                QTest::addRow("style %d scheme %d", style, scheme) << style << kSchemes.at(scheme);
            QTest::addRow("style %d free", style) << style << entry(QColor(1, 2, 3));
        }
    }
    void entriesSurviveTheEngine()
    {
        QFETCH(int, style);
        QFETCH(QString, colour);
        const Entries e = forStyle(style, colour);
        const QByteArray text = cvText(e);
        const QByteArray table = colourTable(text);
        // A count of 0 would mean that the engine dropped or respelt the entry, 2 that it added a
        // second copy. Either would spoil a later search for the entry by its text.
        QCOMPARE(table.count(e.lines.toLatin1()), 1);
        QCOMPARE(table.count(e.shading.toLatin1()), 1);
        // The lines entry must stand right behind the empty default slot, or \cf1 in the body
        // would no longer mean the lines colour.
        QVERIFY2(table.startsWith(QByteArray(QByteArray("{\\colortbl ;") + e.lines.toLatin1())), table.constData());
        // cvText starts again from the generator's text here, so equal bytes show that its output
        // depends on the entries alone. The tests below rely on that when they compare a changed
        // text with a fresh one.
        QCOMPARE(cvText(e), text); // read and written again: the same bytes
    }

    // A new colour on a text: the result is the text the generator writes with that colour.
    void exchangeEqualsGeneratingAgain_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QStringList colours = kSchemes;
        colours << entry(QColor(255, 0, 0));
        // Six colours against six in two styles give 72 rows. In 12 of them both colours are the
        // same, which is the case for Result::Unchanged.
        for (int style : {0, 1}) {
            for (int f = 0; f < colours.size(); ++f) {
                for (int t = 0; t < colours.size(); ++t)
                    QTest::addRow("style %d %d->%d", style, f, t) << style << colours.at(f) << colours.at(t);
            }
        }
    }
    void exchangeEqualsGeneratingAgain()
    {
        QFETCH(int, style);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QByteArray text = cvText(forStyle(style, from));
        // exchange needs the entries the text has now as well as the new ones, since it finds its
        // place in the table through the current entries.
        const Result r = exchange(text, forStyle(style, from), forStyle(style, to));
        QCOMPARE(r, from == to ? Result::Unchanged : Result::Changed);
        QCOMPARE(text, cvText(forStyle(style, to)));
    }

    // A style switch with the colour of the options: the text of the other style.
    void switchEqualsGeneratingAgain_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("colour");
        // Nine style pairs in two colours give 18 rows, and the six with equal styles must report
        // Unchanged.
        for (int f : {0, 1, 2}) {
            for (int t : {0, 1, 2}) {
                QTest::addRow("%d->%d grey", f, t) << f << t << kSchemes.at(0);
                QTest::addRow("%d->%d orange", f, t) << f << t << kSchemes.at(3);
            }
        }
    }
    void switchEqualsGeneratingAgain()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, colour);
        QByteArray text = cvText(forStyle(from, colour));
        // Unlike exchange, this call keeps the colour and changes which slot carries it. From
        // shading to lines, the colour moves from the shading entry to the lines entry.
        QCOMPARE(switchStyle(text, forStyle(from, colour), forStyle(to, colour)),
                 from == to ? Result::Unchanged : Result::Changed);
        QCOMPARE(text, cvText(forStyle(to, colour)));
        // and back again
        QVERIFY(switchStyle(text, forStyle(to, colour), forStyle(from, colour)) != Result::Missing);
        // The way back may report Changed or Unchanged, depending on whether the styles differ, so
        // the bytes are what decides. They must be those of the first text, which shows that a
        // switch loses nothing.
        QCOMPARE(text, cvText(forStyle(from, colour)));
    }

    // A table without the current entries, or entries of another style: nothing changes.
    void textWithoutTheCurrentEntriesStays()
    {
        // The copy in blue stays untouched as the reference. Comparing text with it after each
        // refused call shows that a refusal leaves no half-changed table behind.
        const QByteArray blue = cvText(forStyle(MitSchattierung, kSchemes.at(1)));
        QByteArray text = blue;
        QCOMPARE(exchange(text, forStyle(MitSchattierung, kSchemes.at(0)), forStyle(MitSchattierung, kSchemes.at(2))),
                 Result::Missing);
        QCOMPARE(text, blue);
        // The blue entry is in this table, but the lines style pairs it with
        // \red254\green255\blue255, which is not. One matching entry out of two is not enough.
        QCOMPARE(switchStyle(text, forStyle(MitLinien, kSchemes.at(1)), forStyle(OhneLinien, kSchemes.at(1))),
                 Result::Missing);
        QCOMPARE(text, blue);
        // current entries of the shading style, options of the lines style
        QCOMPARE(exchange(text, forStyle(MitSchattierung, kSchemes.at(1)), forStyle(MitLinien, kSchemes.at(2))),
                 Result::Mismatch);
        QCOMPARE(text, blue);
        QByteArray plain = "{\\rtf1 ohne Farbtabelle\\par}";
        QCOMPARE(exchange(plain, forStyle(0, kSchemes.at(0)), forStyle(0, kSchemes.at(1))), Result::Missing);
    }

    // The grey step sets the generator's slots in the kind's layout and keeps further colours.
    void greyTableStep_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("style");
        QTest::addColumn<QByteArray>("table");
        const QByteArray red = "\\red200\\green0\\blue0 ;";
        // The kind sets the order of slots 2 and 3: black then shading for the CV, shading then
        // black for the letter and the third page. The style decides where the grey 210 goes: into
        // the shading entry for style 0, into the lines entry for style 1.
        QTest::newRow("cv shading") << DocumentKind::Lebenslauf << 0
                                    << "{\\colortbl ;\\red253\\green255\\blue255 ;\\red0\\green0\\blue0 ;"
                                       "\\red210\\green210\\blue210 ;" + red + "}";
        QTest::newRow("cv lines") << DocumentKind::Lebenslauf << 1
                                  << "{\\colortbl ;\\red210\\green210\\blue210 ;\\red0\\green0\\blue0 ;"
                                     "\\red254\\green255\\blue255 ;" + red + "}";
        QTest::newRow("letter shading") << DocumentKind::Anschreiben << 0
                                        << "{\\colortbl ;\\red253\\green255\\blue255 ;\\red210\\green210\\blue210 ;"
                                           "\\red0\\green0\\blue0 ;" + red + "}";
        QTest::newRow("third page lines") << DocumentKind::DritteSeite << 1
                                          << "{\\colortbl ;\\red210\\green210\\blue210 ;\\red254\\green255\\blue255 ;"
                                             "\\red0\\green0\\blue0 ;" + red + "}";
    }
    void greyTableStep()
    {
        QFETCH(int, kind);
        QFETCH(int, style);
        QFETCH(QByteArray, table);
        // a text that went wrong: blue entries that the current entries no longer name
        const QByteArray text = cvText(forStyle(style, kSchemes.at(1)));
        // The input has the CV's slot order for each kind, so the letter rows also show that slots
        // 2 and 3 are set by position and not by what they held before.
        const std::optional<QByteArray> grey = greyTable(text, kind, style);
        QVERIFY(grey);
        QCOMPARE(colourTable(*grey), table);
        // From the table's closing brace to the end nothing may differ, so the colour numbers in
        // the body stay as they were.
        QCOMPARE(grey->mid(grey->indexOf("}", grey->indexOf("\\colortbl"))),
                 text.mid(text.indexOf("}", text.indexOf("\\colortbl"))));
    }
    void greyTableStepSkips()
    {
        // No value comes back for the style OhneLinien, for a cover sheet, for a text without a
        // colour table and for a table with a single colour, which has too few slots to set.
        const QByteArray text = cvText(forStyle(OhneLinien, kSchemes.at(0)));
        QVERIFY(!greyTable(text, DocumentKind::Lebenslauf, OhneLinien));
        QVERIFY(!greyTable(text, DocumentKind::Deckblatt, MitSchattierung));
        QVERIFY(!greyTable("{\\rtf1 Text\\par}", DocumentKind::Lebenslauf, MitSchattierung));
        QVERIFY(!greyTable("{\\rtf1{\\colortbl ;\\red1\\green1\\blue1 ;}x}", DocumentKind::Lebenslauf, MitSchattierung));
    }

    // A text of the older format, brought to grey with shading on opening, takes colours and
    // styles like a generated one.
    void oldTextTakesNewColours()
    {
        const QByteArray old = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red0\\green0\\blue0 ;"
                               "\\red255\\green0\\blue0 ;\\red200\\green200\\blue200 ;}\\pard\\cbpat3 DATEN\\par}\r\n";
        const std::optional<QByteArray> converted = TextFiles::oldFormatConverted(old);
        QVERIFY(converted);
        // The old text shaded with slot 3. The converted table starts with an added white, so the
        // shading moves to slot 4 and the reference in the body has to follow it.
        QVERIFY(converted->contains("\\cbpat4 DATEN"));
        QByteArray text = *converted;
        const Entries grey = forStyle(MitSchattierung, kSchemes.at(0));
        // This works only if the conversion wrote exactly the grey entries of the shading style,
        // otherwise the result would be Missing.
        QCOMPARE(exchange(text, grey, forStyle(MitSchattierung, kSchemes.at(1))), Result::Changed);
        QCOMPARE(colourTable(text), QByteArray("{\\colortbl ;\\red255\\green255\\blue255 ;\\red253\\green255\\blue255 ;"
                                               "\\red0\\green0\\blue0 ;\\red149\\green195\\blue223 ;}"));
        // Lines and shading are in slots 2 and 4 here, not 1 and 3 as in cvText, so the switch
        // cannot rely on fixed slot numbers.
        QCOMPARE(switchStyle(text, forStyle(MitSchattierung, kSchemes.at(1)), forStyle(MitLinien, kSchemes.at(1))),
                 Result::Changed);
        QCOMPARE(colourTable(text), QByteArray("{\\colortbl ;\\red255\\green255\\blue255 ;\\red149\\green195\\blue223 ;"
                                               "\\red0\\green0\\blue0 ;\\red254\\green255\\blue255 ;}"));
    }

    void freeColour_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("windowsValue");
        QTest::newRow("pure red") << QColor(255, 0, 0) << u"\\red255\\green0\\blue0 ;"_qs << 255;
        QTest::newRow("blue") << QColor(0, 0, 255) << u"\\red0\\green0\\blue255 ;"_qs << 0xff0000;
        // The stored number has red in its lowest byte: 221 * 65536 + 204 * 256 + 170 = 0xddccaa.
        // Three different parts would show red and blue being swapped, which a grey would hide.
        QTest::newRow("mixed") << QColor(170, 204, 221) << u"\\red170\\green204\\blue221 ;"_qs << 0xddccaa;
    }
    void freeColour()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, expected);
        QFETCH(int, windowsValue);
        QCOMPARE(entry(colour), expected);
        QCOMPARE(toFreieFarbe(colour), windowsValue);
        QCOMPARE(fromFreieFarbe(windowsValue), colour);
        // A first argument of 5 takes the colour from the stored number, 1 gives a fixed colour,
        // and 0 gives the colour passed as the second argument.
        QCOMPARE(dialogPreset(5, Qt::gray, windowsValue), colour);
        QCOMPARE(dialogPreset(1, Qt::gray, 0), QColor(170, 204, 221));
        QCOMPARE(dialogPreset(0, Qt::gray, 0), QColor(Qt::gray));
    }
};

QTEST_MAIN(TestColourScheme)
#include "tst_colourscheme.moc"
