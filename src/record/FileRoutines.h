#pragma once

#include <QString>
#include <QtGlobal>

namespace kd {

// Whole-file reading and the file-exists test that every window uses.
namespace FileRoutines {

// The whole file as one text, each byte read as a Windows-1252 character. The empty text when
// the path names no regular, visible file or the file cannot be read.
// A file above MaxFileBytes is not read.
QString DateiEinlesen(const QString &path);
inline constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

// True when the path names an existing regular file (a folder or a missing file gives false).
bool FileExists(const QString &path);

} // namespace FileRoutines

} // namespace kd
