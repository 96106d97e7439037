#pragma once

#include "richtext/RtfSink.h"

#include <QTextBlockFormat>

// Tables: rows and cells into QTextTable within the document's budget of tables and cells, and
// what goes on as paragraphs beyond it (TableBuilder).
namespace kd::rtf {

// What a table asks of the reading around it.
class TableHost
{
public:
    // The sink's pending text goes into the document.
    virtual void flush(Sink &s) = 0;
    virtual QTextBlockFormat blockFormat(const ParaState &p) const = 0;
    // The innermost group's paragraph ends: a row read as text is one paragraph.
    virtual void endParagraph(bool pageBreakAfter) = 0;
    // Takes the cost of `count` cells from the budget.
    virtual void chargeCells(qint64 count) = 0;
    // A count (no document) met a table in `s`.
    virtual void tableCounted(const Sink &s) = 0;

protected:
    ~TableHost() = default;
};

// Builds the tables of a document's sinks as their rows and cells are read, and keeps the
// document's counts of tables and cells.
class TableBuilder
{
public:
    // `counting`: no document is built, tables are only reported to the host.
    TableBuilder(TableHost &host, bool counting)
        : m_host(host)
        , m_counting(counting)
    {
    }

    // Moves the sink's cursor into or out of the table as the paragraph state asks.
    void prepare(Sink &s, bool inTable);
    // "\cell" and "\row" in the group `g`.
    void endCell(Group &g);
    void endRow(Group &g);
    // The rows added ahead and not used go.
    void trim(Sink &s);
    // How often a table was made or grew.
    qint64 growths() const { return m_growths; }

private:
    TableHost &m_host;
    bool m_counting = false;
    qint64 m_cells = 0; // the cells of the document's tables
    int m_tables = 0;
    qint64 m_growths = 0;
};

} // namespace kd::rtf
