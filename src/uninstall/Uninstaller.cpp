#include "uninstall/Uninstaller.h"

#include "record/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace kd {

QString Uninstaller::manifestPath(const QString &prefix)
{
    return QDir(prefix).filePath(manifestRelativePath());
}

QString Uninstaller::prefixOfProgramFolder(const QString &programFolder)
{
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("..")));
}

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
    if (!bytes) {
        if (error)
            *error = u"Die Liste der installierten Dateien fehlt: " + manifest;
        return false;
    }

    QStringList folders;
    const QString manifestEntry = manifestRelativePath();
    for (const QByteArray &rawLine : bytes->split('\n')) {
        const QString entry = QString::fromUtf8(rawLine).trimmed();
        if (entry.isEmpty() || entry == manifestEntry)
            continue;
        if (!isSafeEntry(entry)) {
            r.refused << entry;
            continue;
        }
        const QString path = root + u'/' + entry;
        // The link itself goes, never what it points to; folders are only removed when empty.
        struct stat info;
        const QByteArray native = QFile::encodeName(path);
        if (::lstat(native.constData(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            folders << path;
            continue;
        }
        if (::unlink(native.constData()) == 0)
            ++r.removed;
        else
            r.failed << path;
        folders << QFileInfo(path).path();
    }
    if (::unlink(QFile::encodeName(manifest).constData()) != 0 && errno != ENOENT)
        r.failed << manifest;
    folders << QFileInfo(manifest).path();

    // Folders that became empty, deepest first, up to the prefix (which stays).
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
