// The archives on the program's side: each call goes to the libzip module (ZipArchive.cpp),
// loaded with the first archive.
#include "platform/ZipModule.h"

namespace kd {

namespace {

ZipError unavailable(const ProgramModule::LoadError &error)
{
    return {ZipError::Code::Unavailable, error.path, error.detail};
}

} // namespace

Expected<const ZipModule::Entry *, ProgramModule::LoadError> ZipModule::load(const QString &path)
{
    return ProgramModule::loadEntry<Entry, Version>(path, FileName, EntryName);
}

Expected<QStringList, ZipError> ZipArchive::extractAll(const QString &archivePath, const QString &targetFolder,
                                                       const Limits &limits)
{
    const auto module = ZipModule::load(ProgramModule::installedPath(ZipModule::FileName));
    if (!module)
        return Unexpected<ZipError>{unavailable(module.error())};
    return (*module)->extractAll(archivePath, targetFolder, limits);
}

Expected<void, ZipError> ZipArchive::create(const QString &archivePath, const QList<Member> &members,
                                            const Progress &progress)
{
    const auto module = ZipModule::load(ProgramModule::installedPath(ZipModule::FileName));
    if (!module)
        return Unexpected<ZipError>{unavailable(module.error())};
    return (*module)->create(archivePath, members, progress);
}

} // namespace kd
