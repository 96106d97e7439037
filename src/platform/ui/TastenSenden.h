#pragma once

#include <QString>

namespace kd {

// `TastenSenden`: posts key presses to the widget that has the keyboard focus. They arrive once
// the calling handler has returned, like typed keys. "{tab}" moves the focus to the next
// control, "+{tab}" to the previous one; brace names compare without regard to case.
// Understood: "+" (Shift for a following Tab), "{TAB}", "{BACKSPACE}"/"{BKSP}", "{DOWN}",
// "{UP}", "{HOME}", "{ESC}" and plain characters; "%" and "^" are ignored.
void TastenSenden(const QString &keys);

} // namespace kd
