/*
 * Reads and writes record fields by tag: fieldByTag() yields a description with member pointers,
 * and the first one that is set, in the order text, integer, Boolean, decides the conversion.
 */
#include "letter/LetterWizardFields.h"

#include "record/FieldTable.h"

namespace kd::LetterWizardFields {

QString text(const Bewerbungsdaten &record, const QString &tag)
{
    const FieldInfo *info = fieldByTag(tag);
    if (!info)
        return {};
    if (info->text)
        return record.*(info->text);
    if (info->integer)
        return QString::number(record.*(info->integer));
    if (info->boolean)
        return record.*(info->boolean) ? QStringLiteral("-1") : QStringLiteral("0");
    return {};
}

bool set(Bewerbungsdaten &record, const QString &tag, const QString &value)
{
    const FieldInfo *info = fieldByTag(tag);
    if (!info)
        return false;
    // Text that is no number stores 0 in an integer field, and a number beyond 16 bits is cut:
    // "40000" becomes -25536. A Boolean turns true for "-1" as text() writes it, and for "1".
    if (info->text)
        record.*(info->text) = value;
    else if (info->integer)
        record.*(info->integer) = qint16(value.toInt());
    else if (info->boolean)
        record.*(info->boolean) = value == u"-1" || value == u"1";
    return true;
}

bool exists(const QString &tag)
{
    return fieldByTag(tag) != nullptr;
}

} // namespace kd::LetterWizardFields
