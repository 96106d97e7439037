/*
 * Drives the updater's window through whole updates and checks what it shows, asks, starts and
 * leaves on disk. Updater prepares a temporary installation, a local server and a setup; a test
 * adjusts these, calls open(), then startCheck(). Two clocks are at work: the download runs in
 * real time and is awaited with QTRY macros, while the window's later steps wait for the fixture's
 * manual timers. After the download, advancing by 3000 unpacks, 6000 more starts the program or
 * setup, and 12000 more ends a successful run. Prompts and program starts are recorded, not
 * carried out.
 */
#include "updater/ui/UpdateDownload.h"

#include "app/ProgramMain.h"

#include "platform/ZipArchive.h"
#include "record/AtomicFile.h"
#include "record/VersionDat.h"

#include "FakePlatform.h"
#include "FlowFixture.h"
#include "LocalHttpServer.h"
#include "RawZip.h"
#include "TestKeys.h"
#include "WindowFit.h"
#include "TestSupport.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

// Lets lists of raw zip entries be a data column in unpackRefusalSaysWhy.
Q_DECLARE_METATYPE(kd::test::RawEntry)

namespace {

FlowFixture::Options options()
{
    FlowFixture::Options o;
    o.fakeServices = true;
    // With manual timers a step of the window runs when a test advances the clock, so the state
    // between two steps can be checked without a race.
    o.manualTimers = true;
    o.loadMain = false;
    return o;
}

LocalHttpServer::Response ok(const QByteArray &body, int delayMs = 0)
{
    return {200, body, "application/octet-stream", delayMs};
}

// The updater's window over a temporary installation whose version.dat allows a quick update.
struct Updater
{
    // Prepares everything but the window: the offered version, the old program, the settings with
    // the server's address and public key, version.dat and the setup. A test can still change any
    // of it until it calls open().
    Updater()
    {
        QVERIFY(server.start());
        server.setResponse(u"/Version/KARVOLIN-DEXAMORA.txt"_s, ok("0017;2012/4.4"));
        bin = fx.dir.filePath(u"bin"_s);
        QDir().mkpath(bin);
        QVERIFY(AtomicFile::write(bin + u"/karvolin-dexamora"_s, "old program"));
        const QString ini = fx.paths().settingsFiles().constFirst();
        QDir().mkpath(QFileInfo(ini).path());
        {
            // The block destroys the QSettings object, and so writes the file, before
            // InstallationSettings reads it below.
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(u"Installation/UpdateServerAdresse"_s, server.url(u"/"_s).toString());
            settings.setValue(u"Installation/DownloadSchluessel"_s, keys.publicBase64());
        }
        // Left at its defaults this record leads to a quick update; fullUpdate() overwrites it
        // with one that does not.
        VersionDat dat;
        QVERIFY(dat.write(fx.paths().versionDat()));
        setup.paths = fx.paths();
        setup.settings = InstallationSettings(fx.paths().settingsFiles());
        setup.programFolder = bin;
        setup.launcher = &launcher;
        setup.downloadOptions.allowLoopbackHttp = true;
    }
    void serveQuickArchive(const QByteArray &program, const TestKeys &signer)
    {
        serveArchive(u"/downloads/vantor-exe.zip"_s, u"karvolin-dexamora"_s, program, signer);
    }
    // Packs one file into an archive under the name entry and serves it signed. The temporary
    // folder may go at the end, since the server is given the bytes and not the file.
    void serveArchive(const QString &path, const QString &entry, const QByteArray &bytes, const TestKeys &signer)
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"p"_s);
        QVERIFY(AtomicFile::write(file, bytes));
        const QString zip = dir.filePath(u"a.zip"_s);
        QVERIFY(ZipArchive::create(zip, {{entry, file}}));
        serveSigned(path, AtomicFile::read(zip, test::AnyFileBytes).value_or(QByteArray()), signer);
    }
    void serveSigned(const QString &path, const QByteArray &archive, const TestKeys &signer)
    {
        // The signature covers exactly the bytes served here. A test that replaces the archive's
        // response afterwards leaves the old signature in place and so gets a mismatch.
        server.setResponse(path, ok(archive));
        server.setResponse(path + u".sig"_s, ok(signer.sign(archive)));
    }
    // A full update whose archive holds one file under `entry`.
    void fullUpdate(const QString &entry)
    {
        VersionDat dat;
        // With -1 the full archive vantor.zip is fetched even though the release key has not
        // changed.
        dat.KomplettInstallationFlag = -1;
        QVERIFY(dat.write(fx.paths().versionDat()));
        // The script's content does not matter, because the recording launcher never runs it.
        serveArchive(u"/downloads/vantor.zip"_s, entry, "#!/bin/sh\n", keys);
    }
    bool visible(const QString &control) const { return window->controlProperty(control, ControlProperty::Visible).toBool(); }
    QByteArray program() const { return AtomicFile::read(bin + u"/karvolin-dexamora"_s, test::AnyFileBytes).value_or(QByteArray()); }

    FlowFixture fx{options()};
    LocalHttpServer server;
    TestKeys keys;
    RecordingLauncher launcher;
    UpdateRun::Setup setup;
    QString bin;
    // Declared after the fixture, server, launcher and setup, so it is destroyed before them; the
    // window is built on the fixture's context and a setup that points to the launcher.
    std::unique_ptr<UpdateDownload> window;
    // Kept apart from the constructor because a test has to finish its changes to setup before the
    // window is built from it.
    void open() { window = std::make_unique<UpdateDownload>(fx.ctx, setup); }
};

} // namespace

class TestUpdateDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quickUpdateInItsSteps()
    {
        Updater u;
        u.serveQuickArchive("new program", u.keys);
        u.open();
        QSignalSpy finished(u.window.get(), &UpdateDownload::finished);
        u.window->startCheck();
        // Label8 shows that the download has finished. From here on the manual clock has to be
        // moved for anything to happen, which lets the old program be checked before the unpack.
        QTRY_VERIFY_WITH_TIMEOUT(u.visible(u"Label8"_s), 20000);
        // Success is told only once the new program is in place and runs.
        QVERIFY(!u.visible(u"Label1"_s));
        QVERIFY(!u.visible(u"Label3"_s));
        QCOMPARE(u.program(), "old program"_ba);
        u.fx.timers.advance(3000); // unpack
        QCOMPARE(u.program(), "new program"_ba);
        QVERIFY(!u.visible(u"Label1"_s));
        // Unpacking and starting are separate steps: the new program is in place now, yet nothing
        // has been started.
        QVERIFY(u.launcher.started.isEmpty());
        u.fx.timers.advance(6000); // start
        QCOMPARE(u.launcher.started, QStringList{u.bin + u"/karvolin-dexamora"_s});
        QVERIFY(u.visible(u"Label1"_s));
        QVERIFY(u.visible(u"Label3"_s));
        // The success panel reads whole, no line over another.
        QCoreApplication::processEvents();
        WindowFit::saveShot(u.window.get(), u"UpdateDownload success"_s);
        // Gives one text for each layout fault; an empty list means that the panel fits.
        const QStringList faults = WindowFit::faults(u.window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n    "_s)));
        // The window stays open after the success so that it can be read, and ends 12 seconds
        // later.
        QVERIFY(finished.isEmpty());
        u.fx.timers.advance(12000);
        QCOMPARE(finished.size(), 1);
        QVERIFY(u.fx.asker.asked.isEmpty());
    }

    // A full update's setup runs from the updater's private folder: the updater ends, and the
    // folder goes, only once the setup has ended. Success is told only when the setup ended
    // with 0; any other end, or an archive without setup, is told with its reason, and the
    // installed program starts again.
    void fullUpdateTellsTheSetupsEnd_data()
    {
        QTest::addColumn<QString>("entry");
        // QTest columns have no optional int here, so -1 stands for "no exit code" and is turned
        // into nullopt before the callback is called.
        QTest::addColumn<int>("exitStatus"); // -1: killed
        QTest::addColumn<QString>("reason"); // "" installed
        QTest::newRow("setup ended with 0") << u"setup"_s << 0 << QString();
        QTest::newRow("setup ended with 3") << u"setup"_s << 3 << u"Die Installation endete mit dem Fehlercode 3."_s;
        QTest::newRow("setup killed") << u"setup"_s << -1 << u"Die Installation wurde abgebrochen"_s;
        // No setup is started in this row, so its exit status of 0 is never used.
        QTest::newRow("no setup in the archive") << u"liesmich"_s << 0 << u"kein Installationsprogramm „setup“"_s;
    }
    void fullUpdateTellsTheSetupsEnd()
    {
        QFETCH(QString, entry);
        QFETCH(int, exitStatus);
        QFETCH(QString, reason);
        Updater u;
        u.fullUpdate(entry);
        u.open();
        QSignalSpy finished(u.window.get(), &UpdateDownload::finished);
        u.window->startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(u.visible(u"Label8"_s), 20000);
        u.fx.timers.advance(3000); // unpack
        u.fx.timers.advance(6000); // start
        const QString installed = u.bin + u"/karvolin-dexamora"_s;
        if (entry == u"setup") {
            QCOMPARE(u.launcher.started.size(), 1);
            // The folder the setup was started from, which the next check shows to be the
            // subfolder setup of the work folder.
            const QString work = QFileInfo(u.launcher.started.constFirst()).path();
            QVERIFY(u.launcher.started.constFirst().endsWith(u"/setup/setup"_s));
            // This is the time after which a quick update would have finished. A full one must
            // still wait, keep the folder and show no success.
            u.fx.timers.advance(12000);
            QVERIFY(finished.isEmpty());
            QVERIFY(QFileInfo::exists(work));
            QVERIFY(!u.visible(u"Label1"_s));
            QCOMPARE(u.launcher.endings.size(), 1);
            // Plays the end of the setup. The window reacts within the call, so the folder must be
            // gone on the next line without the clock being moved.
            u.launcher.endings.constFirst()(exitStatus < 0 ? std::nullopt : std::optional<int>(exitStatus));
            QVERIFY(!QFileInfo::exists(work));
        }
        // No flag file is left to end the next program.
        QVERIFY(!QFileInfo::exists(u.fx.paths().updateTempFile()));
        // An empty reason marks the row in which the installation succeeded.
        if (reason.isEmpty()) {
            QVERIFY(u.fx.asker.asked.isEmpty());
            QVERIFY(u.visible(u"Label1"_s));
            QVERIFY(u.visible(u"Label3"_s));
            // The last start is compared, because the setup itself was recorded first. After a
            // good end the installed program follows at once.
            QCOMPARE(u.launcher.started.constLast(), installed);
        } else {
            QCOMPARE(u.fx.asker.asked.size(), 1);
            const QString text = u.fx.asker.asked.constFirst().text;
            QVERIFY2(text.startsWith(u"Das Update wurde nicht installiert.\r\n\r\nGrund: "_s) && text.contains(reason),
                     qPrintable(text));
            QVERIFY(!u.visible(u"Label1"_s));
            // After a refusal the installed program is started by a timer, so the clock has to
            // move first.
            u.fx.timers.advance(1000);
            QCOMPARE(u.launcher.started.constLast(), installed);
        }
        QVERIFY(finished.isEmpty());
        // Both outcomes leave the window open for a while before it reports its end.
        u.fx.timers.advance(12000);
        QCOMPARE(finished.size(), 1);
    }

    void failedDownload_data()
    {
        QTest::addColumn<bool>("restartOld");
        QTest::addColumn<QString>("maker"); // the maker's web address of the installation
        QTest::newRow("yes: the old program") << true << u"https://www.example.org"_s;
        QTest::newRow("no: try again, no address known") << false << QString();
    }
    void failedDownload()
    {
        QFETCH(bool, restartOld);
        QFETCH(QString, maker);
        Updater u;
        // The address is added to the same ini file the constructor wrote; without it the row
        // leaves the setting out altogether.
        if (!maker.isEmpty()) {
            QSettings settings(u.fx.paths().settingsFiles().constFirst(), QSettings::IniFormat);
            settings.setValue(u"Installation/HerstellerWebseiteAdresse"_s, maker);
        }
        // The setup's settings were read before the address was written. The question takes the
        // address from the platform's settings, so these are read again here.
        u.fx.platform.settings = InstallationSettings(u.fx.paths().settingsFiles());
        TestKeys other;
        // Signed with a pair the installation does not know, which makes the download fail at the
        // signature check.
        u.serveQuickArchive("evil program", other);
        u.open();
        // The answer has to be queued before the check starts, because the question appears while
        // the event loop runs in the wait below.
        u.fx.asker.answers.enqueue(restartOld ? Prompt::Answer::Yes : Prompt::Answer::No);
        u.window->startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!u.fx.asker.asked.isEmpty(), 20000);
        const Prompt question = u.fx.asker.asked.constFirst();
        QCOMPARE(question.title, u"Fehler"_s);
        QVERIFY(question.text.startsWith(u"Das automatische Update ist leider fehlgeschlagen!"_s));
        // A rule of 61 underscores divides the message.
        QVERIFY(question.text.contains(QString(61, u'_')));
        // A sentence that names where to download names an address.
        const QString where = maker.isEmpty() ? u">>> Bitte nochmals versuchen <<<"_s
                                              : u">>> Bitte nochmals versuchen oder unter "_s + maker + u" downloaden <<<"_s;
        QVERIFY2(question.text.contains(where), qPrintable(question.text));
        // What follows the answer runs on the manual clock, so without this step the old program
        // would not have been started yet.
        u.fx.timers.advance(2000);
        QCOMPARE(u.program(), "old program"_ba);
        if (restartOld) {
            QCOMPARE(u.launcher.started, QStringList{u.bin + u"/karvolin-dexamora"_s});
        } else {
            // After No nothing is started: the window offers Command1 for another try, and
            // Command2 now reads Ende.
            QVERIFY(u.launcher.started.isEmpty());
            QVERIFY(u.visible(u"Command1"_s));
            QCOMPARE(u.window->controlProperty(u"Command2"_s, ControlProperty::Text).toString(), u"Ende"_s);
        }
    }

    // A refused update says which check refused it, not that the user was offline.
    void refusedUpdateSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("tampered") << u"tampered"_s << u"Die Signatur des Updates ist nicht gültig"_s;
        QTest::newRow("other key") << u"other key"_s << u"Die Signatur des Updates ist nicht gültig"_s;
        QTest::newRow("unsigned") << u"unsigned"_s << u"Das Update ist nicht signiert"_s;
        QTest::newRow("http address") << u"http"_s << u"beginnt nicht mit https://"_s;
        QTest::newRow("redirect to plain http") << u"redirect"_s << u"leitet das Update auf eine unverschlüsselte"_s;
        QTest::newRow("signature 401") << u"401"_s << u"verweigert den Zugriff"_s;
        QTest::newRow("signature 403") << u"403"_s << u"verweigert den Zugriff"_s;
        QTest::newRow("signature 429") << u"429"_s << u"zur Zeit überlastet"_s;
        // The figures are whole kB of 1000 bytes with a German thousands point: the server stops
        // after 2,000,000 of 4,000,251 bytes, and the 251 disappear in the rounding.
        QTest::newRow("connection cut off") << u"cut"_s << u"Die Verbindung wurde nach 2.000 von 4.000 kB unterbrochen."_s;
        // A part of the program that is missing or not its own is named, and nothing is fetched
        // that could not be used.
        QTest::newRow("network module missing") << u"network"_s << u"Der Internetzugang ist nicht verfügbar: Der Programmteil „"_s;
        QTest::newRow("network module no library") << u"network text"_s << u"Der Internetzugang ist nicht verfügbar: Der Programmteil „"_s;
        QTest::newRow("signature module missing") << u"signature"_s << u"Die Signaturprüfung ist nicht verfügbar: Der Programmteil „"_s;
        QTest::newRow("signature module of another program")
            << u"signature library"_s << u"Die Signaturprüfung ist nicht verfügbar: Der Programmteil „"_s;
        QTest::newRow("no download key") << u"no key"_s << u"Für das Update ist kein Download-Schlüssel eingerichtet"_s;
    }
    void refusedUpdateSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Updater u;
        TestKeys other;
        // Each row begins with a complete, servable update. The branches below then spoil one
        // thing, so the reason shown can be traced to that single change.
        u.serveQuickArchive("new program", kind == u"other key"_s ? other : u.keys);
        if (kind == u"tampered"_s)
            u.server.setResponse(u"/downloads/vantor-exe.zip"_s, ok("PK changed on the way"));
        else if (kind == u"unsigned"_s)
            u.server.setResponse(u"/downloads/vantor-exe.zip.sig"_s, {404, "not found", "text/plain", 0});
        else if (kind == u"http"_s)
            u.setup.downloadOptions.allowLoopbackHttp = false;
        else if (kind == u"redirect"_s) {
            // The redirect leads from the allowed loopback address to plain HTTP on another host.
            // It has to be refused for its scheme, so nothing needs to answer there.
            u.server.setResponse(u"/downloads/vantor-exe.zip"_s, {302, QByteArray(), "text/plain", 0});
            u.server.setExtraHeaders(u"/downloads/vantor-exe.zip"_s, "Location: http://192.0.2.1/vantor-exe.zip\r\n");
        } else if (kind == u"cut"_s) {
            // The server announces the whole archive and sends half of it.
            LocalHttpServer::Response cut = ok(noise(4'000'251));
            // The length announced is that of the full body, which is how the download can tell a
            // broken connection from a short archive.
            cut.cutAfter = 2'000'000;
            u.server.setResponse(u"/downloads/vantor-exe.zip"_s, cut);
        } else if (kind.toInt() > 0) {
            // Reached by the kinds 401, 403 and 429, as toInt() gives 0 for a word. The archive
            // itself is still served; only its signature is refused with that status.
            u.server.setResponse(u"/downloads/vantor-exe.zip.sig"_s, {kind.toInt(), "no", "text/plain", 0});
        } else if (kind == u"no key"_s) {
            // The unnamed QSettings object is destroyed at the end of this statement and writes
            // the file, so the settings read on the next line no longer hold the key.
            QSettings(u.fx.paths().settingsFiles().constFirst(), QSettings::IniFormat).remove(u"Installation/DownloadSchluessel"_s);
            u.setup.settings = InstallationSettings(u.fx.paths().settingsFiles());
        }
        QTemporaryDir modules;
        QString module;
        if (kind.startsWith(u"network"_s) || kind.startsWith(u"signature"_s)) {
            const bool network = kind.startsWith(u"network"_s);
            // The part of the kind after the first space tells what to put in the module's place:
            // "network text" gives "text", "signature library" gives "library".
            module = foreignModule(modules.path(), network ? "karvolin-dexamora-network.so" : "karvolin-dexamora-signature.so",
                                   kind.section(u' ', 1));
            (network ? u.setup.downloadOptions.moduleFile : u.setup.downloadOptions.signatureModuleFile) = module;
        }
        u.open();
        // With No the window does not restart the installed program, so the check below can demand
        // that nothing at all was started.
        u.fx.asker.answers.enqueue(Prompt::Answer::No);
        u.window->startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!u.fx.asker.asked.isEmpty(), 20000);
        const QString text = u.fx.asker.asked.constFirst().text;
        QVERIFY2(text.startsWith(u"Das automatische Update ist leider fehlgeschlagen!\r\n\r\nGrund: "_s), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(!text.contains(u"Firewall"_s) && !text.contains(u"nicht online"_s), qPrintable(text));
        QCOMPARE(u.program(), "old program"_ba);
        QVERIFY(!u.visible(u"Label1"_s));
        QVERIFY(u.launcher.started.isEmpty());
        // The module rows and the row without a key share a rule: the update could not be checked
        // or fetched, so it must fail before any archive is requested.
        if (!module.isEmpty() || kind == u"no key"_s) {
            // A whole sentence that names the part, then what to do; and no archive was fetched.
            QVERIFY2(module.isEmpty() || text.contains(u"„"_s + module + u"“"_s), qPrintable(text));
            // A request for the version text may be in the list; only paths below /downloads/ are
            // ruled out.
            for (const LocalHttpServer::Request &request : u.server.requests())
                QVERIFY2(!request.target.startsWith("/downloads/"), request.target.constData());
        }
    }

    // An archive that is signed but cannot be unpacked safely is refused with its reason, never
    // shown as success, and nothing of it lands, not even through a link in the program folder.
    void unpackRefusalSaysWhy_data()
    {
        QTest::addColumn<QList<RawEntry>>("entries");
        // Has two uses: with no entries it is the whole archive, and as "claims N" it makes the
        // built archive state N bytes as its entry's size.
        QTest::addColumn<QByteArray>("raw"); // the archive as it stands, when not built from entries
        QTest::addColumn<QString>("reason");
        const QByteArray program = "new program";
        // Stands first in the rows about paths, so that the refusal of the second entry must also
        // keep this valid one from being installed.
        const RawEntry good{"karvolin-dexamora", program};
        const QString outside = u"Eintrag außerhalb des Zielordners"_s;
        QTest::newRow("dot-dot") << QList<RawEntry>{good, {"../escaped", "x"}} << QByteArray() << outside;
        QTest::newRow("absolute") << QList<RawEntry>{good, {"/tmp/escaped", "x"}} << QByteArray() << outside;
        QTest::newRow("backslash") << QList<RawEntry>{good, {"..\\escaped", "x"}} << QByteArray() << outside;
        // The third value turns the entry into a symbolic link, with its data as the target.
        QTest::newRow("link entry") << QList<RawEntry>{good, {"karvolin-dexamora-link", "/etc/passwd", true}}
                                    << QByteArray() << outside;
        // The name is harmless by itself. It leads outside because plugins in the program folder
        // is a link, made in the test below.
        QTest::newRow("through the linked plugins folder")
            << QList<RawEntry>{good, {"plugins/libevil.so", "x"}} << QByteArray() << outside;
        // 8 * 1024 * 1024 zero bytes, 8,388,608 in all, compress to a tiny archive, so the size of
        // the download gives no hint of the size unpacked.
        QTest::newRow("bomb") << QList<RawEntry>{{"karvolin-dexamora", QByteArray(8 * 1024 * 1024, '\0')}} << QByteArray()
                              << u"größer als erlaubt"_s;
        // The same data, but the archive states 1000 bytes. The refusal therefore cannot rest on
        // the stated size alone; what comes out while unpacking has to count.
        QTest::newRow("lying size") << QList<RawEntry>{{"karvolin-dexamora", QByteArray(8 * 1024 * 1024, '\0')}}
                                    << "claims 1000"_ba << u"größer als erlaubt"_s;
        QTest::newRow("no archive at all") << QList<RawEntry>{} << "not a zip archive"_ba << u"Das Archiv des Updates"_s;
    }
    void unpackRefusalSaysWhy()
    {
        QFETCH(QList<RawEntry>, entries);
        QFETCH(QByteArray, raw);
        QFETCH(QString, reason);
        Updater u;
        const QString outside = u.fx.dir.filePath(u"outside"_s);
        QVERIFY(QDir().mkpath(outside));
        // The link is in place before the update, as on a system whose plugins folder lives
        // elsewhere. It must still be there afterwards, and its target must stay empty.
        QVERIFY(QFile::link(outside, u.bin + u"/plugins"_s));
        QByteArray archive = raw;
        if (!entries.isEmpty()) {
            QTemporaryDir dir;
            // Built with the raw writer, since these archives need links, paths that leave the
            // folder and false sizes.
            QVERIFY(buildZip(dir.filePath(u"a.zip"_s), entries));
            archive = AtomicFile::read(dir.filePath(u"a.zip"_s), test::AnyFileBytes).value_or(QByteArray());
            if (raw.startsWith("claims "))
                claimSize(archive, raw.mid(7).toUInt());
        }
        // Signing comes last, after the size has been changed, so the signature is valid for the
        // final bytes and the refusal has to come from the unpack step.
        u.serveSigned(u"/downloads/vantor-exe.zip"_s, archive, u.keys);
        u.open();
        QSignalSpy finished(u.window.get(), &UpdateDownload::finished);
        u.window->startCheck();
        // The download succeeds in all rows, because the signature fits whatever was served.
        QTRY_VERIFY_WITH_TIMEOUT(u.visible(u"Label8"_s), 20000);
        QVERIFY(!u.visible(u"Label1"_s));
        u.fx.timers.advance(3000); // unpack
        QCOMPARE(u.fx.asker.asked.size(), 1);
        const QString text = u.fx.asker.asked.constFirst().text;
        QVERIFY2(text.startsWith(u"Das Update wurde nicht installiert.\r\n\r\nGrund: Das Archiv des Updates "_s), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(!text.contains(u"Fehler beim Download"_s), qPrintable(text));
        // Moves past the moment at which a good update would start and show its success, to prove
        // that neither label appears after a refusal.
        u.fx.timers.advance(6000);
        QVERIFY(!u.visible(u"Label1"_s));
        QVERIFY(!u.visible(u"Label3"_s));
        QCOMPARE(u.program(), "old program"_ba);
        // Hidden and system entries are listed too, so that a dot file or a dangling link left
        // behind would be noticed.
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
        // Exactly the old program and the link remain: no new file, no half-written one and no
        // temporary one.
        QCOMPARE(QDir(u.bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{u"karvolin-dexamora"_s, u"plugins"_s}));
        // The installed program again, and the end.
        QCOMPARE(u.launcher.started, QStringList{u.bin + u"/karvolin-dexamora"_s});
        u.fx.timers.advance(12000);
        QCOMPARE(finished.size(), 1);
    }

    // The download shows itself with its progress and "Abbrechen" while it runs, however slow
    // the server: a cancel ends it and starts the installed program again; a server that all
    // but stops ends it at the stall limit, with that reason.
    void slowDownloadShowsProgress_data()
    {
        QTest::addColumn<int>("trickleMs"); // the archive comes a byte every so many ms
        QTest::addColumn<bool>("cancel");
        // At a byte every 2 ms about 750 bytes arrive in 1.5 seconds, far above the limit of 20;
        // at 400 ms it is 3 or 4, which counts as a stall.
        QTest::newRow("cancelled while it moves") << 2 << true;
        QTest::newRow("server all but stops") << 400 << false;
    }
    void slowDownloadShowsProgress()
    {
        QFETCH(int, trickleMs);
        QFETCH(bool, cancel);
        Updater u;
        u.serveQuickArchive("new program", u.keys);
        // 200,000 bytes at 2 ms each take at least 400 seconds, so the download cannot end by
        // itself before the cancel. The content is no archive, but neither row gets as far as
        // checking it.
        LocalHttpServer::Response slow = ok(QByteArray(200000, 'x'));
        slow.trickleMs = trickleMs;
        u.server.setResponse(u"/downloads/vantor-exe.zip"_s, slow);
        // Fewer than 20 bytes in 1.5 seconds is a stall; a byte every 2 ms is not.
        u.setup.downloadOptions.stallTimeoutMs = 1500;
        // Both limits are lowered through the setup before open(). They are measured in real time,
        // not on the fixture's manual clock.
        u.setup.downloadOptions.stallBytes = 20;
        u.open();
        QSignalSpy finished(u.window.get(), &UpdateDownload::finished);
        u.window->startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(u.visible(u"DownloadProgressBar"_s), 20000);
        QVERIFY(u.window->isVisible());
        QVERIFY(u.visible(u"Command2"_s));
        // The same button carries two captions: Abbrechen while the download runs, and Ende after
        // a failure that was answered with No.
        QCOMPARE(u.window->controlProperty(u"Command2"_s, ControlProperty::Text).toString(), u"Abbrechen"_s);
        if (cancel) {
            QTRY_VERIFY(u.window->controlProperty(u"DownloadLabel"_s, ControlProperty::Text)
                            .toString()
                            .startsWith(u"Das Update wird geladen: "_s));
            // The download's panel reads whole, its cancel at hand.
            QCoreApplication::processEvents();
            WindowFit::saveShot(u.window.get(), u"UpdateDownload download"_s);
            const QStringList faults = WindowFit::faults(u.window.get());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n    "_s)));
            u.window->pressControl(u"Command2"_s);
            // The restart is put on the manual clock, so a single millisecond is enough to let it
            // run.
            u.fx.timers.advance(1);
            QCOMPARE(u.launcher.started, QStringList{u.bin + u"/karvolin-dexamora"_s});
            // The user ended the download knowingly, so neither a failure message nor a question
            // follows.
            QVERIFY(u.fx.asker.asked.isEmpty());
            QVERIFY(!u.visible(u"DownloadProgressBar"_s));
        } else {
            // Well within a total limit of minutes: the stall limit ends it.
            QTRY_VERIFY_WITH_TIMEOUT(!u.fx.asker.asked.isEmpty(), 8000);
            // The stall is told with its own reason, and the text must not blame a firewall.
            const QString text = u.fx.asker.asked.constFirst().text;
            QVERIFY2(text.startsWith(u"Das automatische Update ist leider fehlgeschlagen!\r\n\r\nGrund: Der Update-Server "
                                     u"sendet (fast) nichts mehr"_s),
                     qPrintable(text));
            QVERIFY2(!text.contains(u"Firewall"_s), qPrintable(text));
        }
        // Whether cancelled or stalled, the installed program is unchanged and no success is
        // shown.
        QCOMPARE(u.program(), "old program"_ba);
        QVERIFY(!u.visible(u"Label1"_s));
    }

    void timeOut()
    {
        Updater u;
        // The version text would arrive after 3000 ms, but the limit set next is 200 ms, so the
        // check gives up before any archive is involved.
        u.server.setResponse(u"/Version/KARVOLIN-DEXAMORA.txt"_s, ok("0017;2012/4.4", 3000));
        u.setup.versionTimeLimitMs = 200;
        u.open();
        u.window->startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!u.fx.asker.asked.isEmpty(), 20000);
        // A time-out of the version check has a title and text of its own, unlike a failed
        // download, whose title is Fehler.
        QCOMPARE(u.fx.asker.asked.constFirst().title, u"Update-Manager"_s);
        QCOMPARE(u.fx.asker.asked.constFirst().text,
                 u"Zur Durchführung des Updates ist es notwendig, dass Sie online sind!"_s);
        // Another try is offered, and the installed program is not started by itself.
        QVERIFY(u.visible(u"Command1"_s));
        QVERIFY(u.launcher.started.isEmpty());
    }
};

KD_WINDOW_FIT_MAIN(TestUpdateDownload)
#include "tst_updatedownload.moc"
