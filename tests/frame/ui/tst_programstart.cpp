#include "ProgramFixture.h"
#include "TestSupport.h"

#include "record/UserCfg.h"
#include "frame/startup/ProgramStart.h"
#include "session/MainWindow.h"
#include "frame/ending/VantorClose.h"
#include "frame/startup/VantorStart.h"
#include "record/VersionDat.h"
#include "app/ProgramMain.h"
#include "record/AtomicFile.h"

#include <algorithm>

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QLabel>
#include <QTest>

#include <sys/stat.h>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// Every file below a folder with its size and modification time.
QStringList snapshot(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.fileName().endsWith(u".lock"))
            continue;
        files << info.filePath() + u' ' + QString::number(info.size()) + u' '
                + QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    return files;
}

} // namespace

class TestProgramStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartWritesItsFilesAndMarksTheProgramRunning()
    {
        ProgramFixture p;
        p.start();

        QVERIFY(p.vantor() && p.vantor()->isVisible());
        QVERIFY(!p.windows.isLoaded(u"Main1"_s));
        QCOMPARE(p.state.language.EingabeSprache(), u"DE"_s);
        QCOMPARE(p.vantor()->caption(), u"KARVOLINDEXAMORA Meridal 2012"_s);
        QVERIFY(QFileInfo(p.paths().datenOrdner()).isDir());
        // The file types are registered only once the shown window has been painted.
        const auto *registration = static_cast<CountingFileTypeRegistration *>(p.platform.fileTypeRegistration.get());
        QVERIFY(registration->programs.isEmpty());
        QTRY_COMPARE(registration->programs, QStringList{u"/opt/karvolin-dexamora/karvolin-dexamora"_s});

        // No crash notice, no word-processor message on a first start.
        QCOMPARE(p.asker.asked.size(), 0);
        QCOMPARE(p.state.AktuellerBenutzer, u"Benutzer1"_s);
        QVERIFY(p.windows.isLoaded(u"NeuAlt"_s));
        QCOMPARE(p.state.start.StartBlockErledigtFlag, qint16(1));

        // vantor.cfg carries the running mark; version.dat is this program's; user.cfg and
        // main.cfg come with the first clean end.
        const VantorCfg cfg = p.vantorCfgOnDisk();
        QCOMPARE(cfg.SitzungLaeuftFlag, qint16(1));
        QCOMPARE(cfg.TextprogrammSuchLaufwerk, u"c:"_s);
        QCOMPARE(cfg.VersionsHinweisDatum.date(), QDate::currentDate());
        // Its copy of the user names has the user the start made.
        QCOMPARE(cfg.Benutzer1Name, u"Benutzer1"_s);
        QCOMPARE(cfg.Benutzer2Name, QString());
        QCOMPARE(p.state.vantorCfg.SitzungLaeuftFlag, qint16(0));
        VersionDat version;
        QVERIFY(version.read(p.paths().versionDat()).complete());
        QCOMPARE(version.ProgrammVersion, u"2012/4.3"_s);
        QCOMPARE(version.ProgrammJahrgang, u"0017"_s);
        QVERIFY(!QFile::exists(p.paths().userCfg()));
        QVERIFY(!QFile::exists(p.paths().mainCfg()));
    }

    // The start pauses twice for 0.1 s while its wait box fills ("nn", then "nnnnn"), so that
    // the box is seen; its last two steps follow at once.
    void startPausesOnlyWhileTheWaitBoxFills()
    {
        ProgramFixture p;
        Main1::Options options;
        options.animate = false;
        p.windows.load<Main1>(WindowNames::Main1)->start(options);
        QList<std::pair<int, QString>> pauses;
        Main1::showMainWindow(p.ctx, [&p, &pauses](int ms) {
            pauses.append({ms, p.vantor()->controlProperty(u"WaitBox"_s, ControlProperty::Text).toString()});
        });
        const QList<std::pair<int, QString>> expected{{100, QString()}, {100, u"nn"_s}};
        QCOMPARE(pauses, expected);
        QCOMPARE(p.vantor()->controlProperty(u"WaitBox"_s, ControlProperty::Text).toString(), QString(13, u'n'));
        QVERIFY(p.windows.isLoaded(u"NeuAlt"_s));
    }

    // The title's last pause builds the main window without showing it; the title's end shows
    // it and runs its start.
    void titleBuildsTheMainWindowBeforeItEnds()
    {
        ProgramFixture p;
        Main1::Options options;
        options.programPath = u"/opt/karvolin-dexamora/karvolin-dexamora"_s;
        options.animate = true;
        p.windows.load<Main1>(WindowNames::Main1)->start(options);
        p.timers.advance(2500); // the version shows: the last pause of 3 s begins
        // The title shows all its texts, which it builds only when it runs.
        const auto *title = p.windows.find<Main1>(WindowNames::Main1);
        QVERIFY(title && title->isVisible());
        const auto shown = [title](const QString &name) {
            const auto *label = title->findChild<QLabel *>(name);
            return label && label->isVisible() ? label->text() : QString();
        };
        QCOMPARE(shown(u"Label1"_s), u"KARVOLIN"_s);
        QCOMPARE(shown(u"Label2"_s), u"DEXAMORA  2012"_s);
        QCOMPARE(shown(u"Label6"_s), u"Meridal"_s);
        QCOMPARE(shown(u"VersionsnummerAnzeige"_s), u"4.3"_s);
        QTRY_VERIFY(p.windows.isLoaded(WindowNames::Vantor));
        QVERIFY(!p.vantor()->isVisible());
        QCOMPARE(p.state.start.StartBlockErledigtFlag, qint16(0));
        QVERIFY(!QFileInfo::exists(p.paths().vantorCfg()));

        p.timers.advance(3000);
        QTRY_VERIFY(!p.windows.isLoaded(WindowNames::Main1));
        QVERIFY(p.vantor()->isVisible());
        QCOMPARE(p.state.start.StartBlockErledigtFlag, qint16(1));
        QVERIFY(p.windows.isLoaded(u"NeuAlt"_s));
    }

    // The online state is asked by the web features that need it, never by the start, first or
    // later: the answer loads the system's network information. Without an update server the
    // automatic update check needs none either.
    void startAsksNoOnlineState()
    {
        for (const bool firstStart : {true, false}) {
            ProgramFixture p;
            auto *online = new FixedOnlineState(true);
            p.platform.onlineState.reset(online);
            if (!firstStart) {
                VantorCfg cfg;
                cfg.ErsterStartErledigtFlag = -1;
                cfg.AutomatischerUpdateCheckFlag = 1;
                cfg.VersionsHinweisDatum = QDateTime::currentDateTime();
                QDir().mkpath(p.paths().programmDatenOrdner());
                QVERIFY(cfg.write(p.paths().vantorCfg()));
            }
            p.start();
            QCoreApplication::processEvents();
            QVERIFY(p.vantor()->isVisible());
            QCOMPARE(online->asked, 0);

            p.vantor()->pressControl(u"UebersetzungCommand"_s);
            QCOMPARE(online->asked, 1);
            QCOMPARE(p.state.app.OnlineStatusFlag, qint16(-1));
        }
    }

    void englishFromMainCfg()
    {
        ProgramFixture p;
        QVERIFY(AtomicFile::write(p.paths().mainCfg(), "\"EN\",0,\"deutsch\",\"2012/4.3\",0,0,0,0,,0,25,0,0,0,"
                                                         "#FALSE#,,#FALSE#,0,0,0\r\n"));
        p.start();
        QCOMPARE(p.state.language.EingabeSprache(), u"EN"_s);
        QCOMPARE(p.state.app.outputLanguage.AusgabeSprache, u"EN"_s);
        QCOMPARE(p.vantor()->caption(), u"Job Application Meridal 2012"_s);
        QCOMPARE(p.vantor()->controlProperty(u"Label2"_s, ControlProperty::Text).toString(), u"... please wait"_s);
        QCOMPARE(p.vantor()->controlProperty(u"EndeButton"_s, ControlProperty::Text).toString(), u"END of program"_s);
        QVERIFY(!p.vantor()->controlProperty(u"LogoImage"_s, ControlProperty::Visible).toBool());
    }

    void commandLineFileIsLoadedWithoutRegistration()
    {
        ProgramFixture p;
        const QString file = p.paths().datenOrdner() + u"Bewerbung Erika.kvf";
        QDir().mkpath(p.paths().datenOrdner());
        QVERIFY(ProgramFixture::writeDataFile(file, u"Erika"_s));
        p.start(file);

        QCOMPARE(p.state.record.Vorname, u"Erika"_s);
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, file);
        QVERIFY(p.state.Kommandozeile.isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(static_cast<CountingFileTypeRegistration *>(p.platform.fileTypeRegistration.get())->programs.isEmpty());
        // The start still reaches its end: the running mark is written in the same run.
        QCOMPARE(p.vantorCfgOnDisk().SitzungLaeuftFlag, qint16(1));
        QCOMPARE(p.state.vantorCfg.LetzteDatei1, file);
    }

    // A data file named relative to the folder the program was started in (a terminal's): the
    // program opens it and keeps its absolute path, so that the recent list and the settings
    // name it wherever the program starts next (the desktop menu starts it in another folder).
    void relativeCommandLineFileIsKeptAbsolute_data()
    {
        QTest::addColumn<QString>("startIn"); // below the data folder
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("in its folder") << QString() << QStringList{u"Bewerbung Erika.kvf"_s};
        QTest::newRow("split at its blank") << QString() << QStringList{u"Bewerbung"_s, u"Erika.kvf"_s};
        QTest::newRow("from a folder beside") << u"Briefe"_s << QStringList{u"../Bewerbung Erika.kvf"_s};
        QTest::newRow("with a dot") << QString() << QStringList{u"./Bewerbung Erika.kvf"_s};
    }
    void relativeCommandLineFileIsKeptAbsolute()
    {
        QFETCH(QString, startIn);
        QFETCH(QStringList, arguments);
        ProgramFixture p;
        const QString file = p.paths().datenOrdner() + u"Bewerbung Erika.kvf";
        const QString startFolder = p.paths().datenOrdner() + startIn;
        QVERIFY(QDir().mkpath(startFolder));
        QVERIFY(ProgramFixture::writeDataFile(file, u"Erika"_s));
        const QString before = QDir::currentPath();
        const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(startFolder));
        p.start(ProgramStart::kommandozeile(QStringList{u"karvolin-dexamora"_s} + arguments, QDir::currentPath()));
        QCOMPARE(p.state.record.Vorname, u"Erika"_s);
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, file);
        QCOMPARE(p.state.saveLoad.GewaehlteDateiPfad, file);
        QCOMPARE(p.state.vantorCfg.LetzteDatei1, file);

        // From another folder the file the list names is still the one.
        QVERIFY(QDir::setCurrent(QDir::rootPath()));
        QVERIFY(QFileInfo(p.state.vantorCfg.LetzteDatei1).isFile());
        QVERIFY(QFileInfo(p.state.saveLoad.GewaehlteDateiPfad).isFile());
    }

    // Damaged settings files at the start: the program starts on the defaults, takes nothing
    // from them into another file, and leaves them and the user's data as they were. Every
    // damaged file is named once in the run, at the start, in German and that the defaults apply;
    // the end names none again.
    void damagedConfigFilesAtStart_data()
    {
        QTest::addColumn<QStringList>("damaged"); // "file=kind"
        QTest::newRow("vantor.cfg a pipe") << QStringList{u"vantor.cfg=pipe"_s};
        QTest::newRow("user.cfg a folder") << QStringList{u"user.cfg=folder"_s};
        QTest::newRow("main.cfg huge") << QStringList{u"main.cfg=huge"_s};
        QTest::newRow("version.dat binary") << QStringList{u"version.dat=binary"_s};
        QTest::newRow("vantor.cfg with a huge user name") << QStringList{u"vantor.cfg=long name"_s};
        QTest::newRow("the user's own settings binary") << QStringList{u"Benutzer1.cfg=binary"_s};
        QTest::newRow("the table's settings binary") << QStringList{u"Verwaltung-Benutzer1.cfg=binary"_s};
        QTest::newRow("every settings file at once")
            << QStringList{u"main.cfg=huge"_s,      u"user.cfg=binary"_s,      u"vantor.cfg=pipe"_s,
                           u"version.dat=folder"_s, u"Benutzer1.cfg=huge"_s, u"LetzteDateien-Benutzer1.dat=binary"_s,
                           u"Verwaltung-Benutzer1.cfg=folder"_s};
    }
    void damagedConfigFilesAtStart()
    {
        QFETCH(QStringList, damaged);
        ProgramFixture p;
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        const auto pathOf = [&p](const QString &entry) -> QString {
            const QString file = entry.section(u'=', 0, 0);
            const bool inData = file.startsWith(u"LetzteDateien") || file.startsWith(u"Verwaltung");
            return (inData ? p.paths().datenOrdner() : p.paths().programmDatenOrdner()) + file;
        };
        QHash<QString, QByteArray> written; // the files' bytes, for the damaged files that are files
        for (const QString &entry : std::as_const(damaged)) {
            const QString kind = entry.section(u'=', 1);
            const QString path = pathOf(entry);
            if (kind == u"pipe") {
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            } else if (kind == u"folder") {
                QVERIFY(QDir().mkpath(path));
            } else {
                QByteArray bytes;
                if (kind == u"huge")
                    bytes = "\"EN\"," + QByteArray(3 * 1024 * 1024, '1');
                else if (kind == u"binary")
                    bytes = QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10).repeated(100);
                else
                    bytes = AtomicFile::read(dataPath(u"config/vantor.cfg"_s), test::AnyFileBytes)
                                .value_or(QByteArray())
                                .replace("\"Anna\"", QByteArray("\"" + QByteArray(100000, 'A') + "\""));
                QVERIFY(AtomicFile::write(path, bytes));
                written.insert(path, bytes);
            }
        }
        const QString data = p.paths().datenOrdner() + u"Bewerbung.kvf";
        QVERIFY(ProgramFixture::writeDataFile(data, u"Erika"_s));
        const std::optional<QByteArray> dataBefore = AtomicFile::read(data, test::AnyFileBytes);
        const QDateTime dataModified = QFileInfo(data).lastModified();

        p.start();
        QCOMPARE(p.state.start.StartBlockErledigtFlag, qint16(1));
        QCOMPARE(p.state.language.EingabeSprache(), u"DE"_s);
        QCOMPARE(p.state.AktuellerBenutzer, u"Benutzer1"_s);
        // Nothing from the damaged files reaches a user list of its own making; a damaged user
        // list itself stays as it was (below).
        const bool userCfgDamaged = std::any_of(damaged.cbegin(), damaged.cend(),
                                                [](const QString &entry) { return entry.startsWith(u"user.cfg="); });
        if (!userCfgDamaged)
            QVERIFY(!QFile::exists(p.paths().userCfg()));
        QCOMPARE(AtomicFile::read(data, test::AnyFileBytes), dataBefore);
        QCOMPARE(QFileInfo(data).lastModified(), dataModified);
        const qsizetype atStart = p.asker.asked.size();

        VantorClose::closeRequest(p.ctx, true);
        for (const QString &entry : std::as_const(damaged)) {
            const QString file = entry.section(u'=', 0, 0);
            QList<qsizetype> told;
            for (qsizetype i = 0; i < p.asker.asked.size(); ++i) {
                if (p.asker.asked[i].text.contains(u"„" + file + u"“"))
                    told << i;
            }
            QVERIFY2(told.size() == 1, qPrintable(file));
            QVERIFY2(told[0] < atStart, qPrintable(file + u" told only at the end"));
            const QString text = p.asker.asked[told[0]].text;
            QVERIFY2(text.contains(u"beschädigt"_s) && text.contains(u"Standardeinstellungen"_s)
                         && !text.contains(u"zuletzt gespeicherten"_s) && !text.contains(u"The file"_s),
                     qPrintable(text));
        }
        // The damaged files stay as they were.
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            QCOMPARE(AtomicFile::read(it.key(), test::AnyFileBytes), it.value());
        for (const QString &entry : std::as_const(damaged)) {
            const QFileInfo info(pathOf(entry));
            if (entry.endsWith(u"=pipe"))
                QVERIFY(info.exists() && !info.isFile() && !info.isDir());
            else if (entry.endsWith(u"=folder"))
                QVERIFY(info.isDir());
        }
    }

    // An unclean end of an earlier version, whose autosave names no user: it is offered rather
    // than lost. (The autosaves this program writes are offered to their own user only: the
    // journeys of tst_nothinglost kill the program and start it again.)
    void uncleanEndOfAnEarlierVersionOffersItsAutosave()
    {
        ProgramFixture p;
        VantorCfg running;
        running.SitzungLaeuftFlag = 1;
        running.VersionsHinweisDatum = QDateTime(QDate::currentDate(), QTime(0, 0));
        QVERIFY(running.write(p.paths().vantorCfg()));
        UserCfg userCfg;
        userCfg.Benutzer1Name = u"Anna"_s;
        QVERIFY(userCfg.write(p.paths().userCfg()));
        QVERIFY(ProgramFixture::writeDataFile(p.paths().sicherungKvs(), u"Gerettet"_s));
        p.asker.answers.enqueue(Prompt::Answer::Yes);

        p.start();

        QVERIFY(!p.asker.asked.isEmpty());
        QVERIFY(p.asker.asked.first().text.startsWith(u"Der KARVOLINDEXAMORA wurde bei der letzten Benutzung"));
        QCOMPARE(p.state.AktuellerBenutzer, u"Anna"_s);
        QCOMPARE(p.state.record.Vorname, u"Gerettet"_s);
        QCOMPARE(p.state.app.file.AktuelleDatenDateiName, u"Sicherung.kvs"_s);
        // The program runs: the mark stays set.
        QCOMPARE(p.vantorCfgOnDisk().SitzungLaeuftFlag, qint16(1));
        QCOMPARE(p.state.start.StartBlockErledigtFlag, qint16(1));
    }

    // The file menu lists the recent data files as soon as the program runs; the kind list
    // waits for the welcome dialog; dates are German whatever the desktop's language.
    void startShowsRecentFilesAndGermanDate()
    {
        ProgramFixture p;
        VantorCfg cfg;
        cfg.LetzteDatei1 = p.paths().datenOrdner() + u"Firma A.kvf"_s;
        cfg.VersionsHinweisDatum = QDateTime(QDate::currentDate(), QTime(0, 0));
        QVERIFY(cfg.write(p.paths().vantorCfg()));
        p.start();
        ManagedWindow *main = p.windows.find(u"Vantor"_s);
        QVERIFY(main->controlProperty(u"SpeicherDatei1"_s, ControlProperty::Visible).toBool());
        QCOMPARE(main->controlProperty(u"SpeicherDatei1"_s, ControlProperty::Text).toString(), cfg.LetzteDatei1);
        QVERIFY(main->controlProperty(u"trenn10"_s, ControlProperty::Visible).toBool());
        QVERIFY(!main->controlProperty(u"SpeicherDatei2"_s, ControlProperty::Visible).toBool());

        FlowFixture f;
        // The status bar that a load hid comes back for the next hint and the next progress.
        main->setControlProperty(u"InfoZeileStatusBar"_s, ControlProperty::Visible, false);
        p.state.hintLine.InfoTextZeigenSub(u"Ein Hinweis"_s);
        QVERIFY(main->controlProperty(u"InfoZeileStatusBar"_s, ControlProperty::Visible).toBool());
        main->setControlProperty(u"InfoZeileStatusBar"_s, ControlProperty::Visible, false);
        MainWindow(p.windows).statusBarSquares(25);
        QVERIFY(main->controlProperty(u"InfoZeileStatusBar"_s, ControlProperty::Visible).toBool());

        ProgramStart::prepare(f.ctx, QString(), QDate(2026, 12, 14));
        QCOMPARE(f.state.DatumText, u"14. Dezember 2026"_s);
    }

    void staleWordProcessorPathsAreClearedWithAMessage()
    {
        ProgramFixture p;
        VantorCfg cfg;
        cfg.TextprogrammPfadWord = u"/nicht/da/winword.exe"_s;
        cfg.TextprogrammWordFlag = 1;
        cfg.TextprogrammPfadOpenOffice = u"c:\\windows\\soffice.exe"_s;
        cfg.TextprogrammPfadC = u"/nicht/da/c"_s;
        cfg.VersionsHinweisDatum = QDateTime(QDate::currentDate(), QTime(0, 0));
        QVERIFY(cfg.write(p.paths().vantorCfg()));
        p.start();

        QCOMPARE(p.asker.asked.size(), 2);
        QVERIFY(p.asker.asked.at(0).text.contains(u"'WORD'"));
        QVERIFY(p.asker.asked.at(1).text.contains(u"'Staroffice/OpenOffice'"));
        const VantorCfg written = p.vantorCfgOnDisk();
        QVERIFY(written.TextprogrammPfadWord.isEmpty());
        QCOMPARE(written.TextprogrammWordFlag, qint16(0));
        QVERIFY(written.TextprogrammPfadC.isEmpty());
        // user.cfg follows a complete vantor.cfg.
        QVERIFY(QFile::exists(p.paths().userCfg()));
    }

    void oldVersionNoticeAges_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("text");
        QTest::newRow("3") << 3 << u"älter als 3 Monate."_s;
        QTest::newRow("5") << 5 << u"älter als 4 Monate."_s;
        QTest::newRow("8") << 8 << u"älter als 6 Monate."_s;
        QTest::newRow("11") << 11 << u"älter als 9 Monate."_s;
        QTest::newRow("23") << 23 << u"älter als 1 Jahr."_s;
        QTest::newRow("24") << 24 << u"älter als 2 Jahre."_s;
        QTest::newRow("59") << 59 << u"älter als 4 Jahre."_s;
        QTest::newRow("60") << 60 << u"älter als 5 Jahre."_s;
    }
    void oldVersionNoticeAges()
    {
        QFETCH(int, months);
        QFETCH(QString, text);
        QCOMPARE(VantorStart::ageText(months), text);
        QCOMPARE(VantorStart::monthsBetween(QDate(2020, 12, 31), QDate(2021, 1, 1)), 1);
    }

    // A second start while the program runs ends at once and writes nothing.
    void secondInstanceEndsAtOnce()
    {
        const QString home = QDir::homePath();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"KD_TEST_ALS_PROGRAMM"_s, u"1"_s);
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(first.waitForStarted());

        // The first instance is up once its running mark is written.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QString vantorCfg;
        QElapsedTimer clock;
        clock.start();
        while (vantorCfg.isEmpty() && clock.elapsed() < test::HangLimitMs) {
            QDirIterator it(home, {u"vantor.cfg"_s}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            if (it.hasNext()) {
                vantorCfg = it.next();
                VantorCfg cfg;
                if (cfg.read(vantorCfg).complete() && cfg.SitzungLaeuftFlag == 1)
                    break;
                vantorCfg.clear();
            }
            QTest::qWait(100);
        }
        QVERIFY2(!vantorCfg.isEmpty(), "the first instance did not start");
        QVERIFY(QFileInfo(documents + u"/Karvolindexamora").isDir());

        const QStringList before = snapshot(home);
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QCoreApplication::applicationFilePath(), {documents + u"/Karvolindexamora/x.kvf"});
        QVERIFY(second.waitForFinished(test::HangLimitMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(snapshot(home), before);
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        first.waitForFinished(5000);
    }
};

int main(int argc, char *argv[])
{
    // The test runs itself as the program for the second-instance test.
    if (qEnvironmentVariableIntValue("KD_TEST_ALS_PROGRAMM") == 1) {
        QApplication app(argc, argv);
        ProgramOptions options;
        options.title = false;
        return kd::runProgram(app, options);
    }
    QApplication app(argc, argv);
    TestProgramStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programstart.moc"
