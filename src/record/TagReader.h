#pragma once

#include "record/Bewerbungsdaten.h"

#include <QHash>
#include <QList>
#include <QStringView>

#include <functional>

namespace kd {

// Every tag occurrence begins at a "<*", and those never overlap, so one pass over the text that
// notes each "<*" and the name up to the following "*>" answers every field's search at once.
// The pass stays linear in the text's size however the markers are arranged: the "*>" behind a
// "<*" is searched for again only once the scan has passed the last one found, and a name longer
// than the longest tag is no tag and is never hashed.
class TagIndex
{
public:
    struct Hit
    {
        qsizetype tagPos = -1;
        qsizetype nextPos = -1; // the next "<*" behind the tag
    };

    TagIndex(QStringView text, qsizetype longestTag);

    Hit find(QStringView name) const;
    // The characters the searches and the hashing looked at: linear in the text's size, at most
    // (2 + longestTag) for each of its characters.
    qsizetype examined() const { return m_examined; }

private:
    QList<qsizetype> m_starts;
    QHash<QStringView, qsizetype> m_first;
    qsizetype m_examined = 0;
};

// Fills the record from the text of a tagged data file. Each field takes the value behind the
// first occurrence of its tag, up to the next "<*" less the two characters of the line break in
// front of it. A field whose tag is missing, or whose value is cut off or cannot be converted,
// keeps its value. Never fails; the caller decides whether the text was a data file.
namespace TagReader {

// progress receives the length of the status bar's row of squares: 33, 60, then 92.
void read(QStringView text, Bewerbungsdaten &record, const std::function<void(int)> &progress = {});
// The longest tag of the record's fields.
qsizetype longestTag();

} // namespace TagReader

} // namespace kd
