#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kd {

struct AppContext;
class ManagedWindow;

enum class ControlKind {
    Button,
    Label,
    Picture, // a panel
    TextBox,
    Editor, // rich-text box
    List,   // combo or list box
    Option,
    Check,
    Progress,
    MenuEntry,
    MenuSeparator,
    StatusBar,
    ToolButton, // a toolbar button, named by its key
};

struct ControlSpec
{
    QString name;
    ControlKind kind = ControlKind::Label;
    bool visible = true;
};

// A window of a later subsystem or of the frame as far as the frame's flows need it: its name,
// caption, the named controls others touch and what its load and closing do to the program.
// Each is replaced, not kept beside, when its subsystem is built.
struct WindowSpec
{
    QString name; // registry name
    QString caption;
    QList<ControlSpec> controls;
    // Runs when the window is created, with the window itself (not yet in the registry).
    std::function<void(AppContext &, ManagedWindow &)> load;
    std::function<void(AppContext &)> closing;

    QStringList controlNames() const;
};

// Every stand-in window, by registry name.
const QList<WindowSpec> &standInWindows();
const WindowSpec *standInWindow(const QString &name);

// The frame's own windows that are built on widgets (the exit dialog `Ende`, the start window
// `Main1`) as the flows see them: their controls and their load and closing effects. The real
// windows run the same effects; the flow tests register recording windows over these.
const QList<WindowSpec> &frameWindowSpecs();
const WindowSpec *frameWindowSpec(const QString &name);

// The named controls of the main window that the frame's flows reach. The main window is built
// later; until then it carries these, mostly hidden.
QList<ControlSpec> vantorControls();

// Controls written as "Kind:Name" separated by blanks; a trailing "-" marks a hidden control.
QList<ControlSpec> parseControls(QStringView text);

} // namespace kd
