#pragma once

#include "platform/MailMessage.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

namespace kd {

// The mail server an attempt goes to. Port 465 speaks TLS from the start; every other port must
// offer STARTTLS, or nothing is sent: no password and no mail ever travel unencrypted.
struct MailServer
{
    QString host;
    int port = 25;
    QString user;     // empty: no login
    QString password;
};

struct MailTransportOptions
{
    int connectTimeoutSeconds = 20; // reaching the server and the TLS handshake
    int totalTimeoutSeconds = 120;  // the whole attempt
    int stallTimeoutSeconds = 30;   // no data moving
    QString caFile;                 // trusted certificates instead of the system's (tests)
    QHash<int, int> portRedirects;  // tests: a standard port to the local port that stands in for it
};

struct MailSendOutcome
{
    enum class Result {
        Sent,
        ConnectionFailed, // the server could not be reached or offers no safe connection
        SendFailed,       // reached, but the login, an address or the transfer failed
        Cancelled,
    };
    Result result = Result::Cancelled;
    QString error; // German, for the user; empty when sent
    bool loginDenied = false; // the server refused the user name or password
    // Reached, but refused as unsafe (a certificate not trusted, no STARTTLS): no firewall is at
    // fault, and the error says what is.
    bool unsafeServer = false;
};

// Sends one composed mail over SMTP with libcurl on a worker thread, so that the window stays
// responsive and never waits in a nested event loop. Certificates are always verified. One
// attempt at a time; the object cancels a running attempt and waits for it when it is destroyed.
class MailTransport : public QObject
{
    Q_OBJECT

public:
    explicit MailTransport(MailTransportOptions options = {}, QObject *parent = nullptr);
    ~MailTransport() override;

    bool isBusy() const { return m_thread != nullptr; }
    // Starts an attempt; false when one is running already.
    bool send(const MailServer &server, const ComposedMail &mail);
    void cancel();

    // The same attempt on the calling thread (the worker's body; also for tools).
    static MailSendOutcome sendBlocking(const MailServer &server, const ComposedMail &mail,
                                        const MailTransportOptions &options, const std::atomic_bool &cancelled,
                                        const std::function<void(int)> &progress = {},
                                        const std::function<void()> &sendingStarted = {});

Q_SIGNALS:
    void sendingStarted();
    void progress(int percent);
    void finished(const kd::MailSendOutcome &outcome);

private:
    MailTransportOptions m_options;
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelled;
};

} // namespace kd
