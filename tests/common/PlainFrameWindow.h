#pragma once

#include "frame/windows/FrameWindowDesign.h"
#include "session/PlainWindow.h"

#include <memory>

namespace kd {
struct AppContext;
}

namespace kd::test {

// A frame window without widgets, for the flow tests: the designed controls and the window's own
// logic, so that a flow reaches the frame's dialogs without building their widgets.
class PlainFrameWindow : public PlainWindow
{
public:
    PlainFrameWindow(AppContext &ctx, const FrameWindowDesign &design);

    void showWindow() override;
    void closing() override;
    FrameWindowLogic &logic() { return *m_logic; }

protected:
    void pressed(const QString &control) override;

private:
    std::unique_ptr<FrameWindowLogic> m_logic;
};

// Registers the widget-free versions of every frame window.
void registerPlainFrameWindows(AppContext &ctx);

} // namespace kd::test
