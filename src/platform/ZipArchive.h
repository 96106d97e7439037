#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

namespace kd {

// ZIP packing and unpacking (libzip). Unpacking refuses the whole archive when any entry could
// land outside the target folder (an absolute name, a drive letter, a ".." part, a link), so
// nothing is written for such an archive.
namespace ZipArchive {

// The program unpacks only its own archives (the setup and the program file of an update),
// some ten to a hundred MB of programs that pack a few times smaller. Far more, or far better
// packed, is no archive of ours but a bomb that would fill the disk.
struct Limits
{
    qint64 maxTotalBytes = qint64(512) * 1024 * 1024; // all entries unpacked
    // All entries unpacked against the archive's size; below ratioFloor any ratio passes, as a
    // small file of one repeated byte packs smaller than that.
    int maxRatio = 50;
    qint64 ratioFloor = 1024 * 1024;
    int maxEntries = 100000;
};

// Unpacks every entry into targetFolder (created when missing), replacing files of the same
// name (`UnZipEx` with "*.*"). Returns the names of the files it wrote, relative to the
// target folder ("/" separated, folders left out, each once); nullopt with the reason when
// the archive was refused or could not be unpacked, and then nothing was written.
[[nodiscard]] std::optional<QStringList> extractAll(const QString &archivePath, const QString &targetFolder,
                                                    QString *error = nullptr);
[[nodiscard]] std::optional<QStringList> extractAll(const QString &archivePath, const QString &targetFolder,
                                                    const Limits &limits, QString *error);

struct Member
{
    QString entryName;  // name inside the archive, "/" separated, relative
    QString sourcePath; // file on disk
};
// How far the packing of create() has come, and whether it should stop: `report` is called on
// the packing thread with 0 to 100 as the members are read; `cancelled` ends the packing, and no
// archive is left behind.
struct Progress
{
    std::function<void(int percent)> report;
    const std::atomic_bool *cancelled = nullptr;
};

// Writes a new archive (an existing one is replaced as a whole when all members were added).
[[nodiscard]] bool create(const QString &archivePath, const QList<Member> &members, QString *error = nullptr);
[[nodiscard]] bool create(const QString &archivePath, const QList<Member> &members, const Progress &progress,
                          QString *error);

// True for a relative entry name without ".." parts; "\" counts as a separator.
bool isSafeEntryName(const QString &name);

} // namespace ZipArchive

} // namespace kd
