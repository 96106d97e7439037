/*
 * Checks TastenSenden on a real window with three line edits: the key strings move the focus
 * forward and back and edit the focused box. The keys arrive through the event loop, so the checks
 * wait with QTRY_COMPARE, and each step starts from the focus the last one left.
 */
#include "platform/ui/TastenSenden.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace kd;

class TestTastenSenden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movesTheFocus()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *boxes[3];
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QLineEdit(&window);
            boxes[i]->setObjectName(QStringLiteral("Box%1").arg(i));
            layout->addWidget(boxes[i]);
        }
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window, test::HangLimitMs));
        boxes[1]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), boxes[1]);

        TastenSenden(QStringLiteral("{tab}"));
        // Posted: the focus moves only once the caller has returned to the event loop.
        QCOMPARE(QApplication::focusWidget(), boxes[1]);
        QTRY_COMPARE(QApplication::focusWidget(), boxes[2]);

        // The plus stands for Shift, so the focus goes back from box 2 to box 1.
        TastenSenden(QStringLiteral("+{tab}"));
        QTRY_COMPARE(QApplication::focusWidget(), boxes[1]);
        TastenSenden(QStringLiteral("+{TAB}"));
        QTRY_COMPARE(QApplication::focusWidget(), boxes[0]);
        TastenSenden(QStringLiteral("{TAB}"));
        QTRY_COMPARE(QApplication::focusWidget(), boxes[1]);

        // Box 1 goes through "a", "ab", "a" and "ac".
        TastenSenden(QStringLiteral("ab{BKSP}c"));
        QTRY_COMPARE(boxes[1]->text(), QStringLiteral("ac"));
        QCOMPARE(QApplication::focusWidget(), boxes[1]);
    }
};

QTEST_MAIN(TestTastenSenden)
#include "tst_tastensenden.moc"
