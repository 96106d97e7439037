#pragma once

#include <QString>
#include <QtGlobal>

namespace kd {

// Whole-file reading and the file-exists test that every window uses.
class FileRoutines
{
public:
    // The whole file as one text, each byte read as a Windows-1252 character. The empty text when
    // the path names no regular, visible file or the file cannot be read.
    // A file above MaxFileBytes is not read.
    static QString DateiEinlesen(const QString &path);
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

    // True when the path names an existing regular file (a folder or a missing file gives false).
    static bool FileExists(const QString &path);
};

} // namespace kd
