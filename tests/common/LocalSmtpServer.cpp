/*
 * Runs the SMTP server as a Python child process and watches it from outside. start() passes the
 * mode and options on the command line and waits for the port on the script's standard output;
 * after that the two share a temporary directory with numbered mail summaries and logs of one line
 * per event. mails() and the counting methods read those files anew at each call, so they show
 * what has been written by then and need no event loop.
 */
#include "LocalSmtpServer.h"

#include "TestCertificate.h"
#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>

#include <csignal>

namespace kd::test {

namespace {

const char *modeName(LocalSmtpServer::Mode mode)
{
    // There is no default case, so that a compiler can warn when a Mode is added without its name
    // for the script's --mode.
    switch (mode) {
    case LocalSmtpServer::Mode::Normal: return "normal";
    case LocalSmtpServer::Mode::Plain: return "plain";
    case LocalSmtpServer::Mode::Drop: return "drop";
    case LocalSmtpServer::Mode::Smtps: return "smtps";
    case LocalSmtpServer::Mode::Silent: return "silent";
    }
    return "normal";
}

} // namespace

LocalSmtpServer::LocalSmtpServer(Mode mode, const QString &password)
    : LocalSmtpServer(mode, password, Options())
{
}

LocalSmtpServer::LocalSmtpServer(Mode mode, const QString &password, const Options &options)
    : m_mode(mode)
    , m_password(password)
    , m_options(options)
{
}

LocalSmtpServer::~LocalSmtpServer()
{
    // The process is killed and waited for before the members go: m_out removes its directory, and
    // the script should no longer be writing there.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString LocalSmtpServer::caFile()
{
    return TestCertificate::get().ok ? TestCertificate::get().cert : QString();
}

bool LocalSmtpServer::start()
{
    if (!TestCertificate::get().ok) {
        m_error = QStringLiteral("openssl could not make the test certificate");
        return false;
    }
    const QString script = test::dataPath(QStringLiteral("mail/smtp_server.py"));
    // Standard output is kept for the port line; the script's errors go straight to the test's own
    // error output.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{script, QStringLiteral("--mode"), QString::fromLatin1(modeName(m_mode)), QStringLiteral("--out"),
                          m_out.path(), QStringLiteral("--cert"), TestCertificate::get().cert, QStringLiteral("--key"),
                          TestCertificate::get().key, QStringLiteral("--password"), m_password};
    // Options that are off are left out. For limits and counts 0 means off; for the byte positions
    // below it is -1, so a stallAfter of 0 is passed on.
    if (m_options.sizeLimit > 0)
        arguments << QStringLiteral("--size-limit") << QString::number(m_options.sizeLimit);
    if (m_options.sizeLax)
        arguments << QStringLiteral("--size-lax");
    if (!m_options.refuse.isEmpty())
        arguments << QStringLiteral("--refuse") << m_options.refuse;
    if (m_options.throttle > 0)
        arguments << QStringLiteral("--throttle") << QString::number(m_options.throttle);
    if (m_options.stallAfter >= 0)
        arguments << QStringLiteral("--stall-after") << QString::number(m_options.stallAfter);
    if (m_options.pauseAfter >= 0)
        arguments << QStringLiteral("--pause-after") << QString::number(m_options.pauseAfter);
    if (m_options.dropAfter >= 0)
        arguments << QStringLiteral("--drop-after") << QString::number(m_options.dropAfter);
    if (m_options.goneAfter >= 0)
        arguments << QStringLiteral("--gone-after") << QString::number(m_options.goneAfter);
    if (m_options.busyFirst > 0)
        arguments << QStringLiteral("--busy-first") << QString::number(m_options.busyFirst);
    if (m_options.silentAfterData)
        arguments << QStringLiteral("--silent-after-data");
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    QDeadlineTimer deadline(test::HangLimitMs);
    QByteArray output;
    // The line may come in pieces, so output is gathered up to the newline. Each wait gets the
    // time that remains, which bounds the whole loop by HangLimitMs. A failed wait, as when the
    // process has ended, leaves the loop, and the check below reports what was read.
    while (!deadline.hasExpired() && !output.contains('\n')) {
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        output += m_process.readAllStandardOutput();
    }
    if (!output.startsWith("PORT ")) {
        m_error = QStringLiteral("the SMTP server did not start: ") + QString::fromLocal8Bit(output);
        return false;
    }
    // "PORT 2525" gives 2525. Text that is no number gives 0, and start() returns false.
    m_port = output.mid(5).trimmed().toInt();
    return m_port > 0;
}

void LocalSmtpServer::resume()
{
    // The process id is 0 when nothing runs, and kill() with 0 would signal the test's own process
    // group.
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), SIGUSR1);
}

QList<QJsonObject> LocalSmtpServer::mails() const
{
    QList<QJsonObject> list;
    // Summaries are read from 0.json upwards; the first one that cannot be opened ends the list.
    for (int i = 0;; ++i) {
        QFile file(QDir(m_out.path()).filePath(QStringLiteral("%1.json").arg(i)));
        // The server answers a mail before it has written its summary.
        const QString pending = file.fileName() + u".pending";
        // Waits while the marker exists without the summary, up to a minute for each mail; with
        // neither file there it goes on at once.
        const QDeadlineTimer deadline(60000);
        while (QFileInfo::exists(pending) && !file.exists() && !deadline.hasExpired())
            QThread::msleep(10);
        if (!file.open(QIODevice::ReadOnly))
            break;
        list << QJsonDocument::fromJson(file.readAll()).object();
    }
    return list;
}

int LocalSmtpServer::countLines(const QString &name) const
{
    QFile file(QDir(m_out.path()).filePath(name));
    // A missing file counts as no such event. Counting newlines leaves out a line still being
    // written.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

int LocalSmtpServer::authAttempts() const
{
    return countLines(QStringLiteral("auth"));
}

int LocalSmtpServer::dataCommands() const
{
    return countLines(QStringLiteral("data"));
}

int LocalSmtpServer::connections() const
{
    return countLines(QStringLiteral("connect"));
}

int LocalSmtpServer::endedConnections() const
{
    return countLines(QStringLiteral("close"));
}

} // namespace kd::test
