#include "platform/NetworkModule.h"

namespace kd::NetworkModule {

QString installedPath()
{
    return ProgramModule::installedPath(FileName);
}

Expected<const Entry *, ProgramModule::LoadError> load(const QString &path)
{
    const auto accepts = [](const void *loaded) {
        const auto *entry = static_cast<const Entry *>(loaded);
        return entry->version == Version && entry->createClient && entry->reachability;
    };
    const auto entry = ProgramModule::load(path, EntryName, accepts);
    if (!entry)
        return Unexpected<ProgramModule::LoadError>{entry.error()};
    return static_cast<const Entry *>(*entry);
}

Expected<std::unique_ptr<HttpClient>, QString> createClient(const QString &path)
{
    const auto module = load(path.isEmpty() ? installedPath() : path);
    if (!module)
        return Unexpected<QString>{ProgramModule::unavailableText(QStringLiteral("Der Internetzugang"), module.error())};
    return (*module)->createClient();
}

} // namespace kd::NetworkModule
