#include "FakePlatform.h"
#include "TestSupport.h"
#include "LocalSmtpServer.h"
#include "QueuedAnswers.h"

#include "online/MailDispatch.h"
#include "platform/MailModule.h"
#include "record/AtomicFile.h"
#include "record/OnlinebewerbungCfg.h"
#include "session/AppContext.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

struct Fixture
{
    Fixture()
    {
        platform = fakePlatform(dir.path());
        platform.mailOptions.caFile = LocalSmtpServer::caFile();
        platform.mailOptions.connectTimeoutSeconds = 3;
        platform.mailOptions.stallTimeoutSeconds = 4;
        QDir().mkpath(platform.paths.programmDatenOrdner());
        state.AktuellerBenutzer = u"Anna"_s;
    }

    QTemporaryDir dir;
    ProgramState state;
    WindowRegistry windows;
    QueuedAsker asker;
    QueuedFileDialogs dialogs;
    PlatformServices platform;
    AppContext ctx{state, windows, asker, dialogs, platform};
};

MailMessage message()
{
    MailMessage m;
    m.senderAddress = u"anna@example.org"_s;
    m.recipient = u"info@example.org"_s;
    m.subject = u"Test"_s;
    m.body = u"Hallo"_s;
    return m;
}

// One attempt through the dispatch; the outcome and the failure counter before it.
std::pair<MailSendOutcome, int> attempt(MailDispatch &dispatch, const MailAccount &account)
{
    QSignalSpy finished(&dispatch, &MailDispatch::finished);
    if (const MailDispatch::Started started = dispatch.send(account, message()); !started)
        return {{MailSendOutcome::Result::Cancelled, MailDispatch::refusalText(started.error())}, -1};
    if (!finished.wait(test::hangLimit(15000)))
        return {{MailSendOutcome::Result::Cancelled, u"no answer"_s}, -1};
    return {finished.first().at(0).value<MailSendOutcome>(), finished.first().at(1).toInt()};
}

} // namespace

class TestMailDispatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void portRule_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("port");
        QTest::newRow("first send ever") << 0 << 0 << 25;
        QTest::newRow("its repeat") << 0 << 1 << 587;
        QTest::newRow("587 worked last") << 587 << 0 << 587;
        QTest::newRow("repeat after 587") << 587 << 1 << 25;
        QTest::newRow("after two failures: no switch") << 25 << 2 << 25;
        QTest::newRow("unknown port") << 465 << 0 << 25;
    }
    void portRule()
    {
        QFETCH(int, stored);
        QFETCH(int, failures);
        QFETCH(int, port);
        QCOMPARE(MailDispatch::SMTPPortWechsel(stored, failures), port);
    }

    // The first send ever tries 25; when that fails the repeat tries 587, which is kept: the next
    // window's first attempt goes to 587 at once.
    void repeatSwitchesThePortAndKeepsTheOneThatWorked()
    {
        Fixture f;
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        f.platform.mailOptions.portRedirects = {{25, int(closed.serverPort())}, {587, server.port()}};
        closed.close();
        f.platform.secrets->write(MailDispatch::passwordKey({MailAccount::Kind::Relay, u"127.0.0.1"_s, u"kd"_s}),
                                  u"geheim"_s);
        const MailAccount relay{MailAccount::Kind::Relay, u"127.0.0.1"_s, u"kd"_s};

        MailDispatch dispatch(f.ctx, {});
        auto [first, before1] = attempt(dispatch, relay);
        QCOMPARE(first.result, MailSendOutcome::Result::ConnectionFailed);
        QCOMPARE(before1, 0);
        QCOMPARE(dispatch.failures(), 1);
        auto [repeat, before2] = attempt(dispatch, relay);
        QCOMPARE(repeat.result, MailSendOutcome::Result::Sent);
        QCOMPARE(before2, 1);
        QCOMPARE(dispatch.failures(), 0);
        QCOMPARE(f.state.mainCfg.SMTPPort, qint16(587));

        MailDispatch next(f.ctx, {});
        QCOMPARE(attempt(next, relay).first.result, MailSendOutcome::Result::Sent);
        QCOMPARE(server.mails().size(), 2);
    }

    // A mail that cannot go out says why in the words the send windows show: refused before a
    // connection, or stopped when an attachment changed after it was composed.
    void faultsOfTheMailInTheUsersWords()
    {
        Fixture f;
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        const QString file = f.dir.filePath(u"Lebenslauf.pdf"_s);
        QVERIFY(AtomicFile::write(file, QByteArray(100000, 'a')));
        MailDispatch dispatch(f.ctx, [&](const MailAccount &) -> std::optional<QString> {
            if (!AtomicFile::write(file, QByteArray(90000, 'b')))
                return std::nullopt;
            return u"geheim"_s;
        });
        const MailAccount own{MailAccount::Kind::Own, u"127.0.0.1:%1"_s.arg(server.port()), u"kd"_s};

        struct Refused
        {
            MailMessage message;
            QString says;
        };
        MailMessage lineBreak = message();
        lineBreak.subject = u"Hallo\r\nBcc: x@example.org"_s;
        MailMessage copy = message();
        copy.copyRecipient = u"anna@"_s;
        MailMessage missing = message();
        missing.attachments = {f.dir.filePath(u"Zeugnis fehlt.pdf"_s)};
        for (const Refused &r :
             {Refused{lineBreak, u"Betreff und Absendername dürfen keinen Zeilenumbruch enthalten."_s},
              Refused{copy, u"Die Kopie-Adresse \"anna@\" ist keine gültige Mail-Adresse."_s},
              Refused{missing, u"Die Anlage \"Zeugnis fehlt.pdf\" wurde nicht gefunden oder kann nicht gelesen werden.\r\n"
                               u"Die Nachricht wurde nicht verschickt."_s}}) {
            const MailDispatch::Started started = dispatch.send(own, r.message);
            QVERIFY(!started);
            QCOMPARE(started.error().code, MailDispatch::Refusal::Code::Mail);
            QCOMPARE(MailDispatch::refusalText(started.error()), r.says);
        }

        MailMessage withAttachment = message();
        withAttachment.attachments = {file};
        QSignalSpy finished(&dispatch, &MailDispatch::finished);
        const MailDispatch::Started started = dispatch.send(own, withAttachment);
        QVERIFY2(started, qPrintable(started ? QString() : MailDispatch::refusalText(started.error())));
        QVERIFY(finished.wait(test::hangLimit(15000)));
        const auto outcome = finished.first().at(0).value<MailSendOutcome>();
        QCOMPARE(outcome.cause, MailSendOutcome::Cause::Attachment);
        QCOMPARE(outcome.error, u"Die Anlage \"Lebenslauf.pdf\" wurde während des Versands verändert oder kann nicht "
                                u"mehr gelesen werden.\r\nDie Nachricht wurde nicht verschickt."_s);
        QCOMPARE(server.mails().size(), 0);
    }

    // A mail part of the program that is missing or not its own refuses the send before anything
    // is asked or sent, in a sentence that names the part; no repeat is due, the way to the
    // server has not failed.
    void missingTransportRefusesBeforeThePassword_data() { foreignModuleRows(); }
    void missingTransportRefusesBeforeThePassword()
    {
        QFETCH(QString, kind);
        Fixture f;
        f.platform.mailOptions.moduleFile = foreignModule(f.dir.path(), MailModule::Entry::FileName, kind);
        int asked = 0;
        MailDispatch dispatch(f.ctx, [&asked](const MailAccount &) -> std::optional<QString> {
            ++asked;
            return u"geheim"_s;
        });
        const QString missing = dispatch.unavailableText();
        QVERIFY2(missing.startsWith(u"Der Mailversand ist nicht verfügbar: Der Programmteil „"_s + f.platform.mailOptions.moduleFile + u"“ "_s)
                     && missing.endsWith(u"\r\nBitte installieren Sie das Programm neu."_s),
                 qPrintable(missing));
        const MailDispatch::Started started =
            dispatch.send({MailAccount::Kind::Own, u"127.0.0.1:25"_s, u"kd"_s}, message());
        QVERIFY(!started);
        QCOMPARE(MailDispatch::refusalText(started.error()), missing);
        QCOMPARE(asked, 0);
        QCOMPARE(dispatch.failures(), 0);
    }

    // Without a stored password the user is asked; a refused one is forgotten and asked again on
    // the next attempt, a good one is kept for the rest of the run; cancelling the question sends nothing.
    void passwordIsAskedKeptAndForgotten()
    {
        Fixture f;
        LocalSmtpServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QStringList typed = {u"falsch"_s, u"geheim"_s};
        int asked = 0;
        MailDispatch dispatch(f.ctx, [&](const MailAccount &) -> std::optional<QString> {
            ++asked;
            if (typed.isEmpty())
                return std::nullopt;
            return typed.takeFirst();
        });
        const MailAccount own{MailAccount::Kind::Own, u"127.0.0.1:%1"_s.arg(server.port()), u"kd"_s};

        const auto [refused, before] = attempt(dispatch, own);
        QCOMPARE(refused.result, MailSendOutcome::Result::SendFailed);
        QVERIFY(refused.loginDenied());
        // Only the user can mend it: no repeat is due.
        QVERIFY(!dispatch.repeatDue(before));
        QCOMPARE(attempt(dispatch, own).first.result, MailSendOutcome::Result::Sent);
        QCOMPARE(asked, 2);
        QCOMPARE(attempt(dispatch, own).first.result, MailSendOutcome::Result::Sent);
        QCOMPARE(asked, 2);
        // An explicit port is used as it stands and never stored as the port that worked.
        QCOMPARE(f.state.mainCfg.SMTPPort, qint16(0));

        f.platform.secrets->remove(MailDispatch::passwordKey(own));
        const auto [cancelled, unused] = attempt(dispatch, own);
        QCOMPARE(cancelled.result, MailSendOutcome::Result::Cancelled);
        QCOMPARE(dispatch.failures(), 0);
        QCOMPARE(server.mails().size(), 2);
    }

    // Feedback goes through the installation's relay when it names one, else through the user's
    // own account of the online application; the settings file never keeps a password.
    void feedbackAccountAndNoPasswordInFiles()
    {
        Fixture f;
        QVERIFY(!MailDispatch::feedbackAccount(f.ctx));

        const QString cfgPath = f.platform.paths.onlinebewerbungCfgDatei(u"Anna"_s);
        QVERIFY(AtomicFile::write(cfgPath, "\"Anna\",\"Muster\",,,,,\"anna@example.org\",\"smtp.example.org:587\","
                                           "\"anna\",\"c2VjcmV0\"\r\n"));
        std::optional<MailAccount> account = MailDispatch::feedbackAccount(f.ctx);
        QVERIFY(account);
        QCOMPARE(account->kind, MailAccount::Kind::Own);
        QCOMPARE(account->server, u"smtp.example.org:587"_s);
        QCOMPARE(account->user, u"anna"_s);
        OnlinebewerbungCfg cfg;
        QVERIFY(cfg.read(cfgPath).complete());
        QVERIFY(cfg.write(cfgPath));
        QFile written(cfgPath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.contains("\"anna\""));
        QVERIFY(!bytes.contains("c2VjcmV0"));

        const QString ini = f.platform.paths.settingsFiles().first();
        QDir().mkpath(QFileInfo(ini).path());
        QVERIFY(AtomicFile::write(ini, "[Installation]\nRelayServer=relay.example.org\nRelayBenutzer=kd\n"));
        f.platform.settings = InstallationSettings(f.platform.paths.settingsFiles());
        account = MailDispatch::feedbackAccount(f.ctx);
        QVERIFY(account);
        QCOMPARE(account->kind, MailAccount::Kind::Relay);
        QCOMPARE(account->server, u"relay.example.org"_s);
    }

    // An old settings file's plain password moves into the secret store under the file's
    // account and leaves the file; the other values stay. A value the Windows program protected
    // cannot be opened and is only dropped.
    void oldPlainPasswordMovesIntoTheSecretStore_data()
    {
        QTest::addColumn<QByteArray>("field10");
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::newRow("plain") << "\"Sehr,Geheim\""_ba << u"Sehr,Geheim"_s;
        QTest::newRow("protected on Windows") << "\"AQAAANCMnd8BFdERjHoAwE/Cl+sBAAAAxyz=\""_ba << QString();
    }

    void oldPlainPasswordMovesIntoTheSecretStore()
    {
        QFETCH(QByteArray, field10);
        QFETCH(QString, stored);
        Fixture f;
        const QString cfgPath = f.platform.paths.onlinebewerbungCfgDatei(u"Anna"_s);
        const QByteArray old = "\"Anna\",\"Muster\",,,,,\"anna@example.org\",\"smtp.example.org\",\"anna\"," + field10 + "\r\n";
        QVERIFY(AtomicFile::write(cfgPath, old));
        MailDispatch::moveOldPassword(f.ctx, cfgPath);

        const QByteArray bytes = AtomicFile::read(cfgPath, test::AnyFileBytes).value_or(QByteArray());
        QVERIFY2(!bytes.contains(field10), bytes.constData());
        OnlinebewerbungCfg cfg;
        QVERIFY(cfg.read(cfgPath).complete());
        QCOMPARE(cfg.OnlineName, u"Muster"_s);
        QCOMPARE(cfg.OnlineSMTPServer, u"smtp.example.org"_s);
        QCOMPARE(cfg.OnlineSMTPBenutzer, u"anna"_s);
        QVERIFY(cfg.OldPassword.isEmpty());

        std::optional<QString> secret;
        bool answered = false;
        f.platform.secrets->read(MailDispatch::passwordKey({MailAccount::Kind::Own, u"smtp.example.org"_s, u"anna"_s}),
                                 [&](const std::optional<QString> &value) {
                                     secret = value;
                                     answered = true;
                                 });
        QTRY_VERIFY(answered);
        QCOMPARE(secret, stored.isEmpty() ? std::nullopt : std::optional<QString>(stored));
    }
};

QTEST_GUILESS_MAIN(TestMailDispatch)
#include "tst_maildispatch.moc"
