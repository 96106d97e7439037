#pragma once

#include <QEvent>
#include <QString>
#include <QWidget>

namespace kd::ElidingTip {

// The whole text shows under the pointer where a widget shortens it; never set while painting,
// where a changed tip would start further events.
inline void update(QWidget *widget, const QString &whole, const QString &shown)
{
    const QString tip = shown == whole ? QString() : whole;
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
}

// Events after which the shortened text may differ.
inline bool changesWith(QEvent::Type type)
{
    return type == QEvent::Resize || type == QEvent::Show || type == QEvent::FontChange || type == QEvent::StyleChange
           || type == QEvent::ContentsRectChange || type == QEvent::Polish;
}

} // namespace kd::ElidingTip
