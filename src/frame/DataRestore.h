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
        QStringList failures; // German, one line per failed step
        bool ok() const { return failures.isEmpty(); }
    };

    // The folder of a backup in or at `folder`: its "Bewerbungs-Daten" when that lists data
    // files (this wins), else the folder itself when it does; empty when neither does.
    static QString findBackup(const QString &folder);

    // The backup's notes ("Notizen zu den Bewerbungen") go to the notes of the data files where
    // they land (`paths`), also under a kept-both name; notes of a data file that stays as it
    // was in the target are kept.
    static Result restore(const QString &source, const QString &target, const Paths &paths, const ConflictQuestion &ask);

    // The free name beside `target` under which the backup's copy is kept:
    // "Name (Sicherung).kvf", "Name (Sicherung 2).kvf", ...
    static QString keepBothName(const QString &target);

    // The conflict question as the window asks it: Yes replaces, No keeps both, Cancel keeps
    // the newer file.
    static Prompt conflictPrompt(const QString &target, const QString &backup);
    static Conflict conflictFromAnswer(Prompt::Answer answer);
};

} // namespace kd
