#pragma once

#include "platform/InstallManifest.h"
#include "record/Expected.h"
#include "record/ReadError.h"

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

    // Everything listed is gone.
    bool complete() const { return failed.isEmpty() && refused.isEmpty(); }
};

// Why nothing was removed, as a code and what it names; the window words it (errorText).
struct Error
{
    enum class Code {
        NoManifest,    // the manifest at `path` cannot be read: `read` says why
        FolderClosed,  // the installation folder `path` cannot be opened
    };

    Code code = Code::NoManifest;
    QString path;
    ReadError read;
};

// What was removed, where some entries may have been refused or have failed (`Result` lists
// them, the rest was removed); the error when nothing was, because the manifest cannot be read
// or the installation folder cannot be opened.
[[nodiscard]] Expected<Result, Error> run(const QString &prefix);

// The words of the uninstall's messages: "Die Liste der installierten Dateien fehlt: <path>",
// "Die Liste der installierten Dateien kann nicht gelesen werden: " and the file's reason, …
QString errorText(const Error &error);

} // namespace Uninstaller

} // namespace kd
