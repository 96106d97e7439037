/*
 * Fetches one text at a time and reports its end through finished(). Where no client exists yet,
 * start() first has the network module loaded; send() then makes the client and issues the GET.
 * The answer, an oversized transfer, an abort and the time-out all meet in finish(), which clears
 * the state before it emits.
 */
#include "updater/TextRequest.h"

#include "platform/NetworkModule.h"

#include <utility>

namespace kd {

TextRequest::TextRequest(QObject *parent)
    : QObject(parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] { finish(false, {}, true); });
}

TextRequest::~TextRequest() = default;

bool TextRequest::start(const QUrl &url)
{
    if (isRunning())
        return false;
    m_untrusted = false;
    m_missingPart.clear();
    const QString scheme = url.scheme().toLower();
    const bool valid = url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
    if (valid && !m_client) {
        m_loading = NetworkModule::loadFirst(this, [this, url] {
            // An abort or a time-out during the load clears m_loading through finish(), so a load
            // that completes after that sends nothing.
            if (std::exchange(m_loading, false))
                send(url);
        }, m_moduleFile);
        if (m_loading) {
            // The limit already runs during the load; send() finds it active and does not start it
            // again, so one limit covers load and transfer.
            if (m_timeLimitMs > 0)
                m_limit.start(m_timeLimitMs);
            return true;
        }
    }
    if (!valid) {
        // Queued, so that the caller has start()'s return value before finished() arrives.
        QMetaObject::invokeMethod(this, [this] { Q_EMIT finished(false, {}, false); }, Qt::QueuedConnection);
        return true;
    }
    send(url);
    return true;
}

void TextRequest::send(const QUrl &url)
{
    if (!m_client) {
        if (auto client = NetworkModule::createClient(m_moduleFile))
            m_client = std::move(*client);
        else
            m_missingPart = NetworkModule::unavailableText(client.error());
    }
    if (!m_client) {
        m_limit.stop();
        QMetaObject::invokeMethod(this, [this] { Q_EMIT finished(false, {}, false); }, Qt::QueuedConnection);
        return;
    }
    HttpRequest request{url};
    request.headers = {{QByteArrayLiteral("Accept"), QByteArrayLiteral("*/*")}};
    m_reply = m_client->get(request,
                            {.progress = [this](qint64 received, qint64) {
                                 // Ends the transfer once it passes 64 KiB: 65536 bytes still go
                                 // through, 65537 count as a failure.
                                 if (received > maxBytes)
                                     finish(false, {}, false);
                             },
                             .finished = [this] { onFinished(); }});
    if (m_timeLimitMs > 0 && !m_limit.isActive())
        m_limit.start(m_timeLimitMs);
}

void TextRequest::abort()
{
    if (isRunning())
        finish(false, {}, false);
}

void TextRequest::onFinished()
{
    if (!m_reply)
        return;
    // Read before finish(), which destroys the reply.
    m_untrusted = m_reply->error() == HttpError::Untrusted;
    const bool ok = m_reply->error() == HttpError::None && m_reply->status() == 200;
    finish(ok, ok ? m_reply->read(maxBytes) : QByteArray(), false);
}

void TextRequest::finish(bool ok, const QByteArray &data, bool timedOut)
{
    m_limit.stop();
    m_loading = false;
    // The transfer ends with its reply, and reports nothing more.
    m_reply.reset();
    Q_EMIT finished(ok, data, timedOut);
}

} // namespace kd
