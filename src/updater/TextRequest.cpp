#include "updater/TextRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kd {

TextRequest::TextRequest(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] { finish(false, {}, true); });
}

TextRequest::~TextRequest()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

bool TextRequest::start(const QUrl &url)
{
    if (m_reply)
        return false;
    m_untrusted = false;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) {
        QMetaObject::invokeMethod(this, [this] { Q_EMIT finished(false, {}, false); }, Qt::QueuedConnection);
        return true;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Accept", "*/*");
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &TextRequest::onFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > maxBytes)
            finish(false, {}, false);
    });
    if (m_timeLimitMs > 0)
        m_limit.start(m_timeLimitMs);
    return true;
}

void TextRequest::abort()
{
    if (m_reply)
        finish(false, {}, false);
}

void TextRequest::onFinished()
{
    if (!m_reply)
        return;
    m_untrusted = m_reply->error() == QNetworkReply::SslHandshakeFailedError;
    const bool ok = m_reply->error() == QNetworkReply::NoError
                    && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    finish(ok, ok ? m_reply->read(maxBytes) : QByteArray(), false);
}

void TextRequest::finish(bool ok, const QByteArray &data, bool timedOut)
{
    m_limit.stop();
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    Q_EMIT finished(ok, data, timedOut);
}

} // namespace kd
