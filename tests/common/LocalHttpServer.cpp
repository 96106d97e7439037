/*
 * Answers HTTP requests on the loopback address from a table of canned responses keyed by path.
 * The constructor picks a plain or a TLS socket server, start() binds it, and onNewConnection()
 * gives each connection a buffer that collects bytes until one request is whole. That request is
 * recorded, its path looked up, and the reply sent at once, late, cut short or byte by byte. All
 * of it runs from signals and timers, so a test has to let Qt process events before it looks at
 * the counters or the recorded requests.
 */
#include "LocalHttpServer.h"

#include "TestCertificate.h"

#include <QFile>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

namespace kd::test {

LocalHttpServer::LocalHttpServer(QObject *parent)
    : LocalHttpServer(Transport::Plain, parent)
{
}

LocalHttpServer::LocalHttpServer(Transport transport, QObject *parent)
    : QObject(parent)
    , m_transport(transport)
{
    if (transport == Transport::Plain) {
        m_server = std::make_unique<QTcpServer>();
    } else {
        auto server = std::make_unique<QSslServer>();
        const TestCertificate &made = TestCertificate::get();
        QFile cert(made.cert);
        QFile key(made.key);
        if (made.ok && cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(QSslCertificate(&cert, QSsl::Pem));
            config.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem));
            server->setSslConfiguration(config);
        }
        m_server = std::move(server);
    }
    // An https connection is handed over once its handshake is done.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::onNewConnection);
}

bool LocalHttpServer::start()
{
    // Port 0 lets the system pick a free port, so port() and url() are of use once this has
    // returned true.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 LocalHttpServer::port() const
{
    return m_server->serverPort();
}

QUrl LocalHttpServer::url(const QString &path) const
{
    const QString scheme = m_transport == Transport::Tls ? QStringLiteral("https") : QStringLiteral("http");
    // The path brings its own leading slash. It is filled in last, so that an escape such as %20
    // in it is not taken for a placeholder of arg().
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port()).arg(path));
}

void LocalHttpServer::setResponse(const QString &path, const Response &response)
{
    m_responses.insert(path, response);
}

void LocalHttpServer::setExtraHeaders(const QString &path, const QByteArray &headers)
{
    m_extraHeaders.insert(path, headers);
}

void LocalHttpServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connections;
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++m_endedConnections; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A request may arrive in several reads; the handler shares this buffer and keeps it as
        // long as the connection lasts.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            // The split leaves a carriage return at a line's end, which trimmed() takes off.
            // value() yields an empty array for a missing part, so a malformed request line gives
            // an empty method or target.
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.target = first.value(1);
            qsizetype contentLength = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon <= 0)
                    continue;
                const QByteArray name = lines[i].left(colon).trimmed().toLower();
                const QByteArray value = lines[i].mid(colon + 1).trimmed();
                request.headers.insert(name, value);
                if (name == "content-length")
                    contentLength = value.toLongLong();
            }
            // 4 is the length of the separator after the headers. With headerEnd at 35 and a
            // Content-Length of 3, the request is whole at 42 bytes; until then the handler
            // returns and parses anew at the next read.
            if (buffer->size() < headerEnd + 4 + contentLength)
                return;
            request.body = buffer->mid(headerEnd + 4, contentLength);
            // Emptied so that bytes arriving later do not record this request twice; whatever
            // followed the body is dropped.
            buffer->clear();
            m_requests.append(request);

            // "/a?x=1" finds the response set for "/a"; the recorded target keeps its query.
            const QString path = QString::fromLatin1(request.target.left(
                request.target.contains('?') ? request.target.indexOf('?') : request.target.size()));
            const Response response = m_responses.value(path, Response{404, QByteArray("not found"), "text/plain", 0, 0});
            // The announced length is that of the whole body even when cutAfter sends less, so the
            // client can tell that the reply broke off.
            const QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n"
                               "Content-Type: " + response.contentType + "\r\n"
                               "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n"
                               + m_extraHeaders.value(path) +
                               "Connection: close\r\n\r\n";
            QPointer<QTcpSocket> guard(socket);
            // Trickling comes first: delayMs and cutAfter have no effect on such a response, and
            // it counts as answered once its head is written.
            if (response.trickleMs > 0) {
                ++m_answered;
                socket->write(head);
                // As a child of the socket the timer goes with it, so the pointers in its handler
                // stay valid.
                auto *trickle = new QTimer(socket);
                auto sent = std::make_shared<qsizetype>(0);
                connect(trickle, &QTimer::timeout, socket, [socket, trickle, sent, body = response.body] {
                    // A body of 3 bytes at 10 ms goes out at about 10, 20 and 30 ms, and the
                    // connection closes at about 40.
                    if (*sent >= body.size()) {
                        trickle->stop();
                        socket->disconnectFromHost();
                        return;
                    }
                    socket->write(body.mid((*sent)++, 1));
                });
                trickle->start(response.trickleMs);
                return;
            }
            const QByteArray reply = head + (response.cutAfter >= 0 ? response.body.left(response.cutAfter) : response.body);
            // The client may hang up during delayMs and the socket be deleted; the guard is then
            // null, and the response is neither sent nor counted.
            auto send = [this, guard, reply] {
                if (!guard)
                    return;
                ++m_answered;
                guard->write(reply);
                guard->disconnectFromHost();
            };
            if (response.delayMs > 0)
                QTimer::singleShot(response.delayMs, this, send);
            else
                send();
        });
    }
}

} // namespace kd::test
