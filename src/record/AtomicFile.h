#pragma once

#include "record/Expected.h"
#include "record/ReadError.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kd {

// A file's bytes, or why they could not be read.
using FileBytes = Expected<QByteArray, ReadError>;

// Whole-file reads and writes. A write goes to a temporary file beside the target that replaces
// it only when every byte is on disk, so a failed or killed write leaves the old file whole.
class AtomicFile
{
public:
    // Replaces the file (or the file a link points to). Refuses a target that exists but is no
    // regular file (a folder, a pipe, a device). Temporaries that an earlier killed write of the
    // same file left behind are removed first.
    [[nodiscard]] static bool write(const QString &path, QByteArrayView bytes, QString *error = nullptr);
    // Copies a file over `target` as write() replaces it, a piece at a time, so that a file of
    // any size needs no more memory than a piece. `progress` is told the bytes copied after each
    // piece; false from it stops the copy and leaves the target as it was.
    [[nodiscard]] static bool copy(const QString &source, const QString &target, QString *error = nullptr,
                                   const std::function<bool(qint64 copied)> &progress = {});
    // For the program's own throwaway files (previews): replaced whole as well, but not forced
    // to disk first, which a user's file needs and a file rewritten at every keystroke does not.
    [[nodiscard]] static bool writeScratch(const QString &path, QByteArrayView bytes, QString *error = nullptr);

    // The file's bytes, or the reason when it cannot be opened or read, is no regular file (a
    // pipe would block the reader for ever) or holds more than maxBytes. Each caller names the
    // most its kind of file can hold: a larger file is refused before a byte of it is read, so
    // that a huge file chosen by mistake neither freezes a window nor fills the memory. A file
    // that grows while it is read, or reports no size (as in /proc), is read in pieces up to
    // the limit.
    [[nodiscard]] static FileBytes read(const QString &path, qint64 maxBytes);
    // The same, with the reason's usual sentence (ReadError::text) in *error.
    [[nodiscard]] static FileBytes read(const QString &path, qint64 maxBytes, QString *error);
    // Whether path (through its links) is a regular file, found without opening it: opening a
    // named pipe waits for a writer, so every path the user chooses is checked before anything
    // opens it. Otherwise *error says why, in German.
    [[nodiscard]] static bool isRegularFile(const QString &path, QString *error = nullptr);
    // The refusal of a file above maxBytes, in German: "... ist zu groß (mehr als 4 MB)".
    static QString tooLargeText(const QString &path, qint64 maxBytes);

    // The temporaries a write of `path` uses: hidden, beside the file, named after it.
    static QString temporaryPrefix(const QString &path);

private:
    static bool replace(const QString &path, const std::function<bool(int fd)> &fill, QString *error, bool durable);
};

} // namespace kd
