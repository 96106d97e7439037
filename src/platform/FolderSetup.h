#pragma once

#include "platform/Paths.h"

#include <QString>
#include <QStringList>

namespace kd {

class SystemFolders;

// Chooses and creates the program's folders at start. The program-data folder is the first
// candidate that can be made and used, in the order program data, common application data,
// user's application data; the last one is taken without a test. Every candidate holds the
// autosave, notes and temporary documents, so it and its "temp/" and "dt/" are owner-only.
class FolderSetup
{
public:
    explicit FolderSetup(const SystemFolders &folders);

    // The program-data candidates in the order they are tried, each ending with "/".
    // Folders that cannot be resolved are left out.
    QStringList programDataCandidates() const;

    // Creates the folders and returns the paths; the index of the chosen candidate goes to
    // *chosen when given. Never fails: folders that cannot be made show up later as files
    // that cannot be written.
    Paths run(int *chosen = nullptr) const;

    // Creates the folder with "temp/" and "dt/", owner-only, and tells whether it can be used:
    // all three are folders owned by this user and writable.
    [[nodiscard]] static bool prepareProgramDataFolder(const QString &folder);

private:
    const SystemFolders &m_folders;
};

} // namespace kd
