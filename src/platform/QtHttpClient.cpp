// The network module's side (NetworkModule): the program's requests over Qt Network and the
// system's reachability. Built into karvolin-dexamora-network.so, never into the program.
#include "platform/ModuleBuild.h"
#include "platform/NetworkModule.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace kd {

namespace {

HttpError errorOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return HttpError::None;
    case QNetworkReply::ConnectionRefusedError:
        return HttpError::ConnectionRefused;
    case QNetworkReply::HostNotFoundError:
        return HttpError::HostNotFound;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time-out ends a reply this way
        return HttpError::TimedOut;
    case QNetworkReply::RemoteHostClosedError:
        return HttpError::RemoteClosed;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpError::Untrusted;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return HttpError::NoConnection;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return HttpError::Proxy;
    default:
        return HttpError::Other;
    }
}

class QtHttpReply final : public HttpReply
{
public:
    QtHttpReply(QNetworkReply *reply, const Events &events)
        : m_reply(reply)
    {
        // Each connection holds its own copy of the callback (Qt keeps it while it runs), so a
        // callback may destroy this reply; m_context ends the connections with it.
        if (events.progress)
            QObject::connect(reply, &QNetworkReply::downloadProgress, &m_context, events.progress);
        if (events.readyRead)
            QObject::connect(reply, &QNetworkReply::readyRead, &m_context, events.readyRead);
        if (events.finished)
            QObject::connect(reply, &QNetworkReply::finished, &m_context, events.finished);
        if (events.redirected)
            QObject::connect(reply, &QNetworkReply::redirected, &m_context, events.redirected);
    }

    ~QtHttpReply() override
    {
        if (!m_reply)
            return;
        QObject::disconnect(m_reply, nullptr, &m_context, nullptr);
        m_reply->abort();
        // Later: this may be destroyed by one of the reply's own signals.
        m_reply->deleteLater();
    }

    bool isFinished() const override { return !m_reply || m_reply->isFinished(); }
    HttpError error() const override
    {
        return m_reply ? errorOf(m_reply->error()) : HttpError::Other;
    }
    int status() const override
    {
        return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }
    std::optional<qint64> contentLength() const override
    {
        bool known = false;
        const qint64 length = m_reply ? m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known) : 0;
        return known ? std::optional<qint64>(length) : std::nullopt;
    }
    QByteArray contentType() const override
    {
        return m_reply ? m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray() : QByteArray();
    }
    qint64 bytesAvailable() const override { return m_reply ? m_reply->bytesAvailable() : 0; }
    QByteArray read(qint64 maxBytes) override { return m_reply ? m_reply->read(maxBytes) : QByteArray(); }
    QByteArray readAll() override { return m_reply ? m_reply->readAll() : QByteArray(); }
    void followRedirect() override
    {
        if (m_reply)
            Q_EMIT m_reply->redirectAllowed();
    }
    void abort() override
    {
        if (m_reply)
            m_reply->abort();
    }

private:
    // Null once the client that made the reply is gone (it deletes its replies).
    QPointer<QNetworkReply> m_reply;
    QObject m_context;
};

class QtHttpClient final : public HttpClient
{
public:
    std::unique_ptr<HttpReply> get(const HttpRequest &request, HttpReply::Events events) override
    {
        QNetworkRequest wanted(request.url);
        wanted.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                            request.checkRedirects ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                   : QNetworkRequest::NoLessSafeRedirectPolicy);
        wanted.setMaximumRedirectsAllowed(request.maxRedirects);
        for (const auto &[name, value] : request.headers)
            wanted.setRawHeader(name, value);
        return std::make_unique<QtHttpReply>(m_network.get(wanted), events);
    }

private:
    QNetworkAccessManager m_network;
};

std::unique_ptr<HttpClient> createClient()
{
    return std::make_unique<QtHttpClient>();
}

NetworkOnlineState::Reachability reachability()
{
    using R = NetworkOnlineState::Reachability;
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *information = QNetworkInformation::instance();
    switch (information ? information->reachability() : QNetworkInformation::Reachability::Unknown) {
    case QNetworkInformation::Reachability::Online:
        return R::Online;
    case QNetworkInformation::Reachability::Disconnected:
        return R::Disconnected;
    case QNetworkInformation::Reachability::Local:
        return R::Local;
    case QNetworkInformation::Reachability::Site:
        return R::Site;
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return R::Unknown;
}

} // namespace

} // namespace kd

// The module's one export: the program finds its requests through it (ProgramModule::load).
extern "C" Q_DECL_EXPORT const kd::NetworkModule::Entry *kd_network_module_entry()
{
    static const kd::NetworkModule::Entry entry{kd::ModuleBuild, &kd::createClient, &kd::reachability};
    return &entry;
}
