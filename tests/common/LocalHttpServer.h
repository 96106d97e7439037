#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <memory>

namespace kd::test {

// A minimal HTTP/1.1 server on 127.0.0.1 for network tests: it answers each path with a canned
// response and records the requests it received. Plain http by default; tests that need a URL
// scheme check pass the server's http URL where the code allows it. With Tls it speaks https
// with the test certificate (TestCertificate), which no client trusts unless told to.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    enum class Transport { Plain, Tls };

    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        int delayMs = 0; // answer late, to test time-outs
        // Send the body one byte at a time, a byte every so many ms (a server that all but
        // stalls); 0 all at once.
        int trickleMs = 0;
        // The connection ends after so many bytes of the body, its whole length announced (a
        // line that breaks off); -1 the whole body.
        qint64 cutAfter = -1;
    };
    struct Request
    {
        QByteArray method;
        QByteArray target; // path with query, as sent
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };

    explicit LocalHttpServer(QObject *parent = nullptr);
    explicit LocalHttpServer(Transport transport, QObject *parent = nullptr);

    bool start();
    quint16 port() const;
    QUrl url(const QString &path) const;

    void setResponse(const QString &path, const Response &response);
    // Further header lines for a path's response, each ended by "\r\n" (a Location, say).
    void setExtraHeaders(const QString &path, const QByteArray &headers);
    QList<Request> requests() const { return m_requests; }
    // The responses sent so far; a delayed one counts once it is sent.
    int answered() const { return m_answered; }
    // The connections made, and those ended by either side: once both are equal, nothing of
    // those connections can arrive any more.
    int connections() const { return m_connections; }
    int endedConnections() const { return m_endedConnections; }

private:
    void onNewConnection();

    Transport m_transport = Transport::Plain;
    std::unique_ptr<QTcpServer> m_server;
    QHash<QString, Response> m_responses;
    QHash<QString, QByteArray> m_extraHeaders;
    QList<Request> m_requests;
    int m_answered = 0;
    int m_connections = 0;
    int m_endedConnections = 0;
};

} // namespace kd::test
