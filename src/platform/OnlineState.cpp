#include "platform/OnlineState.h"

#include "platform/NetworkModule.h"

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
    const auto module = ProgramModule::load<NetworkModule::Entry>();
    return countsAsOnline(module ? (*module)->reachability() : Reachability::Unknown);
}

} // namespace kd
