#include "session/ui/WrappingTabBar.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace kd {

WrappingTabBar::WrappingTabBar(QWidget *parent)
    : QTabBar(parent)
{
    // QTabBar's own single-row layout still runs; it is never shown, so it must not add arrows.
    setUsesScrollButtons(false);
    setExpanding(false);
    setDrawBase(false);
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QList<QRect> WrappingTabBar::layOut(int width) const
{
    QList<QRect> rects;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (int i = 0; i < count(); ++i) {
        const QSize size = isTabVisible(i) ? tabSizeHint(i) : QSize();
        if (size.isEmpty()) {
            rects << QRect();
            continue;
        }
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        rects << QRect(QPoint(x, y), size);
        x += size.width();
        rowHeight = qMax(rowHeight, size.height());
    }
    return rects;
}

QRect WrappingTabBar::wrappedTabRect(int index) const
{
    return layOut(width()).value(index);
}

int WrappingTabBar::wrappedTabAt(const QPoint &pos) const
{
    const QList<QRect> rects = layOut(width());
    for (int i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(pos))
            return i;
    }
    return -1;
}

int WrappingTabBar::heightForWidth(int width) const
{
    int bottom = 0;
    for (const QRect &rect : layOut(width))
        bottom = qMax(bottom, rect.bottom() + 1);
    return bottom;
}

QSize WrappingTabBar::sizeHint() const
{
    // All tabs in one row where there is room for it.
    int right = 0;
    for (const QRect &rect : layOut(QWIDGETSIZE_MAX))
        right = qMax(right, rect.right() + 1);
    return {right, heightForWidth(QWIDGETSIZE_MAX)};
}

QSize WrappingTabBar::minimumSizeHint() const
{
    // The widest tab; the rest goes into further rows.
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, isTabVisible(i) ? tabSizeHint(i).width() : 0);
    return {widest, heightForWidth(widest)};
}

void WrappingTabBar::paintEvent(QPaintEvent *)
{
    const QList<QRect> rects = layOut(width());
    QStylePainter painter(this);
    // The base line below the last row, broken by the current tab where it lies in that row.
    int lastRowTop = 0;
    int bottom = 0;
    for (const QRect &rect : rects) {
        if (!rect.isNull()) {
            lastRowTop = qMax(lastRowTop, rect.top());
            bottom = qMax(bottom, rect.bottom() + 1);
        }
    }
    QStyleOptionTabBarBase base;
    base.initFrom(this);
    base.shape = shape();
    base.documentMode = documentMode();
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    base.rect = QRect(0, bottom - overlap, width(), overlap);
    const QRect current = rects.value(currentIndex());
    if (current.top() == lastRowTop)
        base.selectedTabRect = current;
    base.tabBarRect = QRect(0, lastRowTop, width(), bottom - lastRowTop);
    painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);

    // The current tab last, as it overlaps its neighbours.
    QList<int> order;
    for (int i = 0; i < rects.size(); ++i) {
        if (!rects[i].isNull() && i != currentIndex())
            order << i;
    }
    if (!current.isNull())
        order << currentIndex();
    for (int i : std::as_const(order)) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.rect = rects[i];
        const auto sameRow = [&](int other) {
            return other >= 0 && other < rects.size() && !rects[other].isNull() && rects[other].top() == rects[i].top();
        };
        const bool first = !sameRow(i - 1);
        const bool last = !sameRow(i + 1);
        option.position = first && last ? QStyleOptionTab::OnlyOneTab
                          : first       ? QStyleOptionTab::Beginning
                          : last        ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
        option.selectedPosition = sameRow(i - 1) && i - 1 == currentIndex()   ? QStyleOptionTab::PreviousIsSelected
                                  : sameRow(i + 1) && i + 1 == currentIndex() ? QStyleOptionTab::NextIsSelected
                                                                              : QStyleOptionTab::NotAdjacent;
        option.state.setFlag(QStyle::State_MouseOver, i == m_hovered);
        // Some styles draw the current tab down to the strip's bottom, over the rows below it.
        painter.setClipRect(option.rect.adjusted(0, 0, 0, overlap));
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
}

void WrappingTabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int index = wrappedTabAt(event->position().toPoint());
    if (index >= 0 && isTabEnabled(index))
        setCurrentIndex(index);
    event->accept();
}

void WrappingTabBar::mouseMoveEvent(QMouseEvent *event)
{
    const int index = wrappedTabAt(event->position().toPoint());
    if (index != m_hovered) {
        m_hovered = index;
        update();
    }
    event->accept();
}

void WrappingTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void WrappingTabBar::leaveEvent(QEvent *event)
{
    m_hovered = -1;
    update();
    QTabBar::leaveEvent(event);
}

void WrappingTabBar::tabLayoutChange()
{
    // A caption or icon changed the tabs' sizes, and so perhaps the rows.
    updateGeometry();
    update();
}

} // namespace kd
