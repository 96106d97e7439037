/*
 * Builds a window from a FrameWindowDesign and passes its events to the logic that the design
 * creates. The constructor copies the controls' properties into the PlainWindow base, then makes
 * and loads the logic; showing, closing and presses are handed on to it.
 * registerPlainFrameWindows() enters a factory for each design in the context's windows.
 */
#include "PlainFrameWindow.h"

#include "session/AppContext.h"
#include "frame/windows/FrameWindowDesigns.h"

namespace kd::test {

namespace {

QStringList controlNames(const FrameWindowDesign &design)
{
    QStringList names;
    for (const FrameControl &control : design.controls)
        names << control.name;
    return names;
}

} // namespace

PlainFrameWindow::PlainFrameWindow(AppContext &ctx, const FrameWindowDesign &design)
    : PlainWindow(design.name, design.caption, controlNames(design))
{
    for (const FrameControl &control : design.controls) {
        if (!control.visible)
            setControlProperty(control.name, ControlProperty::Visible, false);
        // A tab control gets no text from its caption; its index is set to 0 below instead.
        if (!control.caption.isEmpty() && !control.tabControl)
            setControlProperty(control.name, ControlProperty::Text, control.caption);
        setControlProperty(control.name, ControlProperty::Left, control.left);
        setControlProperty(control.name, ControlProperty::Top, control.top);
        setControlProperty(control.name, ControlProperty::Width, control.width);
        setControlProperty(control.name, ControlProperty::Height, control.height);
        if (control.tabControl)
            setControlProperty(control.name, ControlProperty::ListIndex, 0);
    }
    // Made after the controls have their values, so that load() starts from the design's state and
    // its own changes are not overwritten.
    m_logic = design.logic(ctx, *this);
    m_logic->load();
}

void PlainFrameWindow::showWindow()
{
    PlainWindow::showWindow();
    m_logic->activate();
}

void PlainFrameWindow::closing()
{
    m_logic->closing();
}

void PlainFrameWindow::pressed(const QString &control)
{
    m_logic->pressed(control);
}

void registerPlainFrameWindows(AppContext &ctx)
{
    // The factory keeps references to ctx and the design, so both have to outlive the
    // registration.
    for (const FrameWindowDesign &design : frameWindowDesigns())
        ctx.windows.add(design.name, [&ctx, &design] { return std::make_unique<PlainFrameWindow>(ctx, design); });
}

} // namespace kd::test
