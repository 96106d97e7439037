/*
 * createClient and loadFirst reach the module through ProgramModule with this module's Entry;
 * createClient hands a failed load back as a LoadError, which unavailableText words in German for
 * the user.
 */
#include "platform/NetworkModule.h"

#include <utility>

namespace kd::NetworkModule {

bool loadFirst(QObject *context, std::function<void()> then, const QString &path)
{
    return ProgramModule::loadFirst<Entry>(context, std::move(then), path);
}

Expected<std::unique_ptr<HttpClient>, ProgramModule::LoadError> createClient(const QString &path)
{
    const auto module = ProgramModule::load<Entry>(path);
    if (!module)
        return Unexpected<ProgramModule::LoadError>{module.error()};
    return (*module)->createClient();
}

QString unavailableText(const ProgramModule::LoadError &error)
{
    return ProgramModule::unavailableText(QStringLiteral("Der Internetzugang"), error);
}

} // namespace kd::NetworkModule
