/*
 * Drives the program's windows with simulated clicks and keys, and runs the test program again as
 * a child process that a test can end. The steps find controls by object name, act only on visible
 * ones in an active window, and let the event loop run before they report success. Modal windows
 * block the code that opens them, so their steps are set up beforehand on a polling timer. For the
 * child, one side prints a word on standard output when it is ready and the other waits for it.
 */
#include "ProgramSteps.h"
#include "WindowFit.h"

#include "app/ProgramMain.h"
#include "frame/maintenance/DataBackup.h"
#include "frame/maintenance/ui/FolderTree.h"
#include "frame/maintenance/ui/RecoveryForm.h"
#include "session/ui/MessageBoxAsker.h"
#include "session/ui/ModalLoops.h"
#include "session/ui/QtFileDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace kd::test::ProgramSteps {

namespace {

// Keys and focus belong to the active window, so click() and type() give up when activation does
// not come within the limit.
bool activate(QWidget *widget)
{
    QWidget *window = widget->window();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, test::hangLimit(5000));
}

} // namespace

// A refused start returns false without waiting. True means that finished arrived, whatever its
// Result holds.
bool backUpData(ProgramFixture &p)
{
    DataBackup backup(p.platform);
    bool done = false;
    QObject::connect(&backup, &DataBackup::finished, &backup, [&done](const DataBackup::Result &) { done = true; });
    DataBackup::Request request;
    request.source = p.paths().datenOrdner();
    request.targetFolder = p.paths().eigeneDateienPfad() + u"/Sicherung"_s;
    QDir().mkpath(request.targetFolder);
    return backup.start(request) && test::waitFor([&done] { return done; }, 30000);
}

// The restore of the backup into the data folder, as the restore window runs it.
bool restoreBackup(ProgramFixture &p)
{
    auto *w = p.windows.load(RecoveryForm::name());
    if (!w)
        return false;
    w->showWindow();
    auto *tree = windowWidget(p, RecoveryForm::name())->findChild<FolderTree *>(u"Tree1"_s);
    if (!tree || !tree->select(p.paths().eigeneDateienPfad() + u"/Sicherung"_s))
        return false;
    w->pressControl(u"StandardVerzeichnisOption"_s);
    w->pressControl(u"xpButton1"_s);
    // The restore runs on after the button press, and EndeLabel becoming visible is taken as its
    // end.
    return test::waitFor([&p] { return p.visible(RecoveryForm::name(), u"EndeLabel"_s); }, 30000);
}

QWidget *windowWidget(FlowFixture &p, const QString &window)
{
    // A loaded window need not be a widget, hence the dynamic_cast; a null from find() stays null.
    return dynamic_cast<QWidget *>(p.windows.find(window));
}

void settle()
{
    // Handling one event may post another, so a single round could leave work behind. The count is
    // fixed: timers and longer work need waitFor() instead.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

bool click(FlowFixture &p, const QString &window, const QString &button)
{
    auto *b = control<QAbstractButton>(p, window, button);
    if (!b || !b->isVisible() || !b->isEnabled() || !activate(b))
        return false;
    // An option or a check box takes the click on its mark, not beside its caption.
    const bool marked = qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b);
    // QTest takes a null point as the centre of the widget. A marked button 20 pixels high is
    // clicked at (8, 10).
    QTest::mouseClick(b, Qt::LeftButton, {}, marked ? QPoint(8, b->height() / 2) : QPoint());
    settle();
    return true;
}

// Nothing is cleared first. The result is false if the box ends up with anything but `text`, be it
// old content that stayed, refused characters or a rewrite on leaving.
bool type(FlowFixture &p, const QString &window, const QString &box, const QString &text, bool leave)
{
    auto *edit = control<QLineEdit>(p, window, box);
    if (!edit || !edit->isVisible() || !activate(edit))
        return false;
    edit->setFocus(Qt::MouseFocusReason);
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(edit, char(ch.unicode()));
        else // a letter of another alphabet, as an input method delivers it
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    if (leave)
        QTest::keyClick(edit, Qt::Key_Tab);
    settle();
    return edit->text() == text;
}

QString lineText(FlowFixture &p, const QString &window, const QString &box)
{
    auto *edit = control<QLineEdit>(p, window, box);
    return edit ? edit->text() : u"<no box>"_s;
}

QLineEdit *tableCellEditor(FlowFixture &p)
{
    auto *grid = control<QTableView>(p, WindowNames::Verwaltung, u"Grid"_s);
    if (!grid)
        return nullptr;
    // Item views place their cell editors on the viewport; a closed one may linger there hidden
    // until it is deleted.
    for (auto *editor : grid->viewport()->findChildren<QLineEdit *>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

QLineEdit *editFirstTableCell(FlowFixture &p)
{
    auto *grid = control<QTableView>(p, WindowNames::Verwaltung, u"Grid"_s);
    if (!grid)
        return nullptr;
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        const QModelIndex cell = grid->model()->index(0, column);
        if (grid->isColumnHidden(column) || !(grid->model()->flags(cell) & Qt::ItemIsEditable))
            continue;
        grid->setCurrentIndex(cell);
        // This edit() reports no result, so the editor is looked up afterwards and is null if none
        // opened.
        grid->edit(cell);
        settle();
        return tableCellEditor(p);
    }
    return nullptr;
}

// The timer also fires inside a modal window's own event loop, where the caller's next line cannot
// run yet. Whatever `steps` refers to must outlive the timer.
std::unique_ptr<QTimer> whenShown(FlowFixture &p, const QString &window, std::function<void()> steps)
{
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, timer, [&p, window, steps = std::move(steps), timer] {
        if (!p.shown(window))
            return;
        // Stopped before the steps, because they process events and a further timeout would run
        // them again.
        timer->stop();
        steps();
    });
    timer->start();
    return poll;
}

bool newApplication(ProgramFixture &p, bool withBasicData)
{
    if (!click(p, WindowNames::NeuAlt, u"command1"_s))
        return false;
    if (withBasicData && !click(p, WindowNames::NeuAlt, u"GrunddatenCheck1"_s))
        return false;
    // command7 only counts as done once the welcome dialog is unloaded, since the next click goes
    // to another window.
    if (!click(p, WindowNames::NeuAlt, u"command7"_s)
        || !test::waitFor([&p] { return !p.windows.isLoaded(WindowNames::NeuAlt); }, 5000))
        return false;
    return withBasicData || click(p, WindowNames::Leben_Assi, u"Command3"_s);
}

bool typeApplicant(ProgramFixture &p, const QString &vorname, const QString &name)
{
    const QString cv = WindowNames::Leben_Assi;
    return type(p, cv, u"VornameBox"_s, vorname) && type(p, cv, u"NameBox"_s, name)
        && type(p, cv, u"PostleitzahlBox"_s, u"28195"_s) && type(p, cv, u"WohnortBox"_s, u"Bremen"_s)
        && type(p, cv, u"TelefonNrBox"_s, u"0421 123456"_s);
}

bool chooseUserInUsersWindow(ProgramFixture &p, const QString &name)
{
    const QString users = WindowNames::BenutzerForm;
    bool done = false;
    // Set up before the menu is pressed, as that call may not return until the window closes. The
    // timer is declared after `done` and destroyed before it, so the steps cannot write to a dead
    // variable.
    const auto poll = whenShown(p, users, [&p, &done, name, users] {
        for (int slot = 1; slot <= 5; ++slot) {
            auto *button = control<QAbstractButton>(p, users, u"Benutzer%1Command"_s.arg(slot));
            if (button && button->isVisible() && WindowFit::shownText(button) == name) {
                done = click(p, users, button->objectName());
                return;
            }
        }
        // "Neuer Benutzer" opens the first free slot for the name.
        if (!click(p, users, u"Command2"_s))
            return;
        // The box that became visible tells which slot was opened: if it is Benutzer3Text, the
        // name goes there, Benutzer3OKCommand confirms it and Benutzer3Command chooses it.
        for (int slot = 2; slot <= 5; ++slot) {
            auto *box = control<QLineEdit>(p, users, u"Benutzer%1Text"_s.arg(slot));
            if (box && box->isVisible()) {
                done = type(p, users, box->objectName(), name, false)
                    && click(p, users, u"Benutzer%1OKCommand"_s.arg(slot))
                    && click(p, users, u"Benutzer%1Command"_s.arg(slot));
                return;
            }
        }
    });
    // Only prompts added from here on end the wait early: with 2 recorded before, a refusal makes
    // it 3, and the window still being loaded then gives false.
    const qsizetype askedBefore = p.asker.asked.size();
    p.vantor()->pressControl(u"MenueBenutzerverwaltung"_s);
    // The window closes with the switch; a refused switch tells why and leaves it open.
    const bool closed = test::waitFor([&] { return done && (!p.windows.isLoaded(users) || p.asker.asked.size() > askedBefore); })
        && !p.windows.isLoaded(users);
    // The fixture's timers run on a manual clock, so this second passes only when it is advanced.
    p.timers.advance(1000); // the next dialog after the users window
    settle();
    return closed && p.state.AktuellerBenutzer == name;
}

// The steps run after this function has returned, so the name is copied into them. Without a
// button of that name nothing is clicked and the window stays open.
std::unique_ptr<QTimer> chooseUserAtStart(ProgramFixture &p, const QString &name)
{
    return whenShown(p, WindowNames::BenutzerForm, [&p, name] {
        for (int slot = 1; slot <= 5; ++slot) {
            auto *button = control<QAbstractButton>(p, WindowNames::BenutzerForm, u"Benutzer%1Command"_s.arg(slot));
            if (button && button->isVisible() && WindowFit::shownText(button) == name) {
                click(p, WindowNames::BenutzerForm, button->objectName());
                return;
            }
        }
    });
}

bool isCrashNotice(const Prompt &prompt)
{
    return prompt.text.startsWith(u"Der KARVOLINDEXAMORA wurde bei der letzten Benutzung nicht ordnungsgemäß beendet.");
}

// Searches every prompt recorded so far, not just the latest.
bool crashNoticeAsked(const ProgramFixture &p)
{
    for (const Prompt &prompt : p.asker.asked) {
        if (isCrashNotice(prompt))
            return true;
    }
    return false;
}

std::unique_ptr<QProcess> startChild(const QProcessEnvironment &environment)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Variables of the same name replace the inherited ones.
    env.insert(environment);
    child->setProcessEnvironment(env);
    // Errors go straight to the parent's stderr, which leaves only standard output to be searched
    // for the word.
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), {});
    QByteArray output;
    // The 60 seconds start anew with each piece of output; the wait also fails when the child
    // exits.
    while (child->waitForReadyRead(60000)) {
        // Collected because the word may arrive split over two reads, such as "ber" and "eit\n".
        output += child->readAllStandardOutput();
        if (output.contains("bereit\n"))
            return child;
    }
    // Destroying the QProcess on this path kills a child that is still running.
    return nullptr;
}

void ready()
{
    std::fputs("bereit\n", stdout);
    // Output to a pipe is buffered, so without the flush the parent would not see the word while
    // the child waits.
    std::fflush(stdout);
}

struct EndingSession::Dialogs
{
    MessageBoxAsker boxes;
    QtFileDialogs files;
    QObject sessionWatch;
    QTimer openWatch;
};

EndingSession::EndingSession(ProgramFixture &p)
    : m_p(p)
    , m_dialogs(std::make_unique<Dialogs>())
{
    // Passed as a function because sessionEnding may change after the dialogs are set up.
    const auto ending = [&p] { return p.state.start.sessionEnding; };
    m_dialogs->boxes.refuseWhile(ending);
    m_dialogs->files.refuseWhile(ending);
    endWithTheSession(p.ctx, m_dialogs->sessionWatch);
    // The end comes once every menu, dialog and modal window that was open has returned.
    m_p.ctx.endProgram = [this, end = std::move(m_p.ctx.endProgram)] {
        // Noted before the earlier handler runs, and kept: a later call outside any loop does not
        // clear it.
        m_endedInsideALoop = m_endedInsideALoop || ModalLoops::nestedIn(0);
        if (end)
            end();
    };
    QTimer *watch = &m_dialogs->openWatch;
    QObject::connect(watch, &QTimer::timeout, watch, [watch] {
        // A modal window of the program that is no QDialog does not count as an open question.
        // Stopping the watch first keeps the word from being printed twice.
        if (qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            watch->stop();
            ready();
        }
    });
}

EndingSession::~EndingSession()
{
    // The fixture outlives this object, and its delegates point into m_dialogs, which goes right
    // after this body.
    m_p.asker.delegate = nullptr;
    m_p.dialogs.delegate = nullptr;
}

// Only here does the watch start, so a test that does not call this has to print ready() itself.
void EndingSession::leaveOpen()
{
    m_p.asker.delegate = &m_dialogs->boxes;
    m_p.dialogs.delegate = &m_dialogs->files;
    m_dialogs->openWatch.start(20);
}

int EndingSession::waitForTheEnd()
{
    // Sleeps until events arrive and has no time limit; it returns at once if the end was already
    // counted.
    while (m_p.endProgramCalls == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (m_endedInsideALoop) {
        std::fputs("The program ended while a menu or dialog still waited.\n", stderr);
        // A code of its own lets the parent tell this end from a proper one.
        return 3;
    }
    return 0;
}

} // namespace kd::test::ProgramSteps
