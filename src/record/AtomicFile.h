#pragma once

#include "record/Expected.h"
#include "record/ReadError.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kd {

// A file's bytes, or why they could not be read.
using FileBytes = Expected<QByteArray, ReadError>;
// Nothing, or why a file could not be written.
using FileWritten = Expected<void, WriteError>;

// Whole-file reads and writes. A write goes to a temporary file beside the target that replaces
// it only when every byte is on disk, so a failed or killed write leaves the old file whole.
namespace AtomicFile {

// Replaces the file (or the file a link points to). Refuses a target that exists but is no
// regular file (a folder, a pipe, a device). Temporaries that an earlier killed write of the
// same file left behind are removed first. A file that holds the bytes already is left as it is.
[[nodiscard]] FileWritten write(const QString &path, QByteArrayView bytes);
// Copies a file over `target` as write() replaces it, a piece at a time, so that a file of
// any size needs no more memory than a piece. `progress` is told the bytes copied after each
// piece; false from it stops the copy and leaves the target as it was.
[[nodiscard]] FileWritten copy(const QString &source, const QString &target,
                               const std::function<bool(qint64 copied)> &progress = {});
// For the program's own throwaway files (previews): replaced whole as well, but not forced
// to disk first, which a user's file needs and a file rewritten at every keystroke does not.
[[nodiscard]] FileWritten writeScratch(const QString &path, QByteArrayView bytes);

// The file's bytes, or the reason when it cannot be opened or read, is no regular file (a
// pipe would block the reader for ever) or holds more than maxBytes. Each caller names the
// most its kind of file can hold: a larger file is refused before a byte of it is read, so
// that a huge file chosen by mistake neither freezes a window nor fills the memory. A file
// that grows while it is read, or reports no size (as in /proc), is read in pieces up to
// the limit.
[[nodiscard]] FileBytes read(const QString &path, qint64 maxBytes);
// Whether path (through its links) is a regular file, found without opening it: opening a
// named pipe waits for a writer, so every path the user chooses is checked before anything
// opens it. Otherwise the error says why.
[[nodiscard]] Expected<void, ReadError> isRegularFile(const QString &path);

// Removes the temporaries that killed writes left in the folder (and its subfolders, where
// told), found by their names; a temporary that a running write holds stays. Links are not
// followed.
enum class Subfolders { Excluded, Included };
void removeStaleTemporariesIn(const QString &folder, Subfolders subfolders = Subfolders::Excluded);

// The temporaries a write of `path` uses: hidden, beside the file, named after it.
QString temporaryPrefix(const QString &path);

} // namespace AtomicFile

} // namespace kd
