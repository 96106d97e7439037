#pragma once

#include "record/Prompt.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kd {

class Paths;

// What the restore window's start button does, without the window: the files of a backup go
// back into the data folder (or another folder). A file in the target that is newer than the
// backup's copy, or as old but different, is never replaced silently: the question decides
// whether the backup replaces it, both are kept, or the target's file stays.
class DataRestore
{
public:
    enum class Conflict { Replace, KeepBoth, KeepTarget };
    // Asked with the target file and the backup's file.
    using ConflictQuestion = std::function<Conflict(const QString &target, const QString &backup)>;

    struct Result
    {
        int copied = 0;
        int unchanged = 0; // same content in the target already
        int keptBoth = 0;
        int keptTarget = 0;
        QStringList restored;      // the files the backup brought back, relative to the target
        QStringList notesRestored; // the data files whose notes it brought back
        // Every file the restore wrote, data files, notes and settings alike (absolute, clean
        // paths): what shows one of them reads it again before it writes anything.
        QStringList replaced;
        QStringList failures; // German, one line per failed step
        bool cancelled = false; // the user stopped it: what was restored so far stays
        bool ok() const { return failures.isEmpty() && !cancelled; }
        // What the restore brought back, in German, for the message that ends it.
        QString summary() const;
    };
    // Told the bytes done and the bytes in all; false stops the restore after the file it is at,
    // which stays as it was.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // The folder of a backup in or at `folder`: its "Bewerbungs-Daten" when that lists data
    // files (this wins), else the folder itself when it does; empty when neither does. A backup
    // being written is none (BackupFiles::stagingFolderName).
    static QString findBackup(const QString &folder);

    // The backup's notes ("Notizen zu den Bewerbungen") go to the notes of the data files where
    // they land (`paths`), also under a kept-both name. Notes of a data file that stays as it
    // is in the target are restored like a file of their own: where they differ, the backup's
    // replace older ones, and newer ones are asked about (`ask` with the data file in the
    // target and the notes in the backup). Files are compared and copied a piece at a time.
    static Result restore(const QString &source, const QString &target, const Paths &paths, const ConflictQuestion &ask,
                          const Progress &progress = {});

    // The free name beside `target` under which the backup's copy is kept:
    // "Name (Sicherung).kvf", "Name (Sicherung 2).kvf", ...
    static QString keepBothName(const QString &target);

    // The conflict question as the window asks it: Yes replaces, No keeps both, Cancel keeps
    // the newer file (for notes: the newer notes).
    static Prompt conflictPrompt(const QString &target, const QString &backup, const Paths &paths);
    static Conflict conflictFromAnswer(Prompt::Answer answer);
};

} // namespace kd
