#include "ProgramFixture.h"
#include "WindowFit.h"
#include "WindowSteps.h"

#include "app/ProgramMain.h"
#include "session/WindowNames.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// What an X tool prints; empty when it fails.
QString xTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// The windows a window property of xprop names ("window id # 0x400010, 0x40001d").
QList<WId> windowIds(const QString &printed)
{
    QList<WId> ids;
    const qsizetype start = printed.indexOf(u'#');
    if (start < 0)
        return ids;
    static const QRegularExpression hex(u"0x[0-9a-fA-F]+"_s);
    for (const QRegularExpressionMatch &m : hex.globalMatch(printed.mid(start)))
        ids << WId(m.captured().toULongLong(nullptr, 16));
    return ids;
}

// The window `w` names as its transient parent (WM_TRANSIENT_FOR), 0 for none.
WId transientFor(const QWidget *w)
{
    const QList<WId> ids = windowIds(xTool(u"xprop"_s, {u"-id"_s, QString::number(w->winId()), u"WM_TRANSIENT_FOR"_s}));
    return ids.isEmpty() ? 0 : ids.constFirst();
}

// The window manager's windows from the bottom up.
QList<WId> stacking()
{
    return windowIds(xTool(u"xprop"_s, {u"-root"_s, u"_NET_CLIENT_LIST_STACKING"_s}));
}

// A point of the main window's title bar that no other window covers; none when all are covered.
std::optional<QPoint> freeTitlePoint(const QWidget *main)
{
    const QRect frame = main->frameGeometry();
    const int y = frame.top() + (main->geometry().top() - frame.top()) / 2;
    // Clear of the window's menu and its buttons at both ends; never twice at one place, which
    // the window manager could take for a double click.
    static int clicks = 0;
    for (int x = frame.left() + 40 + (clicks++ % 8) * 30; x < frame.right() - 100; x += 20) {
        bool covered = false;
        for (const QWidget *top : QApplication::topLevelWidgets())
            covered = covered || (top != main && top->isVisible() && top->frameGeometry().contains(x, y));
        if (!covered)
            return QPoint(x, y);
    }
    return std::nullopt;
}

// The entry boxes a wizard paints as the one being typed into.
QList<QLineEdit *> paintedBoxes(QWidget *window)
{
    QList<QLineEdit *> painted;
    const QColor base = QApplication::palette().color(QPalette::Base);
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (box->isVisible() && box->palette().color(QPalette::Base) != base)
            painted << box;
    }
    return painted;
}

} // namespace

// The program's windows on an X server with a window manager, as users have them.
class TestDesktopWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!WindowFit::onDesktop())
            QSKIP("needs an X server with a window manager (tests/on-desktop)");
    }

    // Every window is transient for the main window from its first show, and stays above it when
    // the user clicks the main window.
    void staysOverMainWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowNames::all()) {
            if (name != WindowNames::Vantor && !proceduresWithoutWindow().contains(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    void staysOverMainWindow()
    {
        QFETCH(QString, window);
        ProgramFixture p;
        QWidget *shown = WindowSteps::reach(p, window, WindowSteps::showing(window));
        if (!shown)
            return;
        auto *main = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Vantor));
        QVERIFY(main && main->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(transientFor(shown), main->winId());
        // The window manager has handled the window's own activation before the click.
        if (!shown->isModal())
            (void)QTest::qWaitForWindowActive(shown);

        const QPointer<QWidget> alive(shown);
        const WId id = shown->winId();
        if (const std::optional<QPoint> point = freeTitlePoint(main)) {
            xTool(u"xdotool"_s, {u"mousemove"_s, QString::number(point->x()), QString::number(point->y()), u"click"_s,
                                 u"1"_s});
        } else {
            // Nothing of the main window's title bar to click: the task bar's way.
            xTool(u"xdotool"_s, {u"windowactivate"_s, QString::number(main->winId())});
        }
        if (alive && alive->isModal()) {
            // The main window takes no input while a modal window is open: the click only
            // raises it, if anything; give the window manager the time to.
            QTest::qWait(300);
        } else {
            QTRY_VERIFY(main->isActiveWindow());
        }
        // Some windows close when the user turns to another (the folder shop, the print choice).
        if (!alive || !alive->isVisible())
            return;
        const QList<WId> order = stacking();
        QVERIFY2(order.contains(main->winId()) && order.contains(id), qPrintable(xTool(u"xprop"_s, {u"-root"_s})));
        QVERIFY2(order.indexOf(id) > order.indexOf(main->winId()), "the window went behind the main window");
    }

    // On every step of the wizards the box painted as the one being typed into has the keyboard
    // focus: a key pressed at once lands in it.
    void focusedBoxHasFocus_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Steps>("steps");
        for (const WindowSteps::WizardStep &step : WindowSteps::wizardSteps())
            QTest::newRow(qPrintable(step.tag)) << step.window << step.steps;
    }
    void focusedBoxHasFocus()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        ProgramFixture p;
        QWidget *wizard = WindowSteps::reach(p, window, steps);
        if (!wizard)
            return;
        QVERIFY(QTest::qWaitForWindowActive(wizard));
        const QList<QLineEdit *> painted = paintedBoxes(wizard);
        QVERIFY2(painted.size() <= 1, "more than one box painted as focused");
        if (painted.isEmpty())
            return;
        QLineEdit *box = painted.constFirst();
        QCOMPARE(QApplication::focusWidget(), box);
        const QString before = box->text();
        box->end(false);
        xTool(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"0"_s, u"q"_s});
        QTRY_COMPARE(box->text(), before + u'q');
    }
};

KD_WINDOW_FIT_MAIN(TestDesktopWindows)
#include "tst_desktopwindows.moc"
