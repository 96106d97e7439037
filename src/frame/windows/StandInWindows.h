#pragma once

#include "session/ControlDescription.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kd {

struct AppContext;
class ManagedWindow;

// A window of a later subsystem as far as the frame's flows need it: its name,
// caption, the named controls others touch and what its load and closing do to the program.
// Each is replaced, not kept beside, when its subsystem is built.
struct WindowDescription
{
    QString name; // registry name
    QString caption;
    QList<ControlDescription> controls;
    // Runs when the window is created, with the window itself (not yet in the registry).
    std::function<void(AppContext &, ManagedWindow &)> load;
    std::function<void(AppContext &)> closing;

    QStringList controlNames() const;
};

// Every stand-in window, by registry name.
const QList<WindowDescription> &standInWindows();
const WindowDescription *standInWindow(const QString &name);

// The named controls of the main window that the frame's flows reach. The main window is built
// later; until then it carries these, mostly hidden.
QList<ControlDescription> vantorControls();

} // namespace kd
