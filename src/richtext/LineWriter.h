#pragma once

#include "richtext/RtfSegment.h"

namespace kd {

class RtfOutput;
class TextMeasurer;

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

    int ZeilenBreite = 4900;

    // A keep in effect where a piece starts runs on through its lines (ValueColumn); with
    // EndsBeforeLastLine its last line is a paragraph of its own again, keeping with nothing.
    enum class Keep { RunsOn, EndsBeforeLastLine };
    void drucken(const RtfSegment &nm, Keep keep = Keep::RunsOn);
    // How many paragraphs drucken makes of a piece: more than one where it wraps (ValueColumn).
    int paragraphs(const RtfSegment &nm) const;

private:
    void druckenLine(const RtfSegment &line, bool lastPart, Keep keep);

    RtfOutput &m_out;
    const TextMeasurer &m_measurer;
    Form m_form;
    int m_newParagraphs = 0; // paragraphs begun by the last drucken
};

} // namespace kd
