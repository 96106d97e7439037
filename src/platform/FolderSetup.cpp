#include "platform/FolderSetup.h"

#include "platform/InstanceLock.h"
#include "platform/SystemFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace kd {

namespace {

using Folder = FolderProblem::Folder;
using Code = FolderProblem::Code;

// Makes the folder and what leads to it; 0, or the system's reason for the first step that
// failed.
int makePath(const QString &folder, mode_t mode)
{
    const QString clean = QDir::cleanPath(folder);
    struct stat st;
    const QByteArray name = QFile::encodeName(clean);
    if (::stat(name.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean) {
        if (const int why = makePath(parent, 0777))
            return why;
    }
    if (::mkdir(name.constData(), mode) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

FolderProblem problem(Folder folder, Code code, const QString &path, int systemError = 0)
{
    return FolderProblem{folder, code, path, systemError};
}

// Makes one folder (and what leads to it) and checks that the program can write into it; an
// owner-only folder is made so, and made so again when it is ours.
std::optional<FolderProblem> makeFolder(Folder kind, const QString &folder, bool ownerOnly)
{
    const QString clean = QDir::cleanPath(folder);
    // A folder that cannot be looked up may well be there: it is not one that could not be made.
    struct stat st;
    if (::stat(QFile::encodeName(clean).constData(), &st) != 0 && errno != ENOENT && errno != ENOTDIR)
        return problem(kind, Code::Unreachable, folder, errno);
    if (const int why = makePath(clean, ownerOnly ? 0700 : 0777)) {
        return problem(kind, why == ENOTDIR && QFileInfo::exists(clean) ? Code::NotAFolder : Code::NotMade, folder,
                       why);
    }
    const QFileInfo info(clean);
    if (!info.isDir())
        return problem(kind, Code::NotAFolder, folder);
    if (ownerOnly) {
        if (info.ownerId() != ::geteuid())
            return problem(kind, Code::NotOwned, folder);
        constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                              | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        if (info.permissions() & others)
            QFile::setPermissions(clean, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (::access(QFile::encodeName(clean).constData(), W_OK | X_OK) != 0)
        return problem(kind, Code::Unwritable, folder, errno);
    return std::nullopt;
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

QList<FolderProblem> FolderSetup::prepareProgramDataFolder(const QString &folder)
{
    QList<FolderProblem> problems;
    // Both subfolders are attempted even when one fails, so that every fault is told at once.
    const std::pair<Folder, QString> folders[] = {
        {Folder::ProgramData, folder}, {Folder::Temp, folder + u"temp/"}, {Folder::Dt, folder + u"dt/"}};
    for (const auto &[kind, path] : folders) {
        if (const std::optional<FolderProblem> found = makeFolder(kind, path, true))
            problems << *found;
    }
    return problems;
}

int FolderSetup::makePath(const QString &folder)
{
    return kd::makePath(folder, 0777);
}

bool FolderSetup::holdsSettings(const QString &folder)
{
    // What cannot be looked into may hold the settings: a folder that cannot be searched, one
    // whose way cannot be, or a file where the folder belongs. Taking the next candidate would
    // put the user's settings, users and autosaves out of sight.
    struct stat st;
    if (::stat(QFile::encodeName(QDir::cleanPath(folder)).constData(), &st) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    if (!S_ISDIR(st.st_mode))
        return true;
    Paths::Roots roots;
    roots.programData = folder;
    const Paths paths(roots);
    for (const QString &file : {paths.vantorCfg(), paths.userCfg(), paths.mainCfg()}) {
        if (::stat(QFile::encodeName(file).constData(), &st) == 0 ? S_ISREG(st.st_mode) : errno == EACCES)
            return true;
    }
    return false;
}

FolderChoice FolderSetup::run() const
{
    QStringList candidates = programDataCandidates();
    if (candidates.isEmpty())
        candidates << QDir::homePath() + u"/.local/" + Paths::folderName() + u'/';
    FolderChoice choice;
    for (int i = 0; i < candidates.size() && choice.chosen < 0; ++i) {
        if (holdsSettings(candidates[i]))
            choice.chosen = i;
    }
    if (choice.chosen >= 0) {
        choice.problems = prepareProgramDataFolder(candidates[choice.chosen]);
    } else {
        for (int i = 0; i < candidates.size(); ++i) {
            choice.problems = prepareProgramDataFolder(candidates[i]);
            if (choice.problems.isEmpty() || i == candidates.size() - 1) {
                choice.chosen = i;
                break;
            }
        }
    }

    Paths::Roots roots;
    roots.documents = m_folders.path(SpecialFolder::Documents);
    if (roots.documents.isEmpty())
        roots.documents = QDir::homePath();
    roots.programData = candidates.value(choice.chosen);
    roots.config = m_folders.path(SpecialFolder::Config);
    roots.dataHome = m_folders.path(SpecialFolder::DataHome);
    roots.runtime = m_folders.path(SpecialFolder::Runtime);
    roots.systemConfig = m_folders.systemConfigFolders();
    choice.paths = Paths(roots);
    if (const std::optional<FolderProblem> data = makeFolder(Folder::Data, choice.paths.datenOrdner(), false))
        choice.problems << *data;
    return choice;
}

QString FolderSetup::instanceLockFile() const
{
    Paths::Roots roots;
    roots.runtime = m_folders.path(SpecialFolder::Runtime);
    const QStringList candidates = programDataCandidates();
    roots.programData = candidates.isEmpty() ? QDir::tempPath() + u'/' : candidates.first();
    if (roots.runtime.isEmpty())
        QDir().mkpath(roots.programData);
    return Paths(roots).instanceLockFile(UserInstanceLock::loginName());
}

} // namespace kd
