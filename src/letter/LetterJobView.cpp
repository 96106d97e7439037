/*
 * Reaches numbered job fields by joining a prefix and slot number into a tag, then reads the
 * record through the member pointer found.
 */
#include "letter/LetterJobView.h"

#include "record/FieldTable.h"

namespace kd::LetterJobView {

namespace {

const FieldInfo *slotField(const QString &tag, int slot)
{
    return fieldByTag(QString(tag + QString::number(slot)));
}

} // namespace

int offset(const Bewerbungsdaten &record)
{
    // Searched downwards so the first hit is the highest: 13 returns 3, showing slots 4 to 13.
    for (int slot = 20; slot > 10; --slot) {
        const FieldInfo *flag = slotField(QStringLiteral("FlagStelle"), slot);
        if (flag && flag->integer && record.*(flag->integer) == 1)
            return slot - 10;
    }
    return 0;
}

QString employer(const Bewerbungsdaten &record, int slot)
{
    const FieldInfo *field = slotField(QStringLiteral("Stelle"), slot);
    return field && field->text && slot >= 1 && slot <= 20 ? record.*(field->text) : QString();
}

} // namespace kd::LetterJobView
