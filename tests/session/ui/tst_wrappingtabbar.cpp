#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

const QStringList kCaptions = {u"Praktikum"_s, u"Studium"_s, u"Ausbildung"_s, u"Tätigkeiten"_s,
                               u"&Stellenbeschreibung"_s, u"Weiterbildung"_s};

QString withoutMnemonic(QString text)
{
    return text.remove(u'&');
}

// The letter wizard's strip in a window of the given width.
struct Strip
{
    explicit Strip(int width, Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        window.setLayoutDirection(direction);
        auto *layout = new QVBoxLayout(&window);
        tabs = new WrappingTabBar(&window);
        for (const QString &caption : kCaptions)
            tabs->addTab(caption);
        layout->addWidget(tabs);
        layout->addStretch();
        window.resize(width, 400);
        window.show();
    }
    // Where the tab's button lies in the strip, as Qt placed it.
    QRect placed(int index) const
    {
        const QAbstractButton *tab = tabs->tabButton(index);
        return QRect(tab->mapTo(tabs, QPoint()), tab->size());
    }

    QWidget window;
    WrappingTabBar *tabs = nullptr;
};

} // namespace

// A tab strip narrower than its tabs goes on in further rows: every tab whole inside the strip,
// reached by a click where it is drawn, named where it lies for accessibility, and the
// window's layout gives the strip its rows.
class TestWrappingTabBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsInsideNarrowStrip_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("room for one tab a row") << 150 << Qt::LeftToRight;
        QTest::newRow("room for some") << 320 << Qt::LeftToRight;
        QTest::newRow("room for all") << 1200 << Qt::LeftToRight;
        QTest::newRow("room for some, right to left") << 320 << Qt::RightToLeft;
    }
    void rowsInsideNarrowStrip()
    {
        QFETCH(int, width);
        QFETCH(Qt::LayoutDirection, direction);
        Strip s(width, direction);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window, test::HangLimitMs));
        WrappingTabBar *tabs = s.tabs;

        const QFontMetrics metrics(tabs->font());
        QSignalSpy changed(tabs, &WrappingTabBar::currentChanged);
        QSignalSpy clicked(tabs, &WrappingTabBar::tabBarClicked);
        QSet<int> rows;
        for (int i = tabs->count() - 1; i >= 0; --i) {
            const QRect tab = s.placed(i);
            QVERIFY2(tabs->rect().contains(tab), qPrintable(tabs->tabText(i)));
            QVERIFY(tab.width() >= metrics.horizontalAdvance(withoutMnemonic(tabs->tabText(i))));
            rows << tab.top();
            // A click where the tab is drawn, delivered as the pointer's would be.
            QTest::mouseClick(s.window.windowHandle(), Qt::LeftButton, {}, tabs->mapTo(&s.window, tab.center()));
            QCOMPARE(tabs->currentIndex(), i);
            QCOMPARE(clicked.size(), tabs->count() - i);
            QCOMPARE(clicked.last().at(0).toInt(), i);
        }
        QCOMPARE(changed.count(), tabs->count()); // from the first tab to the last, back to the first
        QCOMPARE(rows.size() > 1, width < 1200);
        // The first tab starts the first row at the side the text starts from.
        const QRect first = s.placed(0);
        QCOMPARE(direction == Qt::LeftToRight ? first.left() : tabs->width() - 1 - first.right(), 0);

        // Accessibility names every tab where it is drawn, on every row.
        for (int i = 0; i < tabs->count(); ++i) {
            QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(tabs->tabButton(i));
            QVERIFY(tab);
            QCOMPARE(tab->text(QAccessible::Name), withoutMnemonic(kCaptions[i]));
            QCOMPARE(tab->rect(), QRect(tabs->mapToGlobal(s.placed(i).topLeft()), s.placed(i).size()));
            QCOMPARE(tab->state().checked, i == tabs->currentIndex());
        }
    }

    // A click on the current tab is still a click; choosing a tab by its mnemonic or by the
    // arrow keys makes it current.
    void clicksKeysAndMnemonics()
    {
        Strip s(320);
        QVERIFY(QTest::qWaitForWindowActive(&s.window, test::HangLimitMs));
        WrappingTabBar *tabs = s.tabs;
        QSignalSpy changed(tabs, &WrappingTabBar::currentChanged);
        QSignalSpy clicked(tabs, &WrappingTabBar::tabBarClicked);
        QTest::mouseClick(s.window.windowHandle(), Qt::LeftButton, {}, tabs->mapTo(&s.window, s.placed(0).center()));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(changed.size(), 0);

        QTest::keyClick(&s.window, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), 4);
        tabs->setFocus();
        QTest::keyClick(tabs, Qt::Key_Right);
        QCOMPARE(tabs->currentIndex(), 5);
        QTest::keyClick(tabs, Qt::Key_Right);
        QCOMPARE(tabs->currentIndex(), 5);
        QTest::keyClick(tabs, Qt::Key_Left);
        QCOMPARE(tabs->currentIndex(), 4);
        QCOMPARE(changed.size(), 3);
    }

    // A tick beside a caption makes its tab wider: the rows follow.
    void iconWidensTab()
    {
        WrappingTabBar tabs;
        for (int n = 1; n <= 4; ++n)
            tabs.addTab(u"Sonstige Kenntnis %1"_s.arg(n));
        const int oneRow = tabs.sizeHint().width();
        const int oneRowHeight = tabs.heightForWidth(oneRow);
        QPixmap tick(16, 16);
        tick.fill(Qt::green);
        tabs.setTabIcon(0, QIcon(tick));
        QVERIFY(tabs.sizeHint().width() > oneRow);
        QVERIFY(tabs.heightForWidth(oneRow) > oneRowHeight);
    }
};

QTEST_MAIN(TestWrappingTabBar)
#include "tst_wrappingtabbar.moc"
