/*
 * Fetches one page and picks an element's text from it, blocking the caller. fetchElementText
 * checks the address and starts a worker thread; download runs the request there in a local event
 * loop and leaves a Page, or nothing on failure. Back on the calling thread, decodePage turns the
 * bytes into text for HtmlElementText.
 */
#include "platform/HttpTranslationBackend.h"

#include "record/Cp1252Codec.h"
#include "platform/HtmlElementText.h"
#include "platform/NetworkModule.h"

#include <QEventLoop>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <memory>

namespace kd {

namespace {

// Holds copies of what is needed of the reply, which ends with the worker's function.
struct Page
{
    QByteArray body;
    QByteArray contentType;
};

// Runs on the worker thread: one GET, ended by the deadline at the latest. Nothing without the
// network module.
std::optional<Page> download(const QUrl &address, QDeadlineTimer deadline)
{
    const auto client = NetworkModule::createClient();
    if (!client)
        return std::nullopt;
    HttpRequest request{address};
    request.maxRedirects = 5;
    request.headers = {{QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Karvolindexamora")}};

    // Declared before the reply, so it is destroyed after it and the finished handler never meets
    // a dead loop.
    QEventLoop loop;
    std::unique_ptr<HttpReply> reply;
    reply = (*client)->get(request, {.progress = [&reply](qint64 received, qint64 total) {
                                         if (received > HttpTranslationBackend::MaximumPageBytes
                                             || total > HttpTranslationBackend::MaximumPageBytes)
                                             reply->abort();
                                     },
                                     .finished = [&loop] { loop.quit(); }});
    // On timeout only the loop ends; the reply is then still unfinished, which the check below
    // turns into nothing.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // remainingTime() is -1 for a deadline that never expires, which qMax would turn into an
    // immediate timeout.
    if (!deadline.isForever())
        timer.start(std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime())));
    // A quit() before exec() has no effect, so entering the loop with a finished reply would wait
    // for the timer, or without end if there is none.
    if (!reply->isFinished())
        loop.exec();

    // A reply not finished by the deadline ends with its destruction.
    if (!reply->isFinished() || reply->error() != HttpError::None || reply->status() < 200 || reply->status() >= 300
        || reply->bytesAvailable() > HttpTranslationBackend::MaximumPageBytes)
        return std::nullopt;
    return Page{reply->readAll(), reply->contentType()};
}

} // namespace

std::optional<QString> HttpTranslationBackend::fetchElementText(const QUrl &address, const QString &elementId,
                                                                QDeadlineTimer deadline)
{
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != u"http" && scheme != u"https") || deadline.hasExpired())
        return std::nullopt;

    std::optional<Page> page;
    // The lambda writes to a local of this function, so wait() must come before page is read or
    // goes out of scope. It also lets the thread finish before its QThread is deleted.
    std::unique_ptr<QThread> worker(QThread::create([&page, address, deadline] { page = download(address, deadline); }));
    worker->start();
    worker->wait();
    if (!page)
        return std::nullopt;
    return HtmlElementText::innerTextById(decodePage(page->body, page->contentType), elementId);
}

QString HttpTranslationBackend::decodePage(const QByteArray &body, const QByteArray &contentType)
{
    // Lowering the case keeps the length, so the index also holds for the original. 'text/html;
    // charset="ISO-8859-1"' gives 11; the value starts 8 further on, at 19, and loses its quotes
    // below.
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
        // A charset unknown to the decoder is not an error: the page's own declaration is tried
        // next.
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
