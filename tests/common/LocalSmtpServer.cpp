#include "LocalSmtpServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace kd::test {

namespace {

// One key and self-signed certificate for localhost and 127.0.0.1 per test process.
struct TestCertificate
{
    QTemporaryDir dir;
    QString cert;
    QString key;
    bool ok = false;

    TestCertificate()
    {
        cert = dir.filePath(QStringLiteral("cert.pem"));
        key = dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), cert});
        ok = openssl.waitForFinished(30000) && openssl.exitCode() == 0 && QFile::exists(cert);
    }
};

TestCertificate &certificate()
{
    static TestCertificate instance;
    return instance;
}

const char *modeName(LocalSmtpServer::Mode mode)
{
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
    : m_mode(mode)
    , m_password(password)
{
}

LocalSmtpServer::~LocalSmtpServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString LocalSmtpServer::caFile()
{
    return certificate().ok ? certificate().cert : QString();
}

bool LocalSmtpServer::start()
{
    if (!certificate().ok) {
        m_error = QStringLiteral("openssl could not make the test certificate");
        return false;
    }
    const QString script = QStringLiteral(KD_TEST_DATA_DIR "/mail/smtp_server.py");
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {script, QStringLiteral("--mode"), QString::fromLatin1(modeName(m_mode)), QStringLiteral("--out"),
                     m_out.path(), QStringLiteral("--cert"), certificate().cert, QStringLiteral("--key"),
                     certificate().key, QStringLiteral("--password"), m_password});
    QDeadlineTimer deadline(10000);
    QByteArray output;
    while (!deadline.hasExpired() && !output.contains('\n')) {
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        output += m_process.readAllStandardOutput();
    }
    if (!output.startsWith("PORT ")) {
        m_error = QStringLiteral("the SMTP server did not start: ") + QString::fromLocal8Bit(output);
        return false;
    }
    m_port = output.mid(5).trimmed().toInt();
    return m_port > 0;
}

QList<QJsonObject> LocalSmtpServer::mails() const
{
    QList<QJsonObject> list;
    for (int i = 0;; ++i) {
        QFile file(QDir(m_out.path()).filePath(QStringLiteral("%1.json").arg(i)));
        if (!file.open(QIODevice::ReadOnly))
            break;
        list << QJsonDocument::fromJson(file.readAll()).object();
    }
    return list;
}

int LocalSmtpServer::countLines(const QString &name) const
{
    QFile file(QDir(m_out.path()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

int LocalSmtpServer::authAttempts() const
{
    return countLines(QStringLiteral("auth"));
}

} // namespace kd::test
