#include "session/ui/ElidingButton.h"
#include "session/ui/ElidingLabel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// Sets the text as the program does: through the widget's own setter, or through the Qt base
// class that a window's generic code holds.
template <class Eliding, class Base>
void setText(QWidget *widget, const QString &text, bool throughBase)
{
    if (throughBase)
        static_cast<Base *>(widget)->setText(text);
    else
        static_cast<Eliding *>(widget)->setText(text);
}

} // namespace

// A shortened text shows whole in the tool tip, and only then; the tip follows the text and the
// width without waiting for the widget to be painted.
class TestElidingText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tipFollowsTextAndWidth_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("label") << false;
        QTest::newRow("button") << true;
    }
    void tipFollowsTextAndWidth()
    {
        QFETCH(bool, button);
        QWidget window;
        window.resize(400, 100);
        QWidget *w = button ? static_cast<QWidget *>(new ElidingButton(&window)) : new ElidingLabel(&window);
        w->setGeometry(10, 10, 120, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, test::HangLimitMs));
        const auto set = [&](const QString &text) {
            button ? setText<ElidingButton, QPushButton>(w, text, false) : setText<ElidingLabel, QLabel>(w, text, false);
        };
        const auto shown = [&] {
            return button ? static_cast<ElidingButton *>(w)->shownText() : static_cast<ElidingLabel *>(w)->shownText();
        };

        const QString longText = u"Frankfurt am Main-Sachsenhausen, Niederrad und Oberrad - Vollzeit"_s;
        set(longText);
        QVERIFY(shown().contains(u'…'));
        QCOMPARE(w->toolTip(), longText);

        set(u"Kurz"_s);
        QCOMPARE(shown(), u"Kurz"_s);
        QCOMPARE(w->toolTip(), QString());

        // Narrower than the short text: the tip comes with the resize, and goes with the next.
        w->resize(12, 30);
        QVERIFY(shown() != u"Kurz"_s);
        QCOMPARE(w->toolTip(), u"Kurz"_s);
        w->resize(300, 30);
        QCOMPARE(w->toolTip(), QString());

        // A text set through the Qt base class has its tip once the pointer asks for it, or at
        // the next resize.
        const auto setThroughBase = [&](const QString &text) {
            button ? setText<ElidingButton, QPushButton>(w, text, true) : setText<ElidingLabel, QLabel>(w, text, true);
        };
        w->resize(120, 30);
        setThroughBase(longText);
        QHelpEvent ask(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w, &ask);
        QCOMPARE(w->toolTip(), longText);
        setThroughBase(u"Kurz"_s);
        w->resize(130, 30);
        QCOMPARE(w->toolTip(), QString());
    }

    // Painting leaves the tip alone: a tip set by the program beside a text that fits stays.
    void paintingSetsNoTip()
    {
        for (const bool button : {false, true}) {
            QWidget window;
            window.resize(400, 100);
            QWidget *w = button ? static_cast<QWidget *>(new ElidingButton(&window)) : new ElidingLabel(&window);
            w->setGeometry(10, 10, 300, 30);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, test::HangLimitMs));
            w->setToolTip(u"Hinweis"_s);
            w->repaint();
            QCOMPARE(w->toolTip(), u"Hinweis"_s);
        }
    }
};

QTEST_MAIN(TestElidingText)
#include "tst_elidingtext.moc"
