#include "platform/HttpTranslationBackend.h"

#include "record/Cp1252Codec.h"
#include "platform/HtmlElementText.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <memory>

namespace kd {

namespace {

struct Page
{
    QByteArray body;
    QByteArray contentType;
};

// Runs on the worker thread: one GET, ended by the deadline at the latest.
std::optional<Page> download(const QUrl &address, QDeadlineTimer deadline)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Karvolindexamora"));

    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > HttpTranslationBackend::MaximumPageBytes || total > HttpTranslationBackend::MaximumPageBytes)
            reply->abort();
    });
    if (!deadline.isForever())
        timer.start(std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime())));
    if (!reply->isFinished())
        loop.exec();

    std::optional<Page> page;
    if (!reply->isFinished()) {
        reply->abort();
    } else {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300
            && reply->bytesAvailable() <= HttpTranslationBackend::MaximumPageBytes)
            page = Page{reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    }
    delete reply;
    return page;
}

} // namespace

std::optional<QString> HttpTranslationBackend::fetchElementText(const QUrl &address, const QString &elementId,
                                                                QDeadlineTimer deadline)
{
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != u"http" && scheme != u"https") || deadline.hasExpired())
        return std::nullopt;

    std::optional<Page> page;
    std::unique_ptr<QThread> worker(QThread::create([&page, address, deadline] { page = download(address, deadline); }));
    worker->start();
    worker->wait();
    if (!page)
        return std::nullopt;
    return HtmlElementText::innerTextById(decodePage(page->body, page->contentType), elementId);
}

QString HttpTranslationBackend::decodePage(const QByteArray &body, const QByteArray &contentType)
{
    const qsizetype at = contentType.toLower().indexOf("charset=");
    if (at >= 0) {
        QByteArray charset = contentType.mid(at + 8);
        if (const qsizetype end = charset.indexOf(';'); end >= 0)
            charset.truncate(end);
        charset = charset.trimmed();
        if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
            charset = charset.mid(1, charset.size() - 2);
        // Pages that name Latin-1 are Windows-1252 in practice, as browsers read them.
        const QByteArray name = charset.toLower();
        if (name == "windows-1252" || name == "cp1252" || name == "iso-8859-1" || name == "latin1")
            return Cp1252Codec::decode(body);
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(body);
}

} // namespace kd
