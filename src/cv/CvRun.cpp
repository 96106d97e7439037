#include "cv/CvRun.h"

#include "platform/BlockTranslation.h"
#include "record/ValueFrames.h"
#include "richtext/TextMeasurer.h"


namespace kd {

namespace {

// Whether the name holds the town as words of its own ("Stadtwerke Bielefeld", "Kreis
// Gütersloh, Gesundheitsamt"); a compound with the town ("Duisburg-Essen") is another name.
// The words of a text, lower case, each between single spaces (" kreis gütersloh "): split at
// white space and at , ; : ( ) /. One pass, as every employer is asked at every keystroke.
QString spacedWords(const QString &text)
{
    const QString lower = text.toLower();
    QString words(lower.size() + 2, Qt::Uninitialized);
    QChar *out = words.data();
    qsizetype size = 0;
    out[size++] = u' ';
    for (const QChar c : lower) {
        const char16_t u = c.unicode();
        const bool separator = u == u' ' || (u >= u'\t' && u <= u'\r') || u == u',' || u == u';' || u == u':'
                               || u == u'(' || u == u')' || u == u'/';
        if (!separator)
            out[size++] = c;
        else if (out[size - 1] != u' ')
            out[size++] = u' ';
    }
    if (out[size - 1] != u' ')
        out[size++] = u' ';
    words.truncate(size);
    return words;
}

// Whether the name holds the town as words of its own ("Stadtwerke Bielefeld", "Kreis
// Gütersloh, Gesundheitsamt"); a compound with the town ("Duisburg-Essen") is another name.
bool namesTown(const QString &name, const QString &town)
{
    const QString townWords = spacedWords(town);
    return townWords.size() > 1 && spacedWords(name).contains(townWords);
}

} // namespace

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

QString CvRun::atPlace(const QString &name, const QString &town, Place kind) const
{
    // The employer's declension and the town's check read the whole name: on a long name they
    // cost a keystroke much, and the name rarely changes between two runs.
    QString key;
    if (places) {
        key += QChar(char16_t(kind == Place::University ? 1 : 0));
        key += QChar(char16_t(english() ? 1 : 0));
        appendKeyPart(key, name);
        key += town;
        if (auto found = places->find(key))
            return *std::move(found);
    }
    const QString typed = name.trimmed();
    const QString townText = inTown(typed, town);
    const bool townShown = !townText.isEmpty();
    QString text;
    if (!typed.isEmpty()) {
        // A name that holds a comma closes it before the town ("at Kreis Gütersloh,
        // Gesundheitsamt, in Gütersloh"), as the German does.
        if (english())
            text = u" at " + typed + (townShown && typed.contains(u',') && !typed.endsWith(u',') ? u"," : u"");
        else if (kind == Place::University)
            text = u' ' + ValueFrames::atUniversity(typed);
        else
            text = u' ' + ValueFrames::atEmployer(typed, townShown);
    }
    text += townText;
    if (places)
        places->insert(key, text);
    return text;
}

QString CvRun::inTown(const QString &name, const QString &town)
{
    const QString where = town.trimmed();
    if (where.isEmpty() || namesTown(name, where))
        return {};
    return u" in " + where;
}

QString CvRun::pupilsInternship(const QString &name, bool english)
{
    if (name.contains(u"praktikum", Qt::CaseInsensitive) || name.contains(u"internship", Qt::CaseInsensitive))
        return name;
    return (english ? QStringLiteral("Internship \"") : QStringLiteral("Praktikum \"")) + name + u'"';
}

QString CvRun::period(const QString &from, const QString &to)
{
    const QString first = from.trimmed();
    if (!first.isEmpty() && first == to.trimmed())
        return first;
    return from + u" - " + to;
}

} // namespace kd
