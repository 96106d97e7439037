#include "uninstall/Uninstaller.h"

#include "record/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kd {

namespace {

// An open folder, closed when it goes out of scope.
class FolderHandle
{
public:
    explicit FolderHandle(int fd = -1) : m_fd(fd) {}
    FolderHandle(FolderHandle &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FolderHandle &operator=(FolderHandle &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;
    ~FolderHandle() { reset(); }
    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd;
};

FolderHandle openFolder(int parent, const QByteArray &name)
{
    return FolderHandle(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

enum class ParentWalk { Inside, Missing, LeavesPrefix };

// Opens the folder that holds `entry`, one component at a time from the prefix and never
// through a symbolic link: a link among the parents could point anywhere.
ParentWalk openParent(const FolderHandle &root, const QStringList &parts, FolderHandle *parent)
{
    FolderHandle current = openFolder(root.fd(), QByteArrayLiteral("."));
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        FolderHandle next = openFolder(current.fd(), QFile::encodeName(parts.at(i)));
        if (!next.isOpen())
            return errno == ENOENT ? ParentWalk::Missing : ParentWalk::LeavesPrefix;
        current = std::move(next);
    }
    if (!current.isOpen())
        return ParentWalk::Missing;
    *parent = std::move(current);
    return ParentWalk::Inside;
}

} // namespace

bool Uninstaller::isSafeEntry(const QString &entry)
{
    if (entry.isEmpty() || entry.startsWith(u'/') || entry.contains(u'\\') || entry.contains(QChar(0)))
        return false;
    for (const QString &part : entry.split(u'/')) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    return true;
}

bool Uninstaller::run(const QString &prefix, Result *result, QString *error)
{
    Result local;
    Result &r = result ? *result : local;
    const QString root = QDir::cleanPath(QFileInfo(prefix).absoluteFilePath());
    const QString manifest = manifestPath(root);
    const std::optional<QByteArray> bytes = AtomicFile::read(manifest, 4 * 1024 * 1024, error);
    const FolderHandle rootFolder(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!bytes || !rootFolder.isOpen()) {
        if (error)
            *error = u"Die Liste der installierten Dateien fehlt: " + manifest;
        return false;
    }

    QStringList folders;
    // Removes one line's file; false when a link among its parents would lead out of the prefix.
    const auto remove = [&](const QString &entry) {
        const QStringList parts = entry.split(u'/');
        FolderHandle parent;
        switch (openParent(rootFolder, parts, &parent)) {
        case ParentWalk::Missing:
            return true;
        case ParentWalk::LeavesPrefix:
            return false;
        case ParentWalk::Inside:
            break;
        }
        const QString path = root + u'/' + entry;
        // The link itself goes, never what it points to; folders are only removed when empty.
        const QByteArray name = QFile::encodeName(parts.constLast());
        struct stat info;
        if (::fstatat(parent.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return true;
        if (S_ISDIR(info.st_mode)) {
            folders << path;
            return true;
        }
        if (::unlinkat(parent.fd(), name.constData(), 0) == 0)
            ++r.removed;
        else
            r.failed << path;
        folders << QFileInfo(path).path();
        return true;
    };

    const QString manifestEntry = manifestRelativePath();
    for (const QByteArray &rawLine : bytes->split('\n')) {
        const QString entry = QString::fromUtf8(rawLine).trimmed();
        if (entry.isEmpty() || entry == manifestEntry)
            continue;
        if (!isSafeEntry(entry) || !remove(entry))
            r.refused << entry;
    }
    const int listedFiles = r.removed;
    if (!remove(manifestEntry))
        r.refused << manifestEntry;
    r.removed = listedFiles;

    // Folders that became empty, deepest first, up to the prefix (which stays). Every folder
    // here was reached without a link, and rmdir removes neither a link nor a full folder.
    for (QString folder : std::as_const(folders)) {
        while (folder.startsWith(root + u'/') && folder != root) {
            if (::rmdir(QFile::encodeName(folder).constData()) != 0)
                break;
            folder = QFileInfo(folder).path();
        }
    }
    return r.failed.isEmpty();
}

} // namespace kd
