#pragma once

#include "frame/windows/StandInWindows.h"
#include "session/ui/AppWindow.h"

namespace kd {

struct AppContext;

// A window of a later subsystem as the frame sees it until that subsystem is built: its caption,
// its named controls and its load and closing effects, from its WindowDescription.
class StandInWindow : public AppWindow
{
    Q_OBJECT

public:
    StandInWindow(AppContext &ctx, const WindowDescription &desc);

    void closing() override;

private:
    const WindowDescription &m_desc;
};

} // namespace kd
