#include "frame/jobfeed/JobFeedDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kd {

JobFeedDownload::JobFeedDownload(TimerSource *timers, Done done)
    : m_done(std::move(done))
    , m_network(std::make_unique<QNetworkAccessManager>())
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
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    m_body.clear();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
        if (reply != m_reply.data())
            return;
        m_body += reply->read(maxBytes + 1 - m_body.size());
        if (m_body.size() <= maxBytes)
            return;
        // Enough: the offers in the first maxBytes are shown, the rest is not fetched.
        m_body.truncate(maxBytes);
        const QByteArray body = std::exchange(m_body, {});
        m_reply.clear();
        m_timeout->stop();
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        if (m_done)
            m_done(Outcome::Truncated, body);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { onFinished(reply); });
    m_timeout->start(timeoutMs);
}

void JobFeedDownload::cancel()
{
    m_timeout->stop();
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply.clear();
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
}

void JobFeedDownload::onFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply.data())
        return;
    m_reply.clear();
    m_timeout->stop();
    const bool ok = reply->error() == QNetworkReply::NoError;
    const QByteArray body = ok ? std::exchange(m_body, {}) + reply->readAll() : QByteArray();
    m_body.clear();
    if (m_done)
        m_done(ok ? Outcome::Received : Outcome::Failed, body);
}

void JobFeedDownload::onTimeout()
{
    m_timeout->stop();
    if (m_reply.isNull())
        return;
    cancel();
    if (m_done)
        m_done(Outcome::TimedOut, {});
}

} // namespace kd
