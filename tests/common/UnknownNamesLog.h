#pragma once

#include <QStringList>

namespace kd::test::UnknownNamesLog {

// Starts to keep the program's "unknown name:" warnings (UnknownNames), from now on for the
// rest of the process; the messages still go where they went, but for the offscreen platform's
// notes that it cannot raise a window or pass on size hints.
void watch();
// What was warned since the last take(), in order ("Window.Control", "window Name").
QStringList take();

} // namespace kd::test::UnknownNamesLog
