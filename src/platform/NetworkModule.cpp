#include "platform/NetworkModule.h"

namespace kd::NetworkModule {

Expected<const Entry *, ProgramModule::LoadError> load(const QString &path)
{
    return ProgramModule::loadEntry<Entry, Version>(path, FileName, EntryName);
}

Expected<std::unique_ptr<HttpClient>, QString> createClient(const QString &path)
{
    const auto module = load(path);
    if (!module)
        return Unexpected<QString>{ProgramModule::unavailableText(QStringLiteral("Der Internetzugang"), module.error())};
    return (*module)->createClient();
}

} // namespace kd::NetworkModule
