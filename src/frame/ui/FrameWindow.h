#pragma once

#include "frame/ManagedWindow.h"
#include "frame/ui/WidgetControls.h"

#include <QWidget>

class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kd {

struct AppContext;

// The base of the frame's small windows: named-control access over the child widgets, closing
// by the frame or by a button unloads the window through the registry, and the window is
// placed over the main window's area right of its status panel and owned by the main window
// while it is shown.
class FrameWindow : public QWidget, public ManagedWindow
{
    Q_OBJECT

public:
    FrameWindow(AppContext &ctx, const QString &name, const QString &caption);

    QString windowName() const override { return m_name; }
    void showWindow() override;
    // Shows the window and waits until it is unloaded (the user window at start).
    void showModal() override;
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

    // Unloads the window once the current event is handled (it destroys this window).
    void requestUnload();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Horizontally centred on the main window's area right of `Border`, then moved `leftTwips`
    // to the left; vertically centred, then moved `downTwips` down.
    void placeOnMainWindow(int leftTwips, int downTwips);
    void setVisibleControl(const QString &name, bool visible) { m_controls.set(name, ControlProperty::Visible, visible); }
    bool isShownControl(const QString &name) const { return m_controls.get(name, ControlProperty::Visible).toBool(); }

    // Named widgets with the frame windows' look.
    QPushButton *button(const QString &name, const QString &text);
    QPushButton *linkButton(const QString &name, const QString &text); // a label that acts on a click
    QLabel *label(const QString &name, const QString &text);
    QRadioButton *option(const QString &name, const QString &text);

    AppContext &m_ctx;
    WidgetControls m_controls;

private:
    QString m_name;
    bool m_unloadRequested = false;
};

} // namespace kd
