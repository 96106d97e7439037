#pragma once

#include "session/PlainWindow.h"
#include "frame/StandInWindows.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace kd {

struct AppContext;

// One control of a frame window as designed: its name, kind, the control it lies in (empty: the
// window), its place in twips (width 0: the builder's choice) and its caption. Tabs of a tab
// control are panels whose parent is the tab control; their caption is the tab's caption.
struct FrameControl
{
    FrameControl(QString name_, ControlKind kind_, QString parent_ = {}, int left_ = 0, int top_ = 0, int width_ = 0,
                 int height_ = 0, bool visible_ = true, QString caption_ = {}, bool tabControl_ = false)
        : name(std::move(name_)), kind(kind_), parent(std::move(parent_)), left(left_), top(top_), width(width_),
          height(height_), visible(visible_), caption(std::move(caption_)), tabControl(tabControl_)
    {
    }

    QString name;
    ControlKind kind = ControlKind::Label;
    QString parent;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    QString caption;
    bool tabControl = false; // a Picture that holds tabs
};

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

// How a frame window is made: its registry name, caption, designed client size, controls and
// behaviour.
struct FrameWindowDesign
{
    QString name;
    QString caption;
    int width = 0;  // designed client area, twips
    int height = 0;
    // Placement on the main window right of its left panel `Border`: centred, then moved by
    // these offsets (twips).
    int placeLeft = -500;
    int placeTop = 400;
    QList<FrameControl> controls;
    std::function<std::unique_ptr<FrameWindowLogic>(AppContext &, ManagedWindow &)> logic;
};

// The frame's own windows that are built on FrameWindowLogic.
const QList<FrameWindowDesign> &frameWindowDesigns();
const FrameWindowDesign *frameWindowDesign(const QString &name);

// A frame window without widgets, for the flow tests and tools: the same controls and behaviour.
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

} // namespace kd
