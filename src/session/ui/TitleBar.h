#pragma once

#include <QString>

namespace kd {

// The width a window needs, its frame included, for the desktop's title bar to show `title`
// whole beside the window's icon and buttons: about the bold program font a point larger, and
// some 100 px for icon and buttons.
int titleBarWidth(const QString &title);

} // namespace kd
