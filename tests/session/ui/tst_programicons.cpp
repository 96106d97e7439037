#include "session/ui/ProgramIcons.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <cstring>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// Premultiplied pixels alike, whatever else the two images say of themselves (a file's colour space).
bool samePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0)
            return false;
    }
    return true;
}

} // namespace

// The program's icons come from the program itself, whatever icon theme the desktop has: an
// icon the menus and the tool bar ask for draws its image at every size they ask for.
class TestProgramIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconDrawsItsImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        for (const QString &name : {u"document-new"_s, u"document-open"_s, u"document-save"_s, u"document-print"_s,
                                    u"help-browser"_s, u"x-office-document"_s, u"go-previous"_s}) {
            for (const int size : {16, 22, 24, 32, 48})
                QTest::addRow("%s %d", qPrintable(name), size) << name << size;
        }
    }
    void iconDrawsItsImage()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        const QIcon icon = ProgramIcons::icon(name);
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(size, size).toImage();
        QVERIFY(!image.isNull());
        QVERIFY(image.width() <= size && image.width() >= std::min(size, 32) * 2 / 3);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
        QVERIFY2(drawn > image.width() * image.height() / 8, qPrintable(QString::number(drawn)));
        // A disabled button shows the same image greyed.
        QVERIFY(!icon.pixmap(size, size, QIcon::Disabled).isNull());
    }

    // Every image file of the icons' folder is drawn pixel for pixel at its size: the program
    // holds the pixels it was built from.
    void everyImageDrawnAsItsFile()
    {
        const QDir folder(QStringLiteral(KD_ICON_DIR));
        const QStringList sizes = folder.entryList({u"[0-9]*"_s}, QDir::Dirs);
        QVERIFY(!sizes.isEmpty());
        int compared = 0;
        for (const QString &size : sizes) {
            for (const QFileInfo &file : QDir(folder.filePath(size)).entryInfoList({u"*.png"_s}, QDir::Files)) {
                const QImage expected = QImage(file.filePath()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                const QImage drawn = ProgramIcons::icon(file.completeBaseName())
                                         .pixmap(size.toInt(), size.toInt())
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QVERIFY2(samePixels(drawn, expected), qPrintable(file.filePath()));
                ++compared;
            }
        }
        QVERIFY(compared > 100);
    }

    // A name without an image of its own gives no icon, as the icon themes gave none for it.
    void nameWithoutImage()
    {
        QVERIFY(ProgramIcons::icon(u"mark-location"_s).isNull());
        QVERIFY(ProgramIcons::icon(QString()).isNull());
    }
};

QTEST_MAIN(TestProgramIcons)
#include "tst_programicons.moc"
