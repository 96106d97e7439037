#include "frame/BackupFiles.h"

#include "record/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kd {

namespace {

QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace

int BackupFiles::dataFileCount(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    return int(dir.entryList({QStringLiteral("*.kvf")}, QDir::Files | QDir::Hidden).size());
}

bool BackupFiles::holdsApplications(const QString &folder, bool pupilMode)
{
    const int count = dataFileCount(folder);
    return pupilMode ? count >= 1 : count > 1;
}

bool BackupFiles::copyFile(const QString &source, const QString &target, QString *error)
{
    const auto bytes = AtomicFile::read(source, MaxCopiedFileBytes, error);
    if (!bytes)
        return false;
    if (!QDir().mkpath(QFileInfo(target).path())) {
        if (error)
            *error = QStringLiteral("folder cannot be created");
        return false;
    }
    if (!AtomicFile::write(target, *bytes, error))
        return false;
    QFile copy(target);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    return true;
}

bool BackupFiles::sameContent(const QString &a, const QString &b)
{
    const QFileInfo infoA(a);
    const QFileInfo infoB(b);
    if (infoA.size() != infoB.size())
        return false;
    const auto bytesA = AtomicFile::read(a, MaxCopiedFileBytes);
    const auto bytesB = AtomicFile::read(b, MaxCopiedFileBytes);
    return bytesA && bytesB && *bytesA == *bytesB;
}

QStringList BackupFiles::filesBelow(const QString &folder, const QStringList &skip)
{
    QStringList skipped;
    for (const QString &s : skip)
        skipped << cleanFolder(s);
    const QString root = cleanFolder(folder);
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        bool inSkipped = false;
        for (const QString &s : skipped)
            inSkipped = inSkipped || isSameOrBelow(info.absolutePath(), s);
        // A linked folder on the way is not followed either.
        const QString relative = QDir(root).relativeFilePath(path);
        QString walk = root;
        const QStringList parts = relative.split(u'/');
        for (qsizetype i = 0; i + 1 < parts.size() && !inSkipped; ++i) {
            walk += u'/' + parts[i];
            inSkipped = QFileInfo(walk).isSymLink();
        }
        if (!inSkipped)
            files << relative;
    }
    files.sort();
    return files;
}

bool BackupFiles::isSameOrBelow(const QString &inner, const QString &outer)
{
    const QString a = cleanFolder(inner);
    const QString b = cleanFolder(outer);
    return a == b || a.startsWith(b.endsWith(u'/') ? b : b + u'/');
}

} // namespace kd
