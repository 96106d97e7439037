#pragma once

#include "platform/PlatformServices.h"
#include "session/AppContext.h"
#include "session/ProgramState.h"
#include "session/WindowRegistry.h"
#include "session/ui/MessageBoxAsker.h"
#include "session/ui/QtFileDialogs.h"

namespace kd {

// What the updater and the uninstaller run with: the main program's folders (through the same
// folder choice), the installation's settings and message boxes; no windows of the main program.
struct ToolContext
{
    // withFolders: the program's folders are chosen and made (the updater); without, none is
    // touched (the uninstaller).
    explicit ToolContext(bool withFolders);

    ProgramState state;
    WindowRegistry windows;
    MessageBoxAsker asker;
    QtFileDialogs dialogs;
    PlatformServices platform;
    AppContext ctx{state, windows, asker, dialogs, platform};
};

} // namespace kd
