// The transport on the program's side: the attempt on its worker thread, and the libcurl module
// it is made by, loaded with the first mail (MailModule). The attempt itself is MailTransport.cpp,
// built into that module.
#include "platform/MailModule.h"
#include "platform/MailTransport.h"

namespace kd {

MailTransport::MailTransport(MailTransportOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_work(new BackgroundWork(this))
{
}

// The attempt in flight ends at once: its connection is shut, and the worker is waited for.
MailTransport::~MailTransport()
{
    cancel();
}

bool MailTransport::isBusy() const
{
    return m_work->isRunning();
}

bool MailTransport::cancel()
{
    // The connection is reset first: an attempt that ended on the flag alone would close it the
    // ordinary way, which sends what is queued.
    const bool mayHaveArrived = m_line && m_line->cancel();
    m_work->cancel();
    return mayHaveArrived;
}

bool MailTransport::send(const MailServer &server, const ComposedMail &mail)
{
    if (m_work->isRunning())
        return false;
    auto outcome = std::make_shared<MailSendOutcome>();
    const MailTransportOptions options = m_options;
    m_line = std::make_shared<MailLine>();
    return m_work->start(
        [this, server, mail, options, outcome, line = m_line](const std::atomic_bool &cancelled,
                                                               const BackgroundWork::Post &post) {
            *outcome = sendBlocking(
                server, mail, options, cancelled,
                [this, post](qint64 sent, qint64 total) { post([this, sent, total] { Q_EMIT progress(sent, total); }); },
                [this, post] { post([this] { Q_EMIT sendingStarted(); }); }, line.get());
        },
        [this, outcome] {
            m_line.reset();
            Q_EMIT finished(*outcome);
        });
}

namespace {

QString moduleFailure(const ProgramModule::LoadError &error)
{
    return ProgramModule::unavailableText(QStringLiteral("Der Mailversand"), error);
}

} // namespace

QString MailTransport::unavailableText() const
{
    const auto module = ProgramModule::load<MailModule::Entry>(m_options.moduleFile);
    return module ? QString() : moduleFailure(module.error());
}

MailSendOutcome MailTransport::sendBlocking(const MailServer &server, const ComposedMail &mail,
                                            const MailTransportOptions &options, const std::atomic_bool &cancelled,
                                            const Progress &progress, const std::function<void()> &sendingStarted,
                                            MailLine *line)
{
    // Loaded here, on the attempt's thread: the window goes on while the libraries load.
    const auto module = ProgramModule::load<MailModule::Entry>(options.moduleFile);
    if (!module)
        return {MailSendOutcome::Result::SendFailed, moduleFailure(module.error()), MailSendOutcome::Cause::Unavailable};
    return (*module)->send(server, mail, options, cancelled, progress, sendingStarted, line);
}

} // namespace kd
