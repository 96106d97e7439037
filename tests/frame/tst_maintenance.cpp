/*
 * Exercises the maintenance actions against a temporary program folder: deleting configuration,
 * word list, recent list and single files, recognising service codes, fetching the remote-support
 * tool and removing the autostart entry. Installation fills the folder and records its file list,
 * so a test can name the files that should be gone and prove that the others stayed. Answers to
 * questions are queued in fx.asker before the call, and its asked list shows what was put to the
 * user. Program starts and autostart changes end in recording fakes, and the download comes from a
 * local HTTP server.
 */
#include "frame/startup/AutoRun.h"
#include "frame/maintenance/Maintenance.h"
#include "frame/maintenance/RemoteSupport.h"

#include "FakePlatform.h"
#include "FlowFixture.h"
#include "LocalHttpServer.h"
#include "TestKeys.h"
#include "record/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

#include <optional>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

// The data columns carry this enum through QMetaType. The macro has to stand outside any namespace
// and ahead of its use, hence the full name here.
Q_DECLARE_METATYPE(kd::Maintenance::ServiceCode)

namespace {

void put(const QString &path, const QByteArray &bytes = "x")
{
    // The folder must exist before the file can be written into it. QVERIFY needs a function
    // returning void, and a failure leaves put but not its caller, which runs on with the failure
    // recorded.
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(AtomicFile::write(path, bytes));
}

// A program whose folders hold the files the maintenance actions are about, and some others.
struct Installation
{
    Installation()
    {
        // The fake platform is set before the paths are used, and the snapshot is taken last so
        // that it holds the files just written. Recent lists for both Anna and Bob let a test see
        // that deleting one user's list spares the other's.
        fx.platform = fakePlatform(fx.dir.path());
        const Paths &p = fx.paths();
        for (const QString &file : {p.mainCfg(), p.vantorCfg(), p.userCfg(), p.versionDat(), p.benutzerCfgDatei(u"Anna"_s),
                                    p.sicherungKvs(), p.woerterbuch(), p.letzteDateien(u"Anna"_s),
                                    p.letzteDateien(u"Bob"_s), p.grunddatenDatei(u"Anna"_s), fx.dataFile(u"Firma.kvf"_s),
                                    fx.dataFile(u"Lebenslauf.rtf"_s)})
            put(file);
        before = files();
    }

    QStringList files() const
    {
        QStringList list;
        QDirIterator it(fx.dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            list << QDir(fx.dir.path()).relativeFilePath(it.next());
        // QDirIterator promises no order, so without sorting two equal folders could compare as
        // different.
        list.sort();
        return list;
    }
    QStringList without(const QStringList &gone) const
    {
        // Starts from the snapshot and takes out the given absolute paths, which keeps the sorted
        // order. A path that was not in the snapshot removes nothing, so a wrong name shows as a
        // mismatch with files().
        QStringList left = before;
        for (const QString &file : gone)
            left.removeAll(QDir(fx.dir.path()).relativeFilePath(file));
        return left;
    }

    FlowFixture fx;
    QStringList before;
};

// The service code's download, waited for; the stages it went through land in `stages`.
Maintenance::RemoteSupportOutcome fetchRemoteSupport(AppContext &ctx, QList<Maintenance::RemoteSupportStage> *stages)
{
    RemoteSupport remote(ctx);
    std::optional<Maintenance::RemoteSupportOutcome> outcome;
    // Both signals are connected before start, so one emitted during that call is not lost. The
    // optional tells "not finished yet" from an outcome, and that is what the wait below polls.
    QObject::connect(&remote, &RemoteSupport::stage, &remote, [stages](auto stage) { *stages << stage; });
    QObject::connect(&remote, &RemoteSupport::finished, &remote, [&outcome](auto o) { outcome = o; });
    if (!remote.start(20000))
        return Maintenance::RemoteSupportOutcome::Failed;
    if (!test::waitFor([&outcome] { return outcome.has_value(); }, 30000))
        return Maintenance::RemoteSupportOutcome::Declined;
    return *outcome;
}

} // namespace

class TestMaintenance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void factoryResetDeletesTheTwoConfigFiles()
    {
        Installation i;
        Maintenance::deleteConfigFiles(i.fx.ctx);
        // The configuration files go without a question, and the flag becomes -1. The deletions in
        // deletions() must leave it at 0.
        QCOMPARE(i.fx.state.start.KonfigurationGeloeschtFlag, qint16(-1));
        QCOMPARE(i.files(), i.without({i.fx.paths().mainCfg(), i.fx.paths().vantorCfg()}));
        QCOMPARE(i.fx.asker.asked.size(), 0);
    }

    void deletions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("yes");
        QTest::newRow("word list, yes") << u"woerterbuch"_s << true;
        QTest::newRow("word list, no") << u"woerterbuch"_s << false;
        QTest::newRow("recent list, yes") << u"letzte"_s << true;
        QTest::newRow("recent list, no") << u"letzte"_s << false;
    }
    void deletions()
    {
        QFETCH(QString, action);
        QFETCH(bool, yes);
        Installation i;
        ProgramState &state = i.fx.state;
        // The fields are filled first so that clearing them can be seen: after a yes they must be
        // empty, after a no they must still hold these values.
        state.letzteDateien.LetzteDatenDateiPfad = u"/x/"_s;
        state.letzteDateien.LetzteDatenDateiName = u"Firma.kvf"_s;
        state.letzteDateien.LetztesDeckblattName = u"Deckblatt"_s;
        i.fx.asker.answers << (yes ? Prompt::Answer::Yes : Prompt::Answer::No);
        const bool wordList = action == u"woerterbuch";
        const bool deleted = wordList ? Maintenance::deleteWordList(i.fx.ctx) : Maintenance::deleteRecentList(i.fx.ctx);
        QCOMPARE(deleted, yes);
        QCOMPARE(i.fx.asker.asked.size(), 1);
        QCOMPARE(i.fx.asker.asked.first().buttons, Prompt::Buttons::YesNo);
        // The recent list removed is Anna's; Bob's file is part of the snapshot and has to remain.
        // After a no the folder must equal the snapshot.
        const QString file = wordList ? i.fx.paths().woerterbuch() : i.fx.paths().letzteDateien(u"Anna"_s);
        QCOMPARE(i.files(), yes ? i.without({file}) : i.before);
        QCOMPARE(state.start.KonfigurationGeloeschtFlag, qint16(0));
        if (!wordList) {
            QCOMPARE(state.letzteDateien.LetzteDatenDateiName.isEmpty(), yes);
            QCOMPARE(state.letzteDateien.LetztesDeckblattName.isEmpty(), yes);
            // Deleting the recent list also sets this height to 4530; a refusal leaves it at 0.
            QCOMPARE(state.app.welcomeDialogHeight, yes ? 4530 : 0);
        }
    }

    void deleteOneFileAfterTheQuestion()
    {
        Installation i;
        const QString folder = i.fx.paths().datenOrdner();
        // The answers are used up in order: the first call gets the No and must keep the file, the
        // second gets the Yes and deletes it.
        i.fx.asker.answers << Prompt::Answer::No << Prompt::Answer::Yes;
        QVERIFY(!Maintenance::deleteFileAsked(i.fx.ctx, folder, u"Firma.kvf"_s));
        QCOMPARE(i.files(), i.before);
        QVERIFY(Maintenance::deleteFileAsked(i.fx.ctx, folder, u"Firma.kvf"_s));
        QCOMPARE(i.files(), i.without({i.fx.dataFile(u"Firma.kvf"_s)}));
        const Prompt &question = i.fx.asker.asked.last();
        QCOMPARE(question.title, u"Wichtiger Hinweis"_s);
        QCOMPARE(question.icon, Prompt::Icon::Stop);
        QVERIFY(question.text.startsWith(u"Folgende Datei löschen?\n"));
        QVERIFY(question.text.endsWith(u"Firma.kvf"));
        // Without a selected file nothing is asked and nothing deleted.
        QVERIFY(!Maintenance::deleteFileAsked(i.fx.ctx, folder, QString()));
        QCOMPARE(i.fx.asker.asked.size(), 2);
        QCOMPARE(Maintenance::deletionPatterns(1), QStringList{u"*.kvf"_s});
        QVERIFY(Maintenance::deletionPatterns(2).contains(u"*.odt"_s));
    }

    void serviceCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Maintenance::ServiceCode>("code");
        QTest::newRow("jov") << u"jov"_s << Maintenance::ServiceCode::DeleteConfig;
        // Case does not matter, but the whole text has to match and blanks are not trimmed: "jo",
        // "jovx" and " kyb" all give None.
        QTest::newRow("JOV") << u"JOV"_s << Maintenance::ServiceCode::DeleteConfig;
        QTest::newRow("kyb") << u"Kyb"_s << Maintenance::ServiceCode::RemoteSupport;
        QTest::newRow("not yet complete") << u"jo"_s << Maintenance::ServiceCode::None;
        QTest::newRow("more than the code") << u"jovx"_s << Maintenance::ServiceCode::None;
        QTest::newRow("leading blank") << u" kyb"_s << Maintenance::ServiceCode::None;
    }
    void serviceCodes()
    {
        QFETCH(QString, text);
        QFETCH(Maintenance::ServiceCode, code);
        QCOMPARE(Maintenance::serviceCode(text), code);
    }

    // The remote-support tool: asked for by name, started only when its signature matches.
    void remoteSupport_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::addColumn<bool>("signatureMatches");
        QTest::addColumn<bool>("started");
        QTest::newRow("agreed, signed") << true << true << true;
        QTest::newRow("agreed, signature does not match") << true << false << false;
        QTest::newRow("declined") << false << true << false;
    }
    void remoteSupport()
    {
        QFETCH(bool, agree);
        QFETCH(bool, signatureMatches);
        QFETCH(bool, started);
        Installation i;
        TestKeys maker;
        TestKeys someoneElse;
        const QByteArray tool = "#!/bin/sh\nexit 0\n";
        LocalHttpServer server;
        QVERIFY(server.start());
        const QString path = u"/downloads/karvolindexamora_service-vnc.exe"_s;
        server.setResponse(path, {200, tool, "application/octet-stream", 0});
        // The signature is served beside the tool under the same path plus .sig. In the mismatch
        // row it is a genuine signature over the same bytes but from another key, so just the
        // check against the configured key can reject it.
        server.setResponse(path + u".sig", {200, (signatureMatches ? maker : someoneElse).sign(tool), "application/octet-stream", 0});
        // The settings name the local server and the maker's public key. They are written after
        // the server has started, since its address goes into them, and before the download
        // begins.
        put(i.fx.paths().settingsFiles().first(),
            "[Installation]\nDownloadServerAdresse=" + server.url(u"/"_s).toString().toUtf8()
                + "\nDownloadSchluessel=" + maker.publicBase64().toUtf8() + "\n");
        i.fx.asker.answers << (agree ? Prompt::Answer::Yes : Prompt::Answer::No);

        QList<Maintenance::RemoteSupportStage> stages;
        const auto outcome = fetchRemoteSupport(i.fx.ctx, &stages);

        // The launcher records the path it is given, which is compared below. static_cast makes no
        // check at run time, so this relies on fakePlatform installing a RecordingLauncher.
        const auto *launcher = static_cast<RecordingLauncher *>(i.fx.platform.programLauncher.get());
        const QString file = i.fx.paths().programmDatenOrdner() + u"karvolindexamora_service-vnc.exe";
        const Prompt &confirmation = i.fx.asker.asked.first();
        QCOMPARE(confirmation.buttons, Prompt::Buttons::YesNo);
        QVERIFY(confirmation.text.contains(u"„karvolindexamora_service-vnc.exe“"));
        QList<Maintenance::RemoteSupportStage> expectedStages;
        // Consent leads to the download stage even when the signature is wrong; the starting stage
        // comes after the signature has matched.
        if (agree)
            expectedStages << Maintenance::RemoteSupportStage::Downloading;
        if (started)
            expectedStages << Maintenance::RemoteSupportStage::Starting;
        QCOMPARE(stages, expectedStages);
        QCOMPARE(launcher->started, started ? QStringList{file} : QStringList());
        QCOMPARE(QFileInfo::exists(file), started);
        // Neither outcome may leave a partial .part file, and after a mismatch or a refusal the
        // finished file must be absent too.
        QVERIFY(!QFileInfo::exists(file + u".part"));
        if (!agree) {
            QCOMPARE(outcome, Maintenance::RemoteSupportOutcome::Declined);
            // A refusal has to take effect before any traffic: the server sees no request, and no
            // further message follows the question.
            QVERIFY(server.requests().isEmpty());
            QCOMPARE(i.fx.asker.asked.size(), 1);
        } else if (!started) {
            QCOMPARE(outcome, Maintenance::RemoteSupportOutcome::Failed);
            QCOMPARE(i.fx.asker.asked.last().text, u"Der Download ist fehgeschlagen!"_s);
        } else {
            QCOMPARE(outcome, Maintenance::RemoteSupportOutcome::Started);
            QCOMPARE(i.fx.asker.asked.size(), 1);
        }
    }

    void remoteSupportWithoutServerStartsNothing()
    {
        Installation i;
        QList<Maintenance::RemoteSupportStage> stages;
        QCOMPARE(fetchRemoteSupport(i.fx.ctx, &stages), Maintenance::RemoteSupportOutcome::Failed);
        QVERIFY(stages.isEmpty());
        QCOMPARE(static_cast<RecordingLauncher *>(i.fx.platform.programLauncher.get())->started, QStringList());
        // No download server is configured here, so the failure message is the single prompt: the
        // yes/no question is not reached and no stage is reported.
        QCOMPARE(i.fx.asker.asked.size(), 1);
        QCOMPARE(i.fx.asker.asked.first().text, u"Der Download ist fehgeschlagen!"_s);
    }

    void autostartEntryRemoved()
    {
        Installation i;
        // The factory has to be registered first, because removeEntry works through the AutoRun
        // window: loading it removes the entry once, its save action a second time, and afterwards
        // it must be unloaded again.
        i.fx.windows.add(AutoRun::name(), [&i] { return std::make_unique<AutoRun>(i.fx.ctx); });
        const auto *autostart = static_cast<CountingAutostart *>(i.fx.platform.autostart.get());
        AutoRun::removeEntry(i.fx.ctx);
        QCOMPARE(autostart->removals, 2); // on load and on "Speichern"
        QVERIFY(!i.fx.windows.isLoaded(AutoRun::name()));
        QCOMPARE(i.files(), i.before);
    }
};

// The guiless main creates a QCoreApplication, whose event loop serves the signals and the local
// server without a display.
QTEST_GUILESS_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
