#include "platform/NetworkModule.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QThreadPool>

#include <mutex>
#include <utility>

namespace kd::NetworkModule {

namespace {

// The loads run ahead, by path: those under way hold who waits for them.
struct Loads
{
    struct Load
    {
        bool done = false;
        QList<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
    };
    std::mutex mutex;
    QHash<QString, Load> byPath;
};

Loads &loads()
{
    static Loads all;
    return all;
}

} // namespace

bool loadFirst(QObject *context, std::function<void()> then, const QString &path)
{
    Loads &all = loads();
    {
        const std::lock_guard lock(all.mutex);
        const auto found = all.byPath.find(path);
        if (found != all.byPath.end()) {
            if (found->done)
                return false;
            found->waiting.append({context, std::move(then)});
            return true;
        }
        all.byPath.insert(path, {false, {{context, std::move(then)}}});
    }
    QThreadPool::globalInstance()->start([path] {
        (void)ProgramModule::load<Entry>(path);
        Loads &all = loads();
        QList<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
        {
            const std::lock_guard lock(all.mutex);
            Loads::Load &load = all.byPath[path];
            load.done = true;
            waiting = std::exchange(load.waiting, {});
        }
        // Told on the window's thread, where the waiting objects live and are deleted.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [waiting = std::move(waiting)] {
            for (const auto &[context, then] : waiting) {
                if (context)
                    then();
            }
        }, Qt::QueuedConnection);
    });
    return true;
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
