#pragma once

#include <QString>
#include <QVariant>

namespace kd {

// What other windows may read or set on a named control of a window.
enum class ControlProperty {
    Visible,
    Enabled,
    Text,      // caption of a label or button, text of an entry box, panel text
    Value,     // state of an option or check box (bool), value of a progress bar
    ListIndex, // selected entry of a list or combo box (-1 none)
    BackColor, // QColor, or the name of a system colour: "ButtonFace", "ButtonText"
    ForeColor, // as BackColor
    FontName,  // font of a text; "wingdings" shows each "n" of the text as a filled square
    Left,      // geometry in twips
    Top,
    Width,
    Height,
};

// A window as the rest of the program sees it: it is created by the window registry on first use
// (its constructor runs its load handling), can be shown and hidden, and runs its closing
// handling when the registry unloads it. Its controls are addressed by name, as in the rest of
// the program: the objectName of the control, with umlauts written ae/oe/ue/ss and the index of
// a control array appended after "_" ("AssistentStatus_2"). Hidden windows that only carry
// procedures are plain classes with the same interface.
//
// Windows managed by the registry have no QObject parent; the registry owns them.
class ManagedWindow
{
public:
    virtual ~ManagedWindow() = default;

    virtual QString windowName() const = 0;

    // The window's closing handling; the registry destroys the window right afterwards.
    virtual void closing() {}
    // Asked before a close that the window may refuse (an unsaved text whose save question the
    // user cancelled); unload() does not ask.
    virtual bool mayClose() { return true; }

    virtual void showWindow() = 0;
    // Shows the window and returns once it was closed; windows that are never modal just show.
    virtual void showModal() { showWindow(); }
    virtual void hideWindow() = 0;
    virtual bool isWindowVisible() const = 0;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;

    virtual bool hasControl(const QString &control) const = 0;
    // An invalid QVariant when the window has no such control. Reaching a control the window
    // lacks is a programming error: every implementation notes it (UnknownNames). Not const: a
    // window may first build a control it left out at its start.
    virtual QVariant controlProperty(const QString &control, ControlProperty property) = 0;
    // Does nothing (but note the name) when the window has no such control.
    virtual void setControlProperty(const QString &control, ControlProperty property, const QVariant &value) = 0;
    // Presses a button or chooses an option as the user would, running its handling.
    virtual void pressControl(const QString &control) = 0;
};

} // namespace kd
