#include "BareWindow.h"
#include "BenchLoad.h"
#include "BenchProgram.h"
#include "BenchTable.h"

#include "app/ProgramMain.h"
#include "frame/ui/Main1.h"
#include "record/VantorCfg.h"
#include "session/WindowNames.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

using kdbench::bareWindowMs;

// What the program finds on disk at its start.
struct Disk
{
    int tableRows = 0;     // a table of applications of that many rows; 0: none
    bool reminder = false; // the follow-up reminder switched on
};

// The program over a temporary folder as it finds it at a start after the first (the first
// start's settings on disk, with `disk`'s table and reminder).
class StartingProgram
{
public:
    explicit StartingProgram(const Disk &disk = {})
        : m_disk(disk)
    {
        const Paths &paths = m_program.platform.paths;
        VantorCfg cfg;
        cfg.ErsterStartErledigtFlag = -1;
        cfg.AutomatischerUpdateCheckFlag = 1;
        cfg.VersionsHinweisDatum = QDateTime::currentDateTime();
        cfg.NachfrageErinnerungFlag = disk.reminder ? -1 : 0;
        QDir().mkpath(paths.programmDatenOrdner());
        if (!cfg.write(paths.vantorCfg()))
            qFatal("vantor.cfg could not be written");
        if (disk.tableRows > 0)
            kdbench::writeTable(paths.verwaltungDatDatei(u"Benutzer1"_s), disk.tableRows);
    }
    ~StartingProgram() { m_program.windows.unloadAll(); }

    // The start as in the program's run: the start window without its animation, the start's
    // preparation, the main window built, shown and its events run.
    void start()
    {
        WindowRegistry &windows = m_program.windows;
        Main1::Options options;
        options.programPath = QCoreApplication::applicationFilePath();
        options.animate = false;
        auto *title = windows.load<Main1>(WindowNames::Main1);
        if (!title)
            qFatal("no start window");
        title->start(options);
        Main1::showMainWindow(m_program.ctx);
        QCoreApplication::processEvents();
        if (!windows.isLoaded(WindowNames::Vantor))
            qFatal("no main window");
        if (m_disk.tableRows > 0 && m_program.state.AktuellerBenutzer != u"Benutzer1")
            qFatal("the start chose another user than the table's");
    }

private:
    Disk m_disk;
    kdbench::BenchProgram m_program;
};

double programWindowMs(const Disk &disk = {})
{
    StartingProgram program(disk);
    QElapsedTimer clock;
    clock.start();
    program.start();
    return double(clock.nsecsElapsed()) / 1e6;
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

constexpr char ShownOption[] = "--shown";

// A fresh process that builds one window: the program's (this benchmark started again) or the
// bare one (kd_bare_window beside it, linked with Qt Widgets only): the milliseconds from its
// start (the process made, libraries loaded, the application object, the window) to the shown
// window.
double processToShownMs(bool bare)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    if (bare)
        child.start(QCoreApplication::applicationDirPath() + u"/kd_bare_window"_s, {});
    else
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ShownOption)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        qFatal("the %s window's process failed", bare ? "bare" : "program");
    return double(child.readAllStandardOutput().trimmed().toLongLong() - started);
}

} // namespace

// The program's start up to its shown main window against a bare Qt main window, both in
// the same run: in one process, where the first build pays for the style, the fonts and the
// icon theme (the bare window goes first, both are built again several times and the later
// rounds' medians compared); and each in a process of its own, as the user starts it. The
// program is also started over a table of applications of 10,000 rows, with the follow-up
// reminder off (the default) and on.
//
// Instruction counts: `bench_start -callgrind windowAgain` counts each window built again in
// one process; the process as a whole is counted with
//   valgrind --tool=callgrind --callgrind-out-file=/dev/null bench_start --shown
// against `kd_bare_window` (a process linked with Qt Widgets only), whose "Collected" line is
// the count.
class BenchStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { applyProgramLook(*qApp); }

    void mainWindow()
    {
        if (kdbench::countingInstructions())
            QSKIP("timed by the clock");
        constexpr int Rounds = 9;
        QList<double> bare;
        QList<double> program;
        QList<double> table;
        QList<double> reminder;
        for (int round = 0; round < Rounds; ++round) {
            bare << bareWindowMs();
            program << programWindowMs();
            table << programWindowMs({10000, false});
            reminder << programWindowMs({10000, true});
        }
        const double programAgain = median(program.mid(1));
        const double bareAgain = median(bare.mid(1));
        qInfo("start to the shown main window: first %.2f ms, again (median) %.2f ms; reference bare Qt window "
              "first %.2f ms, again (median) %.2f ms (ratio again %.2f, goal 1.3; load %.1f)",
              program.first(), programAgain, bare.first(), bareAgain, programAgain / bareAgain,
              kdbench::machineLoad());
        qInfo("over a table of 10,000 rows: again (median) %.2f ms; with the follow-up reminder on %.2f ms",
              median(table.mid(1)), median(reminder.mid(1)));
    }

    // One window built again after a first build of each: what callgrind counts.
    void windowAgain_data()
    {
        QTest::addColumn<int>("tableRows");
        QTest::addColumn<bool>("reminder");
        QTest::addColumn<bool>("bare");
        QTest::newRow("bare Qt window") << 0 << false << true;
        QTest::newRow("program") << 0 << false << false;
        QTest::newRow("program, table of 10,000 rows") << 10000 << false << false;
        QTest::newRow("program, table of 10,000 rows, reminder on") << 10000 << true << false;
    }
    void windowAgain()
    {
        QFETCH(int, tableRows);
        QFETCH(bool, reminder);
        QFETCH(bool, bare);
        bareWindowMs();
        programWindowMs();
        if (bare) {
            QBENCHMARK_ONCE {
                bareWindowMs();
            }
        } else {
            StartingProgram program({tableRows, reminder});
            QBENCHMARK_ONCE {
                program.start();
            }
        }
    }

    void processStart()
    {
        if (kdbench::countingInstructions())
            QSKIP("timed by the clock");
        QList<double> bare;
        QList<double> program;
        for (int round = 0; round < 7; ++round) {
            bare << processToShownMs(true);
            program << processToShownMs(false);
        }
        qInfo("process start to the shown main window: median %.0f ms; reference bare Qt window %.0f ms "
              "(ratio %.2f, goal 1.3; medians of 7, load %.1f)",
              median(program), median(bare), median(program) / median(bare), kdbench::machineLoad());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], ShownOption) == 0) {
        applyProgramLook(app);
        programWindowMs();
        std::printf("%lld\n", QDateTime::currentMSecsSinceEpoch());
        return 0;
    }
    BenchStart bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_start.moc"
