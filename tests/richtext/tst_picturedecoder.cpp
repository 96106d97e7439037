#include "richtext/PictureDecoder.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QTest>

#include <atomic>
#include <thread>

using namespace kd;

namespace {

QByteArray encoded(const char *format, bool progressive = false)
{
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) * 3));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

PictureDecoder::Result decoded(const QByteArray &bytes, int maxSide = 1000)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return PictureDecoder::decode(&buffer, maxSide);
}

// A JPEG cut at a fraction of its scan data, behind every header.
QByteArray cutJpeg(double kept)
{
    const QByteArray whole = encoded("JPEG");
    const qsizetype scan = whole.indexOf("\xFF\xDA");
    return whole.left(scan + qsizetype((whole.size() - scan) * kept));
}

// The handler a test installs, to see that decoding leaves it in place.
std::atomic<int> g_messages = 0;
void countingHandler(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++g_messages;
}

} // namespace

// A picture is taken only when its file holds it whole: what Qt's readers log has no say, so a
// cut JPEG is refused whatever the logging rules are, and decoding touches nothing global.
class TestPictureDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void wholePicturesAreTaken_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("JPEG") << encoded("JPEG") << QByteArray("jpeg");
        QTest::newRow("progressive JPEG") << encoded("JPEG", true) << QByteArray("jpeg");
        QTest::newRow("JPEG with bytes behind its end") << encoded("JPEG") + QByteArray(100, '\0') << QByteArray("jpeg");
        QTest::newRow("PNG") << encoded("PNG") << QByteArray("png");
        QTest::newRow("BMP") << encoded("BMP") << QByteArray("bmp");
    }
    void wholePicturesAreTaken()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        const PictureDecoder::Result result = decoded(bytes);
        QCOMPARE(result.format, format);
        QCOMPARE(result.fullSize, QSize(40, 30));
        QCOMPARE(result.image.size(), QSize(40, 30));
        // A large picture comes reduced to the side asked for.
        QCOMPARE(decoded(bytes, 20).image.size(), QSize(20, 15));
    }

    void cutPicturesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("rules");
        const QList<std::pair<const char *, QByteArray>> cuts = {
            {"JPEG, headers only", test::headerOnlyJpeg(40, 30)},
            {"JPEG, a third of its scan", cutJpeg(0.33)},
            {"JPEG, without its end mark", encoded("JPEG").chopped(2)},
            {"progressive JPEG, half", encoded("JPEG", true).left(encoded("JPEG", true).size() / 2)},
            {"JPEG, a segment cut", encoded("JPEG").left(40)},
            {"PNG, half", encoded("PNG").left(encoded("PNG").size() / 2)},
            {"BMP, half", encoded("BMP").left(encoded("BMP").size() / 2)},
        };
        const QList<std::pair<const char *, QString>> rules = {
            {"default logging", QString()},
            {"image warnings off", QStringLiteral("qt.gui.imageio*.warning=false")},
            {"all warnings off", QStringLiteral("*.warning=false")},
        };
        for (const auto &[cut, bytes] : cuts)
            for (const auto &[rule, text] : rules)
                QTest::addRow("%s, %s", cut, rule) << bytes << text;
    }
    void cutPicturesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, rules);
        QLoggingCategory::setFilterRules(rules);
        QVERIFY(decoded(bytes).image.isNull());
    }

    // Two threads decoding cut JPEGs at once both refuse them, and the process's message handler
    // is the one it was before, still working.
    void threadsDecodingAtOnce()
    {
        const QtMessageHandler before = qInstallMessageHandler(countingHandler);
        std::atomic<int> taken = 0;
        const auto work = [&taken] {
            for (int round = 0; round < 40; ++round) {
                taken += decoded(round % 2 ? cutJpeg(0.5) : test::headerOnlyJpeg(300, 300)).image.isNull() ? 0 : 1;
                taken += decoded(encoded("JPEG")).image.isNull() ? 1 : 0; // a whole one is still taken
            }
        };
        std::thread first(work);
        std::thread second(work);
        first.join();
        second.join();
        const int counted = g_messages;
        qInfo("after decoding");
        const QtMessageHandler after = qInstallMessageHandler(before);
        QCOMPARE(taken.load(), 0);
        QVERIFY(after == &countingHandler);
        QCOMPARE(g_messages.load(), counted + 1);
    }
};

QTEST_GUILESS_MAIN(TestPictureDecoder)
#include "tst_picturedecoder.moc"
