#include "LocalSmtpServer.h"
#include "TestSupport.h"

#include "platform/MailMessage.h"
#include "platform/MailModule.h"
#include "platform/MailTransport.h"
#include "record/AtomicFile.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(kd::MailSendOutcome::Result)
Q_DECLARE_METATYPE(kd::test::LocalSmtpServer::Mode)
Q_DECLARE_METATYPE(kd::test::LocalSmtpServer::Options)
Q_DECLARE_METATYPE(kd::MailSendOutcome::Cause)
Q_DECLARE_METATYPE(kd::MailError::Code)

namespace {

MailTransportOptions trusting()
{
    MailTransportOptions options;
    options.caFile = LocalSmtpServer::caFile();
    // Limits that only a server that really stands still reaches, however busy the machine: a
    // loaded machine can hold the local server still for seconds. The cases of a silent or
    // stalled server set short limits of their own.
    options.connectTimeoutSeconds = 60;
    options.responseTimeoutSeconds = 60;
    options.stallTimeoutSeconds = 60;
    return options;
}

// The limits for a server that never answers or stops reading: any limit is reached there.
MailTransportOptions shortLimits(MailTransportOptions options)
{
    options.connectTimeoutSeconds = 3;
    options.responseTimeoutSeconds = 6;
    options.stallTimeoutSeconds = 3;
    return options;
}

// The whole message as the transport reads it.
QByteArray wholeMail(const ComposedMail &mail)
{
    MailStream stream(mail);
    QByteArray all;
    char buffer[4096];
    for (;;) {
        const qint64 n = stream.read(buffer, sizeof buffer);
        if (n <= 0)
            return n < 0 ? QByteArray() : all;
        all.append(buffer, n);
    }
}

// The bytes this process has read from files and pipes so far (the system's count).
qint64 bytesReadByTheProcess()
{
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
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

MailSendOutcome sendNow(const MailServer &server, const MailMessage &message, const MailTransportOptions &options,
                        QList<qint64> *progress = nullptr)
{
    const Expected<ComposedMail, MailError> mail = MailComposer::compose(message, QDateTime::currentDateTime());
    if (!mail)
        return {MailSendOutcome::Result::Cancelled, u"not composed"_s};
    const std::atomic_bool cancelled{false};
    return MailTransport::sendBlocking(server, *mail, options, cancelled, [progress](qint64 sent, qint64) {
        if (progress)
            *progress << sent;
    });
}

MailServer account(int port, const QString &password = u"geheim"_s)
{
    return {u"127.0.0.1"_s, port, u"kd"_s, password};
}

// An attachment of `bytes` saved an hour ago: a save now is a change of its time.
bool savedAnHourAgo(const QString &file, qsizetype bytes)
{
    if (!AtomicFile::write(file, noise(bytes)))
        return false;
    QFile old(file);
    return old.open(QIODevice::ReadWrite)
        && old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

// The send stopped at the changed attachment and names it; the server got no mail.
void stoppedAtChangedAttachment(const MailSendOutcome &outcome, const QString &file, const LocalSmtpServer &server)
{
    QCOMPARE(outcome.result, MailSendOutcome::Result::SendFailed);
    QCOMPARE(outcome.cause, MailSendOutcome::Cause::Attachment);
    QVERIFY(outcome.attachmentError);
    QCOMPARE(outcome.attachmentError->code, MailError::Code::AttachmentChanged);
    QCOMPARE(outcome.attachmentError->value, file);
    QCOMPARE(server.mails().size(), 0);
}

} // namespace

class TestMailTransport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // libcurl comes with the first mail: whatever runs before it goes without loading it. (The
    // first test of this process: it has sent nothing before.)
    void libcurlIsLoadedWithTheFirstMail()
    {
        QVERIFY(libraryLoaded("libQt6Core"));
        QVERIFY(!libraryLoaded("libcurl"));
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QVERIFY(!libraryLoaded("libcurl"));
        const MailSendOutcome outcome = sendNow(account(server.port()), simpleMessage(), trusting());
        QVERIFY2(outcome.result == MailSendOutcome::Result::Sent, qPrintable(outcome.error));
        QVERIFY(libraryLoaded("libcurl"));
    }

    // A transport module that is missing or not the program's own sends nothing and says so, as
    // a matter of the installation.
    void transportThatIsNotInstalledSaysSo_data() { foreignModuleRows(); }
    void transportThatIsNotInstalledSaysSo()
    {
        QFETCH(QString, kind);
        QFETCH(ProgramModule::LoadError::Code, code);
        const QMap<ProgramModule::LoadError::Code, QString> says{
            {ProgramModule::LoadError::Code::Missing, u"“ fehlt."_s},
            {ProgramModule::LoadError::Code::NotLoadable, u"“ kann nicht geladen werden ("_s},
            {ProgramModule::LoadError::Code::NoEntry, u"“ gehört zu einer anderen Ausgabe des Programms."_s},
            {ProgramModule::LoadError::Code::WrongVersion, u"“ gehört zu einer anderen Ausgabe des Programms."_s}};
        QTemporaryDir dir;
        const QString module = foreignModule(dir.path(), MailModule::Entry::FileName, kind);
        QVERIFY(QFileInfo::exists(module) != kind.isEmpty());
        const auto loaded = ProgramModule::load<MailModule::Entry>(module);
        QVERIFY(!loaded);
        QCOMPARE(loaded.error().code, code);
        QCOMPARE(loaded.error().path, module);

        MailTransportOptions options = trusting();
        options.moduleFile = module;
        // Nothing listens on the port: the attempt ends before any connection.
        const MailSendOutcome outcome = sendNow(account(1), simpleMessage(), options);
        QCOMPARE(outcome.result, MailSendOutcome::Result::SendFailed);
        QCOMPARE(outcome.cause, MailSendOutcome::Cause::Unavailable);
        QVERIFY2(outcome.error.startsWith(u"Der Mailversand ist nicht verfügbar: Der Programmteil „"_s + module + says[code]),
                 qPrintable(outcome.error));
        QVERIFY(outcome.error.endsWith(u"\r\nBitte installieren Sie das Programm neu."_s));
    }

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
        const Expected<ComposedMail, MailError> mail = MailComposer::compose(m, QDateTime::currentDateTime());
        QVERIFY(mail);
        // Encoded words and base64 keep every line of the message short and plain ASCII.
        const QByteArray bytes = wholeMail(*mail);
        QCOMPARE(bytes.size(), mail->size());
        for (const QByteArray &line : bytes.split('\n')) {
            QVERIFY2(line.size() <= 78, line.constData());
            for (char c : line)
                QVERIFY(uchar(c) < 0x80);
        }

        MailTransport transport(trusting());
        QSignalSpy finished(&transport, &MailTransport::finished);
        QSignalSpy started(&transport, &MailTransport::sendingStarted);
        QVERIFY(transport.send({u"127.0.0.1"_s, server.port(), u"kd"_s, u"geheim"_s}, *mail));
        QVERIFY(!transport.send({u"127.0.0.1"_s, server.port(), u"kd"_s, u"geheim"_s}, *mail)); // one at a time
        QVERIFY(finished.wait(test::hangLimit(15000)));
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
        // The server has the whole mail when it drops the line: it may have kept it.
        QTest::newRow("dropped after the whole mail") << M::Drop << true << u"geheim"_s << true << R::SendFailed
                                                      << u"aber der Server hat den Empfang nicht bestätigt"_s << 1;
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
        MailTransportOptions options = mode == LocalSmtpServer::Mode::Silent ? shortLimits(trusting()) : trusting();
        if (!trust)
            options.caFile.clear();
        const MailSendOutcome outcome = sendNow({u"127.0.0.1"_s, port, u"kd"_s, password}, simpleMessage(), options);
        QCOMPARE(outcome.result, result);
        QVERIFY2(outcome.error.contains(says), qPrintable(outcome.error));
        QCOMPARE(outcome.loginDenied(), says == u"Anmeldung abgelehnt");
        QCOMPARE(server.mails().size(), 0);
        QCOMPARE(server.authAttempts(), logins);
    }

    // The message streams in pieces exactly as it would be written whole: every attachment's
    // base64 lines, also where a piece read ends within a line, and its size is known before.
    void streamMatchesTheWhole_data()
    {
        QTest::addColumn<int>("bytes");
        for (int bytes : {0, 1, 56, 57, 58, 57 * 1024 - 1, 57 * 1024, 57 * 1024 + 1, 3 * 57 * 1024 + 5})
            QTest::newRow(qPrintable(QString::number(bytes))) << bytes;
    }
    void streamMatchesTheWhole()
    {
        QFETCH(int, bytes);
        QTemporaryDir dir;
        const QByteArray content = noise(bytes);
        QVERIFY(AtomicFile::write(dir.filePath(u"Anlage.pdf"_s), content));
        MailMessage m = simpleMessage();
        m.attachments = {dir.filePath(u"Anlage.pdf"_s), dir.filePath(u"Anlage.pdf"_s)};
        const Expected<ComposedMail, MailError> mail = MailComposer::compose(m, QDateTime::currentDateTime());
        QVERIFY(mail);
        // The composed mail holds no attachment's bytes, only what the composer wrote.
        qint64 written = 0;
        for (const ComposedMail::Piece &piece : mail->pieces)
            written += piece.text.size();
        QVERIFY(written < 4000);

        QByteArray lines;
        const QByteArray encoded = content.toBase64();
        for (qsizetype i = 0; i < encoded.size(); i += 76)
            lines += encoded.mid(i, 76) + "\r\n";
        const QByteArray whole = wholeMail(*mail);
        QCOMPARE(whole.size(), mail->size());
        if (!lines.isEmpty())
            QCOMPARE(whole.count(lines), qsizetype(2));
        QVERIFY(whole.endsWith("--\r\n"));
    }

    // An attachment goes out a piece at a time: however large it is, no read of the stream
    // takes more than a piece of it from the file, so a mail of 50 MB needs no 50 MB of memory.
    void attachmentIsReadAPieceAtATime()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Zeugnisse.pdf"_s);
        constexpr int size = 8 * 1024 * 1024;
        QVERIFY(AtomicFile::write(file, noise(size)));
        MailMessage m = simpleMessage();
        m.attachments = {file};
        const Expected<ComposedMail, MailError> mail = MailComposer::compose(m, QDateTime::currentDateTime());
        QVERIFY(mail);
        QVERIFY2(bytesReadByTheProcess() >= 0, "the system counts no reads here");

        MailStream stream(*mail);
        char buffer[4096];
        qint64 largest = 0;
        qint64 sent = 0;
        for (;;) {
            const qint64 before = bytesReadByTheProcess();
            const qint64 n = stream.read(buffer, sizeof buffer);
            // The count's own read of /proc is some hundred bytes.
            largest = std::max(largest, bytesReadByTheProcess() - before);
            QVERIFY(n >= 0);
            if (n == 0)
                break;
            sent += n;
        }
        QCOMPARE(sent, mail->size());
        QVERIFY2(largest < 256 * 1024, qPrintable(QString::number(largest)));
    }

    // A transfer that moves is never cut off, however long it takes: only a transfer that stands
    // still ends, at the stall limit, with its reason. The server's pace and the limit are the
    // test's, so that "long" is some seconds here.
    void slowUploadsGoThroughStallsEnd_data()
    {
        using R = MailSendOutcome::Result;
        QTest::addColumn<int>("throttle");     // bytes a second the server reads; 0 at once
        QTest::addColumn<qint64>("stallAfter"); // bytes after which it reads no more; -1 never
        QTest::addColumn<int>("attachment");   // bytes
        QTest::addColumn<R>("result");
        QTest::newRow("fast upload") << 0 << qint64(-1) << 300000 << R::Sent;
        QTest::newRow("slow upload, twice the stall limit and more") << 800000 << qint64(-1) << 5000000 << R::Sent;
        QTest::newRow("server stops reading") << 0 << qint64(100000) << 6000000 << R::SendFailed;
    }
    void slowUploadsGoThroughStallsEnd()
    {
        QFETCH(int, throttle);
        QFETCH(qint64, stallAfter);
        QFETCH(int, attachment);
        QFETCH(MailSendOutcome::Result, result);
        LocalSmtpServer::Options pace;
        pace.throttle = throttle;
        pace.stallAfter = stallAfter;
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, pace);
        QVERIFY2(server.start(), qPrintable(server.error()));
        QTemporaryDir dir;
        const QByteArray content = noise(attachment);
        QVERIFY(AtomicFile::write(dir.filePath(u"Zeugnisse.pdf"_s), content));
        MailMessage m = simpleMessage();
        m.attachments = {dir.filePath(u"Zeugnisse.pdf"_s)};
        QList<qint64> progress;
        const MailTransportOptions options = stallAfter >= 0 ? shortLimits(trusting()) : trusting();
        const MailSendOutcome outcome = sendNow(account(server.port()), m, options, &progress);
        QVERIFY2(outcome.result == result, qPrintable(outcome.error));
        QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
        if (result == MailSendOutcome::Result::Sent) {
            QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
            if (throttle > 0)
                QVERIFY2(progress.size() >= 8, qPrintable(QString::number(progress.size()))); // it moved all along
            const QList<QJsonObject> mails = server.mails();
            QCOMPARE(mails.size(), 1);
            const QJsonArray attachments = mails.first()[u"attachments"].toArray();
            QCOMPARE(QByteArray::fromBase64(attachments.at(0)[u"data"].toString().toLatin1()), content);
            return;
        }
        QCOMPARE(outcome.cause, MailSendOutcome::Cause::Stalled);
        QVERIFY2(outcome.error.contains(u"ins Stocken geraten: 3 Sekunden lang kamen keine Daten mehr durch"_s),
                 qPrintable(outcome.error));
        QCOMPARE(server.mails().size(), 0);
    }

    // Every refusal says what the server said, in German where its code tells: a mail larger
    // than the announced SIZE is too large, with both sizes, and is not uploaded; a refused
    // recipient is named; a refused login says so.
    void refusalsSayWhatTheServerSaid_data()
    {
        using C = MailSendOutcome::Cause;
        QTest::addColumn<LocalSmtpServer::Options>("options");
        QTest::addColumn<QString>("password");
        QTest::addColumn<C>("cause");
        QTest::addColumn<QStringList>("says");
        LocalSmtpServer::Options size;
        size.sizeLimit = 100000;
        QTest::newRow("SIZE announced, mail larger") << size << u"geheim"_s << C::Size
                                                     << QStringList{u"Die Nachricht ist für den Mailserver zu groß: Sie hat 411 kB, der "
                                                                    u"Server nimmt höchstens 100 kB an."_s,
                                                                    u"Antwort des Servers: 552"_s};
        size.sizeLax = true;
        QTest::newRow("SIZE announced, not enforced") << size << u"geheim"_s << C::Size
                                                      << QStringList{u"Sie hat 411 kB, der Server nimmt höchstens 100 kB an."_s};
        LocalSmtpServer::Options refuse;
        refuse.refuse = u"firma@example.org"_s;
        QTest::newRow("recipient refused") << refuse << u"geheim"_s << C::Address
                                           << QStringList{u"Der Mailserver hat die Empfängeradresse firma@example.org abgelehnt."_s,
                                                          u"Antwort des Servers: 550 5.1.1 <firma@example.org>: Recipient address rejected"_s};
        QTest::newRow("login refused") << LocalSmtpServer::Options() << u"falsch"_s << C::Login
                                       << QStringList{u"Der Mailserver hat die Anmeldung abgelehnt."_s,
                                                      u"Antwort des Servers: 535"_s};
    }
    void refusalsSayWhatTheServerSaid()
    {
        QFETCH(LocalSmtpServer::Options, options);
        QFETCH(QString, password);
        QFETCH(MailSendOutcome::Cause, cause);
        QFETCH(QStringList, says);
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, options);
        QVERIFY2(server.start(), qPrintable(server.error()));
        QTemporaryDir dir;
        QVERIFY(AtomicFile::write(dir.filePath(u"Lebenslauf.pdf"_s), noise(300000)));
        MailMessage m = simpleMessage();
        m.attachments = {dir.filePath(u"Lebenslauf.pdf"_s)};
        QList<qint64> progress;
        const MailSendOutcome outcome = sendNow(account(server.port(), password), m, trusting(), &progress);
        QCOMPARE(outcome.result, MailSendOutcome::Result::SendFailed);
        QCOMPARE(outcome.cause, cause);
        for (const QString &text : says)
            QVERIFY2(outcome.error.contains(text), qPrintable(outcome.error));
        QCOMPARE(server.mails().size(), 0);
        // Too large for the server: not a byte of the message went out.
        if (cause == MailSendOutcome::Cause::Size)
            QVERIFY(progress.isEmpty() || progress.last() == 0);
    }

    // The attachments are read while the mail goes out: a file changed since the mail was
    // composed (shorter, saved anew at the same size, removed) stops the send with its name,
    // and the server gets nothing.
    void changedAttachmentStopsTheSend_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("shorter") << u"shorter"_s;
        QTest::newRow("saved anew, same size") << u"same size"_s;
        QTest::newRow("removed") << u"removed"_s;
    }
    void changedAttachmentStopsTheSend()
    {
        QFETCH(QString, change);
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Lebenslauf.pdf"_s);
        QVERIFY(savedAnHourAgo(file, 100000));
        MailMessage m = simpleMessage();
        m.attachments = {file};
        const Expected<ComposedMail, MailError> mail = MailComposer::compose(m, QDateTime::currentDateTime());
        QVERIFY(mail);
        if (change == u"removed")
            QVERIFY(QFile::remove(file));
        else
            QVERIFY(AtomicFile::write(file, noise(change == u"shorter" ? 90000 : 100000, 2)));
        const std::atomic_bool cancelled{false};
        const MailSendOutcome outcome = MailTransport::sendBlocking(account(server.port()), *mail, trusting(), cancelled);
        stoppedAtChangedAttachment(outcome, file, server);
    }

    // A file changed while it is being read out, the mail already on its way, stops the send as
    // well: saved anew at the same size or removed (the open file still reads as it was), or
    // grown at its end. The server gets no mail made of a file that is no longer there.
    void attachmentChangedDuringTheSendStopsIt_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("saved anew, same size") << u"same size"_s;
        QTest::newRow("removed") << u"removed"_s;
        QTest::newRow("grown") << u"grown"_s;
    }
    void attachmentChangedDuringTheSendStopsIt()
    {
        QFETCH(QString, change);
        // Slow enough that the file is open and half unread when the server has taken a little.
        LocalSmtpServer::Options slow;
        slow.throttle = 3'000'000;
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, slow);
        QVERIFY2(server.start(), qPrintable(server.error()));
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Zeugnisse.pdf"_s);
        constexpr int size = 6'000'000;
        QVERIFY(savedAnHourAgo(file, size));
        MailMessage m = simpleMessage();
        m.attachments = {file};
        const Expected<ComposedMail, MailError> mail = MailComposer::compose(m, QDateTime::currentDateTime());
        QVERIFY(mail);
        const qint64 total = mail->size();
        const std::atomic_bool cancelled{false};
        qint64 changedAt = -1;
        bool changed = false;
        const MailSendOutcome outcome = MailTransport::sendBlocking(
            account(server.port()), *mail, trusting(), cancelled, [&](qint64 sent, qint64) {
                if (changedAt >= 0 || sent <= 0)
                    return;
                changedAt = sent;
                if (change == u"removed") {
                    changed = QFile::remove(file);
                } else if (change == u"grown") {
                    QFile grown(file);
                    changed = grown.open(QIODevice::Append) && grown.write("%%EOF\n") == 6;
                } else {
                    changed = bool(AtomicFile::write(file, noise(size, 2)));
                }
            });
        QVERIFY(changed);
        // The change came while most of the attachment was still to be read.
        QVERIFY2(changedAt < total / 4, qPrintable(u"%1 of %2"_s.arg(changedAt).arg(total)));
        stoppedAtChangedAttachment(outcome, file, server);
    }

    // A line cut during the upload says how much of the message the server took: what it
    // acknowledged, not what the program handed to its socket, whose buffers hold megabytes.
    void interruptedUploadSaysWhatTheServerTook()
    {
        LocalSmtpServer::Options drop;
        drop.dropAfter = 3'000'000;
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, drop);
        QVERIFY2(server.start(), qPrintable(server.error()));
        QTemporaryDir dir;
        QVERIFY(AtomicFile::write(dir.filePath(u"Zeugnisse.pdf"_s), noise(9'000'000)));
        MailMessage m = simpleMessage();
        m.attachments = {dir.filePath(u"Zeugnisse.pdf"_s)};
        QList<qint64> progress;
        const MailSendOutcome outcome = sendNow(account(server.port()), m, trusting(), &progress);
        QCOMPARE(outcome.cause, MailSendOutcome::Cause::Interrupted);
        static const QRegularExpression amount(u"\\(([0-9.]+) von ([0-9.]+) kB übertragen\\)"_s);
        const QRegularExpressionMatch match = amount.match(outcome.error);
        QVERIFY2(match.hasMatch(), qPrintable(outcome.error));
        // The relay in front of the server holds a few kB more than it passed on.
        const int took = match.captured(1).remove(u'.').toInt();
        QVERIFY2(took >= 2900 && took <= 3100, qPrintable(outcome.error));
        QVERIFY(!progress.isEmpty() && progress.last() <= 3'100'000);
        QCOMPARE(server.mails().size(), 0);
    }

    // A server that takes the whole mail and never answers it may have kept it: the outcome is
    // unknown, never a stall that would be repeated. A cancel ends the wait for that answer at
    // once, as the end of the program does when it destroys the transport.
    void mailTakenButNeverAnswered_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("waits for the time limit") << false;
        QTest::newRow("ended while it waits") << true;
    }
    void mailTakenButNeverAnswered()
    {
        QFETCH(bool, cancel);
        LocalSmtpServer::Options silent;
        silent.silentAfterData = true;
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, silent);
        QVERIFY2(server.start(), qPrintable(server.error()));
        QTemporaryDir dir;
        QVERIFY(AtomicFile::write(dir.filePath(u"Lebenslauf.pdf"_s), noise(300000)));
        MailMessage m = simpleMessage();
        m.attachments = {dir.filePath(u"Lebenslauf.pdf"_s)};
        const Expected<ComposedMail, MailError> mail = MailComposer::compose(m, QDateTime::currentDateTime());
        QVERIFY(mail);
        MailTransportOptions options = shortLimits(trusting());
        // Limits far beyond the test's patience: only the cancel can end it in time.
        if (cancel)
            options.responseTimeoutSeconds = options.stallTimeoutSeconds = 120;
        auto *transport = new MailTransport(options);
        QSignalSpy progress(transport, &MailTransport::progress);
        QSignalSpy finished(transport, &MailTransport::finished);
        QVERIFY(transport->send(account(server.port()), *mail));
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toLongLong() == mail->size(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(server.mails().size(), 1, 10000);
        if (cancel) {
            QElapsedTimer ending;
            ending.start();
            delete transport;
            // The end waits for the line at most two seconds; ten times that is a hang.
            QVERIFY2(ending.elapsed() < 20000, qPrintable(QString::number(ending.elapsed())));
            return;
        }
        QVERIFY(finished.wait(test::HangLimitMs));
        const auto outcome = finished.first().at(0).value<MailSendOutcome>();
        QCOMPARE(outcome.result, MailSendOutcome::Result::SendFailed);
        QCOMPARE(outcome.cause, MailSendOutcome::Cause::Unconfirmed);
        QVERIFY2(outcome.error.contains(u"vollständig an den Mailserver 127.0.0.1"_s), qPrintable(outcome.error));
        QCOMPARE(server.mails().size(), 1);
        delete transport;
    }

    // A send cancelled before its connection opens (the user's cancel as the attempt starts)
    // connects nowhere: the server sees only the next send's connection.
    void cancelBeforeTheConnectionConnectsNowhere()
    {
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        const Expected<ComposedMail, MailError> mail = MailComposer::compose(simpleMessage(), QDateTime::currentDateTime());
        QVERIFY(mail);
        MailLine line;
        QVERIFY(!line.cancel()); // nothing may have arrived
        const std::atomic_bool cancelled{false};
        const MailSendOutcome outcome
            = MailTransport::sendBlocking(account(server.port()), *mail, trusting(), cancelled, {}, {}, &line);
        QCOMPARE(outcome.result, MailSendOutcome::Result::Cancelled);
        QCOMPARE(sendNow(account(server.port()), simpleMessage(), trusting()).result, MailSendOutcome::Result::Sent);
        QTRY_VERIFY_WITH_TIMEOUT(server.mails().size() == 1 && server.endedConnections() == server.connections(), 20000);
        QCOMPARE(server.connections(), 1);
        // libcurl asks the line at its progress before it opens the socket; a cancel that comes
        // between the two finds the socket refused all the same.
        MailLine late;
        QVERIFY(!late.cancel());
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        QVERIFY(socket >= 0);
        QVERIFY(!late.opened(socket));
        ::close(socket);
    }

    // Faults in the mail itself stop it before any connection: a line break in a header (no
    // header injection), an unusable address, a missing attachment named in the message.
    void refusedBeforeSending_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<MailError::Code>("code");
        using C = MailError::Code;
        QTest::newRow("subject CR LF") << u"subject"_s << u"Hallo\r\nBcc: x@example.org"_s << C::LineBreak;
        QTest::newRow("subject LF") << u"subject"_s << u"Hallo\nX: y"_s << C::LineBreak;
        QTest::newRow("name CR") << u"name"_s << u"Anna\rBcc: x@example.org"_s << C::LineBreak;
        QTest::newRow("recipient list") << u"recipient"_s << u"a@example.org, b@example.org"_s << C::RecipientAddress;
        QTest::newRow("recipient with line break") << u"recipient"_s << u"a@example.org\r\nRCPT TO:<b@x.org>"_s
                                                   << C::RecipientAddress;
        QTest::newRow("sender without domain") << u"sender"_s << u"anna@"_s << C::SenderAddress;
        QTest::newRow("copy without domain") << u"copy"_s << u"anna@"_s << C::CopyAddress;
        QTest::newRow("missing attachment") << u"attachment"_s << u"Lebenslauf fehlt.pdf"_s << C::AttachmentMissing;
        QTest::newRow("attachments above the limit") << u"large"_s << u"Zeugnisse.pdf"_s << C::AttachmentsTooLarge;
    }
    void refusedBeforeSending()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(MailError::Code, code);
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
        else if (field == u"copy")
            m.copyRecipient = value;
        else
            m.attachments = {dir.filePath(value)};
        if (field == u"large") {
            // Two files just within the limit together are one byte above it.
            QFile first(dir.filePath(value));
            QVERIFY(first.open(QIODevice::WriteOnly) && first.resize(MailComposer::MaxAttachmentBytes - 10));
            QFile second(dir.filePath(u"Foto.jpg"_s));
            QVERIFY(second.open(QIODevice::WriteOnly) && second.resize(11));
            m.attachments << second.fileName();
        }
        const Expected<ComposedMail, MailError> mail = MailComposer::compose(m, QDateTime::currentDateTime());
        QVERIFY(!mail);
        QCOMPARE(mail.error().code, code);
        if (code == MailError::Code::AttachmentsTooLarge)
            QCOMPARE(mail.error().bytes, MailComposer::MaxAttachmentBytes + 1);
        else if (code != MailError::Code::LineBreak)
            QCOMPARE(mail.error().value, field == u"attachment" ? dir.filePath(value) : value);
    }
};

QTEST_GUILESS_MAIN(TestMailTransport)
#include "tst_mailtransport.moc"
