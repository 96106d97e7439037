/*
 * The tests draw the background pictures of the design gallery and measure their pixels, so no
 * reference images are needed. A picture is known by a number made of family * 100 + picture.
 * lightness gives the mean brightness of an area, which is compared with limits for the text area
 * and for the whole page. The last test checks that ensureFile puts a picture on disk once and
 * then reuses the file.
 */
#include "output/DesignPictures.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

namespace {

// Mean lightness (0..255) of a region.
double lightness(const QImage &image, const QRect &area)
{
    // White counts 255 and black 0, so an area half of each gives 127.5. The area must lie inside
    // the image and must not be empty, because its size is the divisor. bottom() and right() are
    // the last row and column inside a QRect, hence the <= in both loops.
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += QColor(image.pixel(x, y)).lightness();
    return sum / double(area.width() * area.height());
}

} // namespace

class TestDesignPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbers()
    {
        int valid = 0;
        // The range runs beyond the gallery on both sides, so numbers below and above it are
        // counted if they are accepted by mistake. The expected 109 is one more than the 6 * 18 =
        // 108 numbers drawn in the next test.
        for (int n = -1; n < 800; ++n)
            valid += DesignPictures::isValid(n) ? 1 : 0;
        QCOMPARE(valid, 109);
        QVERIFY(DesignPictures::isValid(101) && DesignPictures::isValid(618) && !DesignPictures::isValid(119));
        QCOMPARE(DesignPictures::fileName(305), u"Design305.jpg"_qs);
    }

    // Every picture is its own, shows something at the page's edges and leaves the text area
    // light enough to read print on.
    void picturesLeaveTheTextReadable()
    {
        QHash<QByteArray, int> seen;
        for (int family = 1; family <= 6; ++family) {
            for (int picture = 1; picture <= 18; ++picture) {
                const int n = family * 100 + picture;
                // A width of 210 has to give a height of 297, the proportions of A4, so one pixel
                // stands for one millimetre and the text area below can be given in millimetres.
                const QImage image = DesignPictures::draw(n, 210);
                QCOMPARE(image.height(), 297);
                const QRect text(30, 40, 150, 210); // inside margins of about 3 cm
                QVERIFY2(lightness(image, text) > 235, qPrintable(QString::number(n)));
                // A blank page measures 255, so a mean below 254.5 proves that something was
                // drawn, however pale. The limit of 235 above keeps the drawing faint where the
                // text stands.
                QVERIFY2(lightness(image, image.rect()) < 254.5, qPrintable(QString::number(n)));
                // The array copies the pixels, so it can remain in the hash after the image is
                // gone. On a match the message names both numbers.
                const QByteArray bits(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
                QVERIFY2(!seen.contains(bits), qPrintable(QString::number(n) + u" = " + QString::number(seen.value(bits))));
                seen.insert(bits, n);
            }
        }
        // Number 0 is drawn as a plain white page.
        QCOMPARE(lightness(DesignPictures::draw(0, 210), QRect(0, 0, 210, 297)), 255.0);
    }

    void filesAreWrittenOnce()
    {
        QTemporaryDir dir;
        // The test does not create this folder, so ensureFile has to. The trailing slash is needed
        // because the expected path is folder and file name simply joined.
        const QString folder = dir.path() + u"/images/";
        const QString path = DesignPictures::ensureFile(folder, 305).value_or(QString());
        QCOMPARE(path, QString(folder + u"Design305.jpg"));
        QVERIFY(!QImage(path).isNull());
        const QDateTime written = QFileInfo(path).lastModified();
        QCOMPARE(DesignPictures::ensureFile(folder, 305).value_or(QString()), path);
        // The same modification time shows that the second call found the file and did not write
        // it again.
        QCOMPARE(QFileInfo(path).lastModified(), written);
        // 119 lies just behind the last picture of the first family. The caller gets the reason as
        // an error code, not an empty path.
        const Expected<QString, DesignPictures::FileError> none = DesignPictures::ensureFile(folder, 119);
        QVERIFY(!none);
        QCOMPARE(none.error().code, DesignPictures::FileError::Code::NotInGallery);
    }
};

QTEST_MAIN(TestDesignPictures)
#include "tst_designpictures.moc"
