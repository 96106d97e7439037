#pragma once

#include "platform/BackgroundWork.h"
#include "platform/MailMessage.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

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

// An attempt has no limit as a whole: a large mail through a slow upload takes as long as it
// takes, while it moves.
struct MailTransportOptions
{
    int connectTimeoutSeconds = 20;   // reaching the server, the TLS handshake and the login
    int responseTimeoutSeconds = 120; // a command the server leaves unanswered
    int stallTimeoutSeconds = 30;     // no data moving (the speed check looks back a few seconds more)
    QString caFile;                   // trusted certificates instead of the system's (tests)
    QHash<int, int> portRedirects;    // tests: a standard port to the local port that stands in for it
    QString moduleFile;               // the libcurl module instead of the installed one (tests)
};

struct MailSendOutcome
{
    enum class Result {
        Sent,
        ConnectionFailed, // the server could not be reached or offers no safe connection
        SendFailed,       // reached, but the login, an address or the transfer failed
        Cancelled,
    };
    // What failed, as far as it is known: the window's advice follows it.
    enum class Cause {
        Unknown,
        Login,      // the server refused the user name or password, or wants a login
        Address,    // the server refused the sender's or a recipient's address
        Size,       // the mail is larger than the server takes
        Stalled,    // the transfer stopped moving, or the server stopped answering
        Interrupted, // the connection broke off after the server had answered
        Attachment, // an attachment changed or vanished while it was sent
        // The whole mail went out, but the server's answer to it never came: the server may
        // have taken it, so the attempt is neither sent nor to be repeated.
        Unconfirmed,
        // Reached, but refused as unsafe (a certificate not trusted, no STARTTLS): no firewall is
        // at fault, and the error says what is.
        Unsafe,
        // The program's libcurl module is missing or is not its own: a matter of the installation.
        Unavailable,
    };
    Result result = Result::Cancelled;
    QString error; // German, for the user; empty when sent, and for an attachment's failure
    Cause cause = Cause::Unknown;
    // Cause::Attachment: what reading the attachment met (the dispatch words it as `error`).
    std::optional<MailError> attachmentError = {};

    bool loginDenied() const { return cause == Cause::Login; }
    bool unsafeServer() const { return cause == Cause::Unsafe; }
};

// The connection of a running attempt as another thread reaches it: a cancel resets it, so that
// an attempt waiting for the server ends at once, not when the server answers or a time limit
// runs out, and what the system still holds of the message never leaves: a server never gets
// the end of a mail the user cancelled before that end went out. The attempt tells it when curl
// opens and closes its socket, and when curl has the whole message.
class MailLine
{
public:
    // True when the end of the message may have left for the server before the reset: the
    // server may have the mail.
    bool cancel();
    bool isCancelled() const;
    bool endMayHaveLeft() const;
    // The attempt's side. opened(): false where a cancel came first, and the socket is not
    // connected.
    bool opened(int socket);
    void closing(int socket);
    void messageHandedOver();
    // Bytes the server acknowledged on the connection so far; nullopt without one.
    std::optional<qint64> bytesAcknowledged() const;

private:
    static std::optional<qint64> acknowledgedOn(int socket);
    static void reset(int socket);

    mutable std::mutex m_mutex;
    int m_socket = -1;
    bool m_cancelled = false;
    bool m_handedOver = false;    // curl has read the whole message
    bool m_endMayHaveLeft = false; // judged at the cancel
    std::optional<qint64> m_lastAcknowledged; // when the connection closed
};

// Sends one composed mail over SMTP with libcurl on a worker thread, so that the window stays
// responsive and never waits in a nested event loop; the attachments are read and encoded as
// they go out. Certificates are always verified. A mail larger than the size the server
// announces is not uploaded, and every refusal says what the server said. One attempt at a
// time; the object cancels a running attempt and waits for it when it is destroyed. libcurl is
// loaded with the first attempt, in a module of the program's own (MailModule).
class MailTransport : public QObject
{
    Q_OBJECT

public:
    // Bytes of the message sent so far, and of the whole.
    using Progress = std::function<void(qint64 sent, qint64 total)>;

    explicit MailTransport(MailTransportOptions options = {}, QObject *parent = nullptr);
    ~MailTransport() override;

    bool isBusy() const;
    // Why no mail can go out: the mail module does not load (a sentence that names it); empty
    // when it does. Asked before anything is prepared for a mail that could not be sent.
    QString unavailableText() const;
    // Starts an attempt; false when one is running already.
    bool send(const MailServer &server, const ComposedMail &mail);
    // True when the end of the message may have reached the server before the cancel.
    bool cancel();

    // The same attempt on the calling thread (the worker's body; also for tools). `progress` is
    // told the bytes the server acknowledged whenever they grew, a few times a second at most,
    // and once the whole is sent. A cancel through `line` also shuts the connection.
    static MailSendOutcome sendBlocking(const MailServer &server, const ComposedMail &mail,
                                        const MailTransportOptions &options, const std::atomic_bool &cancelled,
                                        const Progress &progress = {}, const std::function<void()> &sendingStarted = {},
                                        MailLine *line = nullptr);

Q_SIGNALS:
    void sendingStarted();
    void progress(qint64 sent, qint64 total);
    void finished(const kd::MailSendOutcome &outcome);

private:
    MailTransportOptions m_options;
    BackgroundWork *m_work = nullptr;
    std::shared_ptr<MailLine> m_line; // of the attempt in flight
};

} // namespace kd
