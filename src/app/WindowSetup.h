#pragma once

namespace kd {

struct AppContext;

// Registers every window of the program under its name: the main window, the hidden file
// windows and the stand-ins of the windows that later subsystems build, and wires the document
// modules' previews into the context.
void registerAllWindows(AppContext &ctx);

} // namespace kd
