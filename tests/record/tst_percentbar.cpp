#include "record/PercentBar.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace kd;

class TestPercentBar : public QObject
{
    Q_OBJECT

private:
    static constexpr int Width = 200;
    static constexpr int Height = 24;

    static QImage draw(qint32 value, qint32 minimum, qint32 maximum, bool showText)
    {
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::red); // what was drawn before must go
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(14);
        painter.setFont(font);
        PercentBar::FortschrittsbalkenSub(painter, image.rect(), Qt::white, value, minimum, maximum, showText);
        return image;
    }

    // Counts pixels of the row band through the text that are close to the colour.
    static int countNear(const QImage &image, QColor colour, int fromX, int toX)
    {
        int count = 0;
        for (int y = 4; y < Height - 4; ++y) {
            for (int x = fromX; x < toX; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                    && qAbs(c.blue() - colour.blue()) < 40)
                    ++count;
            }
        }
        return count;
    }

private Q_SLOTS:
    void layout_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<qint32>("minimum");
        QTest::addColumn<qint32>("maximum");
        QTest::addColumn<qint32>("percent");
        QTest::addColumn<int>("fillWidth");
        QTest::newRow("value 0 only clears") << 0 << 0 << 0 << 100 << 0;
        QTest::newRow("45 percent") << 90 << 0 << 200 << 45 << 90;
        QTest::newRow("half rounds up") << 1 << 0 << 200 << 1 << 2;
        QTest::newRow("a third") << 1 << 0 << 3 << 33 << 66;
        QTest::newRow("two thirds") << 2 << 0 << 3 << 67 << 134;
        QTest::newRow("above the maximum") << 250 << 0 << 200 << 100 << 200;
        QTest::newRow("below the minimum") << -5 << 0 << 100 << 0 << 0;
        QTest::newRow("minimum raises the value") << 5 << 10 << 100 << 10 << 20;
        QTest::newRow("maximum 0") << 50 << 0 << 0 << 100 << 0;
        QTest::newRow("negative maximum") << 50 << -10 << -1 << 100 << 0;
        QTest::newRow("large values") << 2000000000 << 0 << 2100000000 << 95 << 190;
    }
    void layout()
    {
        QFETCH(qint32, value);
        QFETCH(qint32, minimum);
        QFETCH(qint32, maximum);
        QFETCH(qint32, percent);
        QFETCH(int, fillWidth);
        QCOMPARE(PercentBar::percent(value, minimum, maximum), percent);
        QCOMPARE(PercentBar::fillWidth(Width, value, minimum, maximum), fillWidth);

        const QImage image = draw(value, minimum, maximum, false);
        const QRgb blue = PercentBar::fillColour().rgb();
        for (int x = 0; x < Width; ++x) {
            const QRgb expected = x < fillWidth ? blue : QColor(Qt::white).rgb();
            QCOMPARE(image.pixel(x, 0) & 0xFFFFFF, expected & 0xFFFFFF);
            QCOMPARE(image.pixel(x, Height - 1) & 0xFFFFFF, expected & 0xFFFFFF);
        }
    }

    void textIsWhiteOnTheBarAndBlackBesideIt()
    {
        // Full bar: the text stands on blue and is white; no black pixels.
        const QImage full = draw(200, 0, 200, true);
        QVERIFY(countNear(full, Qt::white, 0, Width) > 10);
        QCOMPARE(countNear(full, Qt::black, 0, Width), 0);

        // Short bar: the fill ends left of the text, which is black on white.
        const QImage shortBar = draw(10, 0, 200, true);
        QVERIFY(countNear(shortBar, Qt::black, 20, Width) > 10);

        // Without the flag no text is drawn.
        const QImage noText = draw(10, 0, 200, false);
        QCOMPARE(countNear(noText, Qt::black, 0, Width), 0);
    }
};

QTEST_MAIN(TestPercentBar)
#include "tst_percentbar.moc"
