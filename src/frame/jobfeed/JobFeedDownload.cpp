/*
 * Runs one request at a time: start() cancels the old one, starts the time-out and reaches send()
 * at once or after the network module has loaded. The request then ends in a failed send(), in
 * onData() at the size limit, in onFinished() or in onTimeout(). Each of them stops the timer and
 * leaves isRunning() false before it calls m_done, so the callback can start the next request.
 */
#include "frame/jobfeed/JobFeedDownload.h"

#include "platform/NetworkModule.h"

namespace kd {

JobFeedDownload::JobFeedDownload(TimerSource *timers, Done done)
    : m_done(std::move(done))
{
    m_timeout = (timers ? timers : &m_qtTimers)->create(QStringLiteral("InetTimer"));
    m_timeout->onTimeout = [this] { onTimeout(); };
}

JobFeedDownload::~JobFeedDownload()
{
    cancel();
}

void JobFeedDownload::start(const QUrl &url)
{
    cancel();
    m_url = url;
    m_body.clear();
    // The time-out counts from here, the module's first load included.
    m_timeout->start(timeoutMs);
    if (!m_client) {
        m_waiting = std::make_unique<QObject>();
        m_loading = NetworkModule::loadFirst(m_waiting.get(), [this] {
            m_loading = false;
            send();
        });
        // While the load runs, its callback will call send(); going on here would send the request
        // twice.
        if (m_loading)
            return;
    }
    send();
}

void JobFeedDownload::send()
{
    if (!m_client) {
        auto client = NetworkModule::createClient();
        if (!client) {
            m_timeout->stop();
            if (m_done)
                m_done(Outcome::Failed, {});
            return;
        }
        m_client = std::move(*client);
    }
    m_reply = m_client->get({m_url}, {.readyRead = [this] { onData(); }, .finished = [this] { onFinished(); }});
}

void JobFeedDownload::cancel()
{
    m_timeout->stop();
    // The transfer ends with its reply, and reports nothing more.
    m_reply.reset();
    m_waiting.reset();
    m_loading = false;
}

void JobFeedDownload::onData()
{
    // Reads at most one byte past the limit. That byte is enough to tell a larger feed from one of
    // exactly maxBytes, which still counts as complete.
    m_body += m_reply->read(maxBytes + 1 - m_body.size());
    if (m_body.size() <= maxBytes)
        return;
    // Enough: the offers in the first maxBytes are shown, the rest is not fetched.
    m_body.truncate(maxBytes);
    // Taken out first, because a start() called from m_done clears m_body while the callback may
    // still be using the data.
    const QByteArray body = std::exchange(m_body, {});
    cancel();
    if (m_done)
        m_done(Outcome::Truncated, body);
}

void JobFeedDownload::onFinished()
{
    // Moving the reply out frees m_reply for a start() from the callback, while this one lives
    // until the function ends.
    const std::unique_ptr<HttpReply> reply = std::move(m_reply);
    m_timeout->stop();
    const bool ok = reply->error() == HttpError::None;
    // Adds what onData() has not yet read; after an error the part received is dropped.
    const QByteArray body = ok ? std::exchange(m_body, {}) + reply->readAll() : QByteArray();
    m_body.clear();
    if (m_done)
        m_done(ok ? Outcome::Received : Outcome::Failed, body);
}

void JobFeedDownload::onTimeout()
{
    m_timeout->stop();
    if (!isRunning())
        return;
    cancel();
    if (m_done)
        m_done(Outcome::TimedOut, {});
}

} // namespace kd
