#pragma once

#include <QString>

namespace kd {

// A text as the stem of a proposed file name: every character that cannot stand in a file name
// on any of the systems a document is shared with, and ".", " ", "-", becomes "_" (so no "..",
// no separator, no drive colon); at most 120 characters, enough for any real name and short
// enough for a prefix and an extension in every file system's name limit.
class FileNameStem
{
public:
    static QString make(const QString &text);
};

} // namespace kd
