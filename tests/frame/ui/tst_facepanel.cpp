#include "frame/main/ui/FacePanel.h"

#include <QImage>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

QImage imageOf(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// A panel with round corners on the work area looks the same whether it is drawn anew or copied
// from its last drawing: at its first paint, at later ones, after a resize, and beside a control
// beneath its corners (then always drawn anew).
class TestFacePanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundPanelLooksTheSameDrawnOrCopied_data()
    {
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<int>("radius");
        QTest::newRow("side bar") << 1 << 4;
        QTest::newRow("notice") << 2 << 6;
        QTest::newRow("square corners") << 1 << 0;
    }
    void roundPanelLooksTheSameDrawnOrCopied()
    {
        QFETCH(int, borderWidth);
        QFETCH(int, radius);
        FacePanel area({.face = QColor(0xf4, 0xf7, 0xfb)}, nullptr);
        area.resize(300, 200);
        // Beneath the panel, painting nothing of its own: the panel is drawn anew while it shows.
        QWidget beneath(&area);
        beneath.setGeometry(20, 30, 180, 120);
        FacePanel panel({.face = Qt::white, .border = QColor(0xc9, 0xd6, 0xe8), .borderWidth = borderWidth,
                         .radius = radius},
                        &area);
        panel.setGeometry(20, 30, 180, 120);
        const QImage drawn = imageOf(area);
        QVERIFY(drawn.pixel(25 + radius, 35 + radius) == qRgb(255, 255, 255));
        QVERIFY(drawn.pixel(20, 30) != qRgb(255, 255, 255));
        beneath.hide();
        QCOMPARE(imageOf(area), drawn);
        QCOMPARE(imageOf(area), drawn); // copied

        panel.setGeometry(20, 30, 150, 100);
        const QImage copiedSmaller = imageOf(area);
        beneath.setGeometry(panel.geometry());
        beneath.show();
        QCOMPARE(imageOf(area), copiedSmaller);
    }
};

QTEST_MAIN(TestFacePanel)
#include "tst_facepanel.moc"
