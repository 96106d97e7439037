#pragma once

#include "session/ui/AppWindow.h"

#include <functional>

namespace kd {

struct AppContext;

// The exit dialog: save the application ("Ja"), drop the changes ("Nein") or go back to the
// program ("Abbrechen"). Not modal; the autosave waits while it is loaded.
class Ende : public AppWindow
{
    Q_OBJECT

public:
    explicit Ende(AppContext &ctx);

    // However the dialog goes, the end it stood for goes with it.
    void closing() override;

protected:
    // The close box and Escape mean "Abbrechen".
    bool closeRequested() override;

private:
    // The buttons' handling runs once the click is over, since it may unload this dialog.
    void later(std::function<void(AppContext &)> handling);
};

} // namespace kd
