#include "TestCertificate.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kd::test {

const TestCertificate &TestCertificate::get()
{
    static QTemporaryDir dir;
    static const TestCertificate instance = [] {
        TestCertificate made;
        made.cert = dir.filePath(QStringLiteral("cert.pem"));
        made.key = dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"), QStringLiteral("-keyout"), made.key,
                       QStringLiteral("-out"), made.cert});
        made.ok = openssl.waitForFinished(30000) && openssl.exitCode() == 0 && QFile::exists(made.cert);
        return made;
    }();
    return instance;
}

} // namespace kd::test
