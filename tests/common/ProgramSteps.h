#pragma once

#include "ProgramFixture.h"

#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QProcess;
class QTimer;
class QWidget;

// The user's own steps through the program's real windows (ProgramFixture), for the journeys
// in which nothing typed may be lost, and the program run as a child process that a test kills
// or ends as the desktop session does.
namespace kd::test::ProgramSteps {

// The window's widget, and a named control of it; null when there is none.
QWidget *windowWidget(FlowFixture &p, const QString &window);
template <class T = QWidget>
T *control(FlowFixture &p, const QString &window, const QString &name)
{
    QWidget *w = windowWidget(p, window);
    return w ? w->findChild<T *>(name) : nullptr;
}

// Lets queued unloads and focus changes run.
void settle();

// A backup of the data folder into "Sicherung" beside it, and its restore into the data folder
// as the user runs it in the restore window; true once each has ended.
bool backUpData(ProgramFixture &p);
bool restoreBackup(ProgramFixture &p);

// A click on a shown, enabled button, option or check box, as the user gives it.
bool click(FlowFixture &p, const QString &window, const QString &button);
// Typing into a box, as the user does: into it, the text, and (unless told not to) on with Tab.
bool type(FlowFixture &p, const QString &window, const QString &box, const QString &text, bool leave = true);
// The text of a line box; "<no box>" when the window lacks it.
QString lineText(FlowFixture &p, const QString &window, const QString &box);

// The table of applications' grid: the box of the cell being typed into (null when no cell is),
// and the first cell of its first row that a user can type into, opened for typing.
QLineEdit *tableCellEditor(FlowFixture &p);
QLineEdit *editFirstTableCell(FlowFixture &p);

// Runs `steps` once `window` is shown: for the modal windows, whose loop the steps run in. The
// watch ends with the returned timer.
[[nodiscard]] std::unique_ptr<QTimer> whenShown(FlowFixture &p, const QString &window, std::function<void()> steps);

// The welcome dialog's new application, into the CV wizard's first step.
bool newApplication(ProgramFixture &p, bool withBasicData = false);
// The applicant's data on the CV wizard's first step.
bool typeApplicant(ProgramFixture &p, const QString &vorname, const QString &name);
// A user made (unless there is one of that name) and chosen in the users window from the menu,
// and the second that the main window waits before its next dialog. The answers to the
// questions the change brings (the open application's save question, the autosave that waits
// for the user) come from the fixture's queue.
bool chooseUserInUsersWindow(ProgramFixture &p, const QString &name);
// The users window of a start with several users: `name` is chosen.
[[nodiscard]] std::unique_ptr<QTimer> chooseUserAtStart(ProgramFixture &p, const QString &name);

// The start's question that offers the autosave of an unclean end.
bool isCrashNotice(const Prompt &prompt);
bool crashNoticeAsked(const ProgramFixture &p);

// The test program run again as a child with `environment` added: it takes the steps the
// environment names and prints `ready()` once it is where the test ends it. Null when it did
// not get there within a minute.
std::unique_ptr<QProcess> startChild(const QProcessEnvironment &environment);
// The child's word that it is ready to be ended.
void ready();

// The child's program as the desktop session ends it: SIGTERM ends it as the program's main
// does, and a question left open is the program's own message box or file dialog.
class EndingSession
{
public:
    explicit EndingSession(ProgramFixture &p);
    ~EndingSession();
    EndingSession(const EndingSession &) = delete;
    EndingSession &operator=(const EndingSession &) = delete;

    // Questions and file dialogs the queues do not answer stay open; the child is ready once
    // one is open.
    void leaveOpen();
    // Waits until the program ended; the child's exit code.
    int waitForTheEnd();

private:
    struct Dialogs;
    ProgramFixture &m_p;
    std::unique_ptr<Dialogs> m_dialogs;
    bool m_endedInsideALoop = false;
};

} // namespace kd::test::ProgramSteps
