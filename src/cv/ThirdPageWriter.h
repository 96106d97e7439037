#pragma once

#include <QString>

namespace kd {

class RtfOutput;

// The third-page generator (`DruckenDritteSeite.klassisch`) as the English CV embeds it: it
// writes the third page into the CV's open output, with its own line widths, and opens,
// closes and loads nothing.
class ThirdPageWriter
{
public:
    virtual ~ThirdPageWriter() = default;
    virtual void klassisch(RtfOutput &out, const QString &TXTPoint, const QString &TXTSelstartWort) = 0;
    // Whether the English page has an entry to show: the CV leaves out an empty one with its
    // heading.
    virtual bool hasContent() { return true; }
};

} // namespace kd
