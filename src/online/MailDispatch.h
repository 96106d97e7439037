#pragma once

#include "platform/MailMessage.h"
#include "platform/MailTransport.h"
#include "record/Expected.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kd {

struct AppContext;

// The account a mail goes through: the user's own SMTP account or the installation's relay.
struct MailAccount
{
    enum class Kind { Own, Relay };
    Kind kind = Kind::Own;
    QString server; // "host" or "host:port"
    QString user;
};

// The one send procedure of every mail of the program, one instance per sending window (it
// keeps that window's failure counter). It checks the mail before anything goes out, takes the
// password from the secret store (asking the user when there is none), picks the port and
// hands the mail to the transport. The window shows the outcome; it repeats an attempt once by
// itself when the attempt's failure was the first one counted (repeatDue), with the very mail
// of that attempt (sendAgain). Only what time or the other port can mend is repeated
// (a connection, a refusal for now, a line that broke off).
class MailDispatch : public QObject
{
    Q_OBJECT

public:
    // Asks the user for the account's password; nullopt when the user cancels.
    using PasswordQuestion = std::function<std::optional<QString>(const MailAccount &account)>;

    MailDispatch(AppContext &ctx, PasswordQuestion askPassword, QObject *parent = nullptr);
    ~MailDispatch() override;

    // The port of an attempt: the port that worked last (25 or 587, else 25); the automatic
    // repeat (one failure so far) tries the other one.
    static int SMTPPortWechsel(int storedPort, int failures);
    // Host and explicit port (0 = none) of "host" or "host:port"; nullopt when unusable.
    static std::optional<std::pair<QString, int>> splitServer(const QString &server);
    // The secret store's key of an account's password.
    static QString passwordKey(const MailAccount &account);
    // The account for feedback and recommendations: the installation's relay when it names one,
    // else the user's own account from the online application's settings; nullopt when neither.
    static std::optional<MailAccount> feedbackAccount(const AppContext &ctx);
    // An old settings file of the online application may hold the user's password in the clear
    // (its tenth value): it goes into the secret store under the file's account, and the file
    // is written again without it. Nothing happens when the file holds none.
    static void moveOldPassword(const AppContext &ctx, const QString &settingsFile);

    int failures() const { return m_failures; }
    bool isBusy() const { return m_busy; }

    // Why an attempt did not start; nothing was sent, and it does not count as a failure.
    struct Refusal
    {
        enum class Code {
            Busy,     // an attempt is running
            NoServer, // the account names no usable SMTP server
            Mail,     // the mail cannot go out as it stands (`mail`: an address, a line break in
                      // a header, a missing attachment)
            Unavailable, // the program's mail part is missing or broken: `text` names it
        };
        Code code = Code::Busy;
        MailError mail;
        QString text;
    };
    using Started = Expected<void, Refusal>;
    // The German words for a refusal.
    static QString refusalText(const Refusal &refusal);
    // Why no mail can go out at all (the mail module does not load), a sentence that names the
    // missing part; empty when mails can go out. Asked before anything is prepared for a send.
    QString unavailableText() const;

    // Starts one attempt.
    [[nodiscard]] Started send(const MailAccount &account, const MailMessage &message);
    // As above with the password the user typed for this send: it is used as it stands and kept
    // in the secret store once the server did not refuse it.
    [[nodiscard]] Started send(const MailAccount &account, const MailMessage &message, const QString &password);
    // The last attempt's mail once more, as it was composed then: it carries the files of that
    // attempt, and a file changed since is refused while it is sent. False while an attempt
    // runs or before the first one.
    bool sendAgain(const QString &password);
    // After finished(): the window repeats the attempt by itself, since its failure was the
    // first one counted.
    bool repeatDue(int failuresBefore) const { return failuresBefore == 0 && m_failures == 1; }
    // Ends a running attempt; it finishes as cancelled. True when the whole mail may have
    // reached the server before (the outcome says so too).
    bool cancel();

Q_SIGNALS:
    // The mail is handed to the transport: the connection is being made now. Before this the
    // attempt may still wait for the password the user types.
    void transferStarted();
    void sendingStarted();
    // Bytes of the message sent so far, and of the whole; told whenever bytes moved.
    void progress(qint64 sent, qint64 total);
    // `failuresBefore` is the counter before this attempt; `failures()` after it stands at 1
    // when the window repeats the attempt by itself.
    void finished(const kd::MailSendOutcome &outcome, int failuresBefore);

private:
    // The last mail composed goes out: with the password typed, else the stored one or the
    // user's answer.
    void begin(const QString &password);
    void start(const MailAccount &account, const ComposedMail &mail, const QString &password);
    void done(const MailSendOutcome &outcome);

    AppContext &m_ctx;
    PasswordQuestion m_askPassword;
    MailTransport *m_transport = nullptr;
    int m_failures = 0;
    bool m_busy = false;
    // The last mail composed, for the repeat.
    MailAccount m_lastAccount;
    std::optional<ComposedMail> m_lastMail;
    // The attempt in flight.
    MailAccount m_account;
    QString m_password;
    int m_port = 0;
    bool m_portFromRule = false;
    bool m_passwordTyped = false;
};

} // namespace kd
