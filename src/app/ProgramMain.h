#pragma once

class QApplication;
class QObject;

namespace kd {

struct AppContext;

// The main program: one instance per user, the folders, the start window, the main window and
// the event loop. Returns the exit code; a second instance returns 0 at once and writes nothing.
// The environment variable KD_OHNE_TITEL=1 skips the title animation (for tests and scripts).
int runProgram(QApplication &app);

// The end of the desktop session (logout, shutdown, SIGTERM, SIGHUP, Ctrl+C in a terminal)
// ends the program without a question, keeping what was typed, also while a question, a file
// dialog or a modal window is open: those are closed as "Abbrechen" first (VantorClose::
// beginSessionEnd and sessionEnd). `outerLoopLevel` is the loop level of the event loop the
// program runs in (1 under QApplication::exec). The watch lives as long as `owner`, which may
// not outlive `ctx`.
void endWithTheSession(AppContext &ctx, QObject &owner, int outerLoopLevel = 0);

// The program's look: the Tango icons where the desktop sets no theme, Liberation Sans.
void applyProgramLook(QApplication &app);

} // namespace kd
