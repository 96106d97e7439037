#pragma once

#include "record/Expected.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace kd {

// Why an archive was not unpacked or not packed, as a code: the window that reports it chooses
// the words (zipErrorText in session/ZipErrorText.h).
struct ZipError
{
    enum class Code {
        Unreadable,      // the archive cannot be opened: missing, damaged, no ZIP
        TooManyEntries,  // more entries than the limit
        EntryUnreadable, // an entry's record cannot be read; `name` is its number
        Outside,         // an entry could land outside the target folder (its name, a link)
        TooLarge,        // unpacked larger than the limits allow: a bomb
        FileInTheWay,    // a file stands where an entry's folder belongs
        FolderInTheWay,  // a folder stands where an entry's file belongs
        NotCreated,      // a folder (or the archive being packed) cannot be created
        NoStaging,       // no private folder for the unpacking inside the target
        ReadFailed,      // an entry's data, or a member's file, cannot be read
        WriteFailed,     // an unpacked file cannot be written
        UnusableName,    // a member's name could not be unpacked again safely
        MemberMissing,   // a member's file does not exist
        NotAdded,        // a member cannot be added to the archive
        NotWritten,      // the packed archive cannot be written
        Cancelled,       // packing stopped by its caller
        Unavailable,     // the program's ZIP module cannot be used: `name` its file, `detail` the system's reason,
                         // `systemError` the loader's ProgramModule::LoadError::Code
    };

    Code code = Code::Unreadable;
    QString name;        // the entry, or the file or folder the code is about
    QString detail;      // libzip's or Qt's own text, where there is one
    int systemError = 0; // WriteFailed: the system's errno, where there is one
};

// ZIP packing and unpacking (libzip, in a module loaded with the first call: ZipModule). Unpacking refuses the whole archive when any entry could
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
// target folder ("/" separated, folders left out, each once); the reason when the archive was
// refused or could not be unpacked, and then nothing was written.
[[nodiscard]] Expected<QStringList, ZipError> extractAll(const QString &archivePath, const QString &targetFolder,
                                                         const Limits &limits = {});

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
[[nodiscard]] Expected<void, ZipError> create(const QString &archivePath, const QList<Member> &members,
                                              const Progress &progress = {});

// True for a relative entry name without ".." parts; "\" counts as a separator.
bool isSafeEntryName(const QString &name);

} // namespace ZipArchive

} // namespace kd
