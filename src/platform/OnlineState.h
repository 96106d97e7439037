#pragma once

#include <QNetworkInformation>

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

class NetworkOnlineState : public OnlineState
{
public:
    bool isOnline() override;
    // "Unknown" counts as online: without a backend the program must not lock the user out of
    // its web features.
    static bool countsAsOnline(QNetworkInformation::Reachability reachability);
};

} // namespace kd
