#pragma once

#include "session/ManagedWindow.h"
#include "session/ui/WidgetControls.h"

#include <QWidget>

namespace kd {

// What every widget window shares as a ManagedWindow: showing, its caption and the named-control
// access over its child widgets. `Base` is the Qt window class (QWidget, QDialog, QMainWindow).
template <class Base>
class WidgetWindow : public Base, public ManagedWindow
{
public:
    explicit WidgetWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {})
        : Base(parent, flags)
        , m_controls(this)
    {
    }
    WidgetWindow(const WidgetWindow &) = delete;
    WidgetWindow &operator=(const WidgetWindow &) = delete;

    void showWindow() override { this->show(); }
    void hideWindow() override { this->hide(); }
    bool isWindowVisible() const override { return this->isVisible(); }
    QString caption() const override { return this->windowTitle(); }
    void setCaption(const QString &caption) override { this->setWindowTitle(caption); }

    bool hasControl(const QString &control) const override { return m_controls.has(control); }
    QVariant controlProperty(const QString &control, ControlProperty property) override
    {
        return m_controls.get(control, property);
    }
    void setControlProperty(const QString &control, ControlProperty property, const QVariant &value) override
    {
        m_controls.set(control, property, value);
    }
    void pressControl(const QString &control) override { m_controls.press(control); }

protected:
    WidgetControls m_controls;
};

} // namespace kd
