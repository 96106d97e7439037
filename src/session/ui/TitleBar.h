#pragma once

#include <QString>

namespace kd {

// The width a window needs, its frame included, for the desktop's title bar to show `title`
// whole beside the window's icon and buttons. Window managers draw the title bold and often a
// point larger than the program's text, in the desktop's own sans-serif font, which is wider
// than the program's; the measure holds for the wider of the two.
int titleBarWidth(const QString &title);

} // namespace kd
