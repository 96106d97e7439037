#pragma once

#include "session/ManagedWindow.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace kd {

struct AppContext;

// The behaviour of a frame window, written against its named controls so that the same code runs
// in the widget window and in the widget-free window of the flow tests. The window owns it.
class FrameWindowLogic
{
public:
    FrameWindowLogic(AppContext &ctx, ManagedWindow &self) : m_ctx(ctx), m_self(self) {}
    virtual ~FrameWindowLogic() = default;

    // The load handling, run once by the window's constructor.
    virtual void load() {}
    // Every activation (showing counts as one).
    virtual void activate() {}
    // What pressing a control does. The handler may unload its own window as its last step.
    virtual void pressed(const QString &control) { Q_UNUSED(control) }
    // The pointer entered a control (or the window: empty name).
    virtual void hovered(const QString &control) { Q_UNUSED(control) }
    virtual void closing() {}
    // The window lost the focus to another application window.
    virtual void deactivated() {}

    // The outer height of the window in twips (0: as designed), applied by the window.
    int windowHeight() const { return m_height; }
    // Tooltips by control, set once the window is built.
    virtual QList<std::pair<QString, QString>> toolTips() const { return {}; }
    // The file the window's preview editor shows (empty: none).
    virtual QString previewFile() const { return {}; }

protected:
    void setWindowHeight(int twips) { m_height = twips; }
    QVariant get(const QString &control, ControlProperty property) const
    {
        return m_self.controlProperty(control, property);
    }
    void set(const QString &control, ControlProperty property, const QVariant &value)
    {
        m_self.setControlProperty(control, property, value);
    }
    void setVisible(const QString &control, bool visible) { set(control, ControlProperty::Visible, visible); }
    bool isVisible(const QString &control) const { return get(control, ControlProperty::Visible).toBool(); }
    void setText(const QString &control, const QString &text) { set(control, ControlProperty::Text, text); }
    bool isTicked(const QString &control) const { return get(control, ControlProperty::Value).toBool(); }

    AppContext &m_ctx;
    ManagedWindow &m_self;

private:
    int m_height = 0;
};

} // namespace kd
