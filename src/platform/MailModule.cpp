#include "platform/MailModule.h"

namespace kd::MailModule {

QString pathFor(const QString &programFile)
{
    return ProgramModule::pathFor(programFile, FileName);
}

QString installedPath()
{
    return ProgramModule::installedPath(FileName);
}

Expected<const Entry *, LoadError> load(const QString &path)
{
    const auto accepts = [](const void *loaded) {
        const auto *entry = static_cast<const Entry *>(loaded);
        return entry->version == Version && entry->send;
    };
    const auto entry = ProgramModule::load(path, EntryName, accepts);
    if (!entry)
        return Unexpected<LoadError>{entry.error()};
    return static_cast<const Entry *>(*entry);
}

} // namespace kd::MailModule
