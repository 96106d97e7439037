#pragma once

#include <QString>

#include <optional>

namespace kd {

// The notes on one application: an RTF text in its own file beside the data files' side files,
// written as the text followed by CR LF in Windows-1252.
class NotesFile
{
public:
    // Far more than anyone types into the notes box. The reader and the writer keep to the same
    // limit, so that the program never writes notes it cannot read again.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

    // The notes without the closing CR LF. Nothing when there is no file (then *error stays
    // empty) or when the file cannot be read: no regular file, no access, larger than
    // MaxFileBytes (then *error says why in German).
    [[nodiscard]] static std::optional<QString> read(const QString &path, QString *error = nullptr);
    // Refuses notes larger than MaxFileBytes: the file stays as it was.
    [[nodiscard]] static bool write(const QString &path, const QString &text, QString *error = nullptr);
    // Takes over the notes file of an earlier name: moved to `path` when `path` has none yet.
    static void adopt(const QString &oldPath, const QString &path);
};

} // namespace kd
