#include "profile/ThirdPageRun.h"

#include "platform/BlockTranslation.h"
#include "richtext/GeneratorHeader.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfSegment.h"
#include "richtext/TextMeasurer.h"

namespace kd {

ThirdPageRun::ThirdPageRun(const Bewerbungsdaten &record, const ThirdPageGeneratorState &state, RtfOutput &output,
                           const TextMeasurer &m, ThirdPageMode runMode)
    : r(record)
    , s(state)
    , out(output)
    , measurer(m)
    , writer(output, m)
    , mode(runMode)
{
    writer.ZeilenBreite = kZeilenBreite;
}

bool ThirdPageRun::english() const
{
    switch (mode) {
    case ThirdPageMode::FinalEnglish:
    case ThirdPageMode::EmbeddedInCv:
        return true;
    case ThirdPageMode::FinalGerman:
        return false;
    case ThirdPageMode::Preview:
        break;
    }
    return s.AusgabeSprache == u"EN";
}

QString ThirdPageRun::shading() const
{
    return mode == ThirdPageMode::EmbeddedInCv ? QStringLiteral("\\cbpat3 ") : QStringLiteral("\\cfpat1\\cbpat2 ");
}

void ThirdPageRun::write(const QString &piece)
{
    out.write(piece);
}

void ThirdPageRun::drucken(const QString &text)
{
    writer.drucken(RtfSegment().text(text));
}

void ThirdPageRun::writeText(const QString &text)
{
    if (text.isEmpty())
        return;
    out.textFollows();
    out.write(rtfEscaped(text));
}

void ThirdPageRun::highlight(int step)
{
    if (highlights(step))
        write(QStringLiteral("\\plain\\f2\\fs22\\cf0 "));
}

void ThirdPageRun::highlightUnderlined(int step)
{
    if (highlights(step))
        write(QStringLiteral("\\plain\\f2\\fs22\\ul\\cf0 "));
}

void ThirdPageRun::highlightBold(int step)
{
    if (highlights(step))
        write(QStringLiteral("\\plain\\f2\\fs22\\b\\cf0 "));
}

void ThirdPageRun::sectionRule()
{
    if (!finalText())
        return;
    // Bounded, so that a measurer that reports nothing cannot grow the rule without end.
    constexpr int kLongestRule = 400;
    const int limit = (english() ? kZeilenBreite - 400 : kZeilenBreite + kTabPosition + 600) + 350;
    write(QStringLiteral("\\cf1 "));
    QString rule(22, u'_');
    while (measurer.width(rule) < limit && rule.size() < kLongestRule)
        rule += u'_';
    // A rule wider than the page's text would wrap into a second line.
    while (rule.size() > 1 && measurer.width(rule) > GeneratorHeader::kTextWidth)
        rule.chop(1);
    // The rule keeps with the heading under it, and the heading with its first entry.
    out.keepFromHere();
    drucken(rule);
    out.keepWithText();
}

void ThirdPageRun::headingBand()
{
    if (shaded()) {
        write(QStringLiteral("\\plain\\f2\\fs22\\b\\i") + shading());
        drucken(QStringLiteral(" "));
    }
    write(QStringLiteral("\\par\\pard "));
    write(QStringLiteral("\\par "));
}

void ThirdPageRun::tabStop()
{
    write(u"\\tx" + QString::number(kTabPosition) + u" ");
}

void ThirdPageRun::entryDash()
{
    out.textFollows(); // the entry's line starts here
    // Eight fixed blanks: word processors do not all give a run of plain blanks their width.
    write(QStringLiteral("\\~\\~\\~\\~\\~\\~\\~\\~-"));
    write(QStringLiteral("\\tab "));
}

void ThirdPageRun::entryLine(const QString &text)
{
    if (text.isEmpty())
        return;
    entryDash();
    drucken(text);
    write(QStringLiteral("\\par"));
}

QString ThirdPageRun::translated(const QString &text, int block) const
{
    if (!english() || text.isEmpty() || !translation)
        return text;
    return translation->Uebersetzung(text, block);
}

} // namespace kd
