#pragma once

class QApplication;
class QObject;

namespace kd {

struct AppContext;

// How the program runs; main takes the defaults.
struct ProgramOptions
{
    bool title = true; // the animated title of some five seconds before the main window
};

// The main program: one instance per user, the folders, the start window, the main window and
// the event loop. Returns the exit code; a second instance returns 0 at once and writes nothing.
int runProgram(QApplication &app, const ProgramOptions &options = {});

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
