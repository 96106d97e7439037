/*
 * Translates between truth values and the words the record's text fields hold, and tells from two
 * of those fields whether a contact person applies.
 */
#include "record/Bewerbungsdaten.h"

namespace kd {

QString booleanWord(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> parseBooleanWord(QStringView word)
{
    const QStringView w = word.trimmed();
    if (w.compare(u"True", Qt::CaseInsensitive) == 0 || w.compare(u"Wahr", Qt::CaseInsensitive) == 0)
        return true;
    if (w.compare(u"False", Qt::CaseInsensitive) == 0 || w.compare(u"Falsch", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong n = w.toLongLong(&ok);
    // "-1" gives true and "0" false; an empty text is no number and gives no value.
    if (ok)
        return n != 0;
    return std::nullopt;
}

bool optionChosen(QStringView value)
{
    // Empty or unrecognised text counts as not chosen.
    return parseBooleanWord(value).value_or(false);
}

QString optionValue(bool chosen)
{
    return booleanWord(chosen);
}

bool contactPersonGiven(const Bewerbungsdaten &r)
{
    return (r.Ansprech == u"j" || r.Ansprech == u"J") && !r.Anrede.trimmed().isEmpty();
}

} // namespace kd
