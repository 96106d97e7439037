#include "record/TagReader.h"

#include "record/CharacterReferences.h"
#include "record/FieldTable.h"

#include <QHash>
#include <QList>

#include <algorithm>

namespace kd {

namespace {

// Every tag occurrence begins at a "<*", and those never overlap, so one pass over the text that
// notes each "<*" and the name up to the following "*>" answers every field's search at once.
// The pass stays linear in the text's size however the markers are arranged: the "*>" behind a
// "<*" is searched for again only once the scan has passed the last one found, and a name longer
// than the longest tag is no tag and is never hashed.
struct Hit
{
    qsizetype tagPos = -1;
    qsizetype nextPos = -1; // the next "<*" behind the tag
};

class TagIndex
{
public:
    TagIndex(QStringView text, qsizetype longestTag)
    {
        qsizetype from = 0;
        while (true) {
            const qsizetype p = text.indexOf(u"<*", from);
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
                if (end < 0)
                    break; // no later "<*" can be followed by a "*>" either
            }
            if (end - nameStart > longestTag)
                continue;
            const QStringView name = text.mid(nameStart, end - nameStart);
            if (!m_first.contains(name))
                m_first.insert(name, i);
        }
    }

    Hit find(QStringView name) const
    {
        const auto it = m_first.constFind(name);
        if (it == m_first.constEnd())
            return {};
        const qsizetype i = it.value();
        return {m_starts[i], i + 1 < m_starts.size() ? m_starts[i + 1] : -1};
    }

private:
    QList<qsizetype> m_starts;
    QHash<QStringView, qsizetype> m_first;
};

void readField(QStringView text, const TagIndex &index, const FieldInfo &field, Bewerbungsdaten &record)
{
    const Hit hit = index.find(field.tag);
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

void TagReader::read(QStringView text, Bewerbungsdaten &record, const std::function<void(int)> &progress)
{
    const auto fields = fieldTable();
    qsizetype longestTag = 0;
    for (const FieldInfo &field : fields)
        longestTag = std::max(longestTag, field.tag.size());
    const TagIndex index(text, longestTag);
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
