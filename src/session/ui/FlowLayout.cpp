/*
 * Places items in rows at their preferred sizes, mirrored for right-to-left windows. arrange()
 * does the walk for both uses: heightForWidth() only measures with it, setGeometry() places, so
 * both break the rows alike. Empty items, such as hidden widgets, take no room. The layout owns
 * its items until takeAt() hands them out.
 */
#include "session/ui/FlowLayout.h"

#include <QStyle>
#include <QWidget>

namespace kd {

FlowLayout::FlowLayout(QWidget *parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent)
    , m_horizontalSpacing(horizontalSpacing)
    , m_verticalSpacing(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt() gives null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // An index out of range gives null, which ends Qt's own walks over a layout's items.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? m_horizontalSpacing : 0) + item->sizeHint().width();
        height = qMax(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // QRect's right() is the last pixel inside, hence the + 1 below: in an area 100 wide with
        // spacing 6, two items of 47 end exactly at 100 and share a row, while two of 48 would end
        // at 102 and wrap.
        const QSize size = item->sizeHint();
        // A widget that would pass the right edge starts the next row, unless it is the row's first.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + m_verticalSpacing;
            rowHeight = 0;
        }
        // From right to left the rows start at the right edge.
        if (place)
            item->setGeometry(QStyle::visualRect(parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight,
                                                 area, QRect(QPoint(x, y), size)));
        x += size.width() + m_horizontalSpacing;
        rowHeight = qMax(rowHeight, size.height());
    }
    const QMargins m = contentsMargins();
    // y already includes the top margin, so only the bottom one is added: two rows of 20 with
    // spacing 2 and no margins give 22 + 20 = 42.
    return y + rowHeight - rect.y() + m.bottom();
}

} // namespace kd
