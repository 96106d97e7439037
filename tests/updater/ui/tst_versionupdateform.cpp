/*
 * Drives the update window from the version check to the start of the downloaded updater, against
 * a local HTTP server and recording services. A test builds a Program, changes its state before
 * the window loads, and usually calls check(), which serves a version text and waits until the
 * window has dealt with it. Command3 then starts the download, and the test reads the outcome from
 * the launcher, the bytes of the updater file, the state flags and the messages asked. Server
 * responses and queued answers must be in place before the press that needs them. Nothing carries
 * over between tests, because each test function has its own Program.
 */
#include "updater/ui/VersionUpdateForm.h"

#include "session/UnloadLists.h"
#include "session/ui/AppWindow.h"

#include "record/AtomicFile.h"

#include "FakePlatform.h"
#include "FlowFixture.h"
#include "LocalHttpServer.h"
#include "TestKeys.h"
#include "TestSupport.h"
#include "WindowFit.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

const QString kWindow = u"VersionUpdateForm"_s;

FlowFixture::Options options()
{
    // The fake services are what launcher() and the tests cast the platform's services to; those
    // are static casts, so fakeServices must stay on. With manual timers a test moves the time
    // itself, as flagFile() does with advance(200).
    FlowFixture::Options o;
    o.fakeServices = true;
    o.manualTimers = true;
    return o;
}

// Serves the body whole with status 200. Tests that need a slow or broken transfer take this
// response and set trickleMs, delayMs or cutAfter on it.
LocalHttpServer::Response ok(const QByteArray &body)
{
    return {200, body, "application/octet-stream", 0};
}

// The main program over a temporary folder, its program folder holding the installed updater,
// the update server on 127.0.0.1.
struct Program
{
    Program()
    {
        // The order matters: the server must run before its address goes into the settings, and
        // the program folder must exist before the updater file is written into it.
        QVERIFY(server.start());
        bin = fx.dir.filePath(u"bin"_s);
        QDir().mkpath(bin);
        // The known content is the marker for "not replaced": tests compare updater() with it
        // after a cancelled, broken or refused download.
        QVERIFY(AtomicFile::write(bin + u"/vantor-update"_s, "installed updater"));
        serverAt(server.url(u"/"_s));
        // The factory captures this, so a Program must stay where it was built: a copy or a move
        // would leave the factory pointing at the old object.
        fx.windows.add(kWindow, [this] { return std::make_unique<VersionUpdateForm>(fx.ctx, bin); });
        // Base line for the version texts of the tests, which have the form "key;version".
        // "0017;2012/4.4" is a higher version with the same key, "0018;2013/1.0" a higher version
        // with another key.
        fx.state.ProgrammVersion = u"2012/4.3"_s;
        fx.state.ProgrammJahrgang = u"0017"_s;
        // The last check was before today: a quick update is allowed.
        fx.state.versionDat.LetzterUpdateCheckDatum = QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0));
    }

    // Writes the address to the first settings file and then reads the settings anew from the
    // whole list. It may be called again to point the program at another server, as
    // untrustedServerSaysSo() does before it loads the window.
    void serverAt(const QUrl &address)
    {
        const QString ini = fx.paths().settingsFiles().constFirst();
        QDir().mkpath(QFileInfo(ini).path());
        {
            // The block ends the life of the QSettings object, whose destructor writes pending
            // values to the file. Without it InstallationSettings could read the file before the
            // address and the key are in it.
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(u"Installation/UpdateServerAdresse"_s, address.toString());
            // The public half of this Program's own key pair. An updater signed with keys.sign()
            // therefore passes the signature test, and one signed with another TestKeys is
            // refused.
            settings.setValue(u"Installation/DownloadSchluessel"_s, keys.publicBase64());
        }
        fx.platform.settings = InstallationSettings(fx.paths().settingsFiles());
    }
    // Tests call this again and again and rely on getting the window that is already loaded, with
    // the offer of the last check still in it.
    ManagedWindow *load() { return fx.windows.load(kWindow); }
    bool visible(const QString &control) { return fx.visible(kWindow, control); }
    // Presses `command1` and waits for the answer.
    void check(const QByteArray &versionText)
    {
        server.setResponse(u"/DatenPerDownload/KARVOLIN-DEXAMORA.txt"_s, ok(versionText));
        load()->pressControl(u"command1"_s);
        // The wait tests its condition before it lets events run, so StatusFrame has to be visible
        // as soon as the press returns. Otherwise the wait would end before the answer has come.
        QTRY_VERIFY_WITH_TIMEOUT(!visible(u"StatusFrame"_s), 20000);
    }
    RecordingLauncher &launcher() { return static_cast<RecordingLauncher &>(*fx.platform.programLauncher); }
    // A file that cannot be read gives an empty array, so a comparison with the expected bytes
    // fails as an ordinary test failure.
    QByteArray updater() { return AtomicFile::read(bin + u"/vantor-update"_s, test::AnyFileBytes).value_or(QByteArray()); }

    FlowFixture fx{options()};
    LocalHttpServer server;
    TestKeys keys;
    QString bin;
};

} // namespace

class TestVersionUpdateForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answer_data()
    {
        QTest::addColumn<QByteArray>("versionText");
        QTest::addColumn<QString>("installedKey");
        QTest::addColumn<QString>("offered"); // the hint panel shown, "" none
        // Traced from the base line: 4.4 is above 4.3, the keys are both "0017" and the last check
        // was three days ago, so the quick panel is expected.
        QTest::newRow("higher, quick") << "0017;2012/4.4"_ba << u"0017"_s << u"Hinweis_SchnellDownload"_s;
        // The version is higher too, but "0018" differs from the installed "0017", and that alone
        // turns the offer into the full download.
        QTest::newRow("higher, other release") << "0018;2013/1.0"_ba << u"0017"_s << u"Hinweis_KomplettDownload"_s;
        QTest::newRow("equal") << "0017;2012/4.3"_ba << u"0017"_s << QString();
        // An older version on the server is treated like an equal one: no offer, and the window
        // calls the installed version current.
        QTest::newRow("lower") << "0017;2011/3.1"_ba << u"0017"_s << QString();
    }
    void answer()
    {
        QFETCH(QByteArray, versionText);
        QFETCH(QString, installedKey);
        QFETCH(QString, offered);
        Program p;
        // Replaces the key set by the constructor. It has to happen before check(), which loads
        // the window and asks the server.
        p.fx.state.ProgrammJahrgang = installedKey;
        p.check(versionText);
        // The check starts the watchdog with 10000, and a well-formed answer stops it whether or
        // not it brings an offer. malformedOrSameDayCheck() shows the opposite case.
        QVERIFY(p.fx.log.calls.contains(u"TimerautomatischerUpdatecheckFehler 10000"_s));
        QVERIFY(p.fx.log.calls.contains(u"TimerautomatischerUpdatecheckFehler stop"_s));
        QVERIFY(p.visible(u"Text1"_s));
        // Command3 and Label1 come with an offer of either kind, Label2 without one. For an empty
        // "offered" both panel comparisons below expect false, so at most one panel is visible in
        // a row.
        QCOMPARE(p.visible(u"Command3"_s), !offered.isEmpty());
        QCOMPARE(p.visible(u"Label1"_s), !offered.isEmpty());
        QCOMPARE(p.visible(u"Hinweis_SchnellDownload"_s), offered == u"Hinweis_SchnellDownload");
        QCOMPARE(p.visible(u"Hinweis_KomplettDownload"_s), offered == u"Hinweis_KomplettDownload");
        QCOMPARE(p.visible(u"Label2"_s), offered.isEmpty());
        if (offered.isEmpty()) {
            QCOMPARE(p.fx.control(kWindow, u"Label2"_s, ControlProperty::Text).toString(),
                     u"Dies ist bereits die aktuelle Version!"_s);
            // A double click offers the update all the same.
            p.fx.asker.answers.enqueue(Prompt::Answer::Yes);
            // ManagedWindow is cast across to QWidget to reach the child by its object name. The
            // answer queued above must already be there, since the double click asks its question
            // at once.
            auto *label2 = dynamic_cast<QWidget *>(p.load())->findChild<QWidget *>(u"Label2"_s);
            QTest::mouseDClick(label2, Qt::LeftButton);
            QVERIFY(p.visible(u"Command3"_s));
        }
        // The label shows the installed version, not the offered one, in all rows: "2012/4.3" is
        // split at the slash into year 2012 and version 4.3.
        QCOMPARE(p.fx.control(kWindow, u"AktuelleVersionLabel"_s, ControlProperty::Text).toString(),
                 u"KARVOLINDEXAMORA 2012 / Version 4.3"_s);
    }

    void malformedOrSameDayCheck()
    {
        Program p;
        // The page arrives with status 200, so the request itself succeeds; it is the missing
        // "key;version" form that makes the window show the error picture.
        p.check("<html>Wartungsarbeiten</html>");
        QVERIFY(!p.visible(u"Command3"_s));
        QVERIFY(p.visible(u"FehlerPicture"_s));
        // The watchdog stays on and reports the check.
        QVERIFY(!p.fx.log.calls.contains(u"TimerautomatischerUpdatecheckFehler stop"_s));

        // A second check on the same day means a full installation, even with equal release keys.
        p.check("0017;2012/4.4");
        // The same text brings the quick offer in answer(). Here the failed first check has
        // already used up the day, although the Program started with a last check three days back.
        QVERIFY(p.visible(u"Hinweis_KomplettDownload"_s));
        QVERIFY(!p.visible(u"Hinweis_SchnellDownload"_s));
        QCOMPARE(p.fx.control(kWindow, u"Label10"_s, ControlProperty::Text).toString(),
                 u"Beim Schnellupdate ist ein Problem aufgetreten. Deshalb wird nun"_s);
        // This flag, UpdateLaeuftFlag and BeendenOhneFeedbackFlag are set as -1 and cleared as 0,
        // while AutomatischerUpdateCheckFlag uses 1 and 0. Comparing one of the former with 1
        // would fail.
        QCOMPARE(p.fx.state.versionDat.KomplettInstallationFlag, qint16(-1));
    }

    // An update server whose certificate is refused is named as such: being offline or a
    // firewall explains nothing, and the main window's watchdog says nothing later.
    void untrustedServerSaysSo()
    {
        Program p;
        LocalHttpServer untrusted(LocalHttpServer::Transport::Tls);
        QVERIFY(untrusted.start());
        // A valid, higher version is served on purpose: if the window took the answer despite the
        // certificate, Command3 would appear and the test would fail.
        untrusted.setResponse(u"/DatenPerDownload/KARVOLIN-DEXAMORA.txt"_s, ok("0017;2012/4.4"));
        p.serverAt(untrusted.url(u"/"_s));
        // check() cannot be used here because it sets its response on p.server, not on the TLS
        // server, so the press and the wait are repeated.
        p.load()->pressControl(u"command1"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!p.visible(u"StatusFrame"_s), 20000);
        QCOMPARE(p.fx.asker.asked.size(), 1);
        const QString text = p.fx.asker.asked.constFirst().text;
        QVERIFY2(text.contains(u"Grund: Der Update-Server ist nicht vertrauenswürdig"_s), qPrintable(text));
        // A refused certificate is reported by one message instead of the error picture. The
        // button for the check is visible again, so the user can try once more.
        QVERIFY(!p.visible(u"FehlerPicture"_s));
        QVERIFY(!p.visible(u"Command3"_s));
        QVERIFY(p.visible(u"command1"_s));
        QVERIFY(p.fx.log.calls.contains(u"TimerautomatischerUpdatecheckFehler stop"_s));
    }

    void automaticCheckShowsOnlyANewerVersion()
    {
        Program p;
        // Must be set before check() loads the window, so that the check counts as an automatic
        // one.
        p.fx.state.vantorCfg.AutomatischerUpdateCheckFlag = 1;
        p.check("0017;2012/4.3");
        // The window is loaded and has done its check, yet stays hidden because 4.3 equals the
        // installed version. The second check runs in the same loaded window and brings it up.
        QVERIFY(!p.load()->isWindowVisible());
        p.check("0017;2012/4.4");
        QVERIFY(p.load()->isWindowVisible());
        // 26 blanks before it, two after "Es".
        QCOMPARE(p.load()->caption(), QString(26, u' ') + u"Wichtiger Hinweis: Es  gibt eine neue Version des Karvolindexamoras!!!"_s);
    }

    // The notice of the automatic check is placed over the main window and stays whole on the
    // screen, its title bar included, wherever the main window stands and whether or not it is
    // shown yet.
    void automaticNoticeStaysOnTheScreen_data()
    {
        QTest::addColumn<QRect>("main"); // the main window's place; empty: not shown yet
        QTest::newRow("main window not shown yet") << QRect();
        // The case for the upper edge: the middle of this window is only 45 pixels below the top
        // of the screen, so a notice higher than 90 that was centred on it would begin above the
        // screen.
        QTest::newRow("small main window at the top") << QRect(0, 0, 320, 90);
        QTest::newRow("main window low on the screen") << QRect(500, 480, 300, 100);
    }
    void automaticNoticeStaysOnTheScreen()
    {
        QFETCH(QRect, main);
        Program p;
        // The fixture's own main window has to go first, so that the load below builds the one
        // registered here, a real AppWindow with a position.
        p.fx.windows.unload(WindowNames::Vantor);
        // The return type is spelled out because make_unique gives a pointer to AppWindow, while
        // the factory has to return one to ManagedWindow. "main" is captured by value, p by
        // reference.
        p.fx.windows.add(WindowNames::Vantor, [&p, main]() -> std::unique_ptr<ManagedWindow> {
            auto window = std::make_unique<AppWindow>(p.fx.ctx, WindowNames::Vantor, u"KARVOLIN-DEXAMORA"_s);
            // What the update window sets on the main window when it closes.
            new QPushButton(u"OnlineButton"_s, window.get());
            // The string given to the constructor is the button's text. Lookups go by object name,
            // which has to be set separately.
            window->findChild<QPushButton *>()->setObjectName(u"OnlineButton"_s);
            (new QLabel(window.get()))->setObjectName(u"PictureWarten"_s);
            // A default QRect is null, so in the first row the main window exists but is neither
            // placed nor shown.
            if (!main.isNull()) {
                window->setGeometry(main);
                window->show();
            }
            return window;
        });
        QVERIFY(p.fx.windows.load(WindowNames::Vantor));
        p.fx.state.vantorCfg.AutomatischerUpdateCheckFlag = 1;
        p.check("0017;2012/4.4");
        auto *notice = dynamic_cast<QWidget *>(p.load());
        QVERIFY(notice->isVisible());
        // The available area leaves out task bars and the like, and frameGeometry() counts the
        // title bar and borders, which geometry() would not. The check is repeated for a while
        // because a window system may add the frame or move the window after it is shown.
        const QRect screen = notice->screen()->availableGeometry();
        QTRY_VERIFY2(screen.contains(notice->frameGeometry()),
                     qPrintable(u"%1,%2 %3x%4"_s.arg(notice->frameGeometry().x()).arg(notice->frameGeometry().y())
                                    .arg(notice->frameGeometry().width()).arg(notice->frameGeometry().height())));
    }

    void updateStartsTheVerifiedUpdater_data()
    {
        QTest::addColumn<QByteArray>("versionText");
        QTest::addColumn<bool>("quick");
        QTest::newRow("quick") << "0017;2012/4.4"_ba << true;
        QTest::newRow("full") << "0018;2013/1.0"_ba << false;
    }
    void updateStartsTheVerifiedUpdater()
    {
        QFETCH(QByteArray, versionText);
        QFETCH(bool, quick);
        Program p;
        p.check(versionText);
        const QByteArray updater = "new updater";
        p.server.setResponse(u"/downloads/vantor-update"_s, ok(updater));
        // The signature covers exactly the bytes served above. Both responses are set before
        // Command3 is pressed, since the press starts the download.
        p.server.setResponse(u"/downloads/vantor-update.sig"_s, ok(p.keys.sign(updater)));
        p.load()->pressControl(u"Command3"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!p.launcher().started.isEmpty(), 20000);
        // One start is expected, and from the installed path: the verified download has replaced
        // the file there, which the next comparison proves by its content.
        QCOMPARE(p.launcher().started, QStringList{p.bin + u"/vantor-update"_s});
        QCOMPARE(p.updater(), updater);
        // The flag stays set once the updater has been started. After a cancelled, stalled or
        // refused download it is back at 0.
        QCOMPARE(p.fx.state.start.UpdateLaeuftFlag, qint16(-1));
        // The program runs on until the updater asks it to end, for either kind.
        QVERIFY(!p.fx.log.unloads.contains(u"Vantor"_s));
        QVERIFY(p.visible(u"DownloadWartenPicture"_s));
        QVERIFY(!p.visible(u"Hinweis_SchnellDownload"_s) && !p.visible(u"Hinweis_KomplettDownload"_s));
        QCOMPARE(p.visible(u"Command3"_s), false);
        Q_UNUSED(quick)
    }

    // The updater's download shows how far it has come, and "Abbrechen" ends it: nothing
    // replaces the installed updater, nothing starts, and the program may end again. A server
    // that all but stops ends it at the stall limit with that reason.
    void updaterDownloadShowsProgress_data()
    {
        QTest::addColumn<int>("trickleMs");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled while it moves") << 2 << true;
        QTest::newRow("server all but stops") << 400 << false;
    }
    void updaterDownloadShowsProgress()
    {
        QFETCH(int, trickleMs);
        QFETCH(bool, cancel);
        Program p;
        // The limit of 1500 lets the stalled row end well within the 8000 the test waits for its
        // message. The row that is cancelled must trickle fast enough to stay clear of it.
        p.fx.platform.downloadOptions.stallTimeoutMs = 1500;
        p.fx.platform.downloadOptions.stallBytes = 20;
        p.check("0018;2013/1.0");
        // The size keeps the sums simple: 100000 bytes at 1000 to the kB are 100 kB, so 7 kB on
        // the label must be 7 on a bar that ends at 100.
        const QByteArray updater(100000, 'u');
        LocalHttpServer::Response slow = ok(updater);
        slow.trickleMs = trickleMs;
        p.server.setResponse(u"/downloads/vantor-update"_s, slow);
        p.server.setResponse(u"/downloads/vantor-update.sig"_s, ok(p.keys.sign(updater)));
        p.load()->pressControl(u"Command3"_s);
        // Checked without waiting: frame, cancel button and the mark for long work must all be
        // there when the press returns.
        QVERIFY(p.visible(u"UpdaterDownloadFrame"_s));
        QVERIFY(p.visible(u"Command2"_s));
        QVERIFY(p.fx.ctx.ledger.longWork.isRunning());
        if (cancel) {
            QTRY_VERIFY(p.fx.control(kWindow, u"UpdaterProgressLabel"_s, ControlProperty::Text)
                            .toString()
                            .contains(u" von 100 kB"_s));
            // The bar stands where the label says: a kB of the 100 kB is a percent.
            const auto kilobytes = [&p] {
                static const QRegularExpression done(u": (\\d+) von 100 kB"_s);
                const QRegularExpressionMatch match =
                    done.match(p.fx.control(kWindow, u"UpdaterProgressLabel"_s, ControlProperty::Text).toString());
                // Returns -1 while the label has no matching text, so the wait for at least 1
                // covers that case as well.
                return match.hasMatch() ? match.captured(1).toInt() : -1;
            };
            // Waits for the first whole kB, as comparing bar and label at 0 would prove nothing.
            // No events run between the two readings below, so both belong to the same moment.
            QTRY_VERIFY_WITH_TIMEOUT(kilobytes() >= 1, 20000);
            const auto *bar = dynamic_cast<QWidget *>(p.load())->findChild<QProgressBar *>(u"UpdaterProgressBar"_s);
            QVERIFY(bar);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->value(), kilobytes());
            WindowFit::saveShot(dynamic_cast<QWidget *>(p.load()), u"VersionUpdateForm updater download"_s);
            p.load()->pressControl(u"Command2"_s);
            // Cancelling closes the window itself, and without a message, since the user asked for
            // it. The stalled row below must give its reason.
            QTRY_VERIFY(!p.fx.windows.isLoaded(kWindow));
            QVERIFY(p.fx.asker.asked.isEmpty());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!p.fx.asker.asked.isEmpty(), 8000);
            const QString text = p.fx.asker.asked.constFirst().text;
            QVERIFY2(text.contains(u"Der Update-Server sendet (fast) nichts mehr"_s), qPrintable(text));
        }
        // Both ways of ending must leave the same state: no long work marked as running, nothing
        // started, the old updater in place and the flag cleared.
        QVERIFY(!p.fx.ctx.ledger.longWork.isRunning());
        QVERIFY(p.launcher().started.isEmpty());
        QCOMPARE(p.updater(), "installed updater"_ba);
        QCOMPARE(p.fx.state.start.UpdateLaeuftFlag, qint16(0));
    }

    // A window opened during the updater's download (the CV data entry, a new application) passes
    // the update window by: the download goes on to the updater. Closed by its own "Abbrechen"
    // or with the program, the window leaves no update running behind.
    void otherWindowsLeaveTheDownloadRunning()
    {
        Program p;
        p.check("0018;2013/1.0");
        const QByteArray updater(20000, 'u');
        LocalHttpServer::Response slow = ok(updater);
        slow.trickleMs = 0;
        // The delay keeps the download open while the three lists are unloaded below; with an
        // instant answer the test could miss the overlap it is about.
        slow.delayMs = 300;
        p.server.setResponse(u"/downloads/vantor-update"_s, slow);
        p.server.setResponse(u"/downloads/vantor-update.sig"_s, ok(p.keys.sign(updater)));
        p.load()->pressControl(u"Command3"_s);
        // If one of these lists took the update window along, the download would end as it does
        // for q below, and the launcher would never be called.
        for (const QStringList &list : {UnloadLists::neuLaden(), UnloadLists::profiLaden(), UnloadLists::neuAltLaden()})
            p.fx.windows.unload(list);
        QVERIFY(p.fx.windows.isLoaded(kWindow));
        QTRY_COMPARE_WITH_TIMEOUT(p.launcher().started, QStringList{p.bin + u"/vantor-update"_s}, 20000);
        QCOMPARE(p.updater(), updater);
        QVERIFY(p.fx.asker.asked.isEmpty());

        // Unloaded with the program while a download runs: no update is left running.
        Program q;
        q.check("0018;2013/1.0");
        q.server.setResponse(u"/downloads/vantor-update"_s, slow);
        // Each Program has its own key pair, so the updater is signed anew with q's keys; the slow
        // response can be reused as it is.
        q.server.setResponse(u"/downloads/vantor-update.sig"_s, ok(q.keys.sign(updater)));
        q.load()->pressControl(u"Command3"_s);
        QCOMPARE(q.fx.state.start.UpdateLaeuftFlag, qint16(-1));
        // Unloading the window by name ends the update at once: the flag goes from -1 to 0 without
        // any wait.
        q.fx.windows.unload(kWindow);
        QCOMPARE(q.fx.state.start.UpdateLaeuftFlag, qint16(0));
        QVERIFY(q.launcher().started.isEmpty());
        QCOMPARE(q.updater(), "installed updater"_ba);
    }

    // An updater download whose line breaks off says after how much of it: neither being
    // offline nor a status of the server explains it, and nothing is installed.
    void cutDownloadSaysHowMuchCame()
    {
        Program p;
        p.check("0018;2013/1.0");
        // The message counts 1000 bytes to the kB, drops the rest and groups with a dot: the cut
        // at 2'000'000 bytes gives 2.000, and 4'000'251 bytes give 4.000.
        const QByteArray updater = noise(4'000'251);
        LocalHttpServer::Response cut = ok(updater);
        cut.cutAfter = 2'000'000;
        p.server.setResponse(u"/downloads/vantor-update"_s, cut);
        p.server.setResponse(u"/downloads/vantor-update.sig"_s, ok(p.keys.sign(updater)));
        p.load()->pressControl(u"Command3"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!p.fx.asker.asked.isEmpty(), 20000);
        const QString text = p.fx.asker.asked.constFirst().text;
        QVERIFY2(text.contains(u"Die Verbindung wurde nach 2.000 von 4.000 kB unterbrochen."_s), qPrintable(text));
        // The server had answered with status 200 before the line broke, so naming a status would
        // mislead the user.
        QVERIFY2(!text.contains(u"Status"_s), qPrintable(text));
        QVERIFY(p.launcher().started.isEmpty());
        QCOMPARE(p.updater(), "installed updater"_ba);
    }

    void badSignatureStartsNothing()
    {
        Program p;
        p.check("0018;2013/1.0");
        // A proper signature over the same bytes, but from a foreign key pair. What is refused is
        // thus the key, not a damaged signature.
        TestKeys other;
        p.server.setResponse(u"/downloads/vantor-update"_s, ok("evil"));
        p.server.setResponse(u"/downloads/vantor-update.sig"_s, ok(other.sign("evil")));
        p.load()->pressControl(u"Command3"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!p.fx.asker.asked.isEmpty(), 20000);
        // A full update is offered ("0018" is another release): the message names it and says
        // why the updater program was refused.
        const QString text = p.fx.asker.asked.constFirst().text;
        QVERIFY2(text.startsWith(u"Beim Update ist leider ein Problem aufgetreten.\r\n"
                                 u"Die Signatur des Updates ist nicht gültig"_s),
                 qPrintable(text));
        QVERIFY(p.launcher().started.isEmpty());
        QCOMPARE(p.updater(), "installed updater"_ba);
        // The download page opens; the program stays and will ask about unsaved data.
        const auto &calls = static_cast<RecordingDesktop &>(*p.fx.platform.desktop).calls;
        QCOMPARE(calls.size(), 1);
        // The page is taken from the configured update server, so it follows the address that
        // serverAt() wrote.
        QCOMPARE(calls.constFirst().target, p.server.url(u"/download.php"_s).toString());
        QVERIFY(!p.fx.log.unloads.contains(u"Vantor"_s));
        QCOMPARE(p.fx.state.start.UpdateLaeuftFlag, qint16(0));
    }

    void unsavedDataSavedFirst()
    {
        Program p;
        p.check("0017;2012/4.4");
        // Changed after the check, so the record differs from what was saved when Command3 is
        // pressed. The queued Yes agrees to saving first.
        p.fx.state.record.Vorname = u"Erika"_s;
        p.fx.asker.answers.enqueue(Prompt::Answer::Yes);
        // The count is taken after the check's own request. If it is the same after the press, no
        // download has been asked for.
        const int requests = p.server.requests().size();
        p.load()->pressControl(u"Command3"_s);
        QVERIFY(p.fx.log.presses.contains(u"Vantor.btnSave"_s));
        QCOMPARE(p.fx.state.start.UpdateLaeuftFlag, qint16(0));
        QCOMPARE(p.server.requests().size(), requests);
    }

    void flagFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ends");
        // The line break belongs to the content, so the window has to recognise "True" despite the
        // trailing "\r\n".
        QTest::newRow("True") << "True\r\n"_ba << true;
        QTest::newRow("anything else") << "False\r\n"_ba << false;
    }
    void flagFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, ends);
        Program p;
        QDir().mkpath(p.fx.paths().tempOrdner());
        // The file must be there before the window loads and the timers move. The test then
        // advances by 200 itself, so there is no real waiting.
        QVERIFY(AtomicFile::write(p.fx.paths().updateTempFile(), content));
        p.load();
        p.fx.timers.advance(200);
        // "True" has three effects together: the file is removed, the main window is unloaded and
        // the flag for ending without questions is set. With any other content the file stays and
        // the program runs on.
        QCOMPARE(QFileInfo::exists(p.fx.paths().updateTempFile()), !ends);
        QCOMPARE(p.fx.log.unloads.contains(u"Vantor"_s), ends);
        QCOMPARE(p.fx.state.start.BeendenOhneFeedbackFlag, qint16(ends ? -1 : 0));
    }

    void automaticCheckSwitch()
    {
        Program p;
        // The return type must name the reference: with a deduced type the lambda would return a
        // copy, and the counts would be read from that copy.
        auto autostart = [&p]() -> CountingAutostart & { return static_cast<CountingAutostart &>(*p.fx.platform.autostart); };
        // Marks the NeuAlt window as loaded, whose own Check1 is expected to follow the switch
        // below.
        p.fx.state.NeuAltGeladenFlag = 1;
        p.fx.state.vantorCfg.AutomatischerUpdateCheckFlag = 1;
        ManagedWindow *w = p.load();
        QVERIFY(w->controlProperty(u"Check1"_s, ControlProperty::Value).toBool());
        w->pressControl(u"Check1"_s);
        QCOMPARE(p.fx.state.vantorCfg.AutomatischerUpdateCheckFlag, qint16(0));
        QCOMPARE(p.fx.control(u"NeuAlt"_s, u"Check1"_s, ControlProperty::Value).toBool(), false);
        QVERIFY(autostart().removals >= 1);
        // Earlier steps may have removed the entry more than once, so the exact comparison starts
        // from this count. Switching back on must remove it once more, not leave it alone.
        const int before = autostart().removals;
        w->pressControl(u"Check1"_s);
        QCOMPARE(p.fx.state.vantorCfg.AutomatischerUpdateCheckFlag, qint16(1));
        QCOMPARE(autostart().removals, before + 1);
    }
};

QTEST_MAIN(TestVersionUpdateForm)
#include "tst_versionupdateform.moc"
