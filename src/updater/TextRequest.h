#pragma once

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace kd {

// Fetches a short text (the version text) over http or https, as the address says; a redirect
// never leads from https to http. Ends after `timeLimitMs` in all with a time-out. Without the
// network module (loaded with the first request, beside the window's thread) the request fails.
class TextRequest : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxBytes = 64 * 1024;

    explicit TextRequest(QObject *parent = nullptr);
    ~TextRequest() override;

    void setTimeLimit(int ms) { m_timeLimitMs = ms; }
    // finished() follows in every case; false while a request runs.
    bool start(const QUrl &url);
    void abort();
    bool isRunning() const { return m_reply != nullptr || m_loading; }
    // After a failed request: the https server's certificate was not accepted.
    bool untrusted() const { return m_untrusted; }
    // After a failed request: the network module did not load, in a sentence that names it;
    // empty when it did.
    QString missingPart() const { return m_missingPart; }
    // The network module to load (tests); empty: the running program's.
    void setModuleFile(const QString &path) { m_moduleFile = path; }

Q_SIGNALS:
    // timedOut: no complete answer within the time limit.
    void finished(bool ok, const QByteArray &data, bool timedOut);

private:
    void send(const QUrl &url);
    void onFinished();
    void finish(bool ok, const QByteArray &data, bool timedOut);

    std::unique_ptr<HttpClient> m_client; // made with the first request
    std::unique_ptr<HttpReply> m_reply;
    QTimer m_limit;
    int m_timeLimitMs = 10000;
    bool m_untrusted = false;
    QString m_missingPart;
    QString m_moduleFile;
    bool m_loading = false; // the first request waits for the network module's load
};

} // namespace kd
