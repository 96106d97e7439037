#include "updater/ui/UpdateDownload.h"
#include "updater/ui/VersionUpdateForm.h"

#include "frame/ending/VantorClose.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"
#include "platform/ProgramLauncher.h"
#include "platform/ZipArchive.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/VersionDat.h"

#include "LocalHttpServer.h"
#include "ProgramFixture.h"
#include "ProgramSteps.h"
#include "TestCertificate.h"
#include "TestKeys.h"
#include "TestSupport.h"
#include "WindowFit.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

LocalHttpServer::Response ok(const QByteArray &body)
{
    return {200, body, "application/octet-stream", 0};
}

mode_t modeOf(const QString &path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

QByteArray read(const QString &path)
{
    return AtomicFile::read(path, AnyFileBytes).value_or(QByteArray());
}

// An archive with one file, packed from a file of the usual rights (644).
QByteArray zipOf(const QString &entry, const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"f"_s);
    const QString zip = dir.filePath(u"a.zip"_s);
    if (!AtomicFile::write(file, bytes) || ::chmod(QFile::encodeName(file).constData(), 0644) != 0
        || !ZipArchive::create(zip, {{entry, file}}))
        return {};
    return read(zip);
}

// Starts nothing: the program it is asked to start runs once it holds the user's instance lock,
// as the program does at its start (unless it is told to fail).
class StartingLauncher : public ProgramLauncher
{
public:
    explicit StartingLauncher(QString lockFile) : m_lockFile(std::move(lockFile)) {}
    QStringList started;
    QList<Ended> endings;
    bool newProgramRuns = true;
    std::unique_ptr<UserInstanceLock> running;

    bool startProgram(const QString &path) override
    {
        started << path;
        if (newProgramRuns && QFileInfo(path).fileName() == u"karvolin-dexamora") {
            running = std::make_unique<UserInstanceLock>(m_lockFile);
            (void)running->tryAcquire();
        }
        return true;
    }
    bool startWatched(const QString &path, Ended ended) override
    {
        started << path;
        endings << std::move(ended);
        return true;
    }

private:
    QString m_lockFile;
};

FlowFixture::Options updaterOptions()
{
    FlowFixture::Options o;
    o.fakeServices = true;
    o.manualTimers = true;
    o.loadMain = false;
    return o;
}

} // namespace

// The update as the user meets it: the main program runs with unsaved typing, its update window
// checks and fetches the updater over https, and the updater, a program of its own, fetches the
// update and installs it.
class TestUpdateExchange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The local server's certificate is trusted as the system's would be.
        QVERIFY(TestCertificate::get().ok);
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        QVERIFY(config.addCaCertificates(TestCertificate::get().cert));
        QSslConfiguration::setDefaultConfiguration(config);
    }

    // The kind the window announces is the kind the updater runs; the running program is asked
    // about its unsaved work and ends before any of its files is replaced; installed files keep
    // their rights; success is told only when the new program runs, else why not.
    void updateAsAnnounced_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<int>("lastCheckDaysAgo");
        QTest::addColumn<QString>("serverKey");
        QTest::addColumn<int>("saveAnswer"); // Prompt::Answer at the program's question
        QTest::addColumn<bool>("newProgramRuns");
        using A = Prompt::Answer;
        QTest::newRow("quick") << true << 3 << u"0017"_s << int(A::Yes) << true;
        QTest::newRow("full: checked today already") << false << 0 << u"0017"_s << int(A::Yes) << true;
        QTest::newRow("full: another release") << false << 3 << u"0018"_s << int(A::Yes) << true;
        QTest::newRow("quick: the program is kept open") << true << 3 << u"0017"_s << int(A::Cancel) << true;
        QTest::newRow("full: the program is kept open") << false << 3 << u"0018"_s << int(A::Cancel) << true;
        QTest::newRow("quick: the new program does not run") << true << 3 << u"0017"_s << int(A::Yes) << false;
        QTest::newRow("full: the new program does not run") << false << 0 << u"0017"_s << int(A::Yes) << false;
    }
    void updateAsAnnounced()
    {
        QFETCH(bool, quick);
        QFETCH(int, lastCheckDaysAgo);
        QFETCH(QString, serverKey);
        QFETCH(int, saveAnswer);
        QFETCH(bool, newProgramRuns);

        LocalHttpServer server(LocalHttpServer::Transport::Tls);
        QVERIFY(server.start());
        TestKeys keys;
        const auto serveSigned = [&](const QString &path, const QByteArray &bytes) {
            server.setResponse(path, ok(bytes));
            server.setResponse(path + u".sig"_s, ok(keys.sign(bytes)));
        };
        const QByteArray versionText = serverKey.toLatin1() + ";2012/4.4";
        server.setResponse(u"/DatenPerDownload/KARVOLIN-DEXAMORA.txt"_s, ok(versionText));
        server.setResponse(u"/Version/KARVOLIN-DEXAMORA.txt"_s, ok(versionText));
        serveSigned(u"/downloads/vantor-update"_s, "new updater");
        serveSigned(u"/downloads/vantor-exe.zip"_s, zipOf(u"karvolin-dexamora"_s, "new program"));
        serveSigned(u"/downloads/vantor.zip"_s, zipOf(u"setup"_s, "#!/bin/sh\n"));

        // The main program, running with the user's typing not yet saved.
        ProgramFixture p;
        p.start();
        const QString bin = p.dir.filePath(u"prefix/bin"_s);
        const QString program = bin + u"/karvolin-dexamora"_s;
        const QString updaterFile = bin + u"/vantor-update"_s;
        QDir().mkpath(bin);
        QVERIFY(AtomicFile::write(program, "old program"));
        QVERIFY(AtomicFile::write(updaterFile, "installed updater"));
        QVERIFY(::chmod(QFile::encodeName(program).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(updaterFile).constData(), 0755) == 0);
        {
            const QString ini = p.paths().settingsFiles().constFirst();
            QDir().mkpath(QFileInfo(ini).path());
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(u"Installation/UpdateServerAdresse"_s, server.url(u"/"_s).toString());
            settings.setValue(u"Installation/DownloadSchluessel"_s, keys.publicBase64());
        }
        p.platform.settings = InstallationSettings(p.paths().settingsFiles());
        p.windows.add(VersionUpdateForm::name(), [&p, bin] { return std::make_unique<VersionUpdateForm>(p.ctx, bin); });
        p.state.ProgrammVersion = p.state.versionDat.ProgrammVersion = u"2012/4.3"_s;
        p.state.ProgrammJahrgang = p.state.versionDat.ProgrammJahrgang = u"0017"_s;
        p.state.versionDat.LetzterUpdateCheckDatum = QDateTime(QDate::currentDate().addDays(-lastCheckDaysAgo), QTime(0, 0));
        QVERIFY(ProgramSteps::newApplication(p));
        QVERIFY(ProgramSteps::typeApplicant(p, u"Erika"_s, u"Mustermann"_s));

        // The check announces one kind and writes it where the updater reads it.
        const QString form = VersionUpdateForm::name();
        p.windows.load(form)->pressControl(u"command1"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!p.visible(form, u"StatusFrame"_s), 20000);
        QVERIFY(p.visible(form, u"Command3"_s));
        QCOMPARE(p.visible(form, u"Hinweis_SchnellDownload"_s), quick);
        QCOMPARE(p.visible(form, u"Hinweis_KomplettDownload"_s), !quick);
        QCOMPARE(p.control(form, u"Label10"_s, ControlProperty::Text).toString().startsWith(u"Beim Schnellupdate"_s),
                 lastCheckDaysAgo == 0);
        VersionDat onDisk;
        QVERIFY(onDisk.read(p.paths().versionDat()).valuesRead == VersionDat::ValueCount);
        QCOMPARE(onDisk.KomplettInstallationFlag, qint16(quick ? 0 : -1));
        QCOMPARE(onDisk.LetzterUpdateCheckDatum.date(), QDate::currentDate());

        // The update starts without saving first; the updater comes verified over https and keeps
        // the installed one's rights. The program runs on until the updater asks it to end.
        p.asker.answers.enqueue(Prompt::Answer::No);
        p.windows.find(form)->pressControl(u"Command3"_s);
        auto &formLauncher = static_cast<RecordingLauncher &>(*p.platform.programLauncher);
        QTRY_COMPARE_WITH_TIMEOUT(formLauncher.started, QStringList{updaterFile}, 20000);
        QCOMPARE(read(updaterFile), "new updater"_ba);
        QCOMPARE(modeOf(updaterFile), mode_t(0755));
        QCOMPARE(p.endProgramCalls, 0);
        QVERIFY(p.windows.isLoaded(WindowNames::Vantor));
        QVERIFY(p.visible(form, u"DownloadWartenPicture"_s));
        WindowFit::saveShot(dynamic_cast<QWidget *>(p.windows.find(form)),
                            u"VersionUpdateForm waits for the updater "_s + QString::fromUtf8(QTest::currentDataTag()));

        // The program holds its lock and its door while it runs.
        const QString lockFile = p.dir.filePath(u"run/karvolin-dexamora-test.lock"_s);
        QDir().mkpath(QFileInfo(lockFile).path());
        auto mainLock = std::make_unique<UserInstanceLock>(lockFile);
        QVERIFY(mainLock->tryAcquire());
        InstanceChannel door;
        door.onEndRequest = [&p, &mainLock] {
            const bool ends = VantorClose::endForUpdate(p.ctx);
            if (ends)
                mainLock.reset(); // the process ends
            return ends;
        };
        QVERIFY(door.listen(InstanceChannel::pathFor(lockFile)));
        // The program's question about the typing, and what the program file was meanwhile.
        QByteArray programWhenAsked;
        int saveQuestions = 0;
        p.asker.responder = [&](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (!prompt.text.contains(u"speichern"_s))
                return std::nullopt;
            ++saveQuestions;
            programWhenAsked = read(program);
            return Prompt::Answer(saveAnswer);
        };
        const QString saved = p.dataFile(u"Erika.kvf"_s);
        p.dialogs.paths.enqueue(saved);

        // The updater.
        FlowFixture u(updaterOptions());
        StartingLauncher launcher(lockFile);
        launcher.newProgramRuns = newProgramRuns;
        UpdateRun::Setup setup;
        setup.paths = p.paths();
        setup.settings = p.platform.settings;
        setup.programFolder = bin;
        setup.launcher = &launcher;
        setup.instanceLockFile = lockFile;
        setup.programStartLimitMs = 300;
        UpdateDownload updater(u.ctx, setup);
        const auto shows = [&updater](const QString &control) {
            return updater.controlProperty(control, ControlProperty::Visible).toBool();
        };
        updater.startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(shows(u"Label8"_s), 20000);
        QStringList fetched;
        for (const LocalHttpServer::Request &request : server.requests())
            fetched << QString::fromLatin1(request.target);
        QCOMPARE(fetched.contains(u"/downloads/vantor-exe.zip"_s), quick);
        QCOMPARE(fetched.contains(u"/downloads/vantor.zip"_s), !quick);
        QCOMPARE(read(program), "old program"_ba);

        u.timers.advance(3000); // the unpack step, which asks the program to end first
        QTRY_COMPARE_WITH_TIMEOUT(saveQuestions, 1, 10000);
        QCOMPARE(programWhenAsked, "old program"_ba);
        if (Prompt::Answer(saveAnswer) == Prompt::Answer::Cancel) {
            // The program runs on with the typing; nothing is replaced and the user is told why.
            QTRY_VERIFY_WITH_TIMEOUT(!u.asker.asked.isEmpty(), 10000);
            const QString text = u.asker.asked.constFirst().text;
            QVERIFY2(text.startsWith(u"Das Update wurde nicht installiert.\r\n\r\nGrund: "_s) && text.contains(u"geöffnet lassen"_s),
                     qPrintable(text));
            QCOMPARE(p.endProgramCalls, 0);
            QCOMPARE(p.state.record.Vorname, u"Erika"_s);
            QCOMPARE(read(program), "old program"_ba);
            QVERIFY(launcher.started.isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(p.endProgramCalls, 1, 10000);
        // Once the program's lock is free the updater shows again and unpacks.
        QTRY_VERIFY_WITH_TIMEOUT(updater.isVisible(), 10000);
        Bewerbungsdaten kept;
        QVERIFY(DataFileReader::readFile(saved, kept, {}));
        QCOMPARE(kept.Vorname, u"Erika"_s);
        QCOMPARE(read(program), quick ? "new program"_ba : "old program"_ba);
        QCOMPARE(modeOf(program), mode_t(0755));
        u.timers.advance(6000); // the start step
        if (!quick) {
            QCOMPARE(launcher.endings.size(), 1);
            QVERIFY(launcher.started.constFirst().endsWith(u"/setup/setup"_s));
            launcher.endings.constFirst()(0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(shows(u"Label1"_s), 10000);
        QCOMPARE(launcher.started.constLast(), program);
        QCOMPARE(modeOf(program), mode_t(0755));
        QCoreApplication::processEvents();
        WindowFit::saveShot(&updater, u"UpdateDownload "_s + QString::fromUtf8(QTest::currentDataTag()));
        if (newProgramRuns) {
            QVERIFY(shows(u"Label3"_s));
            QVERIFY(u.asker.asked.isEmpty());
        } else {
            QVERIFY(!shows(u"Label3"_s));
            QCOMPARE(u.asker.asked.size(), 1);
            QCOMPARE(u.asker.asked.constFirst().text, UpdateRun::programNotRunningText());
        }
    }

    // With no program running, the updater goes on at once; a program that does not answer
    // keeps its files.
    void noProgramOrOneThatDoesNotAnswer()
    {
        QTemporaryDir dir;
        const QString lockFile = dir.filePath(u"k.lock"_s);
        UpdateRun::Setup setup;
        setup.instanceLockFile = lockFile;
        setup.programEndLimitMs = 300;
        {
            UpdateRun run(setup);
            QSignalSpy ended(&run, &UpdateRun::programEnded);
            run.endRunningProgram();
            QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 5000);
            QCOMPARE(ended.first().at(0).toBool(), true);
        }
        // A program of an older build: it holds the lock but has no door.
        UserInstanceLock running(lockFile);
        QVERIFY(running.tryAcquire());
        UpdateRun run(setup);
        QSignalSpy ended(&run, &UpdateRun::programEnded);
        run.endRunningProgram();
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 5000);
        QCOMPARE(ended.first().at(0).toBool(), false);
        QCOMPARE(ended.first().at(1).toString(), UpdateRun::programNotEndedText());
    }
};

QTEST_MAIN(TestUpdateExchange)
#include "tst_updateexchange.moc"
