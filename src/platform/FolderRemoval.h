#pragma once

#include <QString>

namespace kd {

class FolderHandle;

// Empties and removes folders the way the uninstaller walks an installation: through folder
// handles, one name at a time, and never through a symbolic link. A link, wherever it stands
// (in the place of the folder itself too), goes as a link; what it points to stays.
namespace FolderRemoval {

// Removes `path` and everything below it; true when nothing is left (also when nothing was there).
bool removeTree(const QString &path);
// Leaves `path` an empty folder, or absent when something else than a folder stood there.
bool emptyFolder(const QString &path);
// Removes everything the open folder holds.
bool removeContents(const FolderHandle &folder);

} // namespace FolderRemoval

} // namespace kd
