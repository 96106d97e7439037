/*
 * Checks that ProgramStyle hands out the extension-button icons of the style beneath it, by
 * comparing rendered pixels with those of a separately created base style. One test asks
 * standardIcon() directly, for each data row of pixmap and direction. The other installs the style
 * on the application and looks at the buttons of real, overfull bars. Installing changes state
 * shared by the whole process, while the direct test works on styles of its own.
 */
#include "session/ui/ProgramStyle.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// QIcon has no equality operator, so icons are compared as images. Converting to one fixed format
// keeps a mere difference in pixel format from failing the comparison.
QImage imageOf(const QIcon &icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The program's style is the desktop's: the icons of the bars' extension buttons, which it reads
// only when they are first drawn, are those of the style beneath, in either direction.
class TestProgramStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extensionIconsAreTheBaseStyles_data()
    {
        QTest::addColumn<int>("pixmap");
        QTest::addColumn<int>("direction"); // -1: no option
        // Two pixmaps in three variants give six rows. The sentinel -1 is free because
        // Qt::LeftToRight is 0 and Qt::RightToLeft is 1.
        for (const auto &[name, pixmap] : {std::pair{"horizontal", QStyle::SP_ToolBarHorizontalExtensionButton},
                                           std::pair{"vertical", QStyle::SP_ToolBarVerticalExtensionButton}}) {
            QTest::addRow("%s, no option", name) << int(pixmap) << -1;
            QTest::addRow("%s, left to right", name) << int(pixmap) << int(Qt::LeftToRight);
            QTest::addRow("%s, right to left", name) << int(pixmap) << int(Qt::RightToLeft);
        }
    }
    void extensionIconsAreTheBaseStyles()
    {
        QFETCH(int, pixmap);
        QFETCH(int, direction);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
        ProgramStyle style(QStyleFactory::create(u"Fusion"_s));
        QStyleOption option;
        if (direction >= 0)
            option.direction = Qt::LayoutDirection(direction);
        const QStyleOption *asked = direction >= 0 ? &option : nullptr;
        const QIcon expected = fusion->standardIcon(QStyle::StandardPixmap(pixmap), asked);
        const QIcon icon = style.standardIcon(QStyle::StandardPixmap(pixmap), asked);
        // Two null icons would both give empty images and compare equal, so both are ruled out
        // first.
        QVERIFY(!expected.isNull());
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        for (const int size : {8, 16, 24, 32, 48})
            QCOMPARE(imageOf(icon, size), imageOf(expected, size));
        // A copy draws the same, read once or not.
        QCOMPARE(imageOf(QIcon(icon), 16), imageOf(expected, 16));
    }

    // A window's menu bar and tool bar too narrow for their entries show their extension buttons
    // with the style's icons.
    void narrowBarsShowTheirExtensionIcons()
    {
        ProgramStyle::install();
        // QApplication deletes the style it replaces. Had the second install() set a new one, this
        // pointer would be null and the comparison would fail instead of reading a dangling
        // pointer.
        QPointer<QStyle> installed = QApplication::style();
        QVERIFY(qobject_cast<ProgramStyle *>(installed));
        ProgramStyle::install();
        QCOMPARE(QApplication::style(), installed.data());

        // Over the style the application had.
        const QStyle *base = static_cast<ProgramStyle *>(installed.data())->baseStyle();
        QVERIFY(!base->name().isEmpty());
        std::unique_ptr<QStyle> same(QStyleFactory::create(base->name()));
        const QIcon expected = same->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QMainWindow window;
        QToolBar *tools = window.addToolBar(u"Werkzeuge"_s);
        // Twelve menus and twelve actions cannot fit into the 200 pixels set below, which makes
        // both bars show their extension buttons.
        for (int i = 0; i < 12; ++i) {
            window.menuBar()->addMenu(u"Menü %1"_s.arg(i));
            tools->addAction(u"Knopf %1"_s.arg(i));
        }
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QWidget *bar : {static_cast<QWidget *>(window.menuBar()), static_cast<QWidget *>(tools)}) {
            QToolButton *extension = nullptr;
            for (QToolButton *button : bar->findChildren<QToolButton *>()) {
                // Qt gives its own extension buttons object names starting with "qt_"; the buttons
                // of the actions added above have no such name. An extension button also exists
                // while hidden, so visibility counts too.
                if (button->isVisible() && button->objectName().startsWith(u"qt_"))
                    extension = button;
            }
            QVERIFY2(extension, bar->metaObject()->className());
            QCOMPARE(imageOf(extension->icon(), 16), imageOf(expected, 16));
        }
    }
};

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
