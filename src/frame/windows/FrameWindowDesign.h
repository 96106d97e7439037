#pragma once

#include "frame/windows/FrameWindowLogic.h"
#include "session/ControlDescription.h"

#include <QList>
#include <QStringList>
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

    // How the widget window treats some of its controls.
    QStringList pressedOnMouseDown; // handled on mouse-down, before a check box changes its state
    QStringList clickableLabels;    // labels that act on a click
    QStringList smallFont;          // controls (and their children) in the window's small font
    QStringList elided;             // buttons that show texts of any length, shortened with "…"
    QString previewEditor;          // the editor that shows the logic's previewFile() at 50 %
    bool mainContextMenu = true;    // a right click brings the main window's context menu
};

} // namespace kd
