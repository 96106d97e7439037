#pragma once

#include "frame/ManagedWindow.h"
#include "frame/StandInWindows.h"
#include "frame/ui/WidgetControls.h"

#include <QWidget>

namespace kd {

struct AppContext;

// A window of a later subsystem as the frame sees it until that subsystem is built: its caption,
// its named controls and its load and closing effects, from its WindowSpec.
class StandInWindow : public QWidget, public ManagedWindow
{
    Q_OBJECT

public:
    StandInWindow(AppContext &ctx, const WindowSpec &desc);

    QString windowName() const override { return m_desc.name; }
    void closing() override;
    void showWindow() override;
    void hideWindow() override { hide(); }
    bool isWindowVisible() const override { return isVisible(); }
    QString caption() const override { return windowTitle(); }
    void setCaption(const QString &caption) override { setWindowTitle(caption); }

    bool hasControl(const QString &control) const override { return m_controls.has(control); }
    QVariant controlProperty(const QString &control, ControlProperty property) const override
    {
        return m_controls.get(control, property);
    }
    void setControlProperty(const QString &control, ControlProperty property, const QVariant &value) override
    {
        m_controls.set(control, property, value);
    }
    void pressControl(const QString &control) override { m_controls.press(control); }

protected:
    // Closing the window by its frame unloads it, as every other close does.
    void closeEvent(QCloseEvent *event) override;

private:
    AppContext &m_ctx;
    const WindowSpec &m_desc;
    WidgetControls m_controls;
};

} // namespace kd
