#pragma once

#include "session/EditorCommandTarget.h"

namespace kd {

struct AppContext;

namespace EditorCommands {

inline constexpr int Ausschneiden = 628;
inline constexpr int Kopieren = 629;
inline constexpr int Einfuegen = 630;

// Sends a command to the output window's editor; nothing when the output window is not open.
void sendToOutputWindow(AppContext &ctx, int command);

} // namespace EditorCommands

} // namespace kd
