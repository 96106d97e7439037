/*
 * Drives a SlotBar with mouse clicks, a hover event and direct calls, then reads the outcome from
 * its signals and getters. Each test builds its own bar, so no state carries over, and addresses
 * buttons by string key. The spies attach after the buttons are set up, so they count only what
 * follows.
 */
#include "cv/ui/SlotBar.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace kd;
using namespace Qt::StringLiterals;

class TestSlotBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checking a button from code reports it exactly as a click does, and one button stays
    // checked: the next-slot buttons and the step switch rely on both.
    void codeChoosesLikeAClick()
    {
        SlotBar bar(u"CoolbarSchule"_s);
        bar.addNumberedButtons(8);
        QCOMPARE(bar.count(), 8);
        QCOMPARE(bar.button(u"btn8"_s)->text(), u"8"_s);
        QSignalSpy clicked(&bar, &SlotBar::clicked);

        QTest::mouseClick(bar.button(u"btn2"_s), Qt::LeftButton);
        bar.check(u"btn3"_s);
        bar.check(u"btn9"_s); // no such button: nothing happens
        // The click on btn2 and the check of btn3 give one signal each, btn9 none.
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked.at(0).at(0).toString(), u"btn2"_s);
        QCOMPARE(clicked.at(1).at(0).toString(), u"btn3"_s);
        QCOMPARE(bar.checkedKey(), u"btn3"_s);
        QVERIFY(!bar.button(u"btn2"_s)->isChecked());
    }

    void perButtonStateAndHover()
    {
        SlotBar bar(u"Coolbar1"_s);
        bar.addButton(u"btnStudium1"_s, u"Studium 1"_s);
        bar.addButton(u"btnStudium2"_s, u"Studium 2"_s);
        bar.setButtonEnabled(u"btnStudium2"_s, false);
        bar.setButtonColor(u"btnStudium1"_s, QColor(0, 128, 0));
        QVERIFY(!bar.isButtonEnabled(u"btnStudium2"_s));
        QCOMPARE(bar.buttonColor(u"btnStudium1"_s), QColor(0, 128, 0));
        QSignalSpy clicked(&bar, &SlotBar::clicked);
        QTest::mouseClick(bar.button(u"btnStudium2"_s), Qt::LeftButton); // disabled: no click
        QCOMPARE(clicked.size(), 0);

        QSignalSpy hovered(&bar, &SlotBar::hovered);
        // Sent straight to the button, the event needs no real pointer, and sendEvent returns only
        // after delivery, so the spy can be read at once.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(bar.button(u"btnStudium1"_s), &enter);
        QCOMPARE(hovered.size(), 1);
        QCOMPARE(hovered.at(0).at(0).toString(), u"btnStudium1"_s);
    }
};

// Tool buttons are widgets and need the QApplication this macro creates.
QTEST_MAIN(TestSlotBar)
#include "tst_slotbar.moc"
