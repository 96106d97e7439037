#include "session/ui/ElidingButton.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kd {

ElidingButton::ElidingButton(QWidget *parent)
    : QPushButton(parent)
{
}

QString ElidingButton::shownText() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QString written = text();
    written.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return fontMetrics().elidedText(written, Qt::ElideMiddle, room.width());
}

QSize ElidingButton::sizeHint() const
{
    return QSize(60, QPushButton::sizeHint().height());
}

QSize ElidingButton::minimumSizeHint() const
{
    return sizeHint();
}

void ElidingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Escaped again, so that the style shows every "&" as written.
    option.text = shownText().replace(u'&', QStringLiteral("&&"));
    painter.drawControl(QStyle::CE_PushButton, option);
}

bool ElidingButton::event(QEvent *event)
{
    const bool handled = QPushButton::event(event);
    // The whole text shows under the pointer where the button shortens it.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Paint) {
        QString written = text();
        written.replace(QStringLiteral("&&"), QStringLiteral("&"));
        const QString tip = shownText() == written ? QString() : written;
        if (toolTip() != tip)
            setToolTip(tip);
    }
    return handled;
}

} // namespace kd
