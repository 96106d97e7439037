/*
 * Keeps a folder backup whole even when the program is cut off halfway. A new copy is gathered
 * under a staging name and putInPlace makes it the backup by renaming, so the former backup stays
 * until its successor is complete. The note written by noteUnfinished holds the target folder,
 * through which settleUnfinished can later find an interrupted backup and have settleBackup tidy
 * it. It must therefore exist before the copying starts and go only when the backup is in place.
 * The remaining functions list, copy, compare and count files.
 */
#include "frame/maintenance/BackupFiles.h"

#include "platform/FolderRemoval.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <stdio.h>

namespace kd {

namespace {

// Works on the text of the path alone: links are not resolved, so one folder reached by two routes
// gives two different results.
QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Plain rename never falls back to copying, so it fails between file systems and onto a folder
// that is not empty.
bool renamed(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

// True for the staging folder and for anything inside it, as each part of the path is compared.
bool BackupFiles::isStaging(const QString &folder)
{
    return QDir::cleanPath(folder).split(u'/').contains(stagingFolderName());
}

// Must not run between filling the staging folder and putInPlace, because it deletes the staged
// copy first.
void BackupFiles::settleBackup(const QString &targetFolder)
{
    const QDir dir(targetFolder);
    // Every removal here goes through FolderRemoval: a link in the place of one of our folders
    // is the user's, and only the link itself goes, never what it points to.
    FolderRemoval::removeTree(dir.filePath(stagingFolderName()));
    const QString former = dir.filePath(formerFolderName());
    if (!QFileInfo(former).isDir())
        return;
    // With a backup present the former one is only a leftover; without one, the cut came between
    // putInPlace's two renames and the former backup gets its name back.
    if (QFileInfo::exists(dir.filePath(backupFolderName())))
        FolderRemoval::removeTree(former);
    else
        renamed(former, dir.filePath(backupFolderName()));
}

void BackupFiles::noteUnfinished(const Paths &paths, const QString &targetFolder)
{
    // Without the note only the next backup there settles the folder, as before.
    if (const FileWritten written = AtomicFile::write(unfinishedNote(paths), targetFolder.toUtf8()); !written)
        qWarning("Sicherung: %s", qUtf8Printable(fileErrorText(written.error())));
}

void BackupFiles::noteFinished(const Paths &paths)
{
    QFile::remove(unfinishedNote(paths));
}

void BackupFiles::settleUnfinished(const Paths &paths)
{
    const FileBytes note = AtomicFile::read(unfinishedNote(paths), 64 * 1024);
    if (!note)
        return;
    // A target that is no longer a folder is skipped, and the note goes all the same.
    if (const QString target = QString::fromUtf8(*note); !target.isEmpty() && QFileInfo(target).isDir())
        settleBackup(target);
    noteFinished(paths);
}

bool BackupFiles::putInPlace(const QString &targetFolder)
{
    const QDir dir(targetFolder);
    const QString staging = dir.filePath(stagingFolderName());
    const QString backup = dir.filePath(backupFolderName());
    const QString former = dir.filePath(formerFolderName());
    // exists() follows links and is false for a dangling one, so the link test is needed to see
    // that the name is taken.
    if (!QFileInfo::exists(backup) && !QFileInfo(backup).isSymLink())
        return renamed(staging, backup);
    if (::renameat2(AT_FDCWD, QFile::encodeName(staging).constData(), AT_FDCWD, QFile::encodeName(backup).constData(),
                    RENAME_EXCHANGE)
        == 0) {
        // The name of the copy now holds the former backup, or a link that stood in its place.
        FolderRemoval::removeTree(staging);
        return true;
    }
    // A file system that cannot swap (a memory stick's FAT): a cut between the two renames
    // leaves the former backup whole under its second name.
    if (!renamed(backup, former))
        return false;
    // If the new copy cannot take the name, the former backup is moved back and the staged copy
    // stays where it is.
    if (!renamed(staging, backup)) {
        renamed(former, backup);
        return false;
    }
    FolderRemoval::removeTree(former);
    return true;
}

int BackupFiles::dataFileCount(const QString &folder)
{
    // An empty path would make QDir look in the current directory.
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    return int(dir.entryList({QStringLiteral("*.kvf")}, QDir::Files | QDir::Hidden).size());
}

bool BackupFiles::holdsApplications(const QString &folder, bool pupilMode)
{
    const int count = dataFileCount(folder);
    // A single data file is enough in pupil mode; otherwise it takes two.
    return pupilMode ? count >= 1 : count > 1;
}

FileCopied BackupFiles::copyFile(const QString &source, const QString &target, const Progress &progress)
{
    if (!QDir().mkpath(QFileInfo(target).path()))
        return Unexpected<CopyError>{CopyError{QFileInfo(target).path(), {}}};
    if (const FileWritten copied = AtomicFile::copy(source, target, progress); !copied)
        return Unexpected<CopyError>{CopyError{{}, copied.error()}};
    // The file time can only be set on an open file, and ReadWrite opens it without emptying it.
    // Failure here doesn't fail the copy.
    QFile copy(target);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    return {};
}

QString BackupFiles::errorText(const CopyError &error)
{
    if (!error.folder.isEmpty())
        return QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden.").arg(error.folder);
    return fileErrorText(error.write);
}

// False can also mean that a file was unreadable or that `progress` stopped the comparison. For
// two equal files of 2.5 MiB, `progress` gets 1, 2 and 2.5 MiB in bytes.
bool BackupFiles::sameContent(const QString &a, const QString &b, const Progress &progress)
{
    if (QFileInfo(a).size() != QFileInfo(b).size() || !AtomicFile::isRegularFile(a) || !AtomicFile::isRegularFile(b))
        return false;
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 piece = 1024 * 1024;
    qint64 done = 0;
    for (;;) {
        const QByteArray x = first.read(piece);
        const QByteArray y = second.read(piece);
        if (x != y)
            return false;
        // An empty piece means the end or a read error, so both files are asked for errors.
        if (x.isEmpty())
            return !first.error() && !second.error();
        done += x.size();
        if (progress && !progress(done))
            return false;
    }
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
        if (!inSkipped && !linkOnTheWay(root, relative))
            files << relative;
    }
    files.sort();
    return files;
}

// Tests only the folders between: for "a/b/c" these are "a" and "a/b", neither `folder` itself nor
// the last part.
bool BackupFiles::linkOnTheWay(const QString &folder, const QString &relative)
{
    QString walk = cleanFolder(folder);
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        walk += u'/' + parts[i];
        if (QFileInfo(walk).isSymLink())
            return true;
    }
    return false;
}

bool BackupFiles::isSameOrBelow(const QString &inner, const QString &outer)
{
    const QString a = cleanFolder(inner);
    const QString b = cleanFolder(outer);
    // The added slash keeps "/data/old2" from counting as below "/data/old"; the root already ends
    // in one.
    return a == b || a.startsWith(b.endsWith(u'/') ? b : b + u'/');
}

} // namespace kd
