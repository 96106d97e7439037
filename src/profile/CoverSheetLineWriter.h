#pragma once

#include <QString>

namespace kd {

class RtfOutput;
class TextMeasurer;

// The cover sheet's line writer (`drucken`): it appends one blank to the text (the caller's
// variable keeps it) and writes the text in pieces broken at blanks, one piece after another
// with no paragraph mark or tab between them, so the editor wraps the lines itself. Pieces that
// are only blanks are left out, except a text that fits as a whole. The text is escaped for RTF
// when written; the measurer gives widths in twips in the cover sheet's font.
class CoverSheetLineWriter
{
public:
    CoverSheetLineWriter(RtfOutput &out, const TextMeasurer &measurer);

    // Passed explicitly by every run, never left behind by another generator.
    int ZeilenBreite = 8500;

    void drucken(QString &text);

private:
    RtfOutput &m_out;
    const TextMeasurer &m_measurer;
};

} // namespace kd
