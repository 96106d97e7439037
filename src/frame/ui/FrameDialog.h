#pragma once

#include "frame/ManagedWindow.h"
#include "frame/ui/WidgetControls.h"

#include <QWidget>

namespace kd {

struct AppContext;

// A small window of the frame: placed over the main window's work area right of its left
// panel, kept above the main window while open, and unloaded when it closes.
class FrameDialog : public QWidget, public ManagedWindow
{
    Q_OBJECT

public:
    FrameDialog(AppContext &ctx, const QString &name, const QString &caption);

    QString windowName() const override { return objectName(); }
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

    // Where the window goes: over the work area of the main window, in pixels of the screen.
    static QPoint placement(const QWidget *vantor, const QSize &own);

protected:
    // The close button `Command1`.
    QWidget *closeButton();
    void place();
    void closeEvent(QCloseEvent *event) override;

    AppContext &m_ctx;
    WidgetControls m_controls;
};

} // namespace kd
