#include "platform/FolderSetup.h"

#include "platform/SystemFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace kd {

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Creates one folder (and what leads to it) and makes it owner-only when it is ours.
bool makeOwnerOnlyFolder(const QString &folder)
{
    const QFileInfo before(folder);
    if (!before.exists()) {
        const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
        if (!QDir().mkpath(parent) || !QDir().mkdir(QDir::cleanPath(folder), ownerOnly))
            return false;
    }
    const QFileInfo info(folder);
    if (!info.isDir() || info.ownerId() != ::geteuid())
        return false;
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if ((info.permissions() & others) && !QFile::setPermissions(folder, ownerOnly))
        return false;
    return info.isWritable();
}

} // namespace

FolderSetup::FolderSetup(const SystemFolders &folders)
    : m_folders(folders)
{
}

QStringList FolderSetup::programDataCandidates() const
{
    QStringList candidates;
    for (const SpecialFolder base : {SpecialFolder::ProgramData, SpecialFolder::CommonAppData, SpecialFolder::UserAppData}) {
        const QString folder = m_folders.path(base);
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
            continue;
        const QString candidate = QDir::cleanPath(folder) + u'/' + Paths::folderName() + u'/';
        if (!candidates.contains(candidate))
            candidates << candidate;
    }
    return candidates;
}

bool FolderSetup::prepareProgramDataFolder(const QString &folder)
{
    const bool made = makeOwnerOnlyFolder(folder);
    // Both subfolders are attempted even when one fails, so a later candidate is not needed
    // only because "dt/" was missing.
    const bool temp = makeOwnerOnlyFolder(folder + u"temp");
    const bool dt = makeOwnerOnlyFolder(folder + u"dt");
    return made && temp && dt;
}

Paths FolderSetup::run(int *chosen) const
{
    QStringList candidates = programDataCandidates();
    if (candidates.isEmpty())
        candidates << QDir::homePath() + u"/.local/" + Paths::folderName() + u'/';
    int index = -1;
    for (int i = 0; i < candidates.size(); ++i) {
        const bool usable = prepareProgramDataFolder(candidates[i]);
        if (usable || i == candidates.size() - 1) {
            index = i;
            break;
        }
    }
    if (chosen)
        *chosen = index;

    Paths::Roots roots;
    roots.documents = m_folders.path(SpecialFolder::Documents);
    if (roots.documents.isEmpty())
        roots.documents = QDir::homePath();
    roots.programData = candidates.value(index);
    roots.config = m_folders.path(SpecialFolder::Config);
    roots.dataHome = m_folders.path(SpecialFolder::DataHome);
    roots.runtime = m_folders.path(SpecialFolder::Runtime);
    roots.systemConfig = m_folders.systemConfigFolders();
    const Paths paths(roots);
    QDir().mkpath(paths.datenOrdner());
    return paths;
}

} // namespace kd
