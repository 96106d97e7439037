#include "ProgramFixture.h"
#include "WindowFit.h"
#include "WindowSteps.h"

#include "app/ProgramMain.h"
#include "frame/files/ApplicationWork.h"
#include "frame/panels/StatusPanelTables.h"
#include "session/WindowNames.h"
#include "session/ui/MessageBoxAsker.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QApplication>
#include <QFile>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// What an X tool prints; empty when it fails.
QString xTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(test::HangLimitMs) || tool.exitCode() != 0)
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

// The first box of a window's shown page that takes typing: a line or a text field.
QWidget *typedBox(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (auto *line = qobject_cast<QLineEdit *>(w); line && !line->isReadOnly())
            return line;
        if (auto *text = qobject_cast<QTextEdit *>(w); text && !text->isReadOnly())
            return text;
        if (auto *plain = qobject_cast<QPlainTextEdit *>(w); plain && !plain->isReadOnly())
            return plain;
    }
    return nullptr;
}

// The first choice of a window's shown page that is not chosen yet: an option or a check box.
QAbstractButton *openChoice(QWidget *window)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->isVisible() && b->isEnabled() && b->isCheckable() && !b->isChecked()
            && (qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b)))
            return b;
    }
    return nullptr;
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

QString rectText(const QRect &r)
{
    return u"%1x%2 at (%3, %4)"_s.arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QString screenSize(const QWidget *w)
{
    const QRect screen = w->screen()->geometry();
    return u"%1x%2"_s.arg(screen.width()).arg(screen.height());
}

// What the desktop shows, for a failure's message: the program's visible windows from the
// bottom up with their frames, the active one, and the pointer's place.
QString desktopState(const QWidget *main)
{
    QStringList parts;
    const QList<WId> order = stacking();
    for (const WId id : order) {
        for (const QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->internalWinId() == id)
                parts << u"%1 %2 (0x%3%4)"_s.arg(top->objectName(), rectText(top->frameGeometry()), QString::number(id, 16),
                                                 top->isModal() ? u", modal"_s : QString());
        }
    }
    const QWidget *activeWidget = QApplication::activeWindow();
    parts << u"active: "_s + (activeWidget ? activeWidget->objectName() : u"none"_s);
    const QList<WId> active = windowIds(xTool(u"xprop"_s, {u"-root"_s, u"_NET_ACTIVE_WINDOW"_s}));
    parts << u"active for the window manager: 0x"_s + (active.isEmpty() ? u"0"_s : QString::number(active.constFirst(), 16))
                 + u" (main 0x"_s + QString::number(main->winId(), 16) + u")"_s;
    parts << u"pointer: "_s + xTool(u"xdotool"_s, {u"getmouselocation"_s}).trimmed();
    if (const QWidget *grabber = QWidget::mouseGrabber())
        parts << u"pointer held by "_s + grabber->objectName();
    if (const QWidget *popup = QApplication::activePopupWidget())
        parts << u"popup "_s + popup->objectName();
    if (const QWidget *modal = QApplication::activeModalWidget())
        parts << u"modal "_s + modal->objectName();
    return parts.join(u"; "_s);
}

// A click of the pointer, as the user's hand makes it: the window manager activates the window
// under it first.
void clickWithPointer(const QWidget *w)
{
    const QPoint centre = w->mapToGlobal(w->rect().center());
    xTool(u"xdotool"_s, {u"mousemove"_s, QString::number(centre.x()), QString::number(centre.y()), u"click"_s, u"1"_s});
}

// Clicks with the pointer until the click has reached the widget: a click that a window still
// moving into place took goes nowhere, and the user clicks again. For a click that may come twice.
template<typename Reached>
bool clickWithPointerUntil(const QWidget *w, Reached reached)
{
    // Each wait is a try, not a limit: the user goes on clicking up to the hang limit.
    return test::waitFor([&] {
        clickWithPointer(w);
        return QTest::qWaitFor(reached, 3000);
    });
}

// Presses `key` once the message box that is coming up has the keyboard, as the user does who
// waits for it to show: a key pressed before would go to the window under it.
void pressOnceMessageBoxIsActive(const QString &key)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, key] {
        const QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isActiveWindow())
            return;
        poll->stop();
        poll->deleteLater();
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, key});
    });
    poll->start();
}

// The window a widget belongs to; a menu's is the window whose menu bar holds it.
const QWidget *windowOf(const QWidget *w)
{
    while (w && qobject_cast<const QMenu *>(w->window()) && w->window()->parentWidget())
        w = w->window()->parentWidget();
    return w ? w->window() : nullptr;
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

// Catches the shortcut events the keys raise, so that a command is named without running it.
class ShortcutCatcher : public QObject
{
public:
    QPointer<QAction> reached;
    bool ambiguous = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        if (auto *action = qobject_cast<QAction *>(watched)) {
            reached = action;
            ambiguous = static_cast<QShortcutEvent *>(event)->isAmbiguous();
            return true;
        }
        return false;
    }
};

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
    void staysOverMainWindow_data() { windowRows(false); }
    void staysOverMainWindow()
    {
        QFETCH(QString, window);
        ProgramFixture p;
        QWidget *shown = WindowSteps::reach(p, window, WindowSteps::showing(window));
        if (!shown)
            return;
        auto *main = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Vantor));
        QVERIFY(main && main->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(shown, test::HangLimitMs));
        QVERIFY(QTest::qWaitForWindowExposed(main, test::HangLimitMs));
        QCOMPARE(transientFor(shown), main->winId());
        // The window manager has handled the window's own activation before the click.
        if (!shown->isModal())
            (void)QTest::qWaitForWindowActive(shown);

        const QPointer<QWidget> alive(shown);
        const WId id = shown->winId();
        const auto turnToMain = [main](bool byTaskBar = false) {
            const std::optional<QPoint> point = byTaskBar ? std::nullopt : freeTitlePoint(main);
            if (point) {
                xTool(u"xdotool"_s, {u"mousemove"_s, QString::number(point->x()), QString::number(point->y()),
                                     u"click"_s, u"1"_s});
            } else {
                // Nothing of the main window's title bar to click: the task bar's way.
                xTool(u"xdotool"_s, {u"windowactivate"_s, QString::number(main->winId())});
            }
        };
        turnToMain();
        if (alive && alive->isModal()) {
            // The main window takes no input while a modal window is open: the click only
            // raises it, if anything; give the window manager the time to.
            QTest::qWait(300);
        } else {
            // A window that moves into its place after its show can come under the pointer
            // just as it clicks, and an activation the window manager had queued for the window
            // can come after the click: the user clicks the main window's title again.
            // Clicks that keep going nowhere are told in the log, and the task bar turns to the
            // main window: what this test looks at is the stacking after the turn.
            int tries = 0;
            QString clicksLost;
            const bool turned = test::waitFor([&] {
                if (QTest::qWaitFor([main] { return main->isActiveWindow(); }, 3000))
                    return true;
                if (++tries == 3)
                    clicksLost = desktopState(main);
                turnToMain(tries >= 3 && tries % 2 == 1);
                return false;
            });
            if (!clicksLost.isEmpty())
                qWarning("clicks on the main window's title went nowhere: %s", qPrintable(clicksLost));
            QVERIFY2(turned, qPrintable(u"the main window never became active; "_s + desktopState(main)));
        }
        // Some windows close when the user turns to another (the folder shop, the print choice).
        if (!alive || !alive->isVisible())
            return;
        const QList<WId> order = stacking();
        QVERIFY2(order.contains(main->winId()) && order.contains(id), qPrintable(xTool(u"xprop"_s, {u"-root"_s})));
        QVERIFY2(order.indexOf(id) > order.indexOf(main->winId()), "the window went behind the main window");
    }

    // Every window as the desktop shows it, on a laptop's screen and on a larger one: its frame
    // lies inside the screen's work area, it leaves the main window's menu bar free (every window
    // stays above the main window), and Escape does what its close button does: it closes the
    // window, or asks what the close button asks.
    void windowsFitAndCloseOnEscape_data() { windowRows(true); }
    void windowsFitAndCloseOnEscape()
    {
        QFETCH(QString, window);
        ProgramFixture p;
        QWidget *shown = WindowSteps::reach(p, window, WindowSteps::showing(window));
        if (!shown)
            return;
        auto *main = qobject_cast<QMainWindow *>(dynamic_cast<QWidget *>(p.windows.find(WindowNames::Vantor)));
        QVERIFY(main && main->isVisible());
        WindowFit::waitUntilSettled(main);
        WindowFit::waitUntilSettled(shown);
        WindowFit::saveShot(shown, window + u" at "_s + screenSize(shown));
        if (const QString dir = qEnvironmentVariable("KD_WINDOW_SHOTS"); !dir.isEmpty())
            shown->screen()->grabWindow(0).save(dir + u"/screen "_s + window + u" at "_s + screenSize(shown) + u".png"_s);
        const QRect work = shown->screen()->availableGeometry();
        const QRect frame = shown->frameGeometry();
        QVERIFY2(work.contains(frame), qPrintable(u"%1 lies at %2 outside %3"_s.arg(window, rectText(frame), rectText(work))));
        if (shown != main) {
            const QRect menu(main->menuBar()->mapToGlobal(QPoint(0, 0)), main->menuBar()->size());
            QVERIFY2(!frame.intersects(menu),
                     qPrintable(u"%1 at %2 covers the menu bar at %3"_s.arg(window, rectText(frame), rectText(menu))));
        }
        if (shown == main)
            return;

        // Escape with the keyboard in the window itself, not in a box that undoes its typing.
        const Qt::WindowFlags flags = shown->windowFlags();
        if (!(flags & Qt::WindowCloseButtonHint) || (flags & Qt::FramelessWindowHint))
            return; // no close button: the start's title window
        if (!shown->isActiveWindow())
            xTool(u"xdotool"_s, {u"windowactivate"_s, QString::number(shown->winId())});
        QVERIFY(QTest::qWaitForWindowActive(shown, test::HangLimitMs));
        if (QWidget *focus = shown->focusWidget())
            focus->clearFocus();
        const qsizetype before = p.asker.asked.size();
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"Escape"_s});
        QTRY_VERIFY2(!p.windows.isLoaded(window) || p.asker.asked.size() > before, "Escape left the window as it was");
        if (!p.windows.isLoaded(window))
            return;
        // Kept after a question: the close button asks the same.
        const QString asked = p.asker.asked.last().text;
        const qsizetype again = p.asker.asked.size();
        shown->close();
        QTRY_VERIFY(p.asker.asked.size() > again);
        QCOMPARE(p.asker.asked.last().text, asked);
    }

    // The program's keys answer in every window the user types in, as in the main window: with
    // the focus inside the window, each reaches a command of that window, and only one.
    void standardKeysAnswered_data() { windowRows(true); }
    void standardKeysAnswered()
    {
        QFETCH(QString, window);
        ProgramFixture p;
        QWidget *shown = WindowSteps::reach(p, window, WindowSteps::showing(window));
        if (!shown)
            return;
        // A modal window waits for its answer; the program's commands wait with it.
        if (shown->isModal())
            return;
        // The user closes the welcome dialog that comes up over the main window at the start,
        // and turns to the window.
        if (window == WindowNames::Vantor) {
            QTest::qWait(200);
            p.windows.unload(WindowNames::NeuAlt);
        }
        if (!shown->isActiveWindow())
            xTool(u"xdotool"_s, {u"windowactivate"_s, QString::number(shown->winId())});
        QVERIFY(QTest::qWaitForWindowActive(shown, test::HangLimitMs));
        for (QWidget *w : shown->findChildren<QWidget *>()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus();
                break;
            }
        }
        ShortcutCatcher catcher;
        qApp->installEventFilter(&catcher);
        for (const QString &key : {u"ctrl+s"_s, u"ctrl+o"_s, u"ctrl+n"_s, u"ctrl+q"_s}) {
            catcher.reached = nullptr;
            catcher.ambiguous = false;
            QVERIFY2(QApplication::activeWindow() == shown,
                     qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : u"none"_s));
            xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, key});
            QTRY_VERIFY2_WITH_TIMEOUT(catcher.reached, qPrintable(key + u" does nothing"_s), test::HangLimitMs);
            QVERIFY2(!catcher.ambiguous, qPrintable(key + u" is taken twice"_s));
            bool inWindow = false;
            for (const QObject *object : catcher.reached->associatedObjects())
                inWindow = inWindow || windowOf(qobject_cast<const QWidget *>(object)) == shown;
            QVERIFY2(inWindow, qPrintable(key + u" reached a command of another window"_s));
        }
    }

    // Saving by its key in a wizard saves what was typed there, as the main window's menu does.
    void saveKeyInWizardSaves()
    {
        ProgramFixture p;
        QLineEdit *box = firstNameBox(p);
        if (!box)
            return;
        xTool(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"0"_s, u"Jonte"_s});
        QTRY_COMPARE(box->text(), u"Jonte"_s);
        const QString file = p.state.app.file.AktuelleDatenDatei;
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"ctrl+s"_s});
        const auto saved = [&file] {
            QFile data(file);
            return data.open(QIODevice::ReadOnly) && data.readAll().contains("Jonte");
        };
        QTRY_VERIFY2(saved(), qPrintable(file));
    }

    // A first name that cannot become the user's name is told after the Tab that left its box,
    // in a message box the user closes with Return: the Tab keeps its place, and what is typed
    // next goes into the box it led to, not back into the first name.
    void tabBeforeTheFirstNameNoticeKeepsItsPlace()
    {
        ProgramFixture p;
        MessageBoxAsker boxes;
        p.asker.delegate = &boxes;
        p.asker.whileOpen = [](const Prompt &) { pressOnceMessageBoxIsActive(u"Return"_s); };
        QLineEdit *first = firstNameBox(p);
        if (!first)
            return;
        QWidget *wizard = first->window();
        first->insert(u"Şahin"_s);
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"Tab"_s});
        QTRY_VERIFY(!p.asker.asked.isEmpty());
        QVERIFY2(p.asker.asked.last().text.contains(u"nicht als Benutzername"_s), qPrintable(p.asker.asked.last().text));
        auto *next = qobject_cast<QLineEdit *>(wizard->focusWidget());
        QVERIFY(next && next != first);
        // The keys go where the X server sends them: to the wizard once the window manager has
        // given it the keyboard back after the box.
        QTRY_VERIFY_WITH_TIMEOUT(wizard->isActiveWindow() && next->hasFocus()
                                     && xTool(u"xdotool"_s, {u"getwindowfocus"_s}).trimmed().toULongLong() == wizard->winId(),
                                 test::HangLimitMs);
        xTool(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"0"_s, u"Oeztuerk"_s});
        QTRY_VERIFY2(next->text().endsWith(u"Oeztuerk"_s), qPrintable(first->text() + u" / "_s + next->text()));
        QCOMPARE(first->text(), u"Şahin"_s);
    }

    // The end by its key, from the main window and from each wizard, reaches the main window's
    // end: the feedback panel of the first end, or the exit dialog when the wizard's typing is
    // unsaved. The panel takes the keyboard on "Programm Ende": Return ends, Escape cancels; the
    // exit dialog stands where it stands when no wizard is open.
    void quitKeyReachesTheEnd_data()
    {
        QTest::addColumn<int>("document"); // the wizard that has the keyboard; -1: the main window
        QTest::addColumn<QString>("answer");
        for (const char *answer : {"Return", "Escape"})
            QTest::addRow("main window, %s", answer) << -1 << QString::fromLatin1(answer);
        const QList<std::pair<const char *, int>> documents{{"CV", DokumentLebenslauf},
                                                            {"letter", DokumentAnschreiben},
                                                            {"third page", DokumentDritteSeite},
                                                            {"cover sheet", DokumentDeckblatt}};
        for (const auto &[tag, document] : documents)
            QTest::addRow("%s wizard, Escape", tag) << int(document) << u"Escape"_s;
        // Saved first, nothing to ask: the feedback panel comes over the main window.
        for (const char *answer : {"Return", "Escape"})
            QTest::addRow("CV wizard saved, %s", answer) << int(DokumentLebenslauf) << QString::fromLatin1(answer);
        // A name typed and not saved: the exit dialog asks.
        QTest::addRow("CV wizard typed, Escape") << int(DokumentLebenslauf) << u"Escape"_s;
    }
    void quitKeyReachesTheEnd()
    {
        QFETCH(int, document);
        QFETCH(QString, answer);
        const bool typed = QByteArray(QTest::currentDataTag()).contains("typed");
        ProgramFixture p;
        p.state.vantorCfg.DritteSeiteHinweisAusFlag = 1;
        QWidget *main = nullptr;
        QWidget *active = nullptr;
        if (typed) {
            QLineEdit *box = firstNameBox(p);
            if (!box)
                return;
            xTool(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"0"_s, u"Jonte"_s});
            QTRY_COMPARE(box->text(), u"Jonte"_s);
            main = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Vantor));
            active = box->window();
        } else {
            main = WindowSteps::reach(p, WindowNames::Vantor, {u"file:muster"_s});
            if (!main)
                return;
            active = main;
        }
        p.windows.unload(WindowNames::NeuAlt);
        if (document >= 0 && !typed) {
            WindowSteps::take(p, u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, document));
            const QString names[] = {WindowNames::Leben_Assi, WindowNames::Schreiben_Assi, WindowNames::DritteSeite,
                                     WindowNames::DECK};
            active = dynamic_cast<QWidget *>(p.windows.find(names[document]));
            QVERIFY(active);
        }
        WindowFit::waitUntilSettled(main);
        WindowFit::waitUntilSettled(active);
        if (!active->isActiveWindow())
            xTool(u"xdotool"_s, {u"windowactivate"_s, QString::number(active->winId())});
        QVERIFY(QTest::qWaitForWindowActive(active, test::HangLimitMs));
        if (QByteArray(QTest::currentDataTag()).contains("saved")) {
            xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"ctrl+s"_s});
            QTRY_VERIFY(!ApplicationWork::unsaved(p.ctx));
        }
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"ctrl+q"_s});

        auto *feedback = main->findChild<QWidget *>(u"FeedbackPicture"_s);
        QTRY_VERIFY2((feedback && feedback->isVisible()) || p.shown(WindowNames::Ende), "Ctrl+Q does nothing");
        QCOMPARE(p.shown(WindowNames::Ende), typed);
        if (typed) {
            auto *ende = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Ende));
            QVERIFY(QTest::qWaitForWindowActive(ende, test::HangLimitMs));
            WindowFit::waitUntilSettled(ende);
            WindowFit::saveShot(ende, u"Ende over "_s + active->objectName());
            if (const QString dir = qEnvironmentVariable("KD_WINDOW_SHOTS"); !dir.isEmpty())
                ende->screen()->grabWindow(0).save(dir + u"/screen Ende over "_s + active->objectName() + u".png"_s);
            // Where the exit dialog stands without a wizard: right of the left panel, as placed
            // over the main window alone.
            auto *border = main->findChild<QWidget *>(u"Border"_s);
            QVERIFY(border);
            const int panelRight = border->mapToGlobal(QPoint(border->width(), 0)).x();
            QVERIFY2(ende->frameGeometry().left() >= panelRight - 1,
                     qPrintable(u"the exit dialog at %1 lies over the left panel (to %2)"_s.arg(rectText(ende->frameGeometry())).arg(panelRight)));
            xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, answer});
            QTRY_VERIFY(!p.windows.isLoaded(WindowNames::Ende));
            QCOMPARE(p.endProgramCalls, 0);
            return;
        }
        QTRY_VERIFY(main->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), u"EndeButton"_s);
        WindowFit::saveShot(main, u"Vantor feedback panel"_s);
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, answer});
        if (answer == u"Return") {
            QTRY_VERIFY(p.endProgramCalls > 0);
        } else {
            QTRY_VERIFY(!feedback->isVisible());
            QCOMPARE(p.endProgramCalls, 0);
        }
    }

    // On every page of the wizards, with something typed into the page and the keyboard still in
    // that box, the end's key shows the exit dialog, which stays until it is answered: letting go
    // of the keys in the box builds the page's preview meanwhile. After "Abbrechen" the user's
    // next save keeps the program open.
    void quitKeyOnEveryWizardPageAsks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Steps>("steps");
        // The CV of an experienced applicant and of a pupil, the letter and the third page,
        // opened from their files.
        for (const WindowSteps::WizardStep &page : WindowSteps::wizardSteps()) {
            QTest::newRow(qPrintable(page.tag)) << page.window << page.steps;
            // The jobs in their grid, a cell being typed into.
            if (page.window == WindowNames::Leben_Assi && page.tag.endsWith(StatusPanelTables::entryName(PanelArray::Leben, 5)))
                QTest::newRow(qPrintable(page.tag + u" grid"_s)) << page.window << (page.steps + Steps{u"click:ListenAnsichtCommand"_s});
        }
        // A new application, begun in the welcome dialog.
        for (int step : StatusPanelTables::stepOrder(PanelArray::Leben, false)) {
            const Steps steps{u"show:NeuAlt"_s, u"click:command1"_s, u"click:command7"_s, u"click:Command3"_s,
                              u"type:VornameBox:Jonte"_s,
                              u"click:"_s + StatusPanelTables::entryName(PanelArray::Leben, step)};
            QTest::addRow("new application, CV step %d", step) << WindowNames::Leben_Assi << steps;
        }
    }
    void quitKeyOnEveryWizardPageAsks()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        ProgramFixture p;
        p.state.vantorCfg.DritteSeiteHinweisAusFlag = 1;
        QWidget *wizard = WindowSteps::reach(p, window, steps);
        if (!wizard)
            return;
        p.windows.unload(WindowNames::NeuAlt);
        const auto activate = [wizard] {
            WindowFit::waitUntilSettled(wizard);
            if (!wizard->isActiveWindow())
                xTool(u"xdotool"_s, {u"windowactivate"_s, QString::number(wizard->winId())});
            return QTest::qWaitForWindowActive(wizard, test::HangLimitMs);
        };
        QVERIFY(activate());
        // The user types into the page's first box and keeps the keyboard there; on a page of
        // choices only, the user chooses one.
        if (auto *grid = wizard->findChild<QTableView *>(); grid && grid->isVisible()) {
            QVERIFY(grid->model()->rowCount() > 0);
            const QRect cell = grid->visualRect(grid->model()->index(0, grid->model()->columnCount() - 2));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            // One cell typed and taken, the next one still being typed into.
            xTool(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"20"_s, u"e"_s});
            xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"Return"_s});
            QTRY_VERIFY(ApplicationWork::unsaved(p.ctx));
            xTool(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"20"_s, u"e"_s});
            QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()) && grid->isAncestorOf(QApplication::focusWidget()));
            WindowFit::waitUntilSettled(wizard);
        } else if (QWidget *box = typedBox(wizard)) {
            box->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(box->hasFocus());
            xTool(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"20"_s, u"e"_s});
            WindowFit::waitUntilSettled(wizard);
            QVERIFY2(box->hasFocus(), "the box lost the keyboard");
        } else {
            QAbstractButton *choice = openChoice(wizard);
            QVERIFY2(choice, "the page has neither a box nor a choice");
            QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
            WindowFit::waitUntilSettled(wizard);
        }
        QVERIFY(ApplicationWork::unsaved(p.ctx));
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"ctrl+q"_s});
        QTRY_VERIFY2(p.shown(WindowNames::Ende), "Ctrl+Q shows no exit dialog");
        // The dialog takes the keyboard from the page's box, which hands on what it holds.
        const QPointer<QWidget> ende = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Ende));
        QVERIFY(QTest::qWaitForWindowActive(ende, test::HangLimitMs));
        WindowFit::waitUntilSettled(wizard);
        QVERIFY2(ende && p.shown(WindowNames::Ende), "the exit dialog went unanswered");
        WindowFit::waitUntilSettled(ende);
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"Escape"_s});
        QTRY_VERIFY(!p.windows.isLoaded(WindowNames::Ende));
        QVERIFY(p.windows.isLoaded(window));
        QVERIFY(activate());
        // A new application is saved under the name the user gives it.
        if (p.state.app.file.AktuelleDatenDatei.isEmpty())
            p.dialogs.paths.enqueue(p.paths().datenOrdner() + u"Bewerbungsdaten Jonte.kvf"_s);
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"ctrl+s"_s});
        QTRY_VERIFY(!ApplicationWork::unsaved(p.ctx));
        WindowFit::waitUntilSettled(wizard);
        QCOMPARE(p.endProgramCalls, 0);
        QVERIFY(p.windows.isLoaded(WindowNames::Vantor));
    }

    // The table of applications stays where it is, inside the screen, while the user opens its
    // cost lists one panel after the other: a click meant for a panel's button lands on it.
    void tableStaysAsCostPanelsOpen_data()
    {
        QTest::addColumn<Steps>("clicks");
        QTest::newRow("Arbeitsagentur") << Steps{u"ArbeitsamtDatenbankCommand"_s, u"ArbeitsamtKostenListe"_s,
                                                 u"ArbeitsamtAusgabeGrunddaten"_s};
        QTest::newRow("Finanzamt") << Steps{u"FinanzamtCommand"_s, u"GrunddatenKostenCommand"_s, u"Command2"_s};
    }
    void tableStaysAsCostPanelsOpen()
    {
        QFETCH(Steps, clicks);
        ProgramFixture p;
        QWidget *table = WindowSteps::reach(p, WindowNames::Verwaltung, {u"table"_s, u"show:Verwaltung"_s});
        if (!table)
            return;
        const auto frame = [table] {
            const QWindow *handle = table->windowHandle();
            return handle ? table->geometry().marginsAdded(handle->frameMargins()) : table->frameGeometry();
        };
        const auto describe = [](const QRect &r) { return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
        const QRect room = table->screen()->availableGeometry();
        const QRect first = frame();
        QVERIFY2(room.contains(first), qPrintable(u"%1 beyond %2"_s.arg(describe(first), describe(room))));
        for (const QString &click : clicks) {
            WindowSteps::take(p, u"click:"_s + click);
            WindowFit::waitUntilSettled(table);
            QVERIFY2(room.contains(frame()), qPrintable(click + u": "_s + describe(frame())));
            QVERIFY2(frame().topLeft() == first.topLeft(),
                     qPrintable(click + u": moved from "_s + describe(first) + u" to "_s + describe(frame())));
        }
    }

    // The CV wizard stays where it is as "Weiter" leads a new application from page to page:
    // a click meant for the next page's box lands on it.
    void cvWizardStaysAsItsPagesChange()
    {
        ProgramFixture p;
        QWidget *cv = WindowSteps::reach(p, WindowNames::Leben_Assi,
                                         {u"show:NeuAlt"_s, u"click:command1"_s, u"click:command7"_s});
        if (!cv)
            return;
        const auto frame = [cv] {
            const QWindow *handle = cv->windowHandle();
            return handle ? cv->geometry().marginsAdded(handle->frameMargins()) : cv->frameGeometry();
        };
        const auto describe = [](const QRect &r) { return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
        WindowFit::waitUntilSettled(cv);
        const QRect first = frame();
        QVERIFY2(cv->screen()->availableGeometry().contains(first), qPrintable(describe(first)));
        // From the welcome page to "Grunddaten", typed into, and on.
        for (int page = 0; page <= 4; ++page) {
            WindowSteps::take(p, page == 0 ? u"click:Command3"_s : u"click:weiter"_s);
            if (page == 0)
                WindowSteps::take(p, u"type:VornameBox:Jonte"_s);
            WindowFit::waitUntilSettled(cv);
            QVERIFY2(p.shown(WindowNames::Leben_Assi), "the wizard closed");
            QVERIFY2(frame() == first, qPrintable(u"page %1: moved from %2 to %3"_s.arg(page).arg(describe(first), describe(frame()))));
        }
    }

    // The print key in the main window opens the text output, as the toolbar's print button does.
    void printKeyOpensTheTextOutput()
    {
        ProgramFixture p;
        QWidget *main = WindowSteps::reach(p, WindowNames::Vantor, {u"file:muster"_s});
        if (!main)
            return;
        p.windows.unload(WindowNames::NeuAlt);
        if (!main->isActiveWindow())
            xTool(u"xdotool"_s, {u"windowactivate"_s, QString::number(main->winId())});
        QVERIFY(QTest::qWaitForWindowActive(main, test::HangLimitMs));
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"ctrl+p"_s});
        QTRY_VERIFY(p.shown(WindowNames::DruckenForm));
    }

    // The CV wizard's welcome page, as a new application opens it: "Weiter" has the keyboard,
    // Return goes on to the first step, and Escape does what the close button does.
    void cvWelcomePageKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Return") << u"Return"_s;
        QTest::newRow("Escape") << u"Escape"_s;
    }
    void cvWelcomePageKeys()
    {
        QFETCH(QString, key);
        ProgramFixture p;
        QWidget *welcome = WindowSteps::reach(p, WindowNames::NeuAlt, {u"show:"_s + WindowNames::NeuAlt});
        if (!welcome)
            return;
        WindowSteps::take(p, u"click:command1"_s);
        WindowSteps::take(p, u"click:command7"_s);
        QTRY_VERIFY(p.shown(WindowNames::Leben_Assi));
        auto *cv = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Leben_Assi));
        auto *page = cv->findChild<QWidget *>(u"AssiWillkommenPicture"_s);
        QVERIFY(page && page->isVisible());
        WindowFit::waitUntilSettled(cv);
        QVERIFY(QTest::qWaitForWindowActive(cv, test::HangLimitMs));
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), u"Command3"_s);
        const qsizetype before = p.asker.asked.size();
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, key});
        if (key == u"Return") {
            QTRY_VERIFY(!page->isVisible());
            QVERIFY(p.windows.isLoaded(WindowNames::Leben_Assi));
            return;
        }
        QTRY_VERIFY2(!p.windows.isLoaded(WindowNames::Leben_Assi) || p.asker.asked.size() > before,
                     "Escape left the wizard as it was");
    }

    // The welcome dialog's "Benutzerverwaltung" is reached by Tab after the buttons above it,
    // and Return opens the users window.
    void welcomeUsersEntryByTab()
    {
        ProgramFixture p;
        auto *welcome = WindowSteps::reach(p, WindowNames::NeuAlt, {u"show:"_s + WindowNames::NeuAlt});
        if (!welcome)
            return;
        WindowFit::waitUntilSettled(welcome);
        if (!welcome->isActiveWindow())
            xTool(u"xdotool"_s, {u"windowactivate"_s, QString::number(welcome->winId())});
        QVERIFY(QTest::qWaitForWindowActive(welcome, test::HangLimitMs));
        auto *first = welcome->findChild<QWidget *>(u"command1"_s);
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        QStringList reached;
        const auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        for (int tabs = 0; tabs < 3 && focused() != u"Label1"; ++tabs) {
            const QString from = focused();
            xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"Tab"_s});
            QTRY_VERIFY(focused() != from);
            reached << focused();
        }
        QVERIFY2(focused() == u"Label1", qPrintable(reached.join(u", "_s)));
        xTool(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"Return"_s});
        QTRY_VERIFY(p.shown(WindowNames::BenutzerForm));
    }

    // On every step of the wizards, chosen with the pointer in the main window's step list, the
    // box painted as the one being typed into has the keyboard focus: a key pressed at once
    // lands in it.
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
        const QString entry = steps.takeLast().section(u':', 1);
        QWidget *wizard = WindowSteps::reach(p, window, steps);
        if (!wizard)
            return;
        auto *main = dynamic_cast<QWidget *>(p.windows.find(WindowNames::Vantor));
        QVERIFY(main);
        auto *choice = main->findChild<QAbstractButton *>(entry);
        QVERIFY2(choice && choice->isVisible(), qPrintable(entry));
        // A click on the step chosen already chooses nothing: the user comes from another step.
        if (choice->isChecked()) {
            const QString other = entry.section(u'_', 0, -2) + (entry.endsWith(u"_1") ? u"_2"_s : u"_1"_s);
            WindowSteps::take(p, u"click:"_s + other);
            QVERIFY(!choice->isChecked());
        }
        // The pointer goes where the main window lies on the screen, once the window manager
        // has placed it.
        WindowFit::waitUntilSettled(main);
        QSignalSpy clicked(choice, &QAbstractButton::clicked);
        QSignalSpy turns(qApp, &QGuiApplication::focusWindowChanged);
        QVERIFY2(clickWithPointerUntil(choice, [&clicked] { return !clicked.isEmpty(); }),
                 qPrintable(u"%1 at %2 never clicked; %3"_s.arg(
                     entry, rectText(QRect(choice->mapToGlobal(QPoint(0, 0)), choice->size())), desktopState(main))));
        QVERIFY(choice->isChecked());
        // The window manager activates the main window for the click, the program the wizard
        // after it: the wizard is looked at once both turns have come.
        const auto turnedTo = [&turns](const QWidget *window) {
            qsizetype last = -1;
            for (qsizetype i = 0; i < turns.size(); ++i)
                if (turns.at(i).value(0).value<QWindow *>() == window->windowHandle())
                    last = i;
            return last;
        };
        QTRY_VERIFY(turnedTo(main) >= 0 && turnedTo(wizard) > turnedTo(main));
        QTRY_VERIFY(wizard->isActiveWindow());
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

    // Every entry of the welcome dialog opens what it names when the pointer comes over the
    // entries first, as a hand does on its way: the data file, each kind of recent text, and the
    // new application. The text preview the pointer calls up never lies over an entry.
    void welcomeDialogEntriesOpen_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text"); // the name of the recent text; empty for the others
        QTest::newRow("data file") << u"LetzteKVFButton"_s << QString();
        QTest::newRow("CV") << u"LetzterLebenslaufButton"_s << u"Lebenslauf Thomas Mustermann"_s;
        QTest::newRow("letter") << u"LetztesSchreibenButton"_s << u"Anschreiben Mittelhessische Fahrzeugteile GmbH"_s;
        QTest::newRow("third page") << u"LetzteDritteseiteButton"_s << u"Dritte Seite Thomas Mustermann"_s;
        QTest::newRow("cover sheet") << u"LetztesDeckblattButton"_s << u"Deckblatt Thomas Mustermann"_s;
        QTest::newRow("new application") << u"command1"_s << QString();
    }
    void welcomeDialogEntriesOpen()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        ProgramFixture p;
        p.start();
        WindowSteps::take(p, u"file:muster"_s);
        WindowSteps::take(p, u"recent"_s);
        const QString dataFile = p.state.app.file.AktuelleDatenDatei;
        // The four texts of the list, each with its kind's opening words.
        const QList<std::pair<const char *, QString>> texts{{"L E B E N S L A U F", u"Lebenslauf Thomas Mustermann"_s},
                                                            {"Sehr geehrte Frau Schneider,", u"Anschreiben Mittelhessische Fahrzeugteile GmbH"_s},
                                                            {"Dritte Seite", u"Dritte Seite Thomas Mustermann"_s},
                                                            {"Deckblatt", u"Deckblatt Thomas Mustermann"_s}};
        for (const auto &[words, name] : texts) {
            QFile rtf(p.paths().datenOrdner() + name + u".rtf"_s);
            QVERIFY(rtf.open(QIODevice::WriteOnly));
            rtf.write(QByteArray("{\\rtf1\\ansi ") + words + "\\par}");
        }
        p.windows.unload(WindowNames::NeuAlt);
        WindowSteps::take(p, u"show:"_s + WindowNames::NeuAlt);
        auto *welcome = dynamic_cast<QWidget *>(p.windows.find(WindowNames::NeuAlt));
        QVERIFY(welcome && welcome->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(welcome, test::HangLimitMs));
        WindowFit::waitUntilSettled(welcome);
        WindowFit::saveShot(welcome, u"NeuAlt recent entries"_s);
        const QStringList entries{u"LetzteKVFButton"_s, u"LetzterLebenslaufButton"_s, u"LetztesSchreibenButton"_s,
                                  u"LetzteDritteseiteButton"_s, u"LetztesDeckblattButton"_s};
        for (const QString &over : entries) {
            auto *button = welcome->findChild<QWidget *>(over);
            QVERIFY2(button && button->isVisible(), qPrintable(over));
            const QPoint centre = button->mapToGlobal(button->rect().center());
            xTool(u"xdotool"_s, {u"mousemove"_s, QString::number(centre.x()), QString::number(centre.y())});
            QTRY_VERIFY2(button->underMouse(), qPrintable(over));
        }
        WindowFit::saveShot(welcome, u"NeuAlt preview "_s + QString::fromLatin1(QTest::currentDataTag()));
        auto *target = welcome->findChild<QAbstractButton *>(entry);
        QVERIFY2(target && target->isVisible(), qPrintable(entry));
        // The sample's jobs are not rated for a letter: asked about that, the user goes on to the
        // letter ("Nein"); "Ja" would lead to the rating instead.
        p.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.text.contains(u"nicht bewertet"_s))
                return Prompt::Answer::No;
            return std::nullopt;
        };
        QSignalSpy clicked(target, &QAbstractButton::clicked);
        clickWithPointer(target);
        QTRY_COMPARE(clicked.count(), 1);
        for (const Prompt &prompt : std::as_const(p.asker.asked))
            QVERIFY2(!prompt.text.contains(u"existiert nicht mehr"_s), qPrintable(prompt.text));
        if (entry == u"command1") {
            auto *start = welcome->findChild<QAbstractButton *>(u"command7"_s);
            QTRY_VERIFY(start && start->isVisible());
            clickWithPointer(start);
            QTRY_VERIFY(p.shown(WindowNames::Leben_Assi));
            return;
        }
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, dataFile);
        if (text.isEmpty())
            return;
        ManagedWindow *output = nullptr;
        QStringList asked;
        // On one line each: a CR in a question's text would hide it in the failure message.
        for (const Prompt &prompt : std::as_const(p.asker.asked))
            asked << prompt.text.simplified();
        const auto opened = [&p, &output] {
            p.timers.advance(100);
            output = p.windows.find(WindowNames::TextausgabeForm);
            return output && output->isWindowVisible();
        };
        QTRY_VERIFY2(opened(), qPrintable(p.windows.loadedNames().join(u", "_s) + u"; asked: "_s + asked.join(u" | "_s)));
        QCOMPARE(output->controlProperty(u"TextLadenSpeichernNameBox"_s, ControlProperty::Text).toString(), text);
    }

private:
    // The first-name box of the CV wizard over a sample application, reached through the main
    // window's step list, with the keyboard in it and its text selected; null when the test is
    // over.
    static QLineEdit *firstNameBox(ProgramFixture &p)
    {
        const Steps steps{u"file:absolvent"_s,
                          u"click:"_s + StatusPanelTables::entryName(PanelArray::Dokument, DokumentLebenslauf),
                          u"click:"_s + StatusPanelTables::entryName(PanelArray::Leben, 0)};
        QWidget *wizard = WindowSteps::reach(p, WindowNames::Leben_Assi, steps);
        if (!wizard)
            return nullptr;
        auto *box = wizard->findChild<QLineEdit *>(u"VornameBox"_s);
        if (!QTest::qWaitForWindowActive(wizard, test::HangLimitMs) || !box || !box->isVisible()) {
            QTest::qFail("the first-name box is not there to type in", __FILE__, __LINE__);
            return nullptr;
        }
        box->setFocus();
        if (!test::waitFor([box] { return QApplication::focusWidget() == box; })) {
            QTest::qFail("the first-name box does not take the keyboard", __FILE__, __LINE__);
            return nullptr;
        }
        box->selectAll();
        return box;
    }

    // A row for every window of the program, the main window's as asked.
    static void windowRows(bool withMain)
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowNames::all()) {
            if ((withMain || name != WindowNames::Vantor) && !proceduresWithoutWindow().contains(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }
};

KD_WINDOW_FIT_MAIN(TestDesktopWindows)
#include "tst_desktopwindows.moc"
