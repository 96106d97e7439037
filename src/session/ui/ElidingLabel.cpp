#include "session/ui/ElidingLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace kd {

ElidingLabel::ElidingLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QString ElidingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width() - 2 * margin());
}

QSize ElidingLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(u'…') * 3, QLabel::minimumSizeHint().height()};
}

void ElidingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}

bool ElidingLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    // The whole text shows under the pointer where the label shortens it.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Paint) {
        const QString tip = shownText() == text() ? QString() : text();
        if (toolTip() != tip)
            setToolTip(tip);
    }
    return handled;
}

} // namespace kd
