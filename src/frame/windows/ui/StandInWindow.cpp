#include "frame/windows/ui/StandInWindow.h"

#include "session/AppContext.h"

#include <QVBoxLayout>

namespace kd {

StandInWindow::StandInWindow(AppContext &ctx, const WindowDescription &desc)
    : AppWindow(ctx, desc.name, desc.caption, Frame{false, false})
    , m_desc(desc)
{
    setMinimumWidth(360);
    auto *layout = new QVBoxLayout(this);
    for (const ControlDescription &control : desc.controls)
        WidgetControls::create(control, this);
    layout->addStretch();
    // Centred on the main window's work area at every show, as the frame's dialogs place themselves.
    placeWhenShown(0, 0, true);
    if (desc.load)
        desc.load(ctx, *this);
}

void StandInWindow::closing()
{
    if (m_desc.closing)
        m_desc.closing(m_ctx);
}

} // namespace kd
