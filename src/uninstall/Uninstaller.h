#pragma once

#include "platform/InstallManifest.h"

#include <QString>
#include <QStringList>

namespace kd {

// Removes an installation: exactly the files its manifest lists, then the folders that became
// empty, then the manifest itself. The manifest holds one path a line, relative to the
// installation prefix; the user's data are never in it, so they stay.
namespace Uninstaller {

// The manifest's place inside an installation (InstallManifest).
inline QString manifestPath(const QString &prefix)
{
    return InstallManifest::path(prefix);
}
inline QString manifestRelativePath()
{
    return InstallManifest::relativePath();
}
inline QString prefixOfProgramFolder(const QString &programFolder)
{
    return InstallManifest::prefixOfProgramFolder(programFolder);
}

struct Result
{
    int removed = 0;
    QStringList failed;    // files that could not be removed
    QStringList refused;   // manifest lines that would lead outside the prefix
};

// True when everything listed is gone. False when the manifest cannot be read (the error says
// why and nothing was removed), or when some entries were refused or failed (`result` lists
// them, the rest was removed).
[[nodiscard]] bool run(const QString &prefix, Result *result, QString *error);

} // namespace Uninstaller

} // namespace kd
