#include "record/TextRoutines.h"

namespace kd {

QString TextRoutines::TextErsetzen(const QString &text, const QString &search, const QString &replacement,
                                   qsizetype start, qsizetype maxCount, bool caseInsensitive)
{
    if (search.isEmpty() || maxCount <= 0)
        return text;
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype from = start < 2 ? 0 : start - 1;
    if (from >= text.size())
        return text;

    qsizetype found = text.indexOf(search, from, cs);
    if (found < 0)
        return text;

    QString result;
    result.reserve(text.size() + (replacement.size() > search.size() ? 64 : 0));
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

qint16 TextRoutines::LeerTextAbfrage(const QString &text)
{
    for (const QChar ch : text) {
        if (ch != u' ')
            return 0;
    }
    return 1;
}

} // namespace kd
