#pragma once

#include <QStringList>

namespace kd {

struct AppContext;

// The main window's close request, the exit dialog's answers and the feedback panel's end.
namespace VantorClose {

enum class Outcome {
    Ended,         // the configuration was written: unload every window and end the program
    ExitDialog,    // unsaved changes: the exit dialog `Ende` is shown, the program runs on
    FeedbackPanel, // first close of the run: the feedback panel is shown, the program runs on
    Cancelled,     // the output window kept its unsaved text open: nothing closed
    Busy,          // a download runs: the user is asked to wait, nothing else happens
};

// The close request. `ending`: the main window is already being unloaded (after a save made
// for the exit), so nothing may hold the end back.
Outcome closeRequest(AppContext &ctx, bool ending = false);

// The updater asks the program to end before it replaces its files: every work is saved or
// asked about as at any other end, and the program ends without its feedback panel. True when
// it ends; false keeps it open as it was (the user cancelled, long work runs, the start has not
// finished).
bool endForUpdate(AppContext &ctx);

// The end after Outcome::Ended: every window is unloaded and the program ends.
void endProgram(AppContext &ctx);

// The desktop session ends or the system ends the program (logout, shutdown, SIGTERM): nothing
// may be asked. At once, even while a question, a file dialog or a modal window is open:
// unsaved changes are written as the autosave and kept for the user's next start, which offers
// them, and no question opens any more (`sessionEnding`). False when the end had begun before.
bool beginSessionEnd(AppContext &ctx);
// Then, once every question, dialog and modal window that was open has returned (as
// "Abbrechen"): the configuration is written and the running mark cleared as at every end, and
// the program ends. Before the main window was loaded nothing was read, and nothing is written.
// Runs once; later calls do nothing.
void sessionEnd(AppContext &ctx);

// The exit dialog's load: the interface language, the feedback panel hidden and the windows it
// replaces unloaded.
void endeLoad(AppContext &ctx);
// The exit dialog's unload, whatever unloads it: no save after it ends the program, only the
// save its "Ja" started.
void endeUnload(AppContext &ctx);

// The exit dialog's buttons. "Ja" saves to the application's file, asking for a name only when
// it has none yet; with a failing save the program stays open with a message. True when the
// program ended.
bool endeJa(AppContext &ctx);
// "Nein": the changes are dropped and the close request runs again.
Outcome endeNein(AppContext &ctx);
void endeAbbrechen(AppContext &ctx);

} // namespace VantorClose

} // namespace kd
