#pragma once

#include "record/AtomicFile.h"

#include <QString>

namespace kd {

// The notes on one application: an RTF text in its own file beside the data files' side files,
// written as the text followed by CR LF in Windows-1252.
namespace NotesFile {

// Far more than anyone types into the notes box. The reader and the writer keep to the same
// limit, so that the program never writes notes it cannot read again.
inline constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

// The notes without the closing CR LF, or why there are none: Missing when there is no file
// (or no name), else the file cannot be read (no regular file, no access, larger than
// MaxFileBytes).
[[nodiscard]] Expected<QString, ReadError> read(const QString &path);
// Refuses notes larger than MaxFileBytes (TooLarge) and an empty name (NoName): the file stays
// as it was.
[[nodiscard]] FileWritten write(const QString &path, const QString &text);
// Takes over the notes file of an earlier name: moved to `path` when `path` has none yet.
void adopt(const QString &oldPath, const QString &path);

} // namespace NotesFile

} // namespace kd
