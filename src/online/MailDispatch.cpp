#include "online/MailDispatch.h"

#include "online/MailErrorText.h"
#include "record/OnlinebewerbungCfg.h"
#include "session/AppContext.h"

#include <QDateTime>
#include <QPointer>

namespace kd {

MailDispatch::MailDispatch(AppContext &ctx, PasswordQuestion askPassword, QObject *parent)
    : QObject(parent)
    , m_ctx(ctx)
    , m_askPassword(std::move(askPassword))
    , m_transport(new MailTransport(ctx.platform.mailOptions, this))
{
    connect(m_transport, &MailTransport::sendingStarted, this, &MailDispatch::sendingStarted);
    connect(m_transport, &MailTransport::progress, this, &MailDispatch::progress);
    connect(m_transport, &MailTransport::finished, this, &MailDispatch::done);
    if (!ctx.platform.secrets)
        ctx.platform.secrets = std::make_unique<MemorySecretStore>();
}

MailDispatch::~MailDispatch() = default;

int MailDispatch::SMTPPortWechsel(int storedPort, int failures)
{
    const int port = storedPort == 25 || storedPort == 587 ? storedPort : 25;
    if (failures == 1)
        return port == 25 ? 587 : 25;
    return port;
}

std::optional<std::pair<QString, int>> MailDispatch::splitServer(const QString &server)
{
    const QString text = server.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon < 0)
        return std::pair{text, 0};
    bool ok = false;
    const int port = text.mid(colon + 1).toInt(&ok);
    if (!ok || port <= 0 || port > 65535 || colon == 0)
        return std::nullopt;
    return std::pair{text.left(colon), port};
}

QString MailDispatch::passwordKey(const MailAccount &account)
{
    const QString prefix = account.kind == MailAccount::Kind::Relay ? QStringLiteral("relay:") : QStringLiteral("smtp:");
    return prefix + account.user + u'@' + account.server.trimmed();
}

void MailDispatch::moveOldPassword(const AppContext &ctx, const QString &settingsFile)
{
    OnlinebewerbungCfg cfg;
    if (cfg.read(settingsFile).status == ConfigReadResult::Status::Damaged || cfg.OldPassword.isEmpty())
        return;
    // A value the Windows program protected for its user account cannot be opened here: it
    // is no password, only dropped.
    const bool windowsProtected = cfg.OldPassword.startsWith(QStringLiteral("AQAAANCMnd8BFdERjHoAwE/Cl+s"));
    const QString server = cfg.OnlineSMTPServer.trimmed();
    const QString user = cfg.OnlineSMTPBenutzer.trimmed();
    if (!windowsProtected && !server.isEmpty() && !user.isEmpty() && ctx.platform.secrets)
        ctx.platform.secrets->write(passwordKey({MailAccount::Kind::Own, server, user}), cfg.OldPassword);
    // Written again: the tenth value is always written empty.
    if (!cfg.write(settingsFile))
        qWarning("the online settings file could not be written without its old password");
}

std::optional<MailAccount> MailDispatch::feedbackAccount(const AppContext &ctx)
{
    using Key = InstallationSettings::Key;
    const InstallationSettings &settings = ctx.platform.settings;
    if (const QString relay = settings.value(Key::RelayServer); !relay.isEmpty())
        return MailAccount{MailAccount::Kind::Relay, relay, settings.value(Key::RelayBenutzer)};
    const QString file = ctx.paths().onlinebewerbungCfgDatei(ctx.state.AktuellerBenutzer);
    moveOldPassword(ctx, file);
    OnlinebewerbungCfg own;
    own.read(file);
    if (own.OnlineSMTPServer.trimmed().isEmpty())
        return std::nullopt;
    return MailAccount{MailAccount::Kind::Own, own.OnlineSMTPServer.trimmed(), own.OnlineSMTPBenutzer.trimmed()};
}

QString MailDispatch::refusalText(const Refusal &refusal)
{
    switch (refusal.code) {
    case Refusal::Code::Busy:
        return QStringLiteral("Es wird bereits eine Nachricht verschickt.");
    case Refusal::Code::NoServer:
        return QStringLiteral("Für den Mailversand ist kein gültiger SMTP-Server angegeben.");
    case Refusal::Code::Unavailable:
        return refusal.text;
    case Refusal::Code::Mail:
        break;
    }
    return mailErrorText(refusal.mail);
}

MailDispatch::Started MailDispatch::send(const MailAccount &account, const MailMessage &message)
{
    return send(account, message, QString());
}

MailDispatch::Started MailDispatch::send(const MailAccount &account, const MailMessage &message, const QString &password)
{
    if (m_busy)
        return Unexpected<Refusal>{{Refusal::Code::Busy, {}, {}}};
    if (!splitServer(account.server))
        return Unexpected<Refusal>{{Refusal::Code::NoServer, {}, {}}};
    // A mail that cannot go out asks for no password.
    if (const QString missing = unavailableText(); !missing.isEmpty())
        return Unexpected<Refusal>{{Refusal::Code::Unavailable, {}, missing}};
    const Expected<ComposedMail, MailError> mail = MailComposer::compose(message, QDateTime::currentDateTime());
    if (!mail)
        return Unexpected<Refusal>{{Refusal::Code::Mail, mail.error(), {}}};
    m_lastAccount = account;
    m_lastMail = *mail;
    begin(password);
    return {};
}

QString MailDispatch::unavailableText() const
{
    return m_transport->unavailableText();
}

bool MailDispatch::sendAgain(const QString &password)
{
    if (m_busy || !m_lastMail)
        return false;
    begin(password);
    return true;
}

void MailDispatch::begin(const QString &password)
{
    m_busy = true;
    const MailAccount account = m_lastAccount;
    const ComposedMail mail = *m_lastMail;
    if (account.user.isEmpty()) {
        start(account, mail, QString());
        return;
    }
    if (!password.isEmpty()) {
        m_passwordTyped = true;
        start(account, mail, password);
        return;
    }
    QPointer<MailDispatch> self(this);
    m_ctx.platform.secrets->read(passwordKey(account), [self, account, mail](const std::optional<QString> &stored) {
        if (!self)
            return;
        if (stored) {
            self->start(account, mail, *stored);
            return;
        }
        const std::optional<QString> typed = self->m_askPassword ? self->m_askPassword(account) : std::nullopt;
        if (!self)
            return;
        if (!typed) {
            self->m_busy = false;
            Q_EMIT self->finished(MailSendOutcome{MailSendOutcome::Result::Cancelled, {}}, self->m_failures);
            return;
        }
        self->m_passwordTyped = true;
        self->start(account, mail, *typed);
    });
}

bool MailDispatch::cancel()
{
    return m_busy && m_transport->cancel();
}

namespace {

// A failure of this cause is not repeated by itself: only the user can mend it, or the server
// may have the mail.
bool wantsTheUser(MailSendOutcome::Cause cause)
{
    using C = MailSendOutcome::Cause;
    return cause == C::Attachment || cause == C::Unconfirmed || cause == C::Unavailable || cause == C::Address
           || cause == C::Login || cause == C::Size;
}

} // namespace

void MailDispatch::start(const MailAccount &account, const ComposedMail &mail, const QString &password)
{
    const auto [host, explicitPort] = *splitServer(account.server);
    m_account = account;
    m_password = password;
    m_portFromRule = explicitPort == 0;
    m_port = m_portFromRule ? SMTPPortWechsel(m_ctx.state.mainCfg.SMTPPort, m_failures) : explicitPort;
    Q_EMIT transferStarted();
    m_transport->send(MailServer{host, m_port, account.user, password}, mail);
}

void MailDispatch::done(const MailSendOutcome &outcome)
{
    const int failuresBefore = m_failures;
    const QString key = passwordKey(m_account);
    switch (outcome.result) {
    case MailSendOutcome::Result::Sent:
        m_failures = 0;
        if (m_portFromRule)
            m_ctx.state.mainCfg.SMTPPort = qint16(m_port);
        break;
    case MailSendOutcome::Result::Cancelled:
        break;
    case MailSendOutcome::Result::ConnectionFailed:
    case MailSendOutcome::Result::SendFailed:
        // Only what time or the other port can mend counts toward the repeat: a connection, a
        // refusal for now, a line that broke off. A changed attachment, a refused address or
        // login, a mail too large and a transport that is not installed would only meet the
        // same again (a login refused again counts toward the provider's lock), and a mail the
        // server took without confirming it may be with the recipient.
        if (!wantsTheUser(outcome.cause))
            ++m_failures;
        // A refused password is forgotten, so that the next attempt asks for it again.
        if (outcome.loginDenied() && !m_account.user.isEmpty())
            m_ctx.platform.secrets->remove(key);
        break;
    }
    // A typed password serves the repeat and later mails, unless the server refused it: a
    // cancelled send says nothing against it.
    if (m_passwordTyped && !outcome.loginDenied())
        m_ctx.platform.secrets->write(key, m_password);
    m_busy = false;
    m_password.clear();
    m_passwordTyped = false;
    // The transport names a changed attachment by its code; the windows show its words.
    MailSendOutcome told = outcome;
    if (told.attachmentError)
        told.error = mailErrorText(*told.attachmentError);
    Q_EMIT finished(told, failuresBefore);
}

} // namespace kd
