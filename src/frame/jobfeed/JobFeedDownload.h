#pragma once

#include "platform/HttpClient.h"
#include "session/IntervalTimer.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace kd {

// Fetches the job-offer feed without waiting: the answer comes through the callback. A request
// that has not answered when the time-out timer fires is cancelled and reported as such; an
// answer stops the timer, so nothing is reported after it. A feed larger than maxBytes is cut
// there: its first maxBytes come as Truncated, for the offers they hold. The network module is
// loaded with the first request, beside the window's thread; without it, every request fails.
class JobFeedDownload
{
public:
    enum class Outcome { Received, Truncated, Failed, TimedOut };
    using Done = std::function<void(Outcome outcome, const QByteArray &body)>;

    static constexpr int timeoutMs = 10000;
    static constexpr qint64 maxBytes = qint64(4) * 1024 * 1024;

    // `timers` null: the time-out runs on the event loop.
    JobFeedDownload(TimerSource *timers, Done done);
    ~JobFeedDownload();
    JobFeedDownload(const JobFeedDownload &) = delete;
    JobFeedDownload &operator=(const JobFeedDownload &) = delete;

    // Starts a request for `url` (http or https), cancelling one that still runs; that one
    // reports nothing more.
    void start(const QUrl &url);
    void cancel();
    bool isRunning() const { return m_reply != nullptr || m_loading; }
    QUrl url() const { return m_url; }

private:
    void send();
    void onData();
    void onFinished();
    void onTimeout();

    Done m_done;
    QtTimerSource m_qtTimers;
    std::unique_ptr<IntervalTimer> m_timeout;
    std::unique_ptr<HttpClient> m_client; // made with the first request
    std::unique_ptr<HttpReply> m_reply;
    QUrl m_url;
    QByteArray m_body; // what arrived of the answer so far
    // The request waits for the network module's first load; a cancel drops the wait with it.
    bool m_loading = false;
    std::unique_ptr<QObject> m_waiting;
};

} // namespace kd
