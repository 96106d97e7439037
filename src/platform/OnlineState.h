#pragma once

#include <functional>

class QObject;

namespace kd {

// Whether the computer has an internet connection (`OnlineStatusSub`), as the system's
// network information reports it. No connection is made and no request is sent.
class OnlineState
{
public:
    virtual ~OnlineState() = default;
    virtual bool isOnline() = 0;
    // `OnlineStatusFlag`: -1 online, 0 not.
    int onlineStatusFlag() { return isOnline() ? -1 : 0; }
    // Where the answer is not at hand yet, makes it ready beside the window's thread and then calls
    // `then` on the window's thread, unless `context` is gone by then: true. False: isOnline()
    // answers at once. A question that can wait asks this first.
    virtual bool whenKnown(QObject *context, std::function<void()> then)
    {
        (void)context;
        (void)then;
        return false;
    }
};

// The system's answer, read by the network module (NetworkModule). The module is loaded beside the
// window's thread (whenKnown, or the first question); until it is, the window's thread hears
// "Unknown".
class NetworkOnlineState : public OnlineState
{
public:
    // The system's reachability of the internet, as QNetworkInformation tells it.
    enum class Reachability { Unknown, Disconnected, Local, Site, Online };

    bool isOnline() override;
    bool whenKnown(QObject *context, std::function<void()> then) override;
    // "Unknown" counts as online: without a backend (or without the network module) the
    // program must not lock the user out of its web features.
    static bool countsAsOnline(Reachability reachability);
};

} // namespace kd
