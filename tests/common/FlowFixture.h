#pragma once

#include "QueuedAnswers.h"
#include "RecordingWindow.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"

#include <QTemporaryDir>

namespace kd::test {

// A program state over a temporary folder with recording windows and queued answers, for the
// tests of the flows between the windows. The user is "Anna".
struct FlowFixture
{
    FlowFixture();
    ~FlowFixture();
    FlowFixture(const FlowFixture &) = delete;
    FlowFixture &operator=(const FlowFixture &) = delete;

    QTemporaryDir dir;
    ProgramState state;
    WindowRegistry windows;
    QueuedAsker asker;
    QueuedFileDialogs dialogs;
    PlatformServices platform;
    WindowLog log;
    int endProgramCalls = 0;
    AppContext ctx{state, windows, asker, dialogs, platform, [this] { ++endProgramCalls; }};

    const Paths &paths() const { return platform.paths; }
    MainWindow main() { return MainWindow(windows); }
    ManagedWindow *window(const QString &name) { return windows.find(name); }
    // Loaded and visible.
    bool shown(const QString &name)
    {
        const ManagedWindow *w = windows.find(name);
        return w && w->isWindowVisible();
    }
    QVariant control(const QString &window, const QString &control, ControlProperty property);
    bool visible(const QString &window, const QString &control)
    {
        return this->control(window, control, ControlProperty::Visible).toBool();
    }
    // A file in the data folder.
    QString dataFile(const QString &name) const { return paths().datenOrdner() + name; }
    // Sets the current data file as a dialog-based caller does.
    void setCurrentFile(const QString &path);
};

} // namespace kd::test
