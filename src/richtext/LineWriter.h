#pragma once

#include "richtext/RtfSegment.h"

namespace kd {

class RtfOutput;
class TextMeasurer;

// The CV's word wrap (`drucken`). A value starts at the tab stop and must stay inside
// ZeilenBreite; a longer value is broken at blanks and every further line starts with
// "\par " and "\tab " so that it continues under the value column.
// Four codes are measured as two-character markers; the user's text is measured as typed and
// escaped only when written. A line break in the user's text (CR LF, CR or LF) is written as
// "\line " and "\tab ", and each of its lines is measured and broken on its own.
class LineWriter
{
public:
    LineWriter(RtfOutput &out, const TextMeasurer &measurer);

    int ZeilenBreite = 4900;

    void drucken(const RtfSegment &nm);

private:
    void druckenLine(const RtfSegment &line);

    RtfOutput &m_out;
    const TextMeasurer &m_measurer;
};

} // namespace kd
