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

namespace {

// Fits blocks to their line widths; a run of neighbouring blocks that get the same format is
// changed in one step, and all changes form one edit.
class Fitter
{
public:
    Fitter(QTextDocument *doc, double defaultTab, bool joinEdit)
        : m_doc(doc), m_cursor(doc), m_defaultTab(defaultTab), m_indentWidth(doc->indentWidth()), m_joinEdit(joinEdit)
    {
    }
    ~Fitter()
    {
        flush();
        if (m_editing)
            m_cursor.endEditBlock();
    }
    Fitter(const Fitter &) = delete;
    Fitter &operator=(const Fitter &) = delete;

    void frame(const QTextFrame *frame, double width)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *child = it.currentFrame()) {
                flush();
                if (auto *table = qobject_cast<QTextTable *>(child))
                    cells(table);
                else
                    this->frame(child, width);
            } else {
                block(it.currentBlock(), width);
            }
        }
        flush();
    }

    void block(const QTextBlock &block, double width)
    {
        if (const QTextList *list = block.textList())
            width -= list->format().indent() * m_indentWidth;
        const std::pair<int, double> key(block.blockFormatIndex(), width);
        auto it = m_done.find(key);
        if (it == m_done.end()) {
            const QTextBlockFormat current = block.blockFormat();
            QTextBlockFormat f = TabStops::fitted(current, width, m_defaultTab, m_indentWidth);
            it = m_done.emplace(key, f == current ? std::nullopt : std::optional(f)).first;
        }
        if (m_run.isValid() && (!it->second || &*it->second != m_runFormat))
            flush();
        if (!it->second)
            return;
        if (!m_run.isValid()) {
            m_run = block;
            m_runFormat = &*it->second;
        }
        m_runEnd = block;
    }

    void flush()
    {
        if (!m_run.isValid())
            return;
        if (!m_editing) {
            // The document reports (and lays out) the change once. The fit of a few blocks
            // belongs to the edit that made it necessary, so undo takes both back together.
            if (m_joinEdit)
                m_cursor.joinPreviousEditBlock();
            else
                m_cursor.beginEditBlock();
            m_editing = true;
        }
        m_cursor.setPosition(m_run.position());
        if (m_runEnd != m_run)
            m_cursor.setPosition(m_runEnd.position(), QTextCursor::KeepAnchor);
        m_cursor.setBlockFormat(*m_runFormat);
        m_run = QTextBlock();
    }

private:
    // A table's cells take their column's width. Tables are many blocks, often without a single
    // tab (long lists from other programs): those stay as they are; a tab typed later gets its
    // block fitted by the editor.
    void cells(QTextTable *table)
    {
        if (m_text.isNull())
            m_text = m_doc->toRawText();
        const int first = table->firstPosition();
        if (!QStringView(m_text).mid(first, table->lastPosition() - first).contains(u'\t'))
            return;
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue; // covered by a spanning cell
                const double width = cellWidth(table, cell);
                if (width <= 0)
                    continue;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (it.currentFrame())
                        flush();
                    else
                        block(it.currentBlock(), width);
                }
                flush();
            }
        }
    }

    QTextDocument *m_doc;
    QTextCursor m_cursor;
    double m_defaultTab;
    double m_indentWidth;
    bool m_joinEdit;
    bool m_editing = false;
    QString m_text; // the document's text, read when a table needs it
    // Many blocks share a format: each format is fitted once per width.
    std::map<std::pair<int, double>, std::optional<QTextBlockFormat>> m_done;
    QTextBlock m_run; // first and last block of a run that gets m_runFormat
    QTextBlock m_runEnd;
    const QTextBlockFormat *m_runFormat = nullptr;
};

} // namespace

void TabStops::fit(QTextDocument *doc, double lineWidth, double defaultTab, int from, int to)
{
    if (from <= 0 && to < 0) {
        Fitter(doc, defaultTab, false).frame(doc->rootFrame(), lineWidth);
        return;
    }
    Fitter fitter(doc, defaultTab, true);
    for (QTextBlock block = doc->findBlock(from); block.isValid() && (to < 0 || block.position() <= to);
         block = block.next()) {
        double width = lineWidth;
        if (auto *table = qobject_cast<QTextTable *>(doc->frameAt(block.position())))
            width = cellWidth(table, table->cellAt(block.position()));
        if (width > 0)
            fitter.block(block, width);
        fitter.flush(); // a run must not reach from one cell into the next
    }
}

} // namespace kd
