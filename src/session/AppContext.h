#pragma once

#include "session/ApplicationLog.h"
#include "session/Asker.h"
#include "session/DataFileCommands.h"
#include "session/DocumentOutput.h"
#include "session/DocumentPreviews.h"
#include "session/FileDialogs.h"
#include "session/IntervalTimer.h"
#include "session/ProgramState.h"
#include "session/UserRenaming.h"
#include "session/WindowRegistry.h"
#include "session/WorkLedger.h"
#include "platform/PlatformServices.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QPrinter;

namespace kd {

// What every window and flow works with: the program's state, the windows, the user's answers
// and the platform. Created once by main (tests build one over fakes) and outlives every window.
struct AppContext
{
    // The state reports the windows of this registry as open (ProgramState::windows).
    AppContext(ProgramState &programState, WindowRegistry &registry, Asker &answers, FileDialogs &dialogs,
               PlatformServices &services, std::function<void()> end = {})
        : state(programState)
        , windows(registry)
        , asker(answers)
        , fileDialogs(dialogs)
        , platform(services)
        , endProgram(std::move(end))
    {
        state.windows = &windows;
        windows.runsWork = [this](const QString &window) { return ledger.isRunning(window); };
    }

    ProgramState &state;
    WindowRegistry &windows;
    Asker &asker;
    FileDialogs &fileDialogs;
    PlatformServices &platform;
    // Ends the program once its main window was unloaded; main sets it, tests count the calls.
    std::function<void()> endProgram = {};
    // Creates the windows' timers; null means timers on the event loop. Tests pass a manual clock.
    TimerSource *timers = nullptr;
    // The generators' live previews; null until the program wires the document modules in.
    std::unique_ptr<DocumentPreviews> previews = {};
    // The main window's data-file commands for the other windows; null until the program wires
    // the frame in.
    std::unique_ptr<DataFileCommands> dataFiles = {};
    // The user's unsaved and running work: every path that ends or replaces work asks it first.
    WorkLedger ledger = {};
    // The table of applications that the letter wizard and the online application write into;
    // null until the program wires the management module in.
    std::unique_ptr<ApplicationLog> applicationLog = {};
    // The output window for the letters that windows write themselves (the follow-up letter);
    // null until the program wires the output window in.
    std::unique_ptr<DocumentOutputWindow> letterOutput = {};
    // The users window's renaming for other windows; null until the program wires the frame in.
    std::unique_ptr<UserRenaming> userRenaming = {};
    // The printer chosen in an output window's "Druckereinstellung": the output windows of this
    // run print with it. Made at the first print; it goes with the run.
    std::shared_ptr<QPrinter> printer = {};
    // The loops in which modal windows of this run wait for the user, innermost last: the end of
    // the desktop session ends them (ModalLoops).
    std::vector<QEventLoop *> modalWaits = {};
    // What windows hand to the event loop to run after the current event (AppWindow::runQueued)
    // goes with the run: a handling still waiting when the context ends is dropped, never run
    // over a registry that is gone.
    std::unique_ptr<QObject> queue = std::make_unique<QObject>();

    const Paths &paths() const { return platform.paths; }
};

} // namespace kd
