#include "cv/SectionHeading.h"

#include "cv/CvRun.h"

namespace kd {

void SectionHeading::write(CvRun &run) const
{
    if (hasContent)
        run.write(QStringLiteral("\\par "));
    run.write(QStringLiteral("\\cf1 "));
    if (hasContent && withRule)
        run.headingRule();
    if (hasContent) {
        if (!withRule)
            run.out.keepWithText(); // the title keeps with its text all the same
        run.write(QStringLiteral("\\par "));
        if (!beforeShading.isEmpty())
            run.write(beforeShading);
        run.write(QStringLiteral("\\plain\\f2\\fs22\\b\\i\\cbpat3 "));
        if (!beforeTitle.isEmpty())
            run.write(beforeTitle);
        run.write(title);
    }
    run.write(QStringLiteral("\\par\\pard\\tx3500 "));
    if (hasContent)
        run.write(QStringLiteral("\\plain\\f2\\fs22 "));
    if (run.s.VorschauFlag == 1)
        run.write(QStringLiteral("\\plain\\f3\\fs22 "));
    if (!afterParagraph.isEmpty())
        run.write(afterParagraph);
}

} // namespace kd
