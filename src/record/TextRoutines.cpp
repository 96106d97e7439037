/*
 * Works on const QString references and returns new values: a bounded replace, two clean-ups of
 * typed text that decide by its last characters, and a test for blanks. None of the functions
 * calls another.
 */
#include "record/TextRoutines.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kd {

QString TextRoutines::TextErsetzen(const QString &text, const QString &search, const QString &replacement,
                                   qsizetype start, qsizetype maxCount, bool caseInsensitive)
{
    // An empty search would match without moving on, so the loop below would insert the
    // replacement maxCount times.
    if (search.isEmpty() || maxCount <= 0)
        return text;
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Turns the 1-based start into an index: 3 becomes 2, while 1, 0 and negatives become 0.
    const qsizetype from = start < 2 ? 0 : start - 1;
    if (from >= text.size())
        return text;

    qsizetype found = text.indexOf(search, from, cs);
    if (found < 0)
        return text;

    QString result;
    result.reserve(text.size() + (replacement.size() > search.size() ? 64 : 0));
    // Starts at 0, not at from, so the text before start is kept in the result.
    qsizetype copied = 0;
    qsizetype done = 0;
    while (found >= 0 && done < maxCount) {
        result.append(QStringView(text).sliced(copied, found - copied));
        result.append(replacement);
        copied = found + search.size();
        ++done;
        found = text.indexOf(search, copied, cs);
    }
    result.append(QStringView(text).sliced(copied));
    return result;
}

QString TextRoutines::ownSentence(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return text;
    text[0] = text.at(0).toUpper();
    // Steps back over closing quotes and brackets: for (Ja.) end drops from 5 to 4, the full stop
    // is found and nothing is added.
    qsizetype end = text.size();
    while (end > 0 && QStringView(u"\"'“”„«»)").contains(text.at(end - 1)))
        --end;
    if (end > 0 && QStringView(u".!?").contains(text.at(end - 1)))
        return text;
    return text + u'.';
}

QString TextRoutines::fragment(const QString &typed)
{
    QString text = typed.trimmed();
    while (!text.isEmpty() && QStringView(u",;:!?").contains(text.back()))
        text.chop(1);
    if (text.endsWith(u'.')) {
        // The last word with its full stop: an abbreviation has a full stop inside or is a
        // common one.
        const QString word = text.section(u' ', -1).toLower();
        static const QStringList common = {u"usw."_s, u"etc."_s, u"bzw."_s, u"ca."_s,   u"str."_s,  u"nr."_s,   u"dr."_s,
                                           u"inkl."_s, u"zzgl."_s, u"ggf."_s, u"evtl."_s, u"ing."_s, u"dipl."_s, u"mind."_s,
                                           u"mtl."_s, u"monatl."_s, u"jährl."_s, u"std."_s, u"tägl."_s, u"wöchentl."_s,
                                           u"max."_s, u"min."_s, u"bzgl."_s, u"abzgl."_s, u"brt."_s};
        // "z.b." keeps its stop because "z.b" still holds one, "usw." because it is listed;
        // "monate." is neither and loses it. List entries must be lower case, as word is.
        const bool abbreviation = word.chopped(1).contains(u'.') || common.contains(word);
        if (!abbreviation)
            text.chop(1);
    }
    return text.trimmed();
}

qint16 TextRoutines::LeerTextAbfrage(const QString &text)
{
    for (const QChar ch : text) {
        if (ch != u' ')
            return 0;
    }
    return 1;
}

} // namespace kd
