#pragma once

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
};

// The system's answer, read by the network module (NetworkModule) with its first question.
class NetworkOnlineState : public OnlineState
{
public:
    // The system's reachability of the internet, as QNetworkInformation tells it.
    enum class Reachability { Unknown, Disconnected, Local, Site, Online };

    bool isOnline() override;
    // "Unknown" counts as online: without a backend (or without the network module) the
    // program must not lock the user out of its web features.
    static bool countsAsOnline(Reachability reachability);
};

} // namespace kd
