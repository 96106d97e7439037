#include "uninstall/Uninstaller.h"

#include "platform/FileTypeRegistration.h"
#include "platform/FolderHandle.h"
#include "record/FileErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd {

namespace {

enum class Walk { Inside, Missing, Link, Failed };

// What stands at `name` in the open folder, links not followed; ENOENT gives Missing.
Walk look(const FolderHandle &folder, const QByteArray &name, struct stat *info)
{
    if (::fstatat(folder.fd(), name.constData(), info, AT_SYMLINK_NOFOLLOW) == 0)
        return S_ISLNK(info->st_mode) ? Walk::Link : Walk::Inside;
    return errno == ENOENT ? Walk::Missing : Walk::Failed;
}

// Opens the folder that holds the last of `parts`, one component at a time from the prefix and
// never through a symbolic link: a link among the parents could point anywhere.
Walk openParent(const FolderHandle &root, const QStringList &parts, FolderHandle *parent)
{
    FolderHandle current = root.child(QByteArrayLiteral("."));
    if (!current.isOpen())
        return Walk::Failed;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QByteArray name = QFile::encodeName(parts.at(i));
        FolderHandle next = current.child(name);
        if (!next.isOpen()) {
            // Why not: a link leads out, a file in the way means the entry cannot exist.
            struct stat info;
            const Walk found = look(current, name, &info);
            return found == Walk::Inside && !S_ISDIR(info.st_mode) ? Walk::Missing : found == Walk::Inside ? Walk::Failed : found;
        }
        current = std::move(next);
    }
    *parent = std::move(current);
    return Walk::Inside;
}

} // namespace

QString Uninstaller::errorText(const Error &error)
{
    switch (error.code) {
    case Error::Code::NoManifest:
        if (error.read.code == ReadError::Code::Missing)
            return u"Die Liste der installierten Dateien fehlt: " + error.path;
        return u"Die Liste der installierten Dateien kann nicht gelesen werden: " + fileErrorText(error.read);
    case Error::Code::FolderClosed:
        return u"Der Installationsordner kann nicht geöffnet werden: " + error.path;
    }
    return QString();
}

Expected<Uninstaller::Result, Uninstaller::Error> Uninstaller::run(const QString &prefix)
{
    Result r;
    const QString root = QDir::cleanPath(QFileInfo(prefix).absoluteFilePath());
    const Expected<QStringList, ReadError> lines = InstallManifest::read(root);
    if (!lines)
        return Unexpected<Error>{{Error::Code::NoManifest, manifestPath(root), lines.error()}};
    const FolderHandle rootFolder = FolderHandle::open(root);
    if (!rootFolder.isOpen())
        return Unexpected<Error>{{Error::Code::FolderClosed, root, {}}};

    // Folders that may have become empty, relative to the prefix.
    QSet<QString> folders;
    const auto noteParents = [&folders](const QString &entry) {
        for (QString folder = QFileInfo(entry).path(); folder != u"."; folder = QFileInfo(folder).path())
            folders.insert(folder);
    };
    // Removes one line's file. The link itself goes, never what it points to; folders are only
    // removed when empty, further down.
    const auto remove = [&](const QString &entry) {
        const QStringList parts = entry.split(u'/');
        const QString path = root + u'/' + entry;
        FolderHandle parent;
        const Walk walk = openParent(rootFolder, parts, &parent);
        if (walk == Walk::Link)
            r.refused << entry;
        if (walk == Walk::Failed)
            r.failed << path;
        if (walk != Walk::Inside)
            return false;
        const QByteArray name = QFile::encodeName(parts.constLast());
        struct stat info;
        switch (look(parent, name, &info)) {
        case Walk::Missing:
            return false;
        case Walk::Failed:
            r.failed << path;
            return false;
        case Walk::Inside:
            if (S_ISDIR(info.st_mode)) {
                folders.insert(entry);
                return false;
            }
            break;
        case Walk::Link:
            break;
        }
        if (::unlinkat(parent.fd(), name.constData(), 0) != 0) {
            r.failed << path;
            return false;
        }
        noteParents(entry);
        return true;
    };

    const QString manifestEntry = manifestRelativePath();
    for (const QString &line : *lines) {
        const std::optional<QString> entry = InstallManifest::normalisedEntry(line);
        if (!entry)
            r.refused << line;
        else if (*entry != manifestEntry && remove(*entry))
            ++r.removed;
    }
    (void)remove(manifestEntry);

    // Folders that became empty, deepest first; the prefix stays. Each is removed through the
    // handle of its parent, reached without a link; a full folder is left as it is.
    QStringList order = folders.values();
    std::sort(order.begin(), order.end(), [](const QString &a, const QString &b) {
        const qsizetype depthA = a.count(u'/'), depthB = b.count(u'/');
        return depthA != depthB ? depthA > depthB : a < b;
    });
    for (const QString &folder : std::as_const(order)) {
        const QStringList parts = folder.split(u'/');
        FolderHandle parent;
        if (openParent(rootFolder, parts, &parent) == Walk::Inside)
            (void)::unlinkat(parent.fd(), QFile::encodeName(parts.constLast()).constData(), AT_REMOVEDIR);
    }

    // The desktop forgets the program: the caches the installation built, and the registration
    // its starts wrote into the user's data folder where that names this installation's program.
    if (folders.contains(QStringLiteral("share/mime/packages")) || folders.contains(QStringLiteral("share/applications")))
        XdgFileTypeRegistration::updateCachesNow(root + u"/share");
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!dataHome.isEmpty())
        (void)XdgFileTypeRegistration(dataHome).unregisterDataFileType(root + u"/bin/karvolin-dexamora");
    return r;
}

} // namespace kd
