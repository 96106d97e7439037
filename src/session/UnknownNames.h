#pragma once

#include <QString>

namespace kd {

// A control a window does not have, or a window name the registry does not know, is a
// programming error that would otherwise pass silently: every such access is logged as a warning
// "unknown name: …" of its own category, which the tests' fixtures watch for. The program keeps
// no list of them.
namespace UnknownNames {

// The warnings' category: "kd.unknownnames".
inline constexpr char categoryName[] = "kd.unknownnames";
// "Window.Control" for a control the window lacks.
void noteControl(const QString &window, const QString &control);
// "window Name" for a name no window is registered under.
void noteWindow(const QString &name);

} // namespace UnknownNames

} // namespace kd
