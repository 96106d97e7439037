#include "richtext/FontTextMeasurer.h"
#include "richtext/LineWriter.h"
#include "richtext/RtfOutput.h"

#include <QTest>

using namespace kd;

namespace {

// Advance widths of Arial in font units (2048 to the em), which Liberation Sans shares.
constexpr qreal kUnitsPerEm = 2048;
constexpr qreal kArialA = 1139;
constexpr qreal kArialSpace = 569;
constexpr qreal kArialM = 1706;
constexpr qreal kTimesA = 909;

// The font engine rounds advances to 1/64 pixel.
constexpr qreal kTolerancePerGlyph = 1.0 / 64;

qreal twips(qreal units)
{
    return units / kUnitsPerEm * 220.0; // 11 points = 220 twips to the em
}

} // namespace

class TestFontMeasurer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measuresWithTheMetricTwins()
    {
        FontTextMeasurer arial(u"arial"_qs);
        QCOMPARE(FontTextMeasurer::installedFamily(u"Arial"_qs), u"Liberation Sans"_qs);
        QVERIFY(qAbs(arial.width(u"a") - twips(kArialA)) <= kTolerancePerGlyph);
        QVERIFY(qAbs(arial.width(u" ") - twips(kArialSpace)) <= kTolerancePerGlyph);
        QVERIFY(qAbs(arial.width(u"aMa") - twips(2 * kArialA + kArialM)) <= 3 * kTolerancePerGlyph);

        arial.setFamily(u"times new roman"_qs);
        QVERIFY(qAbs(arial.width(u"a") - twips(kTimesA)) <= kTolerancePerGlyph);
    }

    // "aaaa " is 5125 units = 550.5 twips: eight words fit under 4900 twips, nine do not
    // (a fixed width of 100 twips a character would have let nine through).
    void wrapsAtTheFontsWidth()
    {
        FontTextMeasurer measurer(u"arial"_qs);
        RtfOutput out;
        LineWriter writer(out, measurer);
        const QString word = u"aaaa "_qs;
        writer.drucken(RtfSegment().text(word.repeated(12).trimmed()));

        const QStringList pieces = out.text().split(u"\r\n"_qs);
        QCOMPARE(pieces.value(0), word.repeated(8));
        QCOMPARE(pieces.value(1), u"\\par "_qs);
        QCOMPARE(pieces.value(2), u"\\tab "_qs);
        QCOMPARE(pieces.value(3), word.repeated(4));

        const qreal wordWidth = twips(4 * kArialA + kArialSpace);
        QVERIFY(8 * wordWidth < 4900);
        QVERIFY(9 * wordWidth >= 4900);
        QVERIFY(qAbs(measurer.width(pieces.value(0)) - 8 * wordWidth) <= 40 * kTolerancePerGlyph);
    }
};

QTEST_MAIN(TestFontMeasurer)
#include "tst_fontmeasurer.moc"
