#include "session/ui/TitleBar.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

namespace kd {

int titleBarWidth(const QString &title)
{
    if (title.isEmpty())
        return 0;
    const qreal size = QApplication::font().pointSizeF() + 1;
    int widest = 0;
    for (QFont font : {QApplication::font(), QFont(QStringLiteral("Sans"))}) {
        font.setPointSizeF(size);
        font.setBold(true);
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(title));
    }
    // A window manager's text engine lays a title out up to 5 % wider than Qt measures it; the
    // icon, up to four buttons and the bar's paddings take some 140 px.
    return widest * 21 / 20 + 140;
}

} // namespace kd
