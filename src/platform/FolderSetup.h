#pragma once

#include "platform/Paths.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kd {

class SystemFolders;

// A folder of the program that the start could not make or cannot write into. No words: the
// start's message chooses them.
struct FolderProblem
{
    enum class Folder {
        ProgramData, // settings, users, the autosave
        Temp,        // the generators' temporary documents
        Dt,          // notes and design side files
        Data,        // the data folder in the user's documents folder: data files, tables
    };
    enum class Code {
        NotAFolder,  // something else stands where the folder belongs
        NotOwned,    // the folder belongs to another user
        NotMade,     // it could not be made; `systemError` says why
        Unreachable, // it cannot be looked up (a folder on its way refuses a search); `systemError` says why
        Unwritable,  // it is there but refuses writes; `systemError` says why (EROFS, EACCES)
    };

    Folder folder = Folder::ProgramData;
    Code code = Code::NotMade;
    QString path;
    int systemError = 0;

    friend bool operator==(const FolderProblem &, const FolderProblem &) = default;
};

// The program's folders as the start chose them, and what it found wrong with them.
struct FolderChoice
{
    Paths paths;
    int chosen = -1; // the index of the program-data candidate
    QList<FolderProblem> problems;
};

// Chooses and creates the program's folders at start. The program-data folder is the first
// candidate that holds the program's settings, whatever is wrong with it: a folder with the
// user's settings, users and autosaves is never passed over, its faults are reported instead.
// Where no candidate holds settings (a first start), it is the first that can be made and used,
// in the order program data, common application data, user's application data; the last one
// is taken without a test. Every candidate holds the autosave, notes and temporary documents,
// so it and its "temp/" and "dt/" are owner-only.
class FolderSetup
{
public:
    explicit FolderSetup(const SystemFolders &folders);

    // The program-data candidates in the order they are tried, each ending with "/".
    // Folders that cannot be resolved are left out.
    QStringList programDataCandidates() const;

    // Creates the folders and returns them with the problems of the chosen ones. Never fails:
    // the program works in the folders it chose and tells the user what they refuse.
    FolderChoice run() const;

    // The user's instance lock, whose place is known before any folder is made: the runtime
    // folder, or else the first program-data candidate (made for the lock alone). The program
    // and the updater find it alike.
    QString instanceLockFile() const;

    // Creates the folder with "temp/" and "dt/", owner-only; the problems of the three (none:
    // all three are folders owned by this user and writable).
    [[nodiscard]] static QList<FolderProblem> prepareProgramDataFolder(const QString &folder);

    // Whether the candidate holds the settings of an earlier run, or may: one that cannot be
    // looked into (a folder that cannot be searched, a file in its place) counts as holding them.
    [[nodiscard]] static bool holdsSettings(const QString &folder);

    // Makes the folder and what leads to it: 0, or the system's reason (an errno) for the first
    // step that failed, which QDir::mkpath does not keep.
    [[nodiscard]] static int makePath(const QString &folder);

private:
    const SystemFolders &m_folders;
};

} // namespace kd
