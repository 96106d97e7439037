/*
 * Takes UpdateRun through its stages against a local HTTP server and a temporary installation:
 * version check and download, then unpack(), then startProgramOrSetup(). The helper download()
 * covers the first stage by calling start() and waiting for the downloaded signal. Each test
 * builds a fresh Installation, whose version.dat decides between the quick archive vantor-exe.zip
 * and the full one vantor.zip. The server and the key pair are shared by the tests, so a response
 * stays in place until a later call replaces it. A launcher that only records stands in for real
 * program starts.
 */
#include "updater/UpdateRun.h"

#include "platform/ZipArchive.h"
#include "record/AtomicFile.h"
#include "record/VersionDat.h"

#include "FakePlatform.h"
#include "LocalHttpServer.h"
#include "TestKeys.h"
#include "TestSupport.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace kd;
using namespace Qt::StringLiterals;
using kd::test::LocalHttpServer;

namespace {

// A delay holds the answer back: the time-out test sets 3000 ms against a limit of 200 ms.
LocalHttpServer::Response ok(const QByteArray &body, int delayMs = 0)
{
    return {200, body, "application/octet-stream", delayMs};
}

// A temporary installation (its program folder holds the old program) with its program data,
// settings that point at the local server, and a "version.dat".
struct Installation
{
    QTemporaryDir dir;
    // The setup keeps a plain pointer to this member, so an Installation has to outlive the
    // UpdateRun made from its setup. The tests declare the run after the installation, which
    // destroys it first.
    test::RecordingLauncher launcher;
    UpdateRun::Setup setup;

    // The last two arguments choose the kind of update. The server offers the key 0017, so "0017"
    // with 0 gives a quick update, while "0016", or a komplett of -1, gives a full one.
    Installation(const LocalHttpServer &server, const test::TestKeys &keys, const QString &jahrgang, int komplett)
    {
        const QString bin = dir.filePath(u"prefix/bin"_s);
        QDir().mkpath(bin);
        (void)AtomicFile::write(bin + u"/karvolin-dexamora"_s, "old program");
        (void)AtomicFile::write(bin + u"/vantor-update"_s, "updater");
        setup.paths = Paths::underRoot(dir.filePath(u"home"_s));
        QDir().mkpath(setup.paths.tempOrdner());
        const QString ini = setup.paths.settingsFiles().constFirst();
        QDir().mkpath(QFileInfo(ini).path());
        {
            // QSettings writes its file at the latest when it is destroyed. The inner block ends
            // before InstallationSettings reads the same file, which could otherwise miss both
            // values.
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(u"Installation/UpdateServerAdresse"_s, server.url(u"/"_s).toString());
            // Only the public half of the pair goes into the installation. An archive passes the
            // check when its signature was made with the matching private half.
            settings.setValue(u"Installation/DownloadSchluessel"_s, keys.publicBase64());
        }
        setup.settings = InstallationSettings(setup.paths.settingsFiles());
        setup.programFolder = bin;
        setup.launcher = &launcher;
        // The local server speaks plain HTTP, which the download refuses unless loopback is
        // allowed here.
        setup.downloadOptions.allowLoopbackHttp = true;
        VersionDat dat;
        // One step below the 2012/4.4 the server offers, so an update is due.
        dat.ProgrammVersion = u"2012/4.3"_s;
        dat.ProgrammJahrgang = jahrgang;
        dat.KomplettInstallationFlag = qint16(komplett);
        (void)dat.write(setup.paths.versionDat());
    }
    QString programFile() const { return setup.programFolder + u"/karvolin-dexamora"_s; }
    // A failed read gives an empty array, so a missing program shows up as a failed comparison
    // with the expected bytes.
    QByteArray program() const { return AtomicFile::read(programFile(), test::AnyFileBytes).value_or(QByteArray()); }
};

// Builds a zip in memory from names and contents. ZipArchive::create() takes its contents from
// files, so each one is first written to a temporary folder, which goes when the function returns.
// A failed create gives an empty array.
QByteArray zipOf(const QList<std::pair<QString, QByteArray>> &files)
{
    QTemporaryDir dir;
    QList<ZipArchive::Member> members;
    for (const auto &[name, bytes] : files) {
        // The file on disk is just numbered, f0, f1 and so on; the name inside the archive is
        // passed separately. An entry such as payload/karvolin-dexamora thus needs no subfolder
        // here.
        const QString path = dir.filePath(u"f"_s + QString::number(members.size()));
        (void)AtomicFile::write(path, bytes);
        members.append({name, path});
    }
    const QString archive = dir.filePath(u"a.zip"_s);
    if (!ZipArchive::create(archive, members))
        return {};
    return AtomicFile::read(archive, test::AnyFileBytes).value_or(QByteArray());
}

// Runs the check and the download; the failure kind, or None.
UpdateRun::Failure download(UpdateRun &run, bool *ok)
{
    // The spy is connected before start(), because a run may fail and emit within that call. For
    // the same reason the list is checked first: wait() would not see a signal that has already
    // come.
    QSignalSpy done(&run, &UpdateRun::downloaded);
    run.start();
    if (done.isEmpty() && !done.wait(test::hangLimit(20000))) {
        *ok = false;
        return UpdateRun::Failure::NoVersion;
    }
    *ok = done.first().at(0).toBool();
    // The signal carries the success flag first and the failure kind second.
    return done.first().at(1).value<UpdateRun::Failure>();
}

} // namespace

class TestUpdateRun : public QObject
{
    Q_OBJECT

private:
    test::TestKeys m_keys;
    LocalHttpServer m_server;

    // Puts an archive and its signature where the updater looks for them: the signature has the
    // archive's path with ".sig" added. It is passed in ready-made so that a test can supply one
    // from a foreign key.
    void serve(const QString &path, const QByteArray &bytes, const QByteArray &signature)
    {
        m_server.setResponse(path, ok(bytes));
        m_server.setResponse(path + u".sig"_s, ok(signature));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The spy stores the failure kind in a QVariant, which needs the type to be registered
        // before the first signal is recorded.
        qRegisterMetaType<UpdateRun::Failure>();
        QVERIFY(m_server.start());
        // The text holds the release key, a semicolon and the version. Tests that change this
        // response put it back, because the later ones rely on it.
        m_server.setResponse(u"/Version/KARVOLIN-DEXAMORA.txt"_s, ok("0017;2012/4.4"));
    }

    void quickUpdateReplacesTheProgramAndStartsIt()
    {
        const QByteArray archive = zipOf({{u"karvolin-dexamora"_s, "new program"}});
        serve(u"/downloads/vantor-exe.zip"_s, archive, m_keys.sign(archive));
        Installation inst(m_server, m_keys, u"0017"_s, 0);
        UpdateRun run(inst.setup);
        bool ok = false;
        QCOMPARE(download(run, &ok), UpdateRun::Failure::None);
        QVERIFY(ok);
        // The flag is -1 for a quick update and 0 for a full one.
        QCOMPARE(run.SchnellUpdateFlag(), -1);
        QCOMPARE(inst.program(), "old program"_ba); // nothing changes before the unpack step
        const Expected<void, UpdateRun::UnpackError> unpacked = run.unpack();
        QVERIFY2(unpacked, qPrintable(unpacked ? QString() : UpdateRun::unpackErrorText(unpacked.error())));
        QCOMPARE(inst.program(), "new program"_ba);
        QCOMPARE(run.startProgramOrSetup(), UpdateRun::Started::Program);
        QCOMPARE(inst.launcher.started, QStringList{inst.programFile()});
        // This file marks a setup at work, as the full update below shows; a quick update must
        // leave none behind.
        QVERIFY(!QFileInfo::exists(inst.setup.paths.updateTempFile()));
        // The archive was fetched into a private folder and does not stay in the program folder.
        QVERIFY(!QFileInfo::exists(inst.setup.programFolder + u"/vantor-exe.zip"_s));
    }

    // What a quick update adds beside the program joins the installation's file list, once, so
    // that the uninstaller removes it as well.
    void quickUpdateAddsItsFilesToTheManifest()
    {
        const QByteArray archive = zipOf({{u"karvolin-dexamora"_s, "new program"}, {u"hilfe/neu.txt"_s, "help"}});
        serve(u"/downloads/vantor-exe.zip"_s, archive, m_keys.sign(archive));
        Installation inst(m_server, m_keys, u"0017"_s, 0);
        // The manifest lists paths relative to the prefix, which is the parent of the program
        // folder bin.
        const QString prefix = QFileInfo(inst.setup.programFolder).path();
        const QString manifest = prefix + u"/share/karvolin-dexamora/install-manifest.txt"_s;
        QDir().mkpath(QFileInfo(manifest).path());
        // The program is listed already and the help file is not. Unpacking both must therefore
        // add a single line, bin/hilfe/neu.txt: the entry's name hilfe/neu.txt with the program
        // folder put in front.
        QVERIFY(AtomicFile::write(manifest, "bin/karvolin-dexamora\nbin/vantor-update\n"
                                            "share/karvolin-dexamora/install-manifest.txt\n"));
        UpdateRun run(inst.setup);
        bool ok = false;
        QCOMPARE(download(run, &ok), UpdateRun::Failure::None);
        const Expected<void, UpdateRun::UnpackError> unpacked = run.unpack();
        QVERIFY2(unpacked, qPrintable(unpacked ? QString() : UpdateRun::unpackErrorText(unpacked.error())));
        QCOMPARE(AtomicFile::read(inst.setup.programFolder + u"/hilfe/neu.txt"_s, test::AnyFileBytes).value_or(QByteArray()), "help"_ba);
        QCOMPARE(AtomicFile::read(manifest, test::AnyFileBytes).value_or(QByteArray()),
                 "bin/karvolin-dexamora\nbin/vantor-update\nshare/karvolin-dexamora/install-manifest.txt\n"
                 "bin/hilfe/neu.txt\n"_ba);
    }

    void fullUpdateRunsTheSetupOfThisDownload_data()
    {
        QTest::addColumn<QString>("jahrgang");
        QTest::addColumn<int>("komplett");
        // Either condition is enough for a full update: here the flag is -1 although the keys
        // agree, in the next row the flag is 0 but the keys differ.
        QTest::newRow("full installation due") << u"0017"_s << -1;
        QTest::newRow("other release key") << u"0016"_s << 0;
    }
    void fullUpdateRunsTheSetupOfThisDownload()
    {
        QFETCH(QString, jahrgang);
        QFETCH(int, komplett);
        const QByteArray archive = zipOf({{u"setup"_s, "#!/bin/sh\n"}, {u"payload/karvolin-dexamora"_s, "new program"}});
        serve(u"/downloads/vantor.zip"_s, archive, m_keys.sign(archive));
        Installation inst(m_server, m_keys, jahrgang, komplett);
        // A setup an earlier run or another user left in the temporary folder is never started.
        (void)AtomicFile::write(inst.setup.paths.tempOrdner() + u"setup"_s, "stale");
        UpdateRun run(inst.setup);
        bool ok = false;
        QCOMPARE(download(run, &ok), UpdateRun::Failure::None);
        QCOMPARE(run.SchnellUpdateFlag(), 0);
        const Expected<void, UpdateRun::UnpackError> unpacked = run.unpack();
        QVERIFY2(unpacked, qPrintable(unpacked ? QString() : UpdateRun::unpackErrorText(unpacked.error())));
        QCOMPARE(inst.program(), "old program"_ba); // the setup installs, not the updater
        QCOMPARE(run.startProgramOrSetup(), UpdateRun::Started::Setup);
        // One start is recorded, and the path it got is examined below: it must lie in the run's
        // own work folder and hold the downloaded bytes, not "stale".
        QCOMPARE(inst.launcher.started.size(), 1);
        const QString setup = inst.launcher.started.constFirst();
        QVERIFY(setup.startsWith(run.workFolder()));
        QVERIFY(run.workFolder().startsWith(inst.setup.paths.tempOrdner()));
        QCOMPARE(AtomicFile::read(setup, test::AnyFileBytes).value_or(QByteArray()), "#!/bin/sh\n"_ba);
        // The mask keeps just the bits that must be clear, reading and writing by others and
        // reading by the group; the owner's bits are left out of the comparison.
        QCOMPARE(QFileInfo(run.workFolder()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                 QFile::Permissions());
        // The flag file holds True once the setup has been started. The comparison trims it, so a
        // line ending makes no difference.
        QCOMPARE(AtomicFile::read(inst.setup.paths.updateTempFile(), test::AnyFileBytes).value_or(QByteArray()).trimmed(), "True"_ba);
        // The private folder stays while the setup runs from it and goes when the setup ended.
        const QString work = run.workFolder();
        QVERIFY(run.isSetupRunning());
        QVERIFY(QFileInfo(setup).isFile());
        QSignalSpy ended(&run, &UpdateRun::setupEnded);
        QCOMPARE(inst.launcher.endings.size(), 1);
        // The recording launcher keeps the callback it was given for the setup's end. Calling it
        // with 0 plays a setup that ended well, and the signal and the removal of the folder must
        // have happened when the call returns.
        inst.launcher.endings.constFirst()(0);
        QCOMPARE(ended.size(), 1);
        QVERIFY(!run.isSetupRunning());
        QVERIFY(!QFileInfo::exists(work));
    }

    // The private folder goes as a folder of its own: a link put in its place, or into it,
    // while the setup ran goes alone, and the folder it points to keeps its files.
    void workFolderGoesWithoutFollowingLinks_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("link in the work folder's place") << true;
        QTest::newRow("link inside the work folder") << false;
    }
    void workFolderGoesWithoutFollowingLinks()
    {
        QFETCH(bool, inPlace);
        const QByteArray archive = zipOf({{u"setup"_s, "#!/bin/sh\n"}});
        serve(u"/downloads/vantor.zip"_s, archive, m_keys.sign(archive));
        Installation inst(m_server, m_keys, u"0016"_s, 0);
        QTemporaryDir outside;
        // This file is the witness: if the removal followed the link, it would be gone.
        QVERIFY(AtomicFile::write(outside.filePath(u"daten.kvf"_s), "keep"));
        UpdateRun run(inst.setup);
        bool ok = false;
        QCOMPARE(download(run, &ok), UpdateRun::Failure::None);
        const Expected<void, UpdateRun::UnpackError> unpacked = run.unpack();
        QVERIFY2(unpacked, qPrintable(unpacked ? QString() : UpdateRun::unpackErrorText(unpacked.error())));
        QCOMPARE(run.startProgramOrSetup(), UpdateRun::Started::Setup);
        // cleanPath drops a trailing slash. With one, work + ".alt" would name an entry inside the
        // folder and the rename would not move the folder itself.
        const QString work = QDir::cleanPath(run.workFolder());
        if (inPlace) {
            QVERIFY(QDir().rename(work, work + u".alt"_s));
            QVERIFY(QFile::link(outside.path(), work));
        } else {
            // The archive is unpacked into the subfolder setup of the work folder, so the link
            // sits among the unpacked files.
            QVERIFY(QFile::link(outside.path(), work + u"/setup/daten"_s));
        }
        inst.launcher.endings.constFirst()(0);
        // exists() follows a link and is false for one whose target is gone, so the second check
        // is needed to show that no link stays either.
        QVERIFY(!QFileInfo::exists(work) && !QFileInfo(work).isSymLink());
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{u"daten.kvf"_s});
    }

    void setupThatDoesNotStartLeavesNoFlag()
    {
        // Plays a system that cannot start the setup.
        struct RefusingLauncher : ProgramLauncher
        {
            bool startProgram(const QString &) override { return false; }
        } refusing;
        const QByteArray archive = zipOf({{u"setup"_s, "#!/bin/sh\n"}});
        serve(u"/downloads/vantor.zip"_s, archive, m_keys.sign(archive));
        Installation inst(m_server, m_keys, u"0016"_s, 0);
        // Replaces the recording launcher before the run is built from the setup.
        inst.setup.launcher = &refusing;
        UpdateRun run(inst.setup);
        bool ok = false;
        QCOMPARE(download(run, &ok), UpdateRun::Failure::None);
        const Expected<void, UpdateRun::UnpackError> unpacked = run.unpack();
        QVERIFY2(unpacked, qPrintable(unpacked ? QString() : UpdateRun::unpackErrorText(unpacked.error())));
        // The failed start is reported as Nothing, and the flag file must not outlive it, as no
        // setup is there to end.
        QCOMPARE(run.startProgramOrSetup(), UpdateRun::Started::Nothing);
        QVERIFY(!QFileInfo::exists(inst.setup.paths.updateTempFile()));
    }

    void badSignatureLeavesTheInstallationUntouched()
    {
        const QByteArray archive = zipOf({{u"karvolin-dexamora"_s, "evil program"}});
        // The archive is sound and properly signed, but by a pair whose public key the
        // installation does not have.
        test::TestKeys otherKeys;
        serve(u"/downloads/vantor-exe.zip"_s, archive, otherKeys.sign(archive));
        Installation inst(m_server, m_keys, u"0017"_s, 0);
        UpdateRun run(inst.setup);
        // Starts as true so that the false checked below must come from the signal.
        bool ok = true;
        QCOMPARE(download(run, &ok), UpdateRun::Failure::Download);
        QVERIFY(!ok);
        const Expected<void, UpdateRun::UnpackError> unpacked = run.unpack();
        QVERIFY(!unpacked);
        // A download that failed its check leaves nothing to unpack, so unpack() answers NoArchive
        // even when it is called all the same.
        QCOMPARE(unpacked.error().code, UpdateRun::UnpackError::Code::NoArchive);
        QCOMPARE(inst.program(), "old program"_ba);
        // The two files are those the installation began with, the program and vantor-update; no
        // partly fetched archive lies beside them.
        QCOMPARE(QDir(inst.setup.programFolder).entryList(QDir::Files).size(), 2);
        // Answering Yes starts the old program again: nothing downloaded is run.
        QVERIFY(run.startInstalledProgram());
        QCOMPARE(inst.launcher.started, QStringList{inst.programFile()});
    }

    void missingVersionTextAndTimeOut()
    {
        Installation inst(m_server, m_keys, u"0017"_s, 0);
        // A maintenance page with status 200 counts as an answer without a version, since its text
        // does not parse.
        m_server.setResponse(u"/Version/KARVOLIN-DEXAMORA.txt"_s, ok("<html>Wartung</html>"));
        {
            UpdateRun run(inst.setup);
            bool ok = true;
            QCOMPARE(download(run, &ok), UpdateRun::Failure::NoVersion);
        }
        // The answer is valid but comes after 3000 ms, well past the limit of 200 ms set next, so
        // the run has to end as TimedOut and not as NoVersion.
        m_server.setResponse(u"/Version/KARVOLIN-DEXAMORA.txt"_s, ok("0017;2012/4.4", 3000));
        inst.setup.versionTimeLimitMs = 200;
        {
            UpdateRun run(inst.setup);
            bool ok = true;
            QCOMPARE(download(run, &ok), UpdateRun::Failure::TimedOut);
            QVERIFY(!ok);
        }
        // The server is shared, so the prompt answer is restored for the tests that follow.
        m_server.setResponse(u"/Version/KARVOLIN-DEXAMORA.txt"_s, ok("0017;2012/4.4"));
        QCOMPARE(inst.program(), "old program"_ba);
        QVERIFY(inst.launcher.started.isEmpty());
    }

    void noKeyNoUpdate()
    {
        Installation inst(m_server, m_keys, u"0017"_s, 0);
        // Settings made from no file replace those read from the ini file, and the run stops with
        // NoServer before it fetches an archive.
        inst.setup.settings = InstallationSettings();
        UpdateRun run(inst.setup);
        bool ok = true;
        QCOMPARE(download(run, &ok), UpdateRun::Failure::NoServer);
        QVERIFY(!ok);
    }

    void systemInstallationIsNotChanged()
    {
        // Root is not held back by permission bits, so the folder below would stay writable and
        // the expected failure could not occur.
        if (::geteuid() == 0)
            QSKIP("root may write every folder");
        Installation inst(m_server, m_keys, u"0017"_s, 0);
        // The folder can still be listed and entered but not written to. The run must notice this
        // during the check and download stage, before anything is unpacked.
        QFile::setPermissions(inst.setup.programFolder, QFile::ReadOwner | QFile::ExeOwner);
        UpdateRun run(inst.setup);
        bool ok = true;
        QCOMPARE(download(run, &ok), UpdateRun::Failure::NotWritable);
        // Write permission has to come back, or the temporary folder could not delete the files in
        // it.
        QFile::setPermissions(inst.setup.programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(inst.program(), "old program"_ba);
    }
};

// The test needs an event loop for the network and the signals but no display, so it runs on a
// QCoreApplication.
QTEST_GUILESS_MAIN(TestUpdateRun)
#include "tst_updaterun.moc"
