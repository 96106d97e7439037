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
    constexpr int kShortestRule = 22;
    const qreal reach = writer.ZeilenBreite + TabPosition;
    if (m_headingRule.isNull() || m_headingRuleReach != reach) {
        // The shortest rule that reaches the width: every length measured in one walk, once a run.
        static const QString longest(kLongestRule, u'_');
        const QList<qreal> widths = measurer.prefixWidths(longest);
        qsizetype length = kShortestRule;
        while (widths.at(length) < reach && length < kLongestRule)
            ++length;
        m_headingRule = longest.first(length);
        m_headingRuleReach = reach;
    }
    // The rule keeps with the heading under it, and the heading with its text.
    out.keepFromHere();
    drucken(RtfSegment::fixed(m_headingRule));
    out.keepWithText();
}

bool CvRun::keepEntry(const RtfSegment &value, bool more)
{
    if (!more && writer.paragraphs(value) == 1)
        return false;
    out.keepFromHere();
    return true;
}

void CvRun::lastLine(const RtfSegment &line, bool kept)
{
    write(QStringLiteral("\\par "));
    // A line that wraps ends the keep before its own last line.
    if (kept && writer.paragraphs(line) == 1)
        write(out.paragraphReset());
    write(QStringLiteral("\\tab "));
    writer.drucken(line, LineWriter::Keep::EndsBeforeLastLine);
}

QString CvRun::translated(const QString &text, int block) const
{
    return translation ? translation->Uebersetzung(text, block) : text;
}

} // namespace kd
