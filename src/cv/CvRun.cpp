#include "cv/CvRun.h"

#include "cv/TextMeasurer.h"

namespace kd {

CvRun::CvRun(const Bewerbungsdaten &record, const CvGeneratorState &state, RtfOutput &output,
             const TextMeasurer &m)
    : r(record)
    , s(state)
    , out(output)
    , measurer(m)
    , writer(output, m)
{
}

void CvRun::headingRule()
{
    QString rule(22, u'_');
    while (measurer.width(rule) < writer.ZeilenBreite + TabPosition)
        rule += u'_';
    drucken(RtfPiece::fixed(rule));
}

} // namespace kd
