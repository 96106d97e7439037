/*
 * Draws a label's text shortened at its right end to the present width, while the stored text
 * stays whole. shownText() measures anew at each call. Painting draws its result, and setText()
 * and event() compare it with the whole text to set or clear the tool tip.
 */
#include "session/ui/ElidingLabel.h"
#include "session/ui/ElidingTip.h"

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
    // Room for three "…" lets a layout squeeze the label below its text's width; QLabel's own
    // minimum could prevent that.
    return {fontMetrics().horizontalAdvance(u'…') * 3, QLabel::minimumSizeHint().height()};
}

void ElidingLabel::setText(const QString &text)
{
    QLabel::setText(text);
    ElidingTip::update(this, text, shownText());
}

void ElidingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}

bool ElidingLabel::event(QEvent *event)
{
    // Before the tool tip shows, so that it shows the text as it is now.
    if (event->type() == QEvent::ToolTip)
        ElidingTip::update(this, text(), shownText());
    const bool handled = QLabel::event(event);
    if (ElidingTip::changesWith(event->type()))
        ElidingTip::update(this, text(), shownText());
    return handled;
}

} // namespace kd
