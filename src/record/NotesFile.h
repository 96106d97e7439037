#pragma once

#include <QString>

#include <optional>

namespace kd {

// The notes on one application: an RTF text in its own file beside the data files' side files,
// written as the text followed by CR LF in Windows-1252.
class NotesFile
{
public:
    // Far more than anyone types into the notes box.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

    // The notes without the closing CR LF, or nothing when there is no readable file or it is
    // larger than MaxFileBytes.
    [[nodiscard]] static std::optional<QString> read(const QString &path);
    [[nodiscard]] static bool write(const QString &path, const QString &text, QString *error = nullptr);
    // Takes over the notes file of an earlier name: moved to `path` when `path` has none yet.
    static void adopt(const QString &oldPath, const QString &path);
};

} // namespace kd
