#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace kd {

// Copying whole folders for the backup and the restore. Every file is copied atomically and
// keeps its modification time, so that a restore can tell which of two files is newer. Links
// are never followed.
class BackupFiles
{
public:
    // The folder name of a data backup in its target folder.
    static QString backupFolderName() { return QStringLiteral("Bewerbungs-Daten"); }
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

    // A file of the data folder above this is not copied (and reported): it is read whole.
    static constexpr qint64 MaxCopiedFileBytes = 512 * 1024 * 1024;
    // Copies one file over a temporary file and gives it the source's modification time.
    [[nodiscard]] static bool copyFile(const QString &source, const QString &target, QString *error = nullptr);
    static bool sameContent(const QString &a, const QString &b);

    // The files below a folder (relative paths, "/" separated), without links and without the
    // folders named in `skip` (absolute paths).
    static QStringList filesBelow(const QString &folder, const QStringList &skip = {});

    // True when `inner` is `outer` or a folder below it.
    static bool isSameOrBelow(const QString &inner, const QString &outer);
};

} // namespace kd
