#include "platform/OnlineState.h"

#include "platform/NetworkModule.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace kd {

bool NetworkOnlineState::countsAsOnline(Reachability reachability)
{
    switch (reachability) {
    case Reachability::Online:
    case Reachability::Unknown:
        return true;
    case Reachability::Disconnected:
    case Reachability::Local:
    case Reachability::Site:
        return false;
    }
    return true;
}

bool NetworkOnlineState::isOnline()
{
    // The window's thread never waits for Qt Network: a load has run (loaded, or failed and tried
    // again here), or one is started beside it and the answer is not known yet.
    const QCoreApplication *app = QCoreApplication::instance();
    const bool windowThread = app && QThread::currentThread() == app->thread();
    if (windowThread && !ProgramModule::isLoaded({}, NetworkModule::Entry::FileName)
        && NetworkModule::loadFirst(nullptr, [] {}))
        return countsAsOnline(Reachability::Unknown);
    const auto module = ProgramModule::load<NetworkModule::Entry>();
    return countsAsOnline(module ? (*module)->reachability() : Reachability::Unknown);
}

bool NetworkOnlineState::whenKnown(QObject *context, std::function<void()> then)
{
    return NetworkModule::loadFirst(context, std::move(then));
}

} // namespace kd
