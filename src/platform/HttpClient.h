#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kd {

// The program's HTTP(S) requests, answered by the network module (NetworkModule, Qt Network):
// the program's side names no type of Qt Network, so that no start loads it. Both sides are
// built together; every virtual function is defined here or in the module, none only in the
// program, which exports nothing the module could call.

// Why a transfer failed, as far as the callers tell the reasons apart.
enum class HttpError {
    None,
    ConnectionRefused,
    HostNotFound,
    TimedOut,     // also a transfer ended by its abort()
    RemoteClosed,
    Untrusted,    // the TLS handshake failed: the server's certificate was not accepted
    NoConnection, // the network itself is down
    Proxy,
    Other,        // among them an answer with an HTTP error status
};

struct HttpRequest
{
    QUrl url;
    // false: redirects are followed unless they lead from https to http. true: each one is told
    // to Events::redirected and followed only after HttpReply::followRedirect().
    bool checkRedirects = false;
    int maxRedirects = 50;
    QList<std::pair<QByteArray, QByteArray>> headers = {};
};

// One GET in flight. Its events come on the thread that made it; destroying it ends the
// transfer, and no event follows (also when destroyed by one of its own events).
class HttpReply
{
public:
    // Set by designated initializers: the events left out are not told.
    struct Events
    {
        std::function<void(qint64 received, qint64 total)> progress = {}; // total -1 when not known
        std::function<void()> readyRead = {};
        std::function<void()> finished = {}; // also after abort()
        std::function<void(const QUrl &target)> redirected = {};
    };

    virtual ~HttpReply() = default;

    virtual bool isFinished() const = 0;
    virtual HttpError error() const = 0;
    // The answer's HTTP status; 0 before one came.
    virtual int status() const = 0;
    virtual std::optional<qint64> contentLength() const = 0;
    virtual QByteArray contentType() const = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 maxBytes) = 0;
    virtual QByteArray readAll() = 0;
    virtual void followRedirect() = 0;
    virtual void abort() = 0;
};

// Makes the requests of one user of the network: the counterpart of one QNetworkAccessManager.
class HttpClient
{
public:
    virtual ~HttpClient() = default;
    virtual std::unique_ptr<HttpReply> get(const HttpRequest &request, HttpReply::Events events) = 0;
};

} // namespace kd
