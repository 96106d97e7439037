#include "richtext/RtfSegment.h"

#include <QTest>

using namespace kd;

// A user's text escaped for RTF, and RTF as the bytes of its file: what needs no escape is kept
// in runs, which stay whole and in their order between the escapes.
class TstRtfSegment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A user's text as RTF code: the three RTF characters escaped, characters the code page
    // lacks as "\uN?", the rest kept for rtfBytes(), between and at either end of the escapes.
    void escaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rtf");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("plain") << QStringLiteral("Gr\u00fc\u00dfe") << QStringLiteral("Gr\u00fc\u00dfe");
        QTest::newRow("RTF characters, also first and last")
            << QStringLiteral("{a\\b}") << QStringLiteral("\\{a\\\\b\\}");
        QTest::newRow("beyond the code page") << QStringLiteral("x\u0141y\u0142") << QStringLiteral("x\\u321?y\\u322?");
    }
    void escaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, rtf);
        QCOMPARE(rtfEscaped(text), rtf);
    }

    void bytes_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ASCII only") << QStringLiteral("{\\rtf1 Hallo\\par }") << QByteArray("{\\rtf1 Hallo\\par }");
        QTest::newRow("Windows-1252 letters between runs")
            << QStringLiteral("Gr\u00fc\u00dfe aus K\u00f6ln") << QByteArray("Gr\\'fc\\'dfe aus K\\'f6ln");
        QTest::newRow("escapes only, one after another") << QStringLiteral("\u00e4\u00f6\u00fc") << QByteArray("\\'e4\\'f6\\'fc");
        QTest::newRow("the euro sign, a byte of the code page") << QStringLiteral("5 \u20ac") << QByteArray("5 \\'80");
        QTest::newRow("beyond the code page, at the end") << QStringLiteral("a\u0141") << QByteArray("a\\u321?");
        QTest::newRow("beyond the code page, negative as a signed unit")
            << QStringLiteral("x\uff01y") << QByteArray("x\\u-255?y");
        QTest::newRow("a character outside the basic plane: its two units")
            << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a\\u-10179?\\u-8704?b");
    }
    void bytes()
    {
        QFETCH(QString, rtf);
        QFETCH(QByteArray, bytes);
        QCOMPARE(rtfBytes(rtf), bytes);
    }
};

QTEST_APPLESS_MAIN(TstRtfSegment)
#include "tst_rtfsegment.moc"
