#pragma once

#include <QString>

namespace kd {

struct CvRun;

// The heading of a CV section: rule, shaded title, and the paragraph with the value tab stop.
// A section without content writes only the colour switch and the paragraph codes.
struct SectionHeading
{
    QString title;
    bool hasContent = false;
    bool withRule = true;          // no rule over pupils' internships
    QString beforeShading;         // code written in front of the shading piece
    QString beforeTitle;           // code written between the shading piece and the title
    QString afterParagraph;        // code written last

    void write(CvRun &run) const;
};

} // namespace kd
