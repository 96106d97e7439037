#pragma once

#include "platform/Paths.h"
#include "record/AtomicFile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace kd {

// Why a file was not copied: the folder it goes into could not be made (`folder`), or the copy
// itself failed (`write`).
struct CopyError
{
    QString folder;
    WriteError write;
};
using FileCopied = Expected<void, CopyError>;

// Copying whole folders for the backup and the restore. Every file is copied atomically and
// keeps its modification time, so that a restore can tell which of two files is newer. Links
// are never followed.
class BackupFiles
{
public:
    // The folder name of a data backup in its target folder.
    static QString backupFolderName() { return QStringLiteral("Bewerbungs-Daten"); }
    // A data backup is written beside the one it replaces, under a name that no restore takes
    // for a backup, and takes its place only once it is complete; the one it replaces waits
    // under the second name while the two change places.
    static QString stagingFolderName() { return QStringLiteral(".Bewerbungs-Daten.neu"); }
    static QString formerFolderName() { return QStringLiteral(".Bewerbungs-Daten.alt"); }
    // True when `folder` is, or lies in, a backup being written.
    static bool isStaging(const QString &folder);
    // Brings the target folder of a backup that was cut off back to its one backup: the copy
    // being written goes, and the former backup comes back where the change of places did not
    // end.
    static void settleBackup(const QString &targetFolder);
    // While a data backup is written, its target folder is noted in the program's data folder
    // (unfinishedNote): a backup cut off (the program killed) leaves its copy there, hidden and
    // as large as the data, and the next start settles that folder (settleUnfinished) rather
    // than the next backup into it, which may never come.
    static QString unfinishedNote(const Paths &paths) { return paths.programmDatenOrdner() + u"Sicherung-unterwegs.txt"; }
    static void noteUnfinished(const Paths &paths, const QString &targetFolder);
    static void noteFinished(const Paths &paths);
    static void settleUnfinished(const Paths &paths);
    // The complete copy being written takes the place of the target folder's backup: in one
    // step where the file system can swap two folders, else in two, which settleBackup ends.
    [[nodiscard]] static bool putInPlace(const QString &targetFolder);
    // The notes of the data files (kept in the program-data folder, Paths::notizenDatei) travel
    // in the backup beside them: "Notizen zu den Bewerbungen/<data file's relative path>.rtf".
    static QString notesFolderName() { return QStringLiteral("Notizen zu den Bewerbungen"); }
    static QString notesInBackup(const QString &relativeDataFile)
    {
        return notesFolderName() + u'/' + relativeDataFile + u".rtf";
    }
    static bool isDataFile(const QString &path) { return path.endsWith(u".kvf", Qt::CaseInsensitive); }

    // A folder holds applications when it lists data files (".kvf"): more than one, in pupil
    // mode at least one.
    static int dataFileCount(const QString &folder);
    static bool holdsApplications(const QString &folder, bool pupilMode);

    // Told the bytes of a file done so far; false stops the work on the file.
    using Progress = std::function<bool(qint64 bytes)>;
    // Copies one file over a temporary file, a piece at a time, and gives it the source's
    // modification time.
    [[nodiscard]] static FileCopied copyFile(const QString &source, const QString &target, const Progress &progress = {});
    // The reason of a failed copy, in German, as the backup and the restore list it.
    static QString errorText(const CopyError &error);
    // Whether two files hold the same bytes, compared a piece at a time.
    static bool sameContent(const QString &a, const QString &b, const Progress &progress = {});
    // Whether a file of a backup is the notes of one of its data files.
    static bool isNotesInBackup(const QString &path)
    {
        return path.contains(u'/' + notesFolderName() + u'/') && path.endsWith(u".kvf.rtf", Qt::CaseInsensitive);
    }

    // The files below a folder (relative paths, "/" separated), without links and without the
    // folders named in `skip` (absolute paths).
    static QStringList filesBelow(const QString &folder, const QStringList &skip = {});

    // True when a folder between `folder` and the file at `relative` below it is a link: a
    // folder of the user's that leads elsewhere, never followed.
    static bool linkOnTheWay(const QString &folder, const QString &relative);

    // True when `inner` is `outer` or a folder below it.
    static bool isSameOrBelow(const QString &inner, const QString &outer);
};

} // namespace kd
