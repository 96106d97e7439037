#include "cv/CvRun.h"

#include "platform/BlockTranslation.h"
#include "richtext/TextMeasurer.h"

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
    // Bounded, so that a measurer that reports nothing cannot grow the rule without end.
    constexpr int kLongestRule = 400;
    QString rule(22, u'_');
    while (measurer.width(rule) < writer.ZeilenBreite + TabPosition && rule.size() < kLongestRule)
        rule += u'_';
    drucken(RtfSegment::fixed(rule));
    out.keepWithText();
}

QString CvRun::translated(const QString &text, int block) const
{
    return translation ? translation->Uebersetzung(text, block) : text;
}

} // namespace kd
