#include "ProgramFixture.h"
#include "ProgramSteps.h"
#include "EventQueue.h"

#include "app/ProgramMain.h"
#include "frame/main/ui/Main1.h"
#include "output/ui/TextausgabeForm.h"
#include "record/UserCfg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <csignal>
#include <functional>

using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

// The end of the desktop session (SIGTERM) while a question, a file dialog, a modal window or a
// wizard of the program is open: the program closes what is open as "Abbrechen", ends with exit
// code 0 as at every end, and its next start offers what was typed. The program is this test run
// as a child (KD_TEST_LAGE names the row, KD_TEST_WURZEL its folder); the test ends it once the
// row's question or window is open.

namespace {

const char *const kRow = "KD_TEST_LAGE";
const char *const kRoot = "KD_TEST_WURZEL";
// The run before the crash notice's row: typed, autosaved, then killed by the test.
const char *const kTypedAndKilled = "getippt";

// Where a row leaves the program for the session's end.
struct Row
{
    QString name;
    bool typed = false;       // the applicant's data are typed first (and must be offered after)
    bool twoUsers = false;    // a second user, made in an earlier run
    // Takes the program there; returns once it is there or the session ended.
    std::function<void(ProgramFixture &)> steps;
    bool modal = true;        // a modal question or dialog is open (else a window)
};

bool typed(ProgramFixture &p)
{
    return newApplication(p) && typeApplicant(p, u"Erika"_s, u"Mustermann"_s);
}

void press(ProgramFixture &p, const QString &window, const QString &control)
{
    if (ManagedWindow *w = p.window(window))
        w->pressControl(control);
}

const QList<Row> &rows()
{
    static const QList<Row> table{
        {u"crash notice at the start"_s, false, false, {}, true},
        {u"users window at the start"_s, false, true, {}, true},
        {u"save question before a new application"_s, true, false,
         [](ProgramFixture &p) { p.vantor()->pressControl(u"MenueNeueBewerbung"_s); }},
        {u"save dialog"_s, true, false, [](ProgramFixture &p) { p.vantor()->pressControl(u"MenueSpeichernUnter"_s); }},
        {u"open dialog"_s, false, false, [](ProgramFixture &p) { p.vantor()->pressControl(u"MenueDatenOeffnen"_s); }},
        {u"save question of the user switch"_s, true, false,
         [](ProgramFixture &p) { (void)chooseUserInUsersWindow(p, u"Anna"_s); }},
        {u"exit dialog"_s, true, false, [](ProgramFixture &p) { p.vantor()->pressControl(u"MenueEnde"_s); }, false},
        {u"save dialog of the exit dialog"_s, true, false,
         [](ProgramFixture &p) {
             p.vantor()->pressControl(u"MenueEnde"_s);
             settle();
             press(p, WindowNames::Ende, u"Ja"_s);
         }},
        {u"CV wizard"_s, true, false, [](ProgramFixture &) {}, false},
        {u"letter wizard"_s, true, false,
         [](ProgramFixture &p) { p.vantor()->pressControl(u"MenueEingabeAnschreiben"_s); }, false},
        {u"cover sheet entry"_s, true, false,
         [](ProgramFixture &p) { p.vantor()->pressControl(u"MenueEingabeDeckblatt"_s); }, false},
        {u"colour dialog of the output window"_s, true, false,
         [](ProgramFixture &p) {
             p.vantor()->pressControl(u"AusgabeLebenslaufButton"_s);
             settle();
             press(p, TextausgabeForm::name(), u"FarbeCommand"_s);
         }},
        // A drop-down menu runs a loop of its own; it is no dialog.
        {u"drop-down menu of the output window"_s, true, false,
         [](ProgramFixture &p) {
             p.vantor()->pressControl(u"AusgabeLebenslaufButton"_s);
             settle();
             auto *datei = control<QToolButton>(p, TextausgabeForm::name(), u"MenueDatei"_s);
             if (!datei)
                 return;
             QTimer::singleShot(200, [] { ready(); });
             datei->showMenu();
         }},
    };
    return table;
}

const Row *row(const QString &name)
{
    for (const Row &r : rows()) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

// The child: the program over `root`, taken to the row's place; ready once it is there.
int runRow(const Row &r, const QString &root)
{
    ProgramFixture p(root);
    EndingSession session(p);
    std::unique_ptr<QTimer> users;
    if (r.name == QLatin1String(kTypedAndKilled)) {
        p.start();
        settle();
        if (!typed(p))
            return 1;
        p.timers.advance(30000);
        ready();
    } else if (r.twoUsers) {
        // The users window at the start: a modal window of the program's own.
        users = whenShown(p, WindowNames::BenutzerForm, [] { ready(); });
        p.start();
    } else if (!r.steps) {
        session.leaveOpen();
        p.start();
    } else {
        p.start();
        settle();
        if (r.typed && !typed(p)) {
            std::fputs("Die Lage wurde nicht erreicht.\n", stderr);
            return 1;
        }
        if (r.modal)
            session.leaveOpen();
        r.steps(p);
        if (!r.modal)
            ready();
    }
    return session.waitForTheEnd();
}

} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsCleanlyWithAnythingOpen_data()
    {
        QTest::addColumn<QString>("name");
        for (const Row &r : rows())
            QTest::newRow(qPrintable(r.name)) << r.name;
    }
    void endsCleanlyWithAnythingOpen()
    {
        QFETCH(QString, name);
        const Row &r = *row(name);
        QTemporaryDir root;
        bool offered = r.typed;
        if (r.twoUsers) {
            // A second user, made in the users window of a run that ended as usual.
            ProgramFixture earlier(root.path());
            earlier.start();
            settle();
            QVERIFY(chooseUserInUsersWindow(earlier, u"Anna"_s));
            earlier.vantor()->pressControl(u"MenueEnde"_s);
            settle();
        } else if (!r.steps) {
            // What the crash notice offers: typed, autosaved, the program killed.
            QProcessEnvironment env;
            env.insert(QString::fromLatin1(kRow), QString::fromLatin1(kTypedAndKilled));
            env.insert(QString::fromLatin1(kRoot), root.path());
            const std::unique_ptr<QProcess> earlier = startChild(env);
            QVERIFY2(earlier, "the program did not get to the autosave");
            earlier->kill();
            QVERIFY(earlier->waitForFinished(test::HangLimitMs));
            offered = true;
        }

        QProcessEnvironment env;
        env.insert(QString::fromLatin1(kRow), name);
        env.insert(QString::fromLatin1(kRoot), root.path());
        const std::unique_ptr<QProcess> child = startChild(env);
        QVERIFY2(child, "the program did not get there");
        child->terminate();
        QVERIFY(child->waitForFinished(test::HangLimitMs));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);

        ProgramFixture p(root.path());
        QCOMPARE(p.vantorCfgOnDisk().SitzungLaeuftFlag, qint16(0));
        // With several users the start asks for one: the first, whose typing it was.
        UserCfg names;
        (void)names.read(p.paths().userCfg());
        const std::unique_ptr<QTimer> users = chooseUserAtStart(p, names.Benutzer1Name);
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QCOMPARE(crashNoticeAsked(p), offered);
        if (offered) {
            QCOMPARE(p.state.record.NName, u"Mustermann"_s);
            QCOMPARE(p.state.record.Wohnort, u"Bremen"_s);
        }
    }

    // The end of the session in the first seconds, while the title is shown and before the main
    // window exists: the program ends at once, without a second signal.
    void sessionEndBeforeTheMainWindow()
    {
        ProgramFixture p;
        QObject sessionWatch;
        endWithTheSession(p.ctx, sessionWatch);
        Main1::Options options;
        options.programPath = u"/opt/karvolin-dexamora/karvolin-dexamora"_s;
        options.animate = true;
        QPointer<Main1> title = p.windows.load<Main1>(WindowNames::Main1);
        QVERIFY(title);
        title->start(options);
        QVERIFY(std::raise(SIGTERM) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(p.endProgramCalls, 1, 2000);
        QVERIFY(title.isNull());
        // A step of the title that outlived the end would run within the title's time (its
        // steps run on the fixture's clock), and what it queued after it.
        p.timers.advance(60000);
        workOffQueue();
        QVERIFY(!p.windows.isLoaded(WindowNames::Vantor));
        QVERIFY(!p.windows.isLoaded(WindowNames::Main1));
    }

    // The end of the session in the title's last pause, when the main window is built but its
    // start has read no settings: the program ends and writes none of them.
    void sessionEndWhileTheTitleShowsTheBuiltMainWindow()
    {
        ProgramFixture p;
        QObject sessionWatch;
        endWithTheSession(p.ctx, sessionWatch);
        Main1::Options options;
        options.programPath = u"/opt/karvolin-dexamora/karvolin-dexamora"_s;
        options.animate = true;
        p.windows.load<Main1>(WindowNames::Main1)->start(options);
        p.timers.advance(2500); // the version shows: the last pause begins
        workOffQueue();
        QVERIFY(p.windows.isLoaded(WindowNames::Vantor));
        QVERIFY(std::raise(SIGTERM) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(p.endProgramCalls, 1, 2000);
        for (const QString &file : {p.paths().vantorCfg(), p.paths().mainCfg(), p.paths().userCfg()})
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
        QVERIFY(!p.windows.isLoaded(WindowNames::Vantor));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString name = qEnvironmentVariable(kRow);
    if (!name.isEmpty()) {
        const Row typedAndKilled{QString::fromLatin1(kTypedAndKilled), false, false, {}, true};
        const Row *r = name == typedAndKilled.name ? &typedAndKilled : row(name);
        return r ? runRow(*r, qEnvironmentVariable(kRoot)) : 1;
    }
    TestSessionEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionend.moc"
