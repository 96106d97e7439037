#pragma once

class QEventLoop;

namespace kd {

struct AppContext;

// The event loops nested in the program's own that wait for the user: message boxes, file
// dialogs and other dialogs, and the windows shown modally (AppWindow::showModal). The end of
// the desktop session closes them all as "Abbrechen", so that each caller goes on and the
// program can end once every one of them has returned.
namespace ModalLoops {

// Held while a modal window waits in `loop`: closeAll() ends the wait.
class Waiting
{
public:
    Waiting(AppContext &ctx, QEventLoop &loop);
    ~Waiting();
    Waiting(const Waiting &) = delete;
    Waiting &operator=(const Waiting &) = delete;

private:
    AppContext &m_ctx;
    QEventLoop &m_loop;
};

// Closes every popup, rejects every shown dialog and ends every modal window's wait.
void closeAll(AppContext &ctx);

// True while the GUI thread runs an event loop inside the one at `outerLevel` (the loop level
// of the program's own event loop: 1 under QApplication::exec, 0 when it runs by processEvents).
bool nestedIn(int outerLevel);

} // namespace ModalLoops

} // namespace kd
