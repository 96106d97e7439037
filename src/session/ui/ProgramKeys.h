#pragma once

class QWidget;

namespace kd::ProgramKeys {

// The program's commands answer their keys (new, open, save, quit, help) in every window of
// the program, not only in the main window whose menu bar holds them: `window` lends the keys
// of the main window's menu entries, except those it answers itself (the output window opens
// and saves its text). While `window` is modal the lent keys do nothing, as the main window's
// menu does then.
void lend(QWidget &window, QWidget &mainWindow);

} // namespace kd::ProgramKeys
