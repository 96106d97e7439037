#include "ProgramFixture.h"
#include "WindowFit.h"
#include "WindowSteps.h"

#include "app/ProgramMain.h"
#include "session/WindowNames.h"
#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMap>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <functional>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;
using WindowSteps::reach;

// Every window of the program, in the states a user reaches, fits a laptop's screen and shows
// every text whole, none over another.
class TestWindowFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWindowFits_data() { states(); }
    void everyWindowFits()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        ProgramFixture p;
        QWidget *widget = reach(p, window, steps);
        if (!widget)
            return;
        WindowFit::saveShot(widget, QString::fromLatin1(QTest::currentDataTag()));
        QStringList found = WindowFit::faults(widget);
        // Another tab changes what the window shows, never its size: the window neither grows
        // under the pointer nor reaches beyond the screen. Each tab shows its texts whole.
        const QSize size = widget->size();
        forEachTab(widget, [&](const QString &tab) {
            if (widget->size() != size)
                found << u"%1: %2x%3, was %4x%5"_s.arg(tab).arg(widget->width()).arg(widget->height()).arg(size.width()).arg(
                    size.height());
            for (const QString &fault : WindowFit::textFaults(widget))
                found << tab + u": "_s + fault;
        });
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n    "_s)));
    }

    // A wizard's buttons stand where they stood on the step before, whichever shows: a quick
    // second click lands on the button the first one hit. Outside the guided mode the first
    // step, and the notice before it, have no way back.
    void navigationKeepsPlaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("opening"); // the steps up to the wizard's first page
        QMap<QString, Steps> wizards;
        QStringList order;
        for (const WindowSteps::WizardStep &step : WindowSteps::wizardSteps()) {
            const QString tag = step.tag.section(u' ', 0, 1);
            if (!wizards.contains(tag)) {
                order << tag;
                wizards[tag] = step.steps.mid(0, step.steps.size() - 1);
            }
            wizards[tag] << step.steps.constLast();
        }
        // The data file, the document's entry.
        for (const QString &tag : std::as_const(order))
            QTest::newRow(qPrintable(tag)) << tag.section(u' ', 0, 0) << wizards.value(tag) << 2;
        // The cover sheet of a new application opens on its first page.
        QTest::newRow("DECK") << WindowNames::DECK << Steps{u"show:DECK"_s, u"click:weiter"_s, u"click:Zurueck"_s} << 1;
    }
    void navigationKeepsPlaces()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        QFETCH(int, opening);
        ProgramFixture p;
        // Up to the wizard's first page; then one step after the other.
        QWidget *wizard = reach(p, window, steps.mid(0, opening));
        if (!wizard)
            return;
        // The cover sheet's first page leads back to the third page in any mode.
        if (window != WindowNames::DECK) {
            const auto *back = wizard->findChild<QWidget *>(u"Zurueck"_s);
            QVERIFY2(!back || !back->isVisible(), "a way back from the wizard's first page");
        }
        QHash<QString, QRect> places;
        QString where = u"the first page"_s;
        for (qsizetype i = opening; i <= steps.size(); ++i) {
            for (QPushButton *button : wizard->findChildren<QPushButton *>()) {
                if (!button->isVisible() || button->objectName().isEmpty())
                    continue;
                const QRect place(button->mapTo(wizard, QPoint(0, 0)), button->size());
                const QRect before = places.value(button->objectName(), place);
                QVERIFY2(before == place, qPrintable(u"%1 moved on %2"_s.arg(button->objectName(), where)));
                places.insert(button->objectName(), place);
            }
            if (i == steps.size())
                break;
            WindowSteps::take(p, steps.at(i));
            where = steps.at(i);
        }
    }

    // A name the user typed with an "&" shows as typed wherever it shows: in captions, labels,
    // menu entries, tabs and titles of every window, and in the main window beside it.
    void typedAmpersandsShow_data()
    {
        states();
        QTest::newRow("Vantor, recent files") << WindowNames::Vantor << Steps{u"file:muster&"_s, u"recent"_s, u"file:absolvent"_s};
    }
    void typedAmpersandsShow()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        for (QString &step : steps) {
            if (step == u"file:muster")
                step += u'&';
        }
        if (!steps.contains(u"file:muster&"_s))
            steps.prepend(u"file:muster&"_s);
        ProgramFixture p;
        QWidget *widget = reach(p, window, steps);
        if (!widget)
            return;
        QStringList found = WindowFit::ampersandFaults(widget, WindowSteps::typedName());
        if (auto *main = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Vantor)); main && main != widget)
            found << WindowFit::ampersandFaults(main, WindowSteps::typedName());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n    "_s)));
    }

    // While the window manager frames a window it reports passing places, the screen's corner
    // among them, just before the one it chose: the window stays where the manager put it and
    // does not jump to the corner, over the main window's left panel.
    // The wizards, which stand beside that panel; a window manager's timing shows the fault only
    // now and then, so each is framed a few times.
    void passingPlacesMoveNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Steps>("steps");
        QStringList seen;
        for (const WindowSteps::WizardStep &step : WindowSteps::wizardSteps()) {
            if (!seen.contains(step.window)) {
                seen << step.window;
                QTest::newRow(qPrintable(step.window)) << step.window << step.steps;
            }
        }
    }
    void passingPlacesMoveNothing()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        ProgramFixture p;
        QWidget *widget = reach(p, window, steps);
        if (!widget)
            return;
        QWindow *handle = widget->windowHandle();
        QVERIFY(handle);
        const QPoint placed = handle->position();
        for (int framing = 0; framing < 20; ++framing) {
            handle->setPosition(0, 0);
            handle->setPosition(placed);
            WindowFit::waitUntilSettled(widget);
            QTRY_COMPARE(handle->position(), placed);
        }

        // A new frame waits at the screen's corner until a loaded window manager places it,
        // often long after the window showed: the program moves nothing there (it moved the
        // window below the tool bar at the screen's left edge, over the main window's left
        // panel), and the manager's placement stands.
        const QMargins frame = handle->frameMargins();
        const QPoint corner(frame.left(), frame.top());
        QVERIFY(placed != corner);
        bool cornered = false;
        const auto seen = [&] { cornered = cornered || handle->position() == corner; };
        const QMetaObject::Connection xSeen = connect(handle, &QWindow::xChanged, handle, seen);
        const QMetaObject::Connection ySeen = connect(handle, &QWindow::yChanged, handle, seen);
        handle->setPosition(corner);
        QTRY_VERIFY(cornered);
        disconnect(xSeen);
        disconnect(ySeen);
        WindowFit::waitUntilSettled(widget);
        QCOMPARE(handle->position(), corner);
        handle->setPosition(placed);
        QTRY_COMPARE(handle->position(), placed);
    }

private:
    // Chooses every tab of the window's shown tab strips, from the last to the first, and calls
    // `check` with the tab's name once the window has settled.
    static void forEachTab(QWidget *window, const std::function<void(const QString &)> &check)
    {
        const auto settled = [window] {
            QCoreApplication::processEvents();
            WindowFit::waitUntilSettled(window);
        };
        for (QTabBar *tabs : window->findChildren<QTabBar *>()) {
            for (int i = tabs->count() - 1; i >= 0 && tabs->isVisible(); --i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                settled();
                check(u"tab „%1“ of %2"_s.arg(tabs->tabText(i), tabs->objectName()));
            }
        }
        for (WrappingTabBar *tabs : window->findChildren<WrappingTabBar *>()) {
            for (int i = tabs->count() - 1; i >= 0 && tabs->isVisible(); --i) {
                QAbstractButton *tab = tabs->tabButton(i);
                if (!tab->isEnabled() || !tab->isVisible())
                    continue;
                tab->click();
                settled();
                check(u"tab „%1“ of %2"_s.arg(tabs->tabText(i), tabs->objectName()));
            }
        }
    }

    // The windows' states: every registered window shown on its own, and the states the main
    // paths reach.
    static void states()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Steps>("steps");
        for (const WindowSteps::WizardStep &state : WindowSteps::everyState())
            QTest::newRow(qPrintable(state.tag)) << state.window << state.steps;
    }
};

KD_WINDOW_FIT_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
