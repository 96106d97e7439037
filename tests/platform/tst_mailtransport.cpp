#include "LocalSmtpServer.h"

#include "platform/MailMessage.h"
#include "platform/MailTransport.h"
#include "record/AtomicFile.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(kd::MailSendOutcome::Result)
Q_DECLARE_METATYPE(kd::test::LocalSmtpServer::Mode)

namespace {

MailTransportOptions trusting()
{
    MailTransportOptions options;
    options.caFile = LocalSmtpServer::caFile();
    options.connectTimeoutSeconds = 3;
    options.totalTimeoutSeconds = 6;
    options.stallTimeoutSeconds = 4;
    return options;
}

MailMessage simpleMessage()
{
    MailMessage m;
    m.senderAddress = u"anna@example.org"_s;
    m.senderName = u"Anna"_s;
    m.recipient = u"firma@example.org"_s;
    m.subject = u"Bewerbung"_s;
    m.body = u"Hallo"_s;
    return m;
}

MailSendOutcome sendNow(const MailServer &server, const MailMessage &message, const MailTransportOptions &options)
{
    QString error;
    const std::optional<ComposedMail> mail = MailComposer::compose(message, QDateTime::currentDateTime(), &error);
    if (!mail)
        return {MailSendOutcome::Result::Cancelled, error};
    const std::atomic_bool cancelled{false};
    return MailTransport::sendBlocking(server, *mail, options, cancelled);
}

} // namespace

class TestMailTransport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Umlauts in subject and names, a copy recipient, a read receipt and two attachments (one
    // with an umlaut in its name, one binary) arrive as sent, over STARTTLS with a login.
    void deliversEncodedMailWithAttachments()
    {
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QTemporaryDir dir;
        const QString letter = dir.filePath(u"Anschreiben Müller.rtf"_s);
        const QString photo = dir.filePath(u"foto.jpg"_s);
        QByteArray binary;
        for (int i = 0; i < 3000; ++i)
            binary.append(char(i * 7));
        QVERIFY(AtomicFile::write(letter, "{\\rtf1 Sehr geehrte Damen und Herren}"));
        QVERIFY(AtomicFile::write(photo, binary));

        MailMessage m;
        m.senderAddress = u"joerg@example.org"_s;
        m.senderName = u"Jörg Größe-Übel"_s;
        m.recipient = u"personal@firma.example"_s;
        m.copyRecipient = u"joerg@example.org"_s;
        m.subject = u"Bewerbung als Bäckereifachverkäuferin – Stellenanzeige vom 3. März, Kennziffer ÄÖÜ-äöü-ß 2026"_s;
        m.body = u"Sehr geehrte Frau Müller,\r\nanbei meine Unterlagen.\r\n.\r\nMit freundlichen Grüßen"_s;
        m.readReceipt = true;
        m.attachments = {letter, photo};
        QString error;
        const std::optional<ComposedMail> mail = MailComposer::compose(m, QDateTime::currentDateTime(), &error);
        QVERIFY2(mail, qPrintable(error));
        // Encoded words and base64 keep every line of the message short and plain ASCII.
        for (const QByteArray &line : mail->bytes.split('\n')) {
            QVERIFY2(line.size() <= 78, line.constData());
            for (char c : line)
                QVERIFY(uchar(c) < 0x80);
        }

        MailTransport transport(trusting());
        QSignalSpy finished(&transport, &MailTransport::finished);
        QSignalSpy started(&transport, &MailTransport::sendingStarted);
        QVERIFY(transport.send({u"127.0.0.1"_s, server.port(), u"kd"_s, u"geheim"_s}, *mail));
        QVERIFY(!transport.send({u"127.0.0.1"_s, server.port(), u"kd"_s, u"geheim"_s}, *mail)); // one at a time
        QVERIFY(finished.wait(15000));
        const auto outcome = finished.first().first().value<MailSendOutcome>();
        QCOMPARE(outcome.result, MailSendOutcome::Result::Sent);
        QCOMPARE(started.size(), 1);
        QVERIFY(!transport.isBusy());

        const QList<QJsonObject> mails = server.mails();
        QCOMPARE(mails.size(), 1);
        const QJsonObject got = mails.first();
        QCOMPARE(got[u"mail_from"].toString(), m.senderAddress);
        QCOMPARE(got[u"rcpt_tos"].toArray().size(), 2);
        QCOMPARE(got[u"from_name"].toString(), m.senderName);
        QCOMPARE(got[u"subject"].toString(), m.subject);
        QCOMPARE(got[u"cc"].toString(), m.copyRecipient);
        QCOMPARE(got[u"receipt"].toString(), m.senderAddress);
        QCOMPARE(got[u"body"].toString(), m.body);
        const QJsonArray attachments = got[u"attachments"].toArray();
        QCOMPARE(attachments.size(), 2);
        QCOMPARE(attachments[0][u"name"].toString(), u"Anschreiben Müller.rtf"_s);
        QCOMPARE(QByteArray::fromBase64(attachments[0][u"data"].toString().toLatin1()),
                 QByteArray("{\\rtf1 Sehr geehrte Damen und Herren}"));
        QCOMPARE(attachments[1][u"name"].toString(), u"foto.jpg"_s);
        QCOMPARE(QByteArray::fromBase64(attachments[1][u"data"].toString().toLatin1()), binary);
    }

    // Port 465 speaks TLS from the first byte; the certificate is verified there too.
    void implicitTlsOnPort465()
    {
        LocalSmtpServer server(LocalSmtpServer::Mode::Smtps);
        QVERIFY2(server.start(), qPrintable(server.error()));
        MailTransportOptions options = trusting();
        options.portRedirects = {{465, server.port()}};
        const MailServer smtps{u"127.0.0.1"_s, 465, u"kd"_s, u"geheim"_s};
        QCOMPARE(sendNow(smtps, simpleMessage(), options).result, MailSendOutcome::Result::Sent);
        QCOMPARE(server.mails().size(), 1);
        options.caFile.clear();
        QCOMPARE(sendNow(smtps, simpleMessage(), options).result, MailSendOutcome::Result::ConnectionFailed);
        QCOMPARE(server.authAttempts(), 1);
    }

    // Every failure ends the attempt, sends nothing, and says why in German: a silent server by
    // the transport's own time-out ("Zeitüberschreitung"); without encryption or with an
    // untrusted certificate not even the login is tried.
    void failures_data()
    {
        using R = MailSendOutcome::Result;
        using M = LocalSmtpServer::Mode;
        QTest::addColumn<M>("mode");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("trust");
        QTest::addColumn<R>("result");
        QTest::addColumn<QString>("says");
        QTest::addColumn<int>("logins");
        QTest::newRow("login refused") << M::Normal << true << u"falsch"_s << true << R::SendFailed
                                       << u"Anmeldung abgelehnt"_s << 1;
        QTest::newRow("no STARTTLS") << M::Plain << true << u"geheim"_s << true << R::ConnectionFailed
                                     << u"keine verschlüsselte Verbindung"_s << 0;
        QTest::newRow("untrusted certificate") << M::Normal << true << u"geheim"_s << false << R::ConnectionFailed
                                               << u"Zertifikat"_s << 0;
        QTest::newRow("dropped connection") << M::Drop << true << u"geheim"_s << true << R::SendFailed
                                            << u"Mailserver"_s << 1;
        QTest::newRow("time-out") << M::Silent << true << u"geheim"_s << true << R::ConnectionFailed
                                  << u"Zeitüberschreitung"_s << 0;
        QTest::newRow("nobody listening") << M::Normal << false << u"geheim"_s << true << R::ConnectionFailed
                                          << u"Keine Verbindung"_s << 0;
    }
    void failures()
    {
        QFETCH(LocalSmtpServer::Mode, mode);
        QFETCH(bool, listening);
        QFETCH(QString, password);
        QFETCH(bool, trust);
        QFETCH(MailSendOutcome::Result, result);
        QFETCH(QString, says);
        QFETCH(int, logins);
        LocalSmtpServer server(mode);
        int port = 0;
        if (listening) {
            QVERIFY2(server.start(), qPrintable(server.error()));
            port = server.port();
        } else {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        MailTransportOptions options = trusting();
        if (!trust)
            options.caFile.clear();
        const MailSendOutcome outcome = sendNow({u"127.0.0.1"_s, port, u"kd"_s, password}, simpleMessage(), options);
        QCOMPARE(outcome.result, result);
        QVERIFY2(outcome.error.contains(says), qPrintable(outcome.error));
        QCOMPARE(outcome.loginDenied, says == u"Anmeldung abgelehnt");
        QCOMPARE(server.mails().size(), 0);
        QCOMPARE(server.authAttempts(), logins);
    }

    // Faults in the mail itself stop it before any connection: a line break in a header (no
    // header injection), an unusable address, a missing attachment named in the message.
    void refusedBeforeSending_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("says");
        QTest::newRow("subject CR LF") << u"subject"_s << u"Hallo\r\nBcc: x@example.org"_s << u"Zeilenumbruch"_s;
        QTest::newRow("subject LF") << u"subject"_s << u"Hallo\nX: y"_s << u"Zeilenumbruch"_s;
        QTest::newRow("name CR") << u"name"_s << u"Anna\rBcc: x@example.org"_s << u"Zeilenumbruch"_s;
        QTest::newRow("recipient list") << u"recipient"_s << u"a@example.org, b@example.org"_s << u"Empfängeradresse"_s;
        QTest::newRow("recipient with line break") << u"recipient"_s << u"a@example.org\r\nRCPT TO:<b@x.org>"_s
                                                   << u"Empfängeradresse"_s;
        QTest::newRow("sender without domain") << u"sender"_s << u"anna@"_s << u"Absenderadresse"_s;
        QTest::newRow("missing attachment") << u"attachment"_s << u"Lebenslauf fehlt.pdf"_s
                                            << u"Die Anlage \"Lebenslauf fehlt.pdf\" wurde nicht gefunden"_s;
    }
    void refusedBeforeSending()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, says);
        QTemporaryDir dir;
        MailMessage m = simpleMessage();
        if (field == u"subject")
            m.subject = value;
        else if (field == u"name")
            m.senderName = value;
        else if (field == u"recipient")
            m.recipient = value;
        else if (field == u"sender")
            m.senderAddress = value;
        else
            m.attachments = {dir.filePath(value)};
        QString error;
        QVERIFY(!MailComposer::compose(m, QDateTime::currentDateTime(), &error));
        QVERIFY2(error.contains(says), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestMailTransport)
#include "tst_mailtransport.moc"
