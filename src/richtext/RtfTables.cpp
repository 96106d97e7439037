#include "richtext/RtfTables.h"

#include "richtext/RichDocument.h"

#include <algorithm>

namespace kd::rtf {

void TableBuilder::prepare(Sink &s, bool inTable)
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
        m_host.flush(s);
        trim(s);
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
        m_host.tableCounted(s);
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
        m_host.chargeCells(columns);
        m_host.flush(s);
        if (s.cursor.positionInBlock() > 0)
            s.cursor.setBlockFormat(m_host.blockFormat(s.lastPara)); // the table opens behind this text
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
        ++m_growths;
        s.row = s.col = 0;
        s.rowsUsed = 1;
        s.positioned = true;
        s.list = nullptr;
        s.used = true;
        return;
    }
    if (!s.positioned) {
        m_host.flush(s);
        // Every added row makes the table rebuild its cell grid at the next cell lookup, so
        // rows come in growing batches: a long table costs time in proportion to its rows.
        const int rows = s.table->rows();
        const int columns = s.table->columns();
        if (s.row >= rows) {
            const int added = int(std::min<qint64>({rows, MaxTableRows - rows, (MaxCells - m_cells) / columns}));
            s.table->appendRows(added);
            ++m_growths;
            m_cells += qint64(added) * columns;
        }
        if (s.col >= columns && columns < MaxTableColumns && m_cells + s.table->rows() <= MaxCells) {
            m_cells += s.table->rows();
            m_host.chargeCells(s.rowsUsed);
            s.table->appendColumns(1);
            ++m_growths;
        }
        const int row = std::min(s.row, s.table->rows() - 1);
        const int col = std::min(s.col, s.table->columns() - 1);
        s.cursor = s.table->cellAt(row, col).lastCursorPosition();
        if (row + 1 > s.rowsUsed)
            m_host.chargeCells(qint64(row + 1 - s.rowsUsed) * s.table->columns());
        s.rowsUsed = std::max(s.rowsUsed, row + 1);
        s.positioned = true;
        s.list = nullptr;
    }
}

void TableBuilder::endCell(Group &g)
{
    if (g.dest != Dest::Body)
        return;
    Sink &s = *g.sink;
    // A cell outside any table (its paragraph lacks "\\intbl") opens none: its text stays in its
    // paragraph, as a row behind a full table does. A table for each such cell would cost the
    // editor a table per five bytes.
    const bool bare = !g.para.intbl && !s.table;
    if (!bare)
        prepare(s, true);
    m_host.flush(s);
    if (s.tableFull || bare) {
        // A row behind a full table is one paragraph, its cells apart by tabs; a row of more
        // cells than a table may have columns goes on in the next paragraph.
        s.bareCells = s.bareCells || bare;
        s.pendingState = g.chr;
        s.pending.append(u'\t');
        if (++s.textCells >= MaxTableColumns) {
            s.textCells = 0;
            m_host.endParagraph(false);
        }
        return;
    }
    if (m_counting) {
        s.tally = ParagraphTally{}; // the next cell is a paragraph of its own
        m_host.chargeCells(1);
    } else {
        s.cursor.setBlockFormat(m_host.blockFormat(g.para));
    }
    // A row holds at most MaxTableColumns cells: those after them begin the next row, as they
    // do behind a full table, instead of piling their text into the last cell as one word.
    s.rowFilled = ++s.col >= MaxTableColumns;
    if (s.rowFilled) {
        ++s.row;
        s.col = 0;
    }
    s.positioned = false;
}

void TableBuilder::endRow(Group &g)
{
    Sink &s = *g.sink;
    if ((s.tableFull || s.bareCells) && g.dest == Dest::Body) {
        s.bareCells = false;
        s.textCells = 0;
        m_host.endParagraph(false);
        return;
    }
    if (m_counting)
        s.col = 0;
    if (!s.table || g.dest != Dest::Body)
        return;
    m_host.flush(s);
    // A row of exactly MaxTableColumns cells went on in the next row at its last cell already.
    if (!s.rowFilled)
        ++s.row;
    s.rowFilled = false;
    s.col = 0;
    s.positioned = false;
}

void TableBuilder::trim(Sink &s)
{
    if (s.table && s.table->rows() > s.rowsUsed) {
        m_cells -= qint64(s.table->rows() - s.rowsUsed) * s.table->columns();
        s.table->removeRows(s.rowsUsed, s.table->rows() - s.rowsUsed);
    }
}

} // namespace kd::rtf
