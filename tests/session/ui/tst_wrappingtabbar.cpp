#include "session/ui/WrappingTabBar.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace kd;
using namespace Qt::StringLiterals;

// A tab strip narrower than its tabs goes on in further rows: every tab whole inside the strip,
// reached by a click where it is drawn, and the window's layout gives the strip its rows.
class TestWrappingTabBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsInsideNarrowStrip_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("room for one tab a row") << 150;
        QTest::newRow("room for some") << 320;
        QTest::newRow("room for all") << 1200;
    }
    void rowsInsideNarrowStrip()
    {
        QFETCH(int, width);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *tabs = new WrappingTabBar(&window);
        for (const QString &caption : {u"Praktikum"_s, u"Studium"_s, u"Ausbildung"_s, u"Tätigkeiten"_s,
                                       u"&Stellenbeschreibung"_s, u"Weiterbildung"_s})
            tabs->addTab(caption);
        layout->addWidget(tabs);
        layout->addStretch();
        window.resize(width, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QFontMetrics metrics(tabs->font());
        QSignalSpy changed(tabs, &QTabBar::currentChanged);
        QSet<int> rows;
        for (int i = tabs->count() - 1; i >= 0; --i) {
            const QRect tab = tabs->wrappedTabRect(i);
            QVERIFY2(tabs->rect().contains(tab), qPrintable(tabs->tabText(i)));
            QVERIFY(tab.width() >= metrics.horizontalAdvance(QString(tabs->tabText(i)).remove(u'&')));
            rows << tab.top();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tab.center());
            QCOMPARE(tabs->currentIndex(), i);
        }
        QCOMPARE(changed.count(), tabs->count()); // from the first tab to the last, back to the first
        QCOMPARE(rows.size() > 1, width < 1200);
        // No scroll arrows: nothing hides behind them.
        for (const QWidget *child : tabs->findChildren<QWidget *>())
            QVERIFY(!child->isVisible());
    }

    // A tick beside a caption makes its tab wider: the rows follow.
    void iconWidensTab()
    {
        WrappingTabBar tabs;
        for (int n = 1; n <= 4; ++n)
            tabs.addTab(u"Sonstige Kenntnis %1"_s.arg(n));
        const int oneRow = tabs.sizeHint().width();
        tabs.resize(oneRow, tabs.heightForWidth(oneRow));
        QCOMPARE(tabs.wrappedTabRect(3).top(), 0);
        QPixmap tick(16, 16);
        tick.fill(Qt::green);
        tabs.setTabIcon(0, QIcon(tick));
        QVERIFY(tabs.sizeHint().width() > oneRow);
        QVERIFY(tabs.heightForWidth(oneRow) > tabs.wrappedTabRect(0).height());
    }
};

QTEST_MAIN(TestWrappingTabBar)
#include "tst_wrappingtabbar.moc"
