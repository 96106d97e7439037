#pragma once

#include <QRect>

#include <functional>

class QWidget;

namespace kd::WorkArea {

// Where a window may lie: inside the work area of its screen with its frame, and, when it stays
// above the main window, clear of the main window's menu bar, and of its tool bar where the
// screen has the room. A window taller than that room shrinks where it may; one that may not
// lies as high as the room allows.
//
// `window`'s geometry for a frame of `margins` (the window manager's border and title bar)
// over `main` (null or hidden: no bars to keep clear).
QRect fitted(const QWidget &window, const QRect &geometry, const QMargins &margins, const QWidget *main);

// Keeps `window` where fitted() says: when it shows, once the window manager has framed it (the
// frame's size is known only then), and after every move or resize, the program's (the wizards
// move themselves) and the window manager's (its placement may come after the show). A window
// manager that insists on another place is not asked more than a few times. `main` gives the
// main window, or null.
void keepInside(QWidget &window, std::function<const QWidget *()> main);

} // namespace kd::WorkArea
