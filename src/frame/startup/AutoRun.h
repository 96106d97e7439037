#pragma once

#include "session/PlainWindow.h"
#include "session/WindowNames.h"

namespace kd {

struct AppContext;

// The never-shown window `AutoRun` that removes the program's autostart entry of the update
// check: its load removes it, and pressing `cmdSave` ("Speichern") removes it once more and
// unloads the window. A missing entry is no error; an entry that stays is reported.
class AutoRun : public PlainWindow
{
public:
    explicit AutoRun(AppContext &ctx);

    static QString name() { return WindowNames::AutoRun; }
    // What the welcome dialog and the update window do when the update check is switched.
    static void removeEntry(AppContext &ctx);
    // The message for an autostart entry that could not be removed.
    static void reportRemovalFailed(AppContext &ctx);

protected:
    void pressed(const QString &control) override;

private:
    AppContext &m_ctx;
};

} // namespace kd
