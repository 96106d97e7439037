#include "session/ui/TitleBar.h"

#include <QApplication>
#include <QFontMetrics>

namespace kd {

int titleBarWidth(const QString &title)
{
    if (title.isEmpty())
        return 0;
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() + 1);
    return QFontMetrics(font).horizontalAdvance(title) + 100;
}

} // namespace kd
