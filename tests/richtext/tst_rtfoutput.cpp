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
};

QTEST_APPLESS_MAIN(TstRtfOutput)
#include "tst_rtfoutput.moc"
