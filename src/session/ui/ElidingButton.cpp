#include "session/ui/ElidingButton.h"
#include "session/ui/ElidingTip.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kd {

ElidingButton::ElidingButton(QWidget *parent)
    : QPushButton(parent)
{
}

namespace {

// The text as written, without the doubled "&" that shows one.
QString written(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return result;
}

} // namespace

QString ElidingButton::shownText() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return fontMetrics().elidedText(written(text()), Qt::ElideMiddle, room.width());
}

void ElidingButton::setText(const QString &text)
{
    QPushButton::setText(text);
    ElidingTip::update(this, written(text), shownText());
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
    // Before the tool tip shows, so that it shows the text as it is now.
    if (event->type() == QEvent::ToolTip)
        ElidingTip::update(this, written(text()), shownText());
    const bool handled = QPushButton::event(event);
    if (ElidingTip::changesWith(event->type()))
        ElidingTip::update(this, written(text()), shownText());
    return handled;
}

} // namespace kd
