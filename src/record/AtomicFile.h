#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kd {

// Whole-file reads and writes. A write goes to a temporary file that replaces the target only
// when every byte is on disk, so a failed write leaves the old file whole.
class AtomicFile
{
public:
    [[nodiscard]] static bool write(const QString &path, QByteArrayView bytes, QString *error = nullptr);
    // The file's bytes, or nothing when it cannot be opened or read.
    [[nodiscard]] static std::optional<QByteArray> read(const QString &path, QString *error = nullptr);
};

} // namespace kd
