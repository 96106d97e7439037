#pragma once

#include "ManualTimers.h"
#include "QueuedAnswers.h"
#include "RecordingWindow.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"

#include <QTemporaryDir>

#include <functional>

namespace kd::test {

// The program over a temporary folder with queued answers, for every test that runs windows or
// flows: by default the windows record what happens to them (flow tests), the user is "Anna",
// the input language German and the main window is loaded. GUI tests pass the program's own
// registration of its windows.
//
// A control a window lacks or a window name nobody registered fails the test when the fixture
// goes (see UnknownNames).
struct FlowFixture
{
    struct Options
    {
        // Registers the windows; empty: the recording windows of the flow tests.
        std::function<void(AppContext &)> registerWindows = {};
        QString user = QStringLiteral("Anna"); // empty: no user chosen yet
        QString language = QStringLiteral("DE"); // empty: as before the start sets it
        // The data, text and temporary folders exist (else the start makes them).
        bool makeFolders = true;
        bool loadMain = true;
        // Platform services that touch nothing (fakePlatform) instead of none but the paths.
        bool fakeServices = false;
        // The windows' timers on the manual clock `timers`.
        bool manualTimers = false;
        // The program's files below this folder instead of a fresh temporary one: a program
        // started again over what an earlier run (or a killed process) left.
        QString root = {};
        // The folders chosen as the program's start chooses them (FolderSetup over the
        // system folders below the root, RootSystemFolders), with what it found wrong.
        bool chooseFolders = false;
    };

    FlowFixture() : FlowFixture(Options()) {}
    explicit FlowFixture(const Options &options);
    ~FlowFixture();
    FlowFixture(const FlowFixture &) = delete;
    FlowFixture &operator=(const FlowFixture &) = delete;

    QTemporaryDir dir;
    ProgramState state;
    WindowRegistry windows;
    QueuedAsker asker;
    QueuedFileDialogs dialogs;
    PlatformServices platform;
    ManualTimerSource timers;
    WindowLog log;
    int endProgramCalls = 0;
    AppContext ctx{state, windows, asker, dialogs, platform, [this] { ++endProgramCalls; }};

    const Paths &paths() const { return platform.paths; }
    // The folder below which the program's files lie.
    QString root;
    MainWindow main() { return MainWindow(windows); }
    ManagedWindow *window(const QString &name) { return windows.find(name); }
    // Loaded and visible.
    bool shown(const QString &name) const
    {
        const ManagedWindow *w = windows.find(name);
        return w && w->isWindowVisible();
    }
    QVariant control(const QString &window, const QString &control, ControlProperty property) const;
    bool visible(const QString &window, const QString &control) const
    {
        return this->control(window, control, ControlProperty::Visible).toBool();
    }
    // A file in the data folder.
    QString dataFile(const QString &name) const { return paths().datenOrdner() + name; }
    // Sets the current data file as a dialog-based caller does.
    void setCurrentFile(const QString &path);
};

} // namespace kd::test
