#include "richtext/RtfParser.h"

// Tables: rows and cells into QTextTable within the document's budget of tables and cells, and
// what goes on as paragraphs beyond it.
namespace kd::rtf {

// Moves the sink's cursor into or out of the table as the paragraph state asks.
void Parser::prepareContent(Sink &s, bool inTable)
{
    if (inTable || s.table)
        s.afterPar = false;
    if (!inTable)
        s.tableFull = false;
    const auto roomForRow = [this](const QTextTable *table, int row) {
        return row < table->rows() || (table->rows() < MaxTableRows && m_cells + table->columns() <= MaxCells);
    };
    if (s.table && (!inTable || (!s.positioned && !roomForRow(s.table, s.row)))) {
        // A table at its cap ends there: its later rows become paragraphs behind it, each in
        // time of its own, instead of piling into the last row (whose growing cell every further
        // cell would look up again) or making the editor lay out a table without end.
        s.tableFull = inTable;
        flush(s);
        trimTable(s);
        s.cursor = QTextCursor(s.doc);
        s.cursor.setPosition(s.table->lastPosition() + 1);
        s.table = nullptr;
        s.list = nullptr;
        return;
    }
    if (!inTable || s.tableFull)
        return;
    if (m_counting) {
        // A table's frame and cells add characters of their own.
        m_uncountable = m_uncountable || &s == &m_body;
        return;
    }
    if (!s.table) {
        const int columns = int(std::clamp<qsizetype>(s.cellx.size(), 1, MaxTableColumns));
        if (m_tables >= MaxTables || m_cells + columns > MaxCells) {
            s.tableFull = true; // the document has all the tables it may have
            return;
        }
        ++m_tables;
        m_cells += columns;
        charge(m_budget.cells(columns));
        flush(s);
        if (s.cursor.positionInBlock() > 0)
            s.cursor.setBlockFormat(blockFormat(s.lastPara)); // the table opens behind this text
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        if (s.cellx.size() >= 1) {
            QList<QTextLength> widths;
            int left = 0;
            for (int i = 0; i < columns; ++i) {
                const int right = s.cellx.at(i);
                widths.append(QTextLength(QTextLength::FixedLength, RichDocument::toUnits(std::max(15, right - left))));
                left = right;
            }
            format.setColumnWidthConstraints(widths);
        }
        s.table = s.cursor.insertTable(1, columns, format);
        ++m_tableGrowths;
        s.row = s.col = 0;
        s.rowsUsed = 1;
        s.positioned = true;
        s.list = nullptr;
        s.used = true;
        return;
    }
    if (!s.positioned) {
        flush(s);
        // Every added row makes the table rebuild its cell grid at the next cell lookup, so
        // rows come in growing batches: a long table costs time in proportion to its rows.
        const int rows = s.table->rows();
        const int columns = s.table->columns();
        if (s.row >= rows) {
            const int added = int(std::min<qint64>({rows, MaxTableRows - rows, (MaxCells - m_cells) / columns}));
            s.table->appendRows(added);
            ++m_tableGrowths;
            m_cells += qint64(added) * columns;
        }
        if (s.col >= columns && columns < MaxTableColumns && m_cells + s.table->rows() <= MaxCells) {
            m_cells += s.table->rows();
            charge(m_budget.cells(s.rowsUsed));
            s.table->appendColumns(1);
            ++m_tableGrowths;
        }
        const int row = std::min(s.row, s.table->rows() - 1);
        const int col = std::min(s.col, s.table->columns() - 1);
        s.cursor = s.table->cellAt(row, col).lastCursorPosition();
        if (row + 1 > s.rowsUsed)
            charge(m_budget.cells(qint64(row + 1 - s.rowsUsed) * s.table->columns()));
        s.rowsUsed = std::max(s.rowsUsed, row + 1);
        s.positioned = true;
        s.list = nullptr;
    }
}

void Parser::endCell()
{
    Group &g = top();
    if (g.dest != Dest::Body)
        return;
    Sink &s = *g.sink;
    // A cell outside any table (its paragraph lacks "\\intbl") opens none: its text stays in its
    // paragraph, as a row behind a full table does. A table for each such cell would cost the
    // editor a table per five bytes.
    const bool bare = !g.para.intbl && !s.table;
    if (!bare)
        prepareContent(s, true);
    flush(s);
    if (s.tableFull || bare) {
        // A row behind a full table is one paragraph, its cells apart by tabs; a row of more
        // cells than a table may have columns goes on in the next paragraph.
        s.bareCells = s.bareCells || bare;
        s.pendingState = g.chr;
        s.pending.append(u'\t');
        if (++s.textCells >= MaxTableColumns) {
            s.textCells = 0;
            endParagraph(false);
        }
        return;
    }
    if (!m_counting)
        s.cursor.setBlockFormat(blockFormat(g.para));
    ++s.col;
    s.positioned = false;
}

void Parser::endRow()
{
    Sink &s = *top().sink;
    if ((s.tableFull || s.bareCells) && top().dest == Dest::Body) {
        s.bareCells = false;
        s.textCells = 0;
        endParagraph(false);
        return;
    }
    if (!s.table || top().dest != Dest::Body)
        return;
    flush(s);
    ++s.row;
    s.col = 0;
    s.positioned = false;
}

void Parser::trimTable(Sink &s)
{
    if (s.table && s.table->rows() > s.rowsUsed) {
        m_cells -= qint64(s.table->rows() - s.rowsUsed) * s.table->columns();
        s.table->removeRows(s.rowsUsed, s.table->rows() - s.rowsUsed);
    }
}

} // namespace kd::rtf
