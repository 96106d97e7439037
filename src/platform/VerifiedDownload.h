#pragma once

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

namespace kd {

// Downloads a file over HTTPS together with its detached Ed25519 signature (the file's address
// plus ".sig" unless given) and keeps the file only when the signature matches the download key.
// The file is written beside the target as "<target>.part" and takes the target's name only
// after the check; any failure leaves no file under either name. One download at a time. The
// network module is loaded with the first download; one that is missing or of another build
// fails the download with the reason.
class VerifiedDownload : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        // Plain http to 127.0.0.1 or ::1, for tests against a local server. Off in the program.
        bool allowLoopbackHttp = false;
        qint64 maxBytes = qint64(512) * 1024 * 1024;
        // The stall limit: fewer than stallBytes arriving in stallTimeoutMs end the download. A
        // download that moves has no other limit of time unless setTimeLimit() sets one.
        int stallTimeoutMs = 30000;
        qint64 stallBytes = 1024;
        // The network module (NetworkModule); empty: the running program's.
        QString moduleFile;
        // The signature module (SignatureModule); empty: the running program's.
        QString signatureModuleFile;
    };

    // Why a download was refused by a check rather than lost on the way: a firewall or being
    // offline explains none of these.
    enum class Refusal {
        None,
        Address,   // not an https address
        Redirect,  // the server sent the request on to an address that is not allowed
        Untrusted, // the server's certificate was not accepted
        Unsigned,  // the server has no signature for the file (404, 410 on the signature)
        Denied,    // the server refuses access (401, 403)
        Busy,      // the server is overloaded (429, 503)
        Signature, // the signature does not match the file and the download key
        Stalled,   // the server was sending and then (almost) stopped: no firewall cuts a transfer so
        // The connection broke off before the file the server announced was whole: the error
        // says after how much of it.
        Interrupted,
        // A part of the program (the network or the signature module) is missing or broken:
        // the error names it. Nothing was downloaded.
        MissingPart,
    };

    explicit VerifiedDownload(const QString &publicKey, QObject *parent = nullptr);
    VerifiedDownload(const QString &publicKey, const Options &options, QObject *parent = nullptr);
    ~VerifiedDownload() override;

    // Starts the download; finished() follows in every case, also for an address that is
    // refused at once. Returns false (and emits nothing) while another download runs.
    [[nodiscard]] bool start(const QUrl &url, const QString &targetPath, const QUrl &signatureUrl = {});
    void abort();
    bool isRunning() const { return m_running; }
    QString errorString() const { return m_error; }
    // After a failed download: whether, and by which check, it was refused.
    Refusal refusal() const { return m_refusal; }
    // A download started afterwards that takes longer than this in all is aborted with
    // "time-out"; 0 sets no limit.
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

    bool isAllowedUrl(const QUrl &url) const;
    static QUrl defaultSignatureUrl(const QUrl &url);

Q_SIGNALS:
    void progress(qint64 received, qint64 total);
    void finished(bool ok, const QString &error);

private:
    // A GET whose redirects are followed only to allowed addresses.
    std::unique_ptr<HttpReply> get(const QUrl &url, HttpReply::Events events);
    // Counts the bytes that arrived, of the signature or the file, for the stall limit.
    void arrived(qint64 bytes);
    void checkStall();
    // The signature module is loaded: on to the network's, then fetchSignature.
    void withSignatureCheck(const QUrl &signature);
    void fetchSignature(const QUrl &signature);
    void onSignatureFinished();
    void onFileData(HttpReply &reply);
    void onFileFinished();
    void finish(bool ok, const QString &error);
    void abortWith(const QString &error);
    // A reply that did not succeed: its reason, and the refusal it stands for.
    QString replyFailure(const HttpReply &reply, bool signature);
    // The file's reply ended before the body its server announced was whole: the reason.
    std::optional<QString> shortBody(const HttpReply &reply) const;

    QString m_publicKey;
    Options m_options;
    std::unique_ptr<HttpClient> m_client; // made with the first download
    // The first download waits for the network module's load; the end of the download drops the wait.
    std::unique_ptr<QObject> m_waiting;
    std::unique_ptr<HttpReply> m_reply;
    QUrl m_url;
    QString m_target;
    QFile m_part;
    QByteArray m_signature;
    qint64 m_received = 0;
    bool m_running = false;
    QString m_error;
    Refusal m_refusal = Refusal::None;
    int m_timeLimitMs = 0;
    QTimer m_limit;
    QTimer m_stallCheck;
    QElapsedTimer m_clock;
    qint64 m_moved = 0;                      // bytes that arrived in this download
    QList<std::pair<qint64, qint64>> m_samples; // (ms since the start, m_moved then)
};

} // namespace kd
