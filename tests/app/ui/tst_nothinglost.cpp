#include "ProgramFixture.h"
#include "ProgramSteps.h"
#include "DocumentText.h"
#include "SmallDisk.h"
#include "TestSupport.h"
#include "../../output/ui/OutputProgram.h"

#include "app/ProgramMain.h"
#include "frame/files/AutosaveFiles.h"
#include "frame/ending/VantorClose.h"
#include "management/VerwaltungCfg.h"
#include "output/ui/TextausgabeForm.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "record/UserCfg.h"
#include "session/DesignValues.h"

#include <QAbstractButton>

#include <algorithm>
#include <QDir>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

// Journeys through the program's own steps in which nothing the user typed or chose may be
// lost: a program killed or ended by the session, a restart, a save after a restore, a name in
// any alphabet, a choice kept across a restart. The killed program is a child process: this test
// runs itself as the program (KD_TEST_REISE names the journey, KD_TEST_WURZEL its folder).

namespace {

const char *const kJourney = "KD_TEST_REISE";
const char *const kRoot = "KD_TEST_WURZEL";

QString expectedRecordFile(const QString &root)
{
    return root + u"/erwartet.kvf";
}

// The cover-sheet window on its enclosures page, as the user opens it from the menu.
bool openEnclosurePage(ProgramFixture &p)
{
    p.vantor()->pressControl(u"MenueEingabeDeckblatt"_s);
    settle();
    auto *tabs = control<QTabBar>(p, u"DECK"_s, u"SSTab1"_s);
    if (!p.shown(u"DECK"_s) || !tabs)
        return false;
    tabs->setCurrentIndex(1);
    settle();
    return true;
}

// The child: the program over `root`, driven through a journey, then killed by the test.
int runJourney(const QString &journey, const QString &root)
{
    ProgramFixture p(root);
    p.start();
    settle();
    bool ok = true;
    if (journey == u"benutzerfenster") {
        ok = chooseUserInUsersWindow(p, u"Anna"_s);
        p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
        settle();
        ok = ok && newApplication(p);
    } else {
        ok = newApplication(p);
    }
    ok = ok && typeApplicant(p, u"Erika"_s, u"Mustermann"_s);
    if (journey == u"gespeichert") {
        // The application saved to its own file, then typed on.
        const QString file = p.dataFile(u"Erika.kvf"_s);
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        auto *town = control<QLineEdit>(p, WindowNames::Leben_Assi, u"WohnortBox"_s);
        ok = ok && QFileInfo::exists(file) && town;
        if (ok)
            town->selectAll(); // the town as typed goes with the first key
        ok = ok && type(p, WindowNames::Leben_Assi, u"WohnortBox"_s, u"Hamburg"_s);
    }
    if (journey == u"deckblatt") {
        // The enclosures listed on the cover sheet, with the letter among them.
        ok = ok && openEnclosurePage(p) && click(p, u"DECK"_s, u"AnlagenOrtOption_2"_s)
            && p.state.record.DeckAnschreiben == u"j";
    }
    if (journey == u"onlinefirma") {
        // The employer typed on the online window's firm page, the window left open.
        p.vantor()->pressControl(u"OnlineButton"_s);
        settle();
        const QString online = WindowNames::OnlineBewerbung;
        ok = ok && click(p, online, u"btnFirma"_s) && type(p, online, u"FirmaBox"_s, u"Muster GmbH"_s)
            && type(p, online, u"FirmaStrasseBox"_s, u"Hafenstraße 5"_s)
            && type(p, online, u"FirmaOrtBox"_s, u"28217 Bremen"_s);
    }
    QObject sessionWatch;
    if (journey == u"sitzungsende")
        endWithTheSession(p.ctx, sessionWatch);
    else
        p.timers.advance(30000); // the autosave's tick
    // What a restart has to bring back, for the test to compare.
    ok = ok && DataFileWriter::write(expectedRecordFile(root), p.state.record, DataFileLayout::Data);
    if (!ok) {
        std::fputs("Die Reise kam nicht bis zum Ende.\n", stderr);
        return 1;
    }
    ProgramSteps::ready();
    while (p.endProgramCalls == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

// Starts the child's journey and waits until it is where the test ends it.
std::unique_ptr<QProcess> startJourney(const QString &journey, const QString &root)
{
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(kJourney), journey);
    env.insert(QString::fromLatin1(kRoot), root);
    return ProgramSteps::startChild(env);
}

// The child's journey, then the program killed as `kill -9` does.
bool journeyKilled(const QString &journey, const QString &root)
{
    const std::unique_ptr<QProcess> child = startJourney(journey, root);
    if (!child)
        return false;
    child->kill();
    return child->waitForFinished(test::HangLimitMs) && child->exitStatus() == QProcess::CrashExit;
}

Bewerbungsdaten recordIn(const QString &file)
{
    Bewerbungsdaten record;
    DataFileReader::readFile(file, record, {});
    return record;
}

// Every field that a data file carries, compared as the file writes them.
void compareFileFields(const Bewerbungsdaten &actual, const Bewerbungsdaten &expected)
{
    const QString difference = firstDifference(DataFileWriter::toBytes(expected, DataFileLayout::Data),
                                               DataFileWriter::toBytes(actual, DataFileLayout::Data));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The cover-sheet window shows the enclosure place chosen (`option`, 1 "im Anschreiben" or 2 "auf
// dem Deckblatt") and "Anschreiben" as the application holds it (`tick`, "j" or "n"); showing
// them is no choice of the user's, so nothing ticks or unticks the box while the window loads.
void enclosurePlaceShown(ProgramFixture &p, int option = 2, const QString &tick = u"j"_s)
{
    QCOMPARE(p.state.record.DeckAnschreiben, tick);
    p.vantor()->pressControl(u"MenueEingabeDeckblatt"_s);
    settle();
    QVERIFY(p.shown(u"DECK"_s));
    QVERIFY(control<QAbstractButton>(p, u"DECK"_s, u"AnlagenOrtOption_%1"_s.arg(option))->isChecked());
    QCOMPARE(control<QAbstractButton>(p, u"DECK"_s, u"CheckAnschreiben"_s)->isChecked(), tick == u"j");
    QCOMPARE(p.state.record.DeckAnschreiben, tick);
}

// A first start, a new application, and the applicant typed into the CV wizard.
bool startWithErika(ProgramFixture &p)
{
    p.start();
    settle();
    return newApplication(p) && typeApplicant(p, u"Erika"_s, u"Mustermann"_s);
}

// The CV from the output selector, saved by the output window as "Lebenslauf" (and as PDF when
// asked) into a folder of its own; that folder, empty when the window did not show.
QString saveCv(ProgramFixture &p, bool pdf = false)
{
    p.vantor()->pressControl(u"AusgabeLebenslaufButton"_s);
    settle();
    auto *output = p.windows.find<TextausgabeForm>(TextausgabeForm::name());
    if (!output || !output->isWindowVisible())
        return {};
    const QString folder = p.root + u"/ausgabe/"_s;
    output->setControlProperty(u"TextLadenSpeichernPfadBox"_s, ControlProperty::Text, folder);
    output->setControlProperty(u"TextLadenSpeichernNameBox"_s, ControlProperty::Text, u"Lebenslauf"_s);
    if (pdf)
        output->setControlProperty(u"PDFCheck"_s, ControlProperty::Value, true);
    p.asker.answers << Prompt::Answer::Yes << Prompt::Answer::Yes;
    output->pressControl(u"SpeichernButton"_s);
    settle();
    return folder;
}

// The menu's save, to the file the user names in the dialog.
bool saveTo(ProgramFixture &p, const QString &file)
{
    p.dialogs.paths << file;
    p.vantor()->pressControl(u"MenueSpeichern"_s);
    settle();
    return QFileInfo::exists(file);
}

} // namespace

class TestNothingLost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A first start, a new application typed into the CV wizard (the first name renames user 1,
    // or a user made in the users window), the autosave, the process killed: the next start
    // chooses the user first and offers the autosave to that user, leaving it where it waits
    // while the question is open; "Ja" brings every field back and the menu's save then asks
    // where and writes the file, "Nein" starts empty and gives the autosave up, so that no later
    // start offers it. The program runs: its running mark stays set either way.
    void killedProgramOffersItsAutosave_data()
    {
        QTest::addColumn<QString>("journey");
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<bool>("restore");
        QTest::newRow("first name renames user 1, Ja") << u"vorname"_s << QStringList{u"Erika"_s} << true;
        QTest::newRow("first name renames user 1, Nein") << u"vorname"_s << QStringList{u"Erika"_s} << false;
        QTest::newRow("user made in the users window, Ja")
            << u"benutzerfenster"_s << QStringList{u"Benutzer1"_s, u"Anna"_s} << true;
    }
    void killedProgramOffersItsAutosave()
    {
        QFETCH(QString, journey);
        QFETCH(QStringList, users);
        QFETCH(bool, restore);
        QTemporaryDir root;
        QVERIFY2(journeyKilled(journey, root.path()), "the program did not reach the autosave");

        ProgramFixture p(root.path());
        std::unique_ptr<QTimer> poll;
        if (users.size() > 1)
            poll = chooseUserAtStart(p, users.last());
        p.asker.answers << (restore ? Prompt::Answer::Yes : Prompt::Answer::No);
        // The question may stay open for minutes: the autosave's ticks meanwhile leave the set
        // it offers where it waits.
        bool waited = true;
        p.asker.whileOpen = [&p, &waited](const Prompt &prompt) {
            if (!isCrashNotice(prompt))
                return;
            p.timers.advance(90000);
            waited = waited && QFileInfo::exists(p.paths().sicherungKvs());
        };
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));
        QVERIFY(waited);
        QCOMPARE(p.state.AktuellerBenutzer, users.last());
        UserCfg names;
        QVERIFY(names.read(p.paths().userCfg()).complete());
        QCOMPARE(names.Benutzer1Name, users.first());
        QCOMPARE(names.Benutzer2Name, users.value(1));
        QCOMPARE(p.vantorCfgOnDisk().SitzungLaeuftFlag, qint16(1));
        QCOMPARE(p.state.start.StartBlockErledigtFlag, qint16(1));
        QCOMPARE(QFileInfo::exists(p.paths().sicherungKvs()), restore);
        QVERIFY(!QFileInfo::exists(p.paths().heldAutosave(users.last())));
        if (!restore) {
            QVERIFY(p.state.record.Vorname.isEmpty());
            QVERIFY(p.state.record.NName.isEmpty());
            return;
        }
        QCOMPARE(p.state.app.file.AktuelleDatenDateiName, u"Sicherung.kvs"_s);
        const Bewerbungsdaten typed = recordIn(expectedRecordFile(root.path()));
        QCOMPARE(typed.Vorname, u"Erika"_s);
        compareFileFields(p.state.record, typed);
        QCOMPARE(lineText(p, WindowNames::Leben_Assi, u"VornameBox"_s), u"Erika"_s);
        QCOMPARE(lineText(p, WindowNames::Leben_Assi, u"WohnortBox"_s), u"Bremen"_s);

        // The restored data are saved where the user says.
        const QString file = p.dataFile(u"Erika gerettet.kvf"_s);
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        QCOMPARE(p.dialogs.requests.size(), 1);
        QCOMPARE(recordIn(file).NName, u"Mustermann"_s);
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(0));
        QVERIFY(p.vantor()->caption().endsWith(u"Erika gerettet.kvf"));
    }

    // A text saved after a recovery names, in its side file, the application's own file that the
    // autosave was made from, or no file while the application has none: never the autosave.
    void textAfterARecoveryNamesTheApplicationsFile_data()
    {
        QTest::addColumn<QString>("journey");
        QTest::addColumn<bool>("ownFile");
        QTest::newRow("saved before the crash") << u"gespeichert"_s << true;
        QTest::newRow("never saved") << u"vorname"_s << false;
    }
    void textAfterARecoveryNamesTheApplicationsFile()
    {
        QFETCH(QString, journey);
        QFETCH(bool, ownFile);
        QTemporaryDir root;
        QVERIFY2(journeyKilled(journey, root.path()), "the program did not reach the autosave");

        ProgramFixture p(root.path());
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));
        QCOMPARE(p.state.record.Wohnort, ownFile ? u"Hamburg"_s : u"Bremen"_s);
        const QString folder = saveCv(p);
        QVERIFY(QFileInfo::exists(folder + u"Lebenslauf.rtf"_s));
        const std::optional<DesignDatei> design = DesignValues::read(p.paths(), folder + u"Lebenslauf.rtf"_s, ProgramState());
        QVERIFY(design);
        QCOMPARE(QDir::cleanPath(design->AktuelleDatenDatei),
                 ownFile ? QDir::cleanPath(p.dataFile(u"Erika.kvf"_s)) : QString());
    }

    // An autosave that the end of the desktop session held for its user, with several users:
    // the start that chose the user asks once, and the users window's next dialog does not ask
    // again; closed unanswered, the autosave waits on.
    void aHeldAutosaveIsOfferedOnceAtAStart()
    {
        QTemporaryDir root;
        {
            ProgramFixture first(root.path());
            UserCfg users;
            users.Benutzer1Name = u"Benutzer1"_s;
            users.Benutzer2Name = u"Anna"_s;
            QVERIFY(users.write(first.paths().userCfg()));
            const auto poll = chooseUserAtStart(first, u"Anna"_s);
            first.start();
            settle();
            first.timers.advance(1000); // the welcome dialog after the users window
            settle();
            QVERIFY(newApplication(first) && typeApplicant(first, u"Erika"_s, u"Mustermann"_s));
            VantorClose::sessionEnd(first.ctx);
        }
        ProgramFixture p(root.path());
        const auto poll = chooseUserAtStart(p, u"Anna"_s);
        p.asker.answers << Prompt::Answer::Cancel << Prompt::Answer::Cancel;
        p.start();
        settle();
        p.timers.advance(1000);
        settle();
        QCOMPARE(std::ranges::count_if(p.asker.asked, isCrashNotice), 1);
        QCOMPARE(p.state.AktuellerBenutzer, u"Anna"_s);
        QCOMPARE(AutosaveFiles::heldAutosaves(p.ctx).size(), 1);
    }

    // An autosave of a user who was not offered it is never written over: another user's
    // session in between autosaves and ends, and the first user's next start still finds it.
    void anotherUsersSessionKeepsTheAutosave()
    {
        QTemporaryDir root;
        QVERIFY2(journeyKilled(u"benutzerfenster"_s, root.path()), "the program did not reach the autosave");
        {
            ProgramFixture other(root.path());
            const auto poll = chooseUserAtStart(other, u"Benutzer1"_s);
            other.start();
            settle();
            QVERIFY(!crashNoticeAsked(other));
            QCOMPARE(other.state.AktuellerBenutzer, u"Benutzer1"_s);
            QVERIFY(other.state.record.NName.isEmpty());
            QCOMPARE(other.vantorCfgOnDisk().SitzungLaeuftFlag, qint16(1));
            // Anna's autosave waits for her, out of reach of this run's autosave.
            QVERIFY(QFileInfo::exists(other.paths().heldAutosave(u"Anna"_s)));
            QVERIFY(!QFileInfo::exists(other.paths().sicherungKvs()));
            other.timers.advance(1000); // the welcome dialog after the users window
            settle();
            QVERIFY(newApplication(other));
            QVERIFY(type(other, WindowNames::Leben_Assi, u"NameBox"_s, u"Andere"_s));
            other.timers.advance(30000);
            QCOMPARE(recordIn(other.paths().sicherungKvs()).NName, u"Andere"_s);
        }
        ProgramFixture p(root.path());
        const auto poll = chooseUserAtStart(p, u"Anna"_s);
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));
        QCOMPARE(p.state.record.NName, u"Mustermann"_s);
        QCOMPARE(p.state.record.Vorname, u"Erika"_s);
    }

    // The end of the desktop session (SIGTERM) with unsaved typing: the program writes it,
    // clears its running mark and ends; the next start offers what was typed.
    void sessionEndKeepsWhatWasTyped()
    {
        QTemporaryDir root;
        const std::unique_ptr<QProcess> child = startJourney(u"sitzungsende"_s, root.path());
        QVERIFY2(child, "the program did not get to the typing");
        child->terminate();
        QVERIFY(child->waitForFinished(test::HangLimitMs));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);

        ProgramFixture p(root.path());
        VantorCfg cfg = p.vantorCfgOnDisk();
        QCOMPARE(cfg.SitzungLaeuftFlag, qint16(0));
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));
        compareFileFields(p.state.record, recordIn(expectedRecordFile(root.path())));
        QCOMPARE(p.state.record.Vorname, u"Erika"_s);
    }

    // The employer typed on the online window's firm page (name, street, town), the autosave,
    // the program killed: "Ja" brings the firm page back as it was typed.
    void employerTypedOnlineComesBack()
    {
        QTemporaryDir root;
        QVERIFY2(journeyKilled(u"onlinefirma"_s, root.path()), "the program did not reach the autosave");
        ProgramFixture p(root.path());
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));
        p.vantor()->pressControl(u"OnlineButton"_s);
        settle();
        const QString online = WindowNames::OnlineBewerbung;
        QVERIFY(click(p, online, u"btnFirma"_s));
        QCOMPARE(lineText(p, online, u"FirmaBox"_s), u"Muster GmbH"_s);
        QCOMPARE(lineText(p, online, u"FirmaStrasseBox"_s), u"Hafenstraße 5"_s);
        QCOMPARE(lineText(p, online, u"FirmaOrtBox"_s), u"28217 Bremen"_s);
    }

    // The autosave cannot write (the program data's disk full, or their folder refusing
    // writes): the user is told once, over the window typed in, that the typing is not secured
    // and why; the ticks after it say nothing more. Once the autosave can write again, the next
    // tick secures what was typed meanwhile, and a later failure is told anew.
    void failingAutosaveIsTold_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("disk full") << true;
        QTest::newRow("folder refuses writes") << false;
    }
    void failingAutosaveIsTold()
    {
        QFETCH(bool, fullDisk);
        QTemporaryDir root;
        const QString programData = ProgramFixture(root.path()).paths().programmDatenOrdner();
        std::unique_ptr<SmallDisk> disk;
        if (fullDisk) {
            if (!hasOwnMounts())
                QSKIP("no mounts of the test's own: no small disk to fill");
            disk = std::make_unique<SmallDisk>(programData, 8 * 1024 * 1024);
            QVERIFY(disk->mounted());
        }
        const QFileDevice::Permissions writable = QFileInfo(programData).permissions();
        const auto fail = [&] {
            if (disk)
                return disk->fill();
            return QFile::setPermissions(programData, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        };
        const auto makeRoom = [&] {
            if (disk)
                disk->makeRoom();
            else
                QFile::setPermissions(programData, writable);
        };
        ProgramFixture p(root.path());
        QVERIFY(startWithErika(p));
        QVERIFY(fail());
        if (QFile probe(programData + u"/probe"_s); !disk && probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            makeRoom();
            QSKIP("the folder's modes do not bind this process");
        }
        const QString cv = WindowNames::Leben_Assi;
        QWidget *typedIn = windowWidget(p, cv);
        QWidget *over = nullptr;
        p.asker.whileOpen = [&over](const Prompt &) { over = QApplication::activeWindow(); };
        const qsizetype before = p.asker.asked.size();
        p.timers.advance(30000);
        QCOMPARE(p.asker.asked.size(), before + 1);
        const Prompt told = p.asker.asked.last();
        QVERIFY2(told.text.contains(u"Ihre Eingaben werden zurzeit nicht gesichert"_s), qPrintable(told.text));
        QVERIFY2(told.text.contains(fullDisk ? u"Kein Speicherplatz mehr auf dem Datenträger"_s : u"Zugriff verweigert"_s),
                 qPrintable(told.text));
        QCOMPARE(over, typedIn);
        QVERIFY(!QFileInfo::exists(p.paths().sicherungKvs()));

        QVERIFY(type(p, cv, u"StrasseBox"_s, u"Am Markt 1"_s));
        p.timers.advance(90000);
        QCOMPARE(p.asker.asked.size(), before + 1);

        makeRoom();
        p.timers.advance(30000);
        QCOMPARE(p.asker.asked.size(), before + 1);
        QCOMPARE(recordIn(p.paths().sicherungKvs()).Strasse, u"Am Markt 1"_s);

        QVERIFY(fail());
        QVERIFY(type(p, cv, u"HandyBox"_s, u"0170 1234567"_s));
        p.timers.advance(30000);
        makeRoom();
        QCOMPARE(p.asker.asked.size(), before + 2);
        QVERIFY(p.asker.asked.last().text.contains(u"Ihre Eingaben werden zurzeit nicht gesichert"_s));
    }

    // The enclosures "auf dem Deckblatt" chosen, the autosave, the program killed: the restored
    // record meets the place it was chosen with, and "Anschreiben" stays ticked.
    void enclosurePlaceKeptAfterAKill()
    {
        QTemporaryDir root;
        QVERIFY2(journeyKilled(u"deckblatt"_s, root.path()), "the program did not reach the autosave");

        ProgramFixture p(root.path());
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));
        enclosurePlaceShown(p);
    }

    // A user made in the users window opens an application and its table of applications: the
    // table's settings carry the applicant's name, and the first user's settings stay that user's.
    void newUsersTableSettingsCarryTheName()
    {
        ProgramFixture p;
        QVERIFY(startWithErika(p));
        const QString file = p.dataFile(u"Erika.kvf"_s);
        QVERIFY(saveTo(p, file));
        const QString first = p.state.AktuellerBenutzer;
        // The first user's table, opened and closed: its settings carry that user's applicant.
        p.vantor()->pressControl(u"MenueDatenbank"_s);
        settle();
        QVERIFY(p.shown(WindowNames::Verwaltung));
        windowWidget(p, WindowNames::Verwaltung)->close();
        QTRY_VERIFY(!p.windows.isLoaded(WindowNames::Verwaltung));
        QCOMPARE(VerwaltungCfg::readOverDefaults(p.paths().verwaltungCfgDatei(first)).Vorname, u"Erika"_s);

        QVERIFY(chooseUserInUsersWindow(p, u"Anna"_s));
        // The new user starts without the first user's file, and so does the main window's title.
        QVERIFY2(!p.vantor()->caption().contains(u"Erika.kvf"), qPrintable(p.vantor()->caption()));
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
        settle();
        QCOMPARE(p.state.record.NName, u"Mustermann"_s);
        p.vantor()->pressControl(u"MenueDatenbank"_s);
        settle();
        QVERIFY(p.shown(WindowNames::Verwaltung));
        windowWidget(p, WindowNames::Verwaltung)->close();
        QTRY_VERIFY(!p.windows.isLoaded(WindowNames::Verwaltung));

        const VerwaltungCfg anna = VerwaltungCfg::readOverDefaults(p.paths().verwaltungCfgDatei(u"Anna"_s));
        QCOMPARE(anna.Vorname, u"Erika"_s);
        QCOMPARE(anna.NName, u"Mustermann"_s);
        QVERIFY(QFileInfo::exists(p.paths().verwaltungCfgDatei(first)));
        QCOMPARE(VerwaltungCfg::readOverDefaults(p.paths().verwaltungCfgDatei(first)).Vorname, u"Erika"_s);
    }

    // An application built from the basic data is saved by the menu's save where the user says.
    void basicDataLoadThenMenuSave()
    {
        ProgramFixture p;
        QVERIFY(startWithErika(p));
        const QString first = p.dataFile(u"Erste.kvf"_s);
        QVERIFY(saveTo(p, first));

        p.vantor()->pressControl(u"MenueNeueBewerbung"_s);
        settle();
        QVERIFY(p.shown(WindowNames::NeuAlt));
        QVERIFY(newApplication(p, true));
        QCOMPARE(p.state.record.NName, u"Mustermann"_s);
        QVERIFY(p.state.app.file.AktuelleDatenDateiName.startsWith(u"Grunddaten"));
        const QString second = p.dataFile(u"Zweite.kvf"_s);
        p.dialogs.paths << second;
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        QCOMPARE(p.dialogs.requests.size(), 2);
        QCOMPARE(recordIn(second).NName, u"Mustermann"_s);
    }

    // A CV wizard box stores only when left; the menu's save, given while the box still has the
    // focus, writes what it holds: at the first save, which asks where, and at a later one.
    void focusedBoxGoesIntoTheSave_data()
    {
        QTest::addColumn<bool>("savedBefore");
        QTest::newRow("first save") << false;
        QTest::newRow("saved again") << true;
    }
    void focusedBoxGoesIntoTheSave()
    {
        QFETCH(bool, savedBefore);
        ProgramFixture p;
        QVERIFY(startWithErika(p));
        const QString file = p.dataFile(u"Erika.kvf"_s);
        if (savedBefore)
            QVERIFY(saveTo(p, file));
        QVERIFY(type(p, WindowNames::Leben_Assi, u"BerufBox"_s, u"Bibliothekarin"_s, false));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(p, WindowNames::Leben_Assi, u"BerufBox"_s));
        if (savedBefore) {
            p.vantor()->pressControl(u"MenueSpeichern"_s);
            settle();
        } else {
            QVERIFY(saveTo(p, file));
        }
        QCOMPARE(recordIn(file).Beruf, u"Bibliothekarin"_s);
        QCOMPARE(recordIn(file).NName, u"Mustermann"_s);
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(0));
    }

    // A name outside Windows-1252 stays as typed: in the record after the autosave, in the data
    // file after saving and opening it again, in the CV's RTF and PDF.
    void nameInAnyAlphabetStaysAsTyped()
    {
        ProgramFixture p;
        p.start();
        settle();
        QVERIFY(newApplication(p));
        QVERIFY(typeApplicant(p, u"Ayşe"_s, u"Şahin"_s));
        p.timers.advance(30000);
        QCOMPARE(p.state.record.NName, u"Şahin"_s);
        QCOMPARE(recordIn(p.paths().sicherungKvs()).NName, u"Şahin"_s);
        // The first name cannot name a user (earlier versions would not find the user's files):
        // user 1 stays, and the user is told why, once, with the letter named.
        QCOMPARE(p.state.AktuellerBenutzer, u"Benutzer1"_s);
        QStringList told;
        for (const Prompt &prompt : std::as_const(p.asker.asked)) {
            if (prompt.text.contains(u"Benutzername"))
                told << prompt.text;
        }
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(u"„Ayşe“") && told.first().contains(u"„ş“"), qPrintable(told.first()));

        const QString file = p.dataFile(u"Şahin.kvf"_s);
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        QVERIFY(AtomicFile::read(file, AnyFileBytes).value_or(QByteArray()).contains("<*NName*>&#350;ahin\r\n"));
        QVERIFY(click(p, WindowNames::Leben_Assi, u"ok"_s));
        settle();
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
        settle();
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, file);
        QCOMPARE(p.state.record.NName, u"Şahin"_s);
        QCOMPARE(p.state.record.Vorname, u"Ayşe"_s);

        const QString folder = saveCv(p, true);
        QVERIFY(!folder.isEmpty());
        const QString rtf = ownEngineText(folder + u"Lebenslauf.rtf");
        QVERIFY2(rtf.contains(u"Ayşe Şahin"_s), qPrintable(rtf));
        const QString pdf = pdfText(folder + u"Lebenslauf.pdf");
        QVERIFY2(pdf.contains(u"Ayşe Şahin"_s), qPrintable(pdf));
    }

    // "Ayşe Şahin": the data file, the CV and the cover sheet saved under the names the program
    // proposes. After a restart the welcome dialog's entries lead back to each of them, and a
    // text's design side file to its data file.
    void proposedNamesLeadBackToTheirFiles()
    {
        QTemporaryDir root;
        QString dataFile;
        QStringList texts;
        {
            ProgramFixture p(root.path());
            p.start();
            settle();
            QVERIFY(newApplication(p));
            QVERIFY(typeApplicant(p, u"Ayşe"_s, u"Şahin"_s));
            // Every dialog takes the name it proposes.
            p.dialogs.whileOpen = [&p] {
                const FileDialogs::Request &request = p.dialogs.requests.last();
                p.dialogs.paths << QDir(request.folder).filePath(request.fileName);
            };
            p.vantor()->pressControl(u"MenueSpeichern"_s);
            settle();
            QCOMPARE(p.dialogs.requests.size(), 1);
            dataFile = p.state.app.file.AktuelleDatenDatei;
            QVERIFY2(dataFile.contains(u"Ayşe") && QFileInfo::exists(dataFile), qPrintable(dataFile));
            QVERIFY(click(p, WindowNames::Leben_Assi, u"ok"_s));
            settle();
            for (const QString &button : {u"AusgabeLebenslaufButton"_s, u"AusgabeDeckblattButton"_s}) {
                p.vantor()->pressControl(button);
                settle();
                auto *output = p.windows.find<TextausgabeForm>(TextausgabeForm::name());
                QVERIFY(output && output->isWindowVisible());
                const auto proposed = [output] {
                    return output->controlProperty(u"TextLadenSpeichernNameBox"_s, ControlProperty::Text).toString();
                };
                QTRY_VERIFY(!proposed().isEmpty());
                const QString name = proposed();
                const QString folder = output->controlProperty(u"TextLadenSpeichernPfadBox"_s, ControlProperty::Text).toString();
                QVERIFY2(name.contains(u"Şahin"), qPrintable(name));
                output->pressControl(u"SpeichernButton"_s);
                settle();
                texts << QDir(folder).filePath(name + u".rtf");
                QVERIFY2(QFileInfo::exists(texts.last()), qPrintable(texts.last()));
                output->pressControl(u"Abbrechen"_s);
                QTRY_VERIFY(!p.windows.isLoaded(TextausgabeForm::name()));
            }
            p.vantor()->pressControl(u"MenueEnde"_s);
            settle();
        }
        const QStringList buttons{u"LetzteKVFButton"_s, u"LetzterLebenslaufButton"_s, u"LetztesDeckblattButton"_s};
        for (const QString &button : buttons) {
            ProgramFixture p(root.path());
            p.start();
            settle();
            QVERIFY(p.shown(WindowNames::NeuAlt));
            QVERIFY(click(p, WindowNames::NeuAlt, button));
            settle();
            for (const Prompt &prompt : std::as_const(p.asker.asked))
                QVERIFY2(!prompt.text.contains(u"existiert nicht mehr") && !prompt.text.contains(u"Keine KARVOLINDEXAMORA-Datei"),
                         qPrintable(button + u": "_s + prompt.text));
            QVERIFY2(p.dialogs.requests.isEmpty(), qPrintable(button));
            QCOMPARE(p.state.app.file.AktuelleDatenDatei, dataFile);
            QCOMPARE(p.state.record.NName, u"Şahin"_s);
            if (button != buttons.first()) {
                auto *output = p.windows.find<TextausgabeForm>(TextausgabeForm::name());
                QVERIFY(output && output->isWindowVisible());
                const QString shown = output->controlProperty(u"TextLadenSpeichernNameBox"_s, ControlProperty::Text).toString();
                QVERIFY2(texts.contains(QDir(output->controlProperty(u"TextLadenSpeichernPfadBox"_s, ControlProperty::Text).toString())
                                            .filePath(shown + u".rtf")),
                         qPrintable(shown));
            }
        }
    }

    // The enclosures "auf dem Deckblatt" with "Anschreiben" ticked or unticked, saved, the
    // program ended and started again, the file opened: the cover-sheet window shows both as
    // chosen, and nothing ticks or unticks the box while the window loads.
    void enclosurePlaceKeptAcrossARestart_data()
    {
        QTest::addColumn<QString>("tick");
        QTest::newRow("Anschreiben ticked") << u"j"_s;
        QTest::newRow("Anschreiben unticked") << u"n"_s;
    }
    void enclosurePlaceKeptAcrossARestart()
    {
        QFETCH(QString, tick);
        QTemporaryDir root;
        const QString file = Paths::underRoot(root.path()).datenOrdner() + u"Deckblatt.kvf";
        {
            ProgramFixture p(root.path());
            QVERIFY(startWithErika(p));
            QVERIFY(openEnclosurePage(p));
            QVERIFY(click(p, u"DECK"_s, u"AnlagenOrtOption_2"_s));
            QVERIFY(control<QAbstractButton>(p, u"DECK"_s, u"CheckAnschreiben"_s)->isChecked());
            QCOMPARE(p.state.record.DeckAnschreiben, u"j"_s);
            if (tick == u"n")
                QVERIFY(click(p, u"DECK"_s, u"CheckAnschreiben"_s));
            QCOMPARE(p.state.record.DeckAnschreiben, tick);
            QVERIFY(saveTo(p, file));
            p.vantor()->pressControl(u"MenueEnde"_s);
            settle();
        }
        ProgramFixture p(root.path());
        p.start();
        settle();
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
        settle();
        enclosurePlaceShown(p, 2, tick);
        if (QTest::currentTestFailed())
            return;
        // The window's load changed nothing: the record keeps the tick, and no autosave is due.
        p.timers.advance(30000);
        QCOMPARE(p.state.record.DeckAnschreiben, tick);
        QVERIFY(!QFileInfo::exists(p.paths().sicherungKvs()));
    }

    // The enclosure place is the user's, the tick of "Anschreiben" the application's: an
    // application saved with it ticked keeps the tick when the user has since chosen the
    // enclosures "im Anschreiben" and the window opens on that place.
    void enclosureTickStaysUnderTheUsersPlace()
    {
        ProgramFixture p;
        QVERIFY(startWithErika(p));
        QVERIFY(openEnclosurePage(p));
        QVERIFY(click(p, u"DECK"_s, u"AnlagenOrtOption_2"_s));
        const QString file = p.dataFile(u"Deckblatt.kvf"_s);
        QVERIFY(saveTo(p, file));
        QVERIFY(click(p, u"DECK"_s, u"AnlagenOrtOption_1"_s));
        QCOMPARE(p.state.record.DeckAnschreiben, u"n"_s);
        windowWidget(p, u"DECK"_s)->close();
        QTRY_VERIFY(!p.windows.isLoaded(u"DECK"_s));

        p.asker.answers << Prompt::Answer::No; // the unsaved change of place is no change of the file
        p.dialogs.paths << file;
        p.vantor()->pressControl(u"MenueDatenOeffnen"_s);
        settle();
        QCOMPARE(p.state.app.file.AktuelleDatenDatei, file);
        enclosurePlaceShown(p, 1, u"j"_s);
    }
};

int main(int argc, char *argv[])
{
    // The small disk needs mounts of the test's own, made while one thread runs; a folder's
    // modes bind the test as they bind a user, root too.
    enterOwnMounts();
    heedFileModes();
    QApplication app(argc, argv);
    const QString journey = qEnvironmentVariable(kJourney);
    if (!journey.isEmpty())
        return runJourney(journey, qEnvironmentVariable(kRoot));
    TestNothingLost test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nothinglost.moc"
