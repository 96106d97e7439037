// The archives on the program's side: each call goes to the libzip module (ZipArchive.cpp),
// loaded with the first archive.
#include "platform/ZipModule.h"

#include <mutex>

namespace kd {

namespace {

std::mutex fileMutex;
QString replacedFile; // empty: the running program's module

QString moduleFile()
{
    const std::lock_guard lock(fileMutex);
    return replacedFile;
}

ZipError unavailable(const ProgramModule::LoadError &error)
{
    return {ZipError::Code::Unavailable, error.path, error.detail, int(error.code)};
}

} // namespace

void ZipModule::useFile(const QString &path)
{
    const std::lock_guard lock(fileMutex);
    replacedFile = path;
}

Expected<QStringList, ZipError> ZipArchive::extractAll(const QString &archivePath, const QString &targetFolder,
                                                       const Limits &limits)
{
    const auto module = ProgramModule::load<ZipModule::Entry>(moduleFile());
    if (!module)
        return Unexpected<ZipError>{unavailable(module.error())};
    return (*module)->extractAll(archivePath, targetFolder, limits);
}

Expected<void, ZipError> ZipArchive::create(const QString &archivePath, const QList<Member> &members,
                                            const Progress &progress)
{
    const auto module = ProgramModule::load<ZipModule::Entry>(moduleFile());
    if (!module)
        return Unexpected<ZipError>{unavailable(module.error())};
    return (*module)->create(archivePath, members, progress);
}

} // namespace kd
