#include "richtext/GeneratorHeader.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfSegment.h"

#include <QTest>

using namespace kd;

// A generator's output asked for its bytes between its steps, as the preview's passes ask:
// the bytes always follow the text as it stands.
class TstRtfOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bytesFollowEveryChange()
    {
        RtfOutput out;
        const auto check = [&out] { QCOMPARE(out.bytes(), rtfBytes(out.text())); };
        out.write(QStringLiteral("{\\rtf1 K\u00f6ln\\par"));
        check();
        out.keepWithText();
        out.write(QStringLiteral("\\pard\\li200 \u00dcberschrift\\par"));
        check();
        out.textFollows();
        check();
        QVERIFY(out.bytes().contains("\\pard\\li200 \r\n"));
        // A keep put in front of a paragraph written before.
        const qsizetype head = out.text().size();
        out.write(QStringLiteral("Absatz\\par\\pard\\tx100 "));
        out.insert(head, QStringLiteral("\\keepn "));
        check();
        QVERIFY(out.bytes().contains("\\keepn Absatz\\par"));
        QCOMPARE(out.paragraphReset(), u"\\pard\\tx100 "_qs);
        out.write(QStringLiteral("MARKE}"));
        check();
        out.replace(QStringLiteral("MARKE"), QStringLiteral("Gr\u00fc\u00dfe"));
        check();
        QVERIFY(out.bytes().endsWith("Gr\\'fc\\'dfe}\r\n"));
        out.clear();
        QCOMPARE(out.bytes(), QByteArray());
        out.write(QStringLiteral("}"));
        QCOMPARE(out.bytes(), QByteArray("}\r\n"));
    }

    // A keep goes before the last paragraph that holds text; before the first paragraph where
    // none does yet (a CV of a new application), behind the header's tables: the file stays RTF.
    void keepGoesToTheLastParagraphWithText_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("expected");
        const QString head = u"{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl\\red0\\green0\\blue0;}\\pard "_qs;
        QTest::newRow("no text yet") << QStringList{head} << head + u"\\keepn \r\n";
        QTest::newRow("empty lines below") << QStringList{head + u"Erste\\par ", u"Zweite\\par "_qs, u"\\par "_qs}
                                           << head + u"Erste\\par \\keepn \r\nZweite\\par \r\n\\par \r\n";
        QTest::newRow("escaped text, a reset below")
            << QStringList{head, u"K\\'f6ln\\par "_qs, u"\\pard\\tx100 \\par "_qs}
            << head + u"\\keepn \r\nK\\'f6ln\\par \r\n\\pard\\tx100 \\par \r\n";
        QTest::newRow("a destination is no text") << QStringList{head, u"Text\\par "_qs, u"{\\*\\bkmkstart a}\\par "_qs}
                                                  << head + u"\\keepn \r\nText\\par \r\n{\\*\\bkmkstart a}\\par \r\n";
        // Long pieces are searched eight characters a step: codes on either side of a step.
        QTest::newRow("a group deep in a long line, blanks below")
            << QStringList{head, u"Berufserfahrung im Lager{\\b Leitung}\\par "_qs, u"                \\par "_qs}
            << head + u"\\keepn \r\nBerufserfahrung im Lager{\\b Leitung}\\par \r\n                \\par \r\n";
        QTest::newRow("text behind a long destination")
            << QStringList{head + u"Erste Zeile\\par "_qs, u"{\\*\\bkmkstart Lebenslauf}Zweite Zeile\\par "_qs, u"{\\*\\bkmkend Lebenslauf}\\par "_qs}
            << head + u"Erste Zeile\\par \\keepn \r\n{\\*\\bkmkstart Lebenslauf}Zweite Zeile\\par \r\n{\\*\\bkmkend Lebenslauf}\\par \r\n";
    }

    void keepGoesToTheLastParagraphWithText()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QString, expected);
        RtfOutput out;
        for (const QString &piece : pieces)
            out.write(piece);
        out.keepLastParagraph();
        QCOMPARE(out.text(), expected);
    }

    // The preview header of every generator with nothing below it.
    void emptyPreviewStaysRtf()
    {
        RtfOutput out;
        out.write(GeneratorHeader::preview(u"Arial"_qs));
        out.keepLastParagraph();
        QVERIFY(out.bytes().startsWith("{\\rtf1"));
        QVERIFY(out.text().indexOf(u"\\keepn") > out.text().lastIndexOf(u"\\pard"));
    }
};

QTEST_APPLESS_MAIN(TstRtfOutput)
#include "tst_rtfoutput.moc"
