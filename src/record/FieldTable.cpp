#include "record/FieldTable.h"

#include <QHash>

#include <array>

namespace kd {

namespace {

#define KD_PTR_Text(member) &Bewerbungsdaten::member, nullptr, nullptr
#define KD_PTR_Option(member) &Bewerbungsdaten::member, nullptr, nullptr
#define KD_PTR_Int(member) nullptr, &Bewerbungsdaten::member, nullptr
#define KD_PTR_Bool(member) nullptr, nullptr, &Bewerbungsdaten::member
#define KD_FIELD(kind, member, tag, basic, file) \
    FieldInfo{FieldKind::kind, QStringView(tag), BasicRule::basic, FileRule::file, KD_PTR_##kind(member)},

const FieldInfo kFields[] = {
#include "record/BewerbungsdatenFields.inc"
};

#undef KD_FIELD
#undef KD_PTR_Text
#undef KD_PTR_Option
#undef KD_PTR_Int
#undef KD_PTR_Bool

static_assert(std::size(kFields) == 712, "the record has 712 fields");

} // namespace

std::span<const FieldInfo> fieldTable()
{
    return kFields;
}

const FieldInfo *fieldByTag(QStringView tag)
{
    static const QHash<QStringView, const FieldInfo *> index = [] {
        QHash<QStringView, const FieldInfo *> h;
        for (const FieldInfo &f : kFields)
            h.insert(f.tag, &f);
        return h;
    }();
    return index.value(tag, nullptr);
}

QString fieldValueText(const Bewerbungsdaten &record, const FieldInfo &field)
{
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::Option:
        return record.*field.text;
    case FieldKind::Int:
        return QString::number(record.*field.integer);
    case FieldKind::Bool:
        return booleanWord(record.*field.boolean);
    }
    return {};
}

} // namespace kd
