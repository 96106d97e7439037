/*
 * A path is split into a handle of its parent folder and a last name, and from there the work goes
 * down by handles: removeEntry opens a subfolder, removeContents lists it and calls removeEntry
 * for each name found. A failed entry does not stop its siblings.
 */
#include "platform/FolderRemoval.h"

#include "platform/FolderHandle.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd::FolderRemoval {

namespace {

QByteArrayList names(const FolderHandle &folder)
{
    // The names are gathered before the caller removes anything, as removing entries during a
    // readdir walk can disturb it.
    QByteArrayList list;
    // closedir closes the descriptor it works on, so it gets a duplicate. Both share one read
    // position, hence the rewind.
    const int copy = ::dup(folder.fd());
    if (copy < 0)
        return list;
    DIR *dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return list;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            list << name;
    }
    ::closedir(dir);
    return list;
}

// Removes the entry `name` of the open folder: a folder with its contents, anything else
// (a link included) by itself.
bool removeEntry(const FolderHandle &parent, const QByteArray &name, bool keepFolder)
{
    struct stat info;
    if (::fstatat(parent.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (S_ISDIR(info.st_mode)) {
        const FolderHandle folder = parent.child(name);
        if (folder.isOpen()) {
            // The result counts only when the folder stays; otherwise rmdir itself refuses a
            // folder that still holds something.
            const bool emptied = removeContents(folder);
            return keepFolder ? emptied
                              : (::unlinkat(parent.fd(), name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT);
        }
        // Replaced by a link since it was looked at: the link goes as any other.
        if (errno != ELOOP && errno != ENOTDIR)
            return false;
    }
    return ::unlinkat(parent.fd(), name.constData(), 0) == 0 || errno == ENOENT;
}

bool atPath(const QString &path, bool keepFolder)
{
    // Cleaned, "/a/b/" gives the parent "/a" and the name "b"; uncleaned, its file name would be
    // empty.
    const QFileInfo info(QDir::cleanPath(path));
    const FolderHandle parent = FolderHandle::open(info.absolutePath());
    if (!parent.isOpen())
        return errno == ENOENT;
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    return removeEntry(parent, name, keepFolder);
}

} // namespace

bool removeContents(const FolderHandle &folder)
{
    bool ok = true;
    // The call stands left of &&, so it runs even after an earlier failure.
    for (const QByteArray &name : names(folder))
        ok = removeEntry(folder, name, false) && ok;
    return ok;
}

bool removeTree(const QString &path)
{
    return atPath(path, false);
}

bool emptyFolder(const QString &path)
{
    return atPath(path, true);
}

} // namespace kd::FolderRemoval
