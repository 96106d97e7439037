#pragma once

#include "richtext/RtfSegment.h"
#include "richtext/RunCache.h"

#include <memory>

namespace kd {

class RtfOutput;
class TextMeasurer;

// The breaks the line writer found for its lines, kept from one run of a generator to its next
// (RunCache): a document written again with most lines as they were breaks only those that
// changed. Holds lines broken with one measurer at one font.
class LineLayouts
{
public:
    LineLayouts();
    ~LineLayouts();
    LineLayouts(const LineLayouts &) = delete;
    LineLayouts &operator=(const LineLayouts &) = delete;
    // A run begins with the measurer at `family`: the lines of the last run are kept, and all
    // of them go where the font changed.
    void beginRun(const QString &family);

private:
    friend class LineWriter;
    struct Layout;
    RunCache<std::shared_ptr<const Layout>> m_cache;
    QString m_family;
};

// The generators' word wrap (`drucken`): a text followed by one blank is broken at blanks so
// that each piece stays inside ZeilenBreite; a single word wider than that goes out unbroken,
// and continuation pieces that are only blanks are left out.
// ValueColumn (the CV and the third page): a value starts at the tab stop, and every further
// line starts with "\par " and "\tab " so that it continues under the value column. Four codes
// are measured as two-character markers; the user's text is measured as typed and escaped only
// when written. A line break in the user's text (CR LF, CR or LF) is written as "\line " and
// "\tab ", and each of its lines is measured and broken on its own.
// RunOn (the cover sheet): the pieces follow one another with no paragraph mark or tab between
// them, so the editor wraps the lines itself.
class LineWriter
{
public:
    enum class Form { ValueColumn, RunOn };

    LineWriter(RtfOutput &out, const TextMeasurer &measurer, Form form = Form::ValueColumn);
    ~LineWriter();
    // Breaks kept across runs (LineLayouts::beginRun at each); without them the writer keeps
    // its own for its life, so that paragraphs() and the drucken after it break a line once.
    void useLayouts(LineLayouts *layouts) { m_shared = layouts; }

    int ZeilenBreite = 4900;

    // A keep in effect where a piece starts runs on through its lines (ValueColumn); with
    // EndsBeforeLastLine its last line is a paragraph of its own again, keeping with nothing.
    enum class Keep { RunsOn, EndsBeforeLastLine };
    void drucken(const RtfSegment &nm, Keep keep = Keep::RunsOn);
    // How many paragraphs drucken makes of a piece: more than one where it wraps (ValueColumn).
    int paragraphs(const RtfSegment &nm) const;

private:
    // The lines drucken writes of a piece (ValueColumn: split at the user's line breaks).
    QList<RtfSegment> lines(const RtfSegment &nm) const;
    std::shared_ptr<const LineLayouts::Layout> layout(const RtfSegment &line) const;
    void druckenLine(const RtfSegment &line, bool lastPart, Keep keep);

    RtfOutput &m_out;
    const TextMeasurer &m_measurer;
    Form m_form;
    LineLayouts *m_shared = nullptr;
    mutable std::unique_ptr<LineLayouts> m_own;
};

} // namespace kd
