#include "record/Cp1252Codec.h"

#include <QTest>

using namespace kd;

class TestCp1252Codec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void highRange_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("euro") << QByteArray("\x80", 1) << QStringLiteral("€");
        QTest::newRow("low double quote") << QByteArray("\x84", 1) << QStringLiteral("„");
        QTest::newRow("left double quote") << QByteArray("\x93", 1) << QStringLiteral("“");
        QTest::newRow("en dash") << QByteArray("\x96", 1) << QStringLiteral("–");
        QTest::newRow("umlauts") << QByteArray("\xe4\xf6\xfc\xdf\xc4\xd6\xdc") << QStringLiteral("äöüßÄÖÜ");
        QTest::newRow("undefined bytes") << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral("\u0081\u008d\u008f\u0090\u009d");
    }
    void highRange()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Cp1252Codec::decode(bytes), text);
        QCOMPARE(Cp1252Codec::encode(text), bytes);
    }

    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(Cp1252Codec::encode(Cp1252Codec::decode(all)), all);
    }

    void unrepresentableBecomesQuestionMark()
    {
        const QString text = QStringLiteral("a\u0151b") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("c");
        QCOMPARE(Cp1252Codec::encode(text), QByteArray("a?b?c"));
        QVERIFY(!Cp1252Codec::canEncode(text));
        QCOMPARE(Cp1252Codec::representable(text), QStringLiteral("a?b?c"));
    }
};

QTEST_APPLESS_MAIN(TestCp1252Codec)
#include "tst_cp1252codec.moc"
