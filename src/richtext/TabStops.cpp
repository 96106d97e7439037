#include "richtext/TabStops.h"

#include "richtext/RichDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <cmath>
#include <map>
#include <optional>

namespace kd {

namespace {

// Qt's fallback grid (QTextEngine::calculateTabWidth) computes in 1/64 units; the hidden grid
// stops sit exactly where that grid would put them, so tabs mid-line land where they did.
double gridDistance(double defaultTab)
{
    return std::round((defaultTab > 0 ? defaultTab : 80.0) * 64) / 64;
}

// The text width of a table cell in units, or -1 where the column widths are not fixed.
double cellWidth(const QTextTable *table, const QTextTableCell &cell)
{
    const QTextTableFormat tf = table->format();
    const QList<QTextLength> columns = tf.columnWidthConstraints();
    double width = 0;
    for (int c = cell.column(); c < cell.column() + cell.columnSpan(); ++c) {
        if (c >= columns.size() || columns.at(c).type() != QTextLength::FixedLength)
            return -1;
        width += columns.at(c).rawValue();
    }
    return width - 2 * tf.cellPadding() - 2 * tf.border();
}

} // namespace

QList<QTextOption::Tab> TabStops::of(const QTextBlockFormat &format)
{
    if (!format.hasProperty(RichProperty::OwnTabs))
        return format.tabPositions();
    QList<QTextOption::Tab> tabs;
    const QVariantList own = format.property(RichProperty::OwnTabs).toList();
    tabs.reserve(own.size());
    for (const QVariant &tab : own)
        tabs.append(tab.value<QTextOption::Tab>());
    return tabs;
}

QTextBlockFormat TabStops::fitted(const QTextBlockFormat &format, double lineWidth, double defaultTab,
                                  double indentWidth)
{
    const QList<QTextOption::Tab> own = of(format);
    QTextBlockFormat f = format;
    QVariantList kept;
    kept.reserve(own.size());
    double last = 0;
    for (const QTextOption::Tab &tab : own) {
        kept.append(QVariant::fromValue(tab));
        last = std::max(last, tab.position);
    }
    f.setProperty(RichProperty::OwnTabs, kept);

    // Qt measures tab positions from the start of the line: the block's indent, on the first
    // line also the first-line indent. A hanging first line runs furthest to the right.
    const double width = lineWidth - format.indent() * indentWidth
                         - RichDocument::fromLayout(format.leftMargin() + format.rightMargin());
    const double right = width - std::min(0.0, RichDocument::fromLayout(format.textIndent()));
    QList<QTextOption::Tab> tabs = own;
    const double grid = gridDistance(defaultTab);
    double stop = last;
    for (double k = std::floor(last / grid) + 1; k * grid <= right; ++k) {
        stop = k * grid;
        tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    }
    for (stop += FineStep; stop <= right; stop += FineStep)
        tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    f.setTabPositions(tabs);
    return f;
}

void TabStops::fit(QTextDocument *doc, double lineWidth, double defaultTab, int from, int to)
{
    const double indentWidth = doc->indentWidth();
    QTextBlock block = doc->findBlock(from);
    const QTextBlock end = to < 0 ? QTextBlock() : doc->findBlock(to).next();
    // Many blocks share a format: each format is fitted once per width.
    std::map<std::pair<int, double>, std::optional<QTextBlockFormat>> done;
    for (; block.isValid() && block != end; block = block.next()) {
        double width = lineWidth;
        if (auto *table = qobject_cast<QTextTable *>(doc->frameAt(block.position()))) {
            width = cellWidth(table, table->cellAt(block.position()));
            if (width <= 0)
                continue;
        }
        if (const QTextList *list = block.textList())
            width -= list->format().indent() * indentWidth;
        const std::pair<int, double> key(block.blockFormatIndex(), width);
        auto it = done.find(key);
        if (it == done.end()) {
            const QTextBlockFormat current = block.blockFormat();
            QTextBlockFormat f = fitted(current, width, defaultTab, indentWidth);
            it = done.emplace(key, f == current ? std::nullopt : std::optional(f)).first;
        }
        if (it->second)
            QTextCursor(block).setBlockFormat(*it->second);
    }
}

} // namespace kd
