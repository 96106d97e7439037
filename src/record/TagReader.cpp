#include "record/TagReader.h"

#include "record/CharacterReferences.h"
#include "record/FieldTable.h"

#include <algorithm>

namespace kd {

TagIndex::TagIndex(QStringView text, qsizetype longestTag)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype p = text.indexOf(u"<*", from);
        m_examined += (p < 0 ? text.size() : p + 2) - from;
        if (p < 0)
            break;
        m_starts.append(p);
        from = p + 2;
    }
    m_first.reserve(m_starts.size());
    qsizetype end = -1;
    for (qsizetype i = 0; i < m_starts.size(); ++i) {
        const qsizetype nameStart = m_starts[i] + 2;
        if (end < nameStart) {
            end = text.indexOf(u"*>", nameStart);
            m_examined += (end < 0 ? text.size() : end + 2) - nameStart;
            if (end < 0)
                break; // no later "<*" can be followed by a "*>" either
        }
        if (end - nameStart > longestTag)
            continue;
        const QStringView name = text.mid(nameStart, end - nameStart);
        m_examined += name.size();
        if (!m_first.contains(name))
            m_first.insert(name, i);
    }
}

TagIndex::Hit TagIndex::find(QStringView name) const
{
    const auto it = m_first.constFind(name);
    if (it == m_first.constEnd())
        return {};
    const qsizetype i = it.value();
    return {m_starts[i], i + 1 < m_starts.size() ? m_starts[i + 1] : -1};
}

namespace {

void readField(QStringView text, const TagIndex &index, const FieldInfo &field, Bewerbungsdaten &record)
{
    const TagIndex::Hit hit = index.find(field.tag);
    if (hit.tagPos < 0 || hit.nextPos < 0)
        return;
    const qsizetype start = hit.tagPos + field.tag.size() + 4;
    const qsizetype length = hit.nextPos - start - 2;
    if (length < 0)
        return;
    const QStringView value = text.mid(start, length);
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::Option:
        record.*field.text = CharacterReferences::unescape(value);
        break;
    case FieldKind::Int: {
        bool ok = false;
        const short n = value.trimmed().toShort(&ok);
        if (ok)
            record.*field.integer = n;
        break;
    }
    case FieldKind::Bool:
        if (const auto b = parseBooleanWord(value))
            record.*field.boolean = *b;
        break;
    }
}

} // namespace

qsizetype TagReader::longestTag()
{
    qsizetype longest = 0;
    for (const FieldInfo &field : fieldTable())
        longest = std::max(longest, field.tag.size());
    return longest;
}

void TagReader::read(QStringView text, Bewerbungsdaten &record, const std::function<void(int)> &progress)
{
    const auto fields = fieldTable();
    const TagIndex index(text, longestTag());
    const auto report = [&](int squares) {
        if (progress)
            progress(squares);
    };

    report(33);
    record.Dateikennung = text.left(kDateikennung.size()).toString();
    // The first half ends with the further-training titles; the status bar moves on after it.
    constexpr size_t kFirstHalf = 421;
    for (size_t i = 0; i < fields.size(); ++i) {
        readField(text, index, fields[i], record);
        if (i + 1 == kFirstHalf)
            report(60);
    }
    report(92);
}

} // namespace kd
