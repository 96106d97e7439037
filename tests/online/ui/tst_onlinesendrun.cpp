#include "EventQueue.h"
#include "LocalSmtpServer.h"
#include "ProgramFixture.h"
#include "ProgramSteps.h"
#include "TestSupport.h"

#include "app/ProgramMain.h"
#include "management/ApplicationTable.h"
#include "management/ApplicationTableFile.h"
#include "online/ui/OnlineBewerbung.h"
#include "record/AtomicFile.h"
#include "record/DataFileWriter.h"
#include "record/MainCfg.h"
#include "record/OnlinebewerbungCfg.h"
#include "record/UserCfg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

// A send is one piece of work from its start to its end, in the whole program: the row it writes
// is taken when it starts, for the user who sent it, so a user switch, another application
// opened or a new one started while it runs changes nothing of what it writes and writes no
// file of another user. The end of the desktop session (SIGTERM) ends the program within seconds
// at every moment of a send, leaves its files whole, and no server ever gets the mail twice.
//
// The program that the session ends is this test run as a child (KD_TEST_MOMENT names the
// moment, KD_TEST_WURZEL its folder, KD_TEST_PORT the local mail server's port and
// KD_TEST_ZERTIFIKAT the certificate it shows).

namespace {

const char *const kMoment = "KD_TEST_MOMENT";
const char *const kRoot = "KD_TEST_WURZEL";
const char *const kPort = "KD_TEST_PORT";
const char *const kCertificate = "KD_TEST_ZERTIFIKAT";

const QString kFirm = u"Bäckerei Korn"_s;

OnlineBewerbung *onlineWindow(ProgramFixture &p)
{
    return p.windows.find<OnlineBewerbung>(OnlineBewerbung::name());
}

template <class T = QWidget>
T *online(ProgramFixture &p, const QString &name)
{
    return control<T>(p, OnlineBewerbung::name(), name);
}

void typeInto(ProgramFixture &p, const QString &box, const QString &text)
{
    auto *line = online<QLineEdit>(p, box);
    line->clear();
    text.toLatin1() == text.toUtf8() ? QTest::keyClicks(line, text) : line->insert(text);
}

void press(ProgramFixture &p, const QString &button)
{
    online<QAbstractButton>(p, button)->click();
}

// Erika's application typed into the CV wizard, the online window filled as she fills it, for
// her own SMTP account on `port`, her CV of `bytes` attached and ">>> Bewerbung abschicken <<<"
// confirmed; `password` empty: none typed, the send asks for it. `beforeSending` runs just
// before the click. True once the send runs.
bool startSending(ProgramFixture &p, int port, qint64 bytes, const QString &password = u"geheim"_s,
                  const std::function<void()> &beforeSending = {})
{
    // A child trusts the certificate of the test's server, not one made for itself.
    const QString certificate = qEnvironmentVariable(kCertificate);
    p.platform.mailOptions.caFile = certificate.isEmpty() ? LocalSmtpServer::caFile() : certificate;
    p.platform.mailOptions.connectTimeoutSeconds = kd::test::HangLimitMs / 1000;
    p.start();
    settle();
    if (!newApplication(p) || !typeApplicant(p, u"Erika"_s, u"Mustermann"_s))
        return false;
    p.vantor()->pressControl(u"MenueOnlineBewerbung"_s);
    settle();
    if (!onlineWindow(p))
        return false;
    typeInto(p, u"VornameBox"_s, u"Erika"_s);
    typeInto(p, u"EmailAdresseBox"_s, u"erika@example.org"_s);
    press(p, u"btnFirma"_s);
    typeInto(p, u"BerufMailBox"_s, u"Koch"_s);
    typeInto(p, u"FirmaBox"_s, kFirm);
    typeInto(p, u"FirmaOrtBox"_s, u"54321 Backstadt"_s);
    typeInto(p, u"FirmaMailBox"_s, u"jobs@korn.example"_s);
    press(p, u"btnAngebot"_s);
    press(p, u"StellenangebotOptionJa"_s);
    press(p, u"StellenangebotZOptionJa"_s);
    typeInto(p, u"ZeitungBox"_s, u"Abendblatt"_s);
    press(p, u"btnEinstellungen"_s);
    press(p, u"SMTPOptionJa"_s);
    typeInto(p, u"SMTPBox"_s, u"127.0.0.1:%1"_s.arg(port));
    typeInto(p, u"SMTPUserBox"_s, u"kd"_s);
    if (!password.isEmpty())
        typeInto(p, u"PasswortBox"_s, password);
    const QString cv = p.dataFile(u"Lebenslauf.pdf"_s);
    if (!AtomicFile::write(cv, noise(bytes)))
        return false;
    press(p, u"btnAnlagen"_s);
    p.dialogs.paths.enqueue(cv);
    press(p, u"AnhangCommand"_s);
    press(p, u"btnVersand"_s);
    p.asker.answers.enqueue(Prompt::Answer::Ok);
    if (beforeSending)
        beforeSending();
    press(p, u"SendenCommand"_s);
    return p.ctx.ledger.isRunning(OnlineBewerbung::name());
}

bool reported(const ProgramFixture &p, const QString &words)
{
    return std::ranges::any_of(p.asker.asked, [&words](const Prompt &prompt) { return prompt.text.contains(words); });
}

// The rows of a table file whose employer is `firm`: their job titles.
QStringList jobsFor(const QString &tableFile, const QString &firm)
{
    QStringList jobs;
    const FileBytes bytes = AtomicFile::read(tableFile, ApplicationTableFile::MaxFileBytes);
    if (!bytes)
        return {u"<no table>"_s};
    for (const ApplicationTable::Cells &row : ApplicationTableFile::parse(*bytes)) {
        if (row[Spalte::SpalteArbeitgeber - 1] == firm)
            jobs << row[Spalte::SpalteBewerbungAls - 1];
    }
    return jobs;
}

// A moment of a send at which the session ends.
struct Moment
{
    QString name;
    LocalSmtpServer::Options server;
    qint64 attachment = 300000;
    bool typedPassword = true; // else the send asks for it
    bool dialog = false;       // a dialog is open at the moment
    // The child is there (for a moment without a dialog).
    std::function<bool(ProgramFixture &)> reached = {};
    // Mails the server may have in the end: none of a send ended before its end went out.
    int mostMails = 1;
};

bool progressBetween(ProgramFixture &p, int from, int below)
{
    const auto *bar = online<QProgressBar>(p, u"ProgressBar1"_s);
    return bar && bar->value() >= from && bar->value() < below;
}

bool uploading(ProgramFixture &p)
{
    return progressBetween(p, 1, 100);
}

bool waitingForTheAnswer(ProgramFixture &p)
{
    const auto *status = online<QLabel>(p, u"StatusLabel"_s);
    return status && status->text().startsWith(u"Die Daten sind übertragen."_s);
}

// A server that stops reading once it took `share` of the mail that an attachment of `bytes`
// makes (Base64 in lines of 76): the rest waits in the program's send queue, the end of the
// message with it, until the server reads on (LocalSmtpServer::resume).
LocalSmtpServer::Options pausedAt(double share, qint64 bytes)
{
    LocalSmtpServer::Options paused;
    paused.pauseAfter = qint64(share * double(bytes) * 4 / 3 * 78 / 76);
    return paused;
}

const QList<Moment> &moments()
{
    static const QList<Moment> list = [] {
        LocalSmtpServer::Options slow;
        slow.throttle = 500000;
        LocalSmtpServer::Options silent;
        silent.silentAfterData = true;
        LocalSmtpServer::Options busy = slow;
        busy.busyFirst = 1;
        return QList<Moment>{
            {u"uploading"_s, slow, 3'000'000, true, false, uploading},
            {u"waiting for the server's answer"_s, silent, 300000, true, false, waitingForTheAnswer},
            {u"at 30 %"_s, pausedAt(0.31, 1'500'000), 1'500'000, true, false,
             [](ProgramFixture &p) { return progressBetween(p, 29, 100); }, 0},
            {u"at 90 %"_s, pausedAt(0.91, 1'500'000), 1'500'000, true, false,
             [](ProgramFixture &p) { return progressBetween(p, 89, 100); }, 0},
            {u"uploading the repeat"_s, busy, 3'000'000, true, false,
             [](ProgramFixture &p) { return reported(p, u"noch einmal versucht"_s) && uploading(p); }},
            {u"the first failure's report open"_s, busy, 3'000'000, true, true},
            {u"the password question open"_s, slow, 300000, false, true},
        };
    }();
    return list;
}

const Moment *moment(const QString &name)
{
    for (const Moment &m : moments())
        if (m.name == name)
            return &m;
    return nullptr;
}

// The child: the send started and taken to the moment; ready once it is there.
int runMoment(const Moment &m, const QString &root, int port)
{
    ProgramFixture p(root);
    EndingSession session(p);
    // A question or dialog of the send stays open; the child is ready once one is.
    const auto leaveDialogsOpen = [&session, &m] {
        if (m.dialog)
            session.leaveOpen();
    };
    if (!startSending(p, port, m.attachment, m.typedPassword ? u"geheim"_s : QString(), leaveDialogsOpen)) {
        std::fputs("Der Versand kam nicht in Gang.\n", stderr);
        return 1;
    }
    if (!m.dialog) {
        if (!test::waitFor([&p, &m] { return m.reached(p); }, 60000)) {
            std::fputs("Der Moment wurde nicht erreicht.\n", stderr);
            return 1;
        }
        ready();
    }
    return session.waitForTheEnd();
}

} // namespace

class TestOnlineSendRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A send holds back a user switch, another application opened or a new one started: each
    // is refused with the word why and changes nothing while the mail goes out; once it is out,
    // the path goes, the row is in the sender's table with the application that was sent, and
    // no file of another user is written.
    void sendHoldsWhatWouldReplaceItsApplication_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("then"); // what the refusal says can follow
        QTest::newRow("user switch") << u"switch"_s << u"Danach können Sie den Benutzer wechseln."_s;
        QTest::newRow("Öffnen") << u"open"_s << u"Danach können Sie eine andere Bewerbung öffnen."_s;
        QTest::newRow("Neu") << u"new"_s << u"Danach können Sie eine neue Bewerbung beginnen."_s;
    }
    void sendHoldsWhatWouldReplaceItsApplication()
    {
        QFETCH(QString, path);
        QFETCH(QString, then);
        LocalSmtpServer::Options slow;
        slow.throttle = path == u"switch" ? 120'000 : 1'000'000;
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, slow);
        QVERIFY2(server.start(), qPrintable(server.error()));
        ProgramFixture p;
        // Another application of Erika's, for another job at another firm.
        const QString other = p.dataFile(u"Gärtner.kvf"_s);
        Bewerbungsdaten gardener;
        gardener.Vorname = u"Erika"_s;
        gardener.NName = u"Mustermann"_s;
        gardener.Beruf = u"Gärtner"_s;
        gardener.Firmenname = u"Gärtnerei Grün"_s;
        QVERIFY(QDir().mkpath(QFileInfo(other).path()));
        QVERIFY(DataFileWriter::write(other, gardener, DataFileLayout::Data));
        QVERIFY(startSending(p, server.port(), 2'000'000));
        const QString sender = p.state.AktuellerBenutzer;
        const QString newUser = u"Bernd"_s;

        // The application is not saved at any of the paths' questions.
        p.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.buttons == Prompt::Buttons::YesNo || prompt.buttons == Prompt::Buttons::YesNoCancel)
                return Prompt::Answer::No;
            return std::nullopt;
        };
        const auto take = [&]() -> bool {
            if (path == u"switch")
                return chooseUserInUsersWindow(p, newUser);
            if (path == u"open") {
                p.dialogs.paths << other;
                p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
                settle();
                p.dialogs.paths.clear();
                return p.state.record.Beruf == u"Gärtner"_s;
            }
            p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
            settle();
            return newApplication(p) && p.state.app.online.OnlineFirma.isEmpty();
        };
        p.asker.asked.clear();
        QVERIFY(!take());
        QVERIFY2(p.ctx.ledger.isRunning(OnlineBewerbung::name()), "the send ended before the path was taken");
        QVERIFY(reported(p, u"Bitte warten Sie, bis der Versand abgeschlossen ist. "_s + then));
        QCOMPARE(p.state.AktuellerBenutzer, sender);
        QCOMPARE(p.state.record.Beruf, u"Koch"_s);

        QTRY_VERIFY_WITH_TIMEOUT(!p.ctx.ledger.isRunning(OnlineBewerbung::name()), 30000);
        QVERIFY(reported(p, u"*** Ihre Bewerbung wurde erfolgreich verschickt! ***"_s));
        QVERIFY(take());
        if (OnlineBewerbung *window = onlineWindow(p)) {
            window->close();
            QTRY_VERIFY(!onlineWindow(p));
        }
        p.windows.unloadAll();

        QCOMPARE(server.mails().size(), 1);
        QCOMPARE(jobsFor(p.paths().verwaltungDatDatei(sender), kFirm), QStringList{u"Koch"_s});
        OnlinebewerbungCfg settings;
        QCOMPARE(settings.read(p.paths().onlinebewerbungCfgDatei(sender)).status, ConfigReadResult::Status::Complete);
        QCOMPARE(settings.OnlineSMTPServer, u"127.0.0.1:%1"_s.arg(server.port()));
        if (path == u"switch") {
            for (const QString &file : {p.paths().verwaltungDatDatei(newUser), p.paths().verwaltungCfgDatei(newUser),
                                        p.paths().onlinebewerbungCfgDatei(newUser),
                                        p.paths().onlinebewerbungAnlagenCfgDatei(newUser)})
                QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
        }
    }

    // SIGTERM at each moment of a send ends the program within seconds, with exit code 0 and
    // its clean end's mark; the settings and the table are whole, and the server has the
    // application at most once.
    void sessionEndsASendAtEveryMoment_data()
    {
        QTest::addColumn<QString>("name");
        for (const Moment &m : moments())
            QTest::newRow(qPrintable(m.name)) << m.name;
    }
    void sessionEndsASendAtEveryMoment()
    {
        QFETCH(QString, name);
        const Moment &m = *moment(name);
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, m.server);
        QVERIFY2(server.start(), qPrintable(server.error()));
        QTemporaryDir root;
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(kMoment), name);
        env.insert(QString::fromLatin1(kRoot), root.path());
        env.insert(QString::fromLatin1(kPort), QString::number(server.port()));
        env.insert(QString::fromLatin1(kCertificate), LocalSmtpServer::caFile());
        const std::unique_ptr<QProcess> child = startChild(env);
        QVERIFY2(child, "the program did not get there");
        QElapsedTimer ending;
        ending.start();
        child->terminate();
        // The program ends a send within two seconds; ten times that is a hang.
        QVERIFY2(child->waitForFinished(20000), "the program did not end within 20 seconds");
        QVERIFY2(ending.elapsed() < 20000, qPrintable(QString::number(ending.elapsed())));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);

        // A server that stopped reading reads on: what the ended program left queued would
        // arrive now.
        server.resume();
        ProgramFixture p(root.path());
        QCOMPARE(p.vantorCfgOnDisk().SitzungLaeuftFlag, qint16(0));
        UserCfg users;
        QCOMPARE(users.read(p.paths().userCfg()).status, ConfigReadResult::Status::Complete);
        const QString sender = users.Benutzer1Name;
        MainCfg main;
        QVERIFY(main.read(p.paths().mainCfg()).status != ConfigReadResult::Status::Damaged);
        OnlinebewerbungCfg settings;
        QCOMPARE(settings.read(p.paths().onlinebewerbungCfgDatei(sender)).status, ConfigReadResult::Status::Complete);
        QCOMPARE(settings.OnlineSMTPServer, u"127.0.0.1:%1"_s.arg(server.port()));
        // Nothing was sent: the table has no row of the firm, if the program wrote one at all.
        if (const QString table = p.paths().verwaltungDatDatei(sender); QFileInfo::exists(table))
            QCOMPARE(jobsFor(table, kFirm), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(server.endedConnections() == server.connections(), 20000);
        QVERIFY(server.mails().size() <= m.mostMails);
    }

    // A send cancelled through its button or the close box's "Ja" never reaches the employer
    // when its end had not left the program, however much of it the send queue holds; once the
    // end had left, the server may have it: the user is told so, and no row is written.
    void cancelledSendNeverReachesTheEmployer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closeBox");
        for (const QString &name : {u"at 30 %"_s, u"at 90 %"_s, u"waiting for the server's answer"_s}) {
            QTest::newRow(qPrintable(name + u", Versand abbrechen"_s)) << name << false;
            QTest::newRow(qPrintable(name + u", close box, Ja"_s)) << name << true;
        }
    }
    void cancelledSendNeverReachesTheEmployer()
    {
        QFETCH(QString, name);
        QFETCH(bool, closeBox);
        const Moment &m = *moment(name);
        LocalSmtpServer server(LocalSmtpServer::Mode::Normal, u"geheim"_s, m.server);
        QVERIFY2(server.start(), qPrintable(server.error()));
        ProgramFixture p;
        QVERIFY(startSending(p, server.port(), m.attachment));
        QTRY_VERIFY_WITH_TIMEOUT(m.reached(p), 30000);
        p.asker.asked.clear();
        if (closeBox) {
            p.asker.answers.enqueue(Prompt::Answer::Yes);
            onlineWindow(p)->close();
            QTRY_VERIFY(!onlineWindow(p));
        } else {
            press(p, u"VersandAbbrechenCommand"_s);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!p.ctx.ledger.isRunning(OnlineBewerbung::name()), 10000);
        workOffQueue();
        server.resume();
        QTRY_VERIFY_WITH_TIMEOUT(server.connections() > 0 && server.endedConnections() == server.connections(), 20000);
        QCOMPARE(server.mails().size(), m.mostMails);
        if (const QString table = p.paths().verwaltungDatDatei(p.state.AktuellerBenutzer); QFileInfo::exists(table))
            QCOMPARE(jobsFor(table, kFirm), QStringList());
        const bool mayHaveArrived = m.mostMails > 0;
        QCOMPARE(reported(p, u"Möglicherweise hat der Arbeitgeber Ihre Bewerbung trotzdem erhalten."_s), mayHaveArrived);
        QVERIFY(!reported(p, u"erfolgreich"_s));
        // The close box asked first; a cancel before the end says nothing more.
        QStringList asked;
        for (const Prompt &prompt : std::as_const(p.asker.asked))
            asked << prompt.text;
        QVERIFY2(p.asker.asked.size() == qsizetype(closeBox) + qsizetype(mayHaveArrived), qPrintable(asked.join(u" | "_s)));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString name = qEnvironmentVariable(kMoment);
    if (!name.isEmpty()) {
        const Moment *m = moment(name);
        return m ? runMoment(*m, qEnvironmentVariable(kRoot), qEnvironmentVariableIntValue(kPort)) : 1;
    }
    TestOnlineSendRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onlinesendrun.moc"
