#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace kd::test {

// A local SMTP server on 127.0.0.1 for the mail tests: Debian's aiosmtpd, run by
// tests/data/mail/smtp_server.py in a process of its own, with STARTTLS on a certificate made for
// the test (trust it through caFile()). Each mail it accepts is parsed back with Python's email
// module into a JSON summary (see the script). The process ends with the object.
class LocalSmtpServer
{
public:
    enum class Mode { Normal, Plain, Drop, Smtps, Silent };
    // What the server limits, refuses, and how fast it reads (see the script).
    struct Options
    {
        qint64 sizeLimit = 0;  // announced and enforced (552); 0 none
        bool sizeLax = false;  // the limit is announced only
        QString refuse;        // a recipient refused with 550
        int throttle = 0;      // bytes a second from the client; 0 unthrottled
        qint64 stallAfter = -1; // nothing more is read after so many bytes; -1 never
        qint64 pauseAfter = -1; // nothing more is read after so many bytes until resume(); -1 never
        qint64 dropAfter = -1;  // the connection is cut after so many bytes; -1 never
        qint64 goneAfter = -1;  // as dropAfter, and the server is gone for good
        int busyFirst = 0;      // the first so many connections refuse every recipient for now (451)
        bool silentAfterData = false; // the mail is stored, and the server never answers it
    };

    explicit LocalSmtpServer(Mode mode = Mode::Normal, const QString &password = QStringLiteral("geheim"));
    LocalSmtpServer(Mode mode, const QString &password, const Options &options);
    ~LocalSmtpServer();

    // False (with the reason in error()) when the server did not come up within a few seconds.
    bool start();
    int port() const { return m_port; }
    // A server paused by Options::pauseAfter reads on.
    void resume();
    QString error() const { return m_error; }

    // The certificate the server shows; a client that trusts it verifies the server.
    static QString caFile();

    // The mails received so far, in order.
    QList<QJsonObject> mails() const;
    // How often the server was asked to log in.
    int authAttempts() const;
    // How often the server was asked to take a mail's data.
    int dataCommands() const;
    // The connections the server took, and those of them that have ended: once both are equal,
    // nothing of those connections can arrive any more.
    int connections() const;
    int endedConnections() const;

private:
    int countLines(const QString &name) const;

    Mode m_mode;
    QString m_password;
    Options m_options;
    QTemporaryDir m_out;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};

} // namespace kd::test
