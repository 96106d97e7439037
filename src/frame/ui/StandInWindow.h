#pragma once

#include "frame/StandInWindows.h"
#include "session/ui/WidgetWindow.h"

#include <QWidget>

namespace kd {

struct AppContext;

// A window of a later subsystem as the frame sees it until that subsystem is built: its caption,
// its named controls and its load and closing effects, from its WindowDescription.
class StandInWindow : public WidgetWindow<QWidget>
{
    Q_OBJECT

public:
    StandInWindow(AppContext &ctx, const WindowDescription &desc);

    QString windowName() const override { return m_desc.name; }
    void closing() override;
    void showWindow() override;


protected:
    // Closing the window by its frame unloads it, as every other close does.
    void closeEvent(QCloseEvent *event) override;

private:
    AppContext &m_ctx;
    const WindowDescription &m_desc;
};

} // namespace kd
