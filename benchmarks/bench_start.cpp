#include "BenchLoad.h"

#include <QApplication>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr char ProgramOption[] = "--program";
constexpr char PrepareOption[] = "--prepare";

// The program's start runs in a process of its own, linked as the program is (start_program.cpp).
QString startProgram()
{
    return QCoreApplication::applicationDirPath() + u"/kd_start_program"_s;
}

// A home folder of the program's own for the runs of one benchmark.
class ProgramHome
{
public:
    explicit ProgramHome(int rows = 0, bool reminder = false)
        : m_rows(rows)
        , m_reminder(reminder)
    {
        prepare();
    }
    // Called again before every start, as the start marks the settings as running.
    void prepare() const
    {
        QStringList args = {QString::fromLatin1(PrepareOption), m_dir.path(), u"--rows"_s, QString::number(m_rows)};
        if (m_reminder)
            args << u"--reminder"_s;
        if (QProcess::execute(startProgram(), args) != 0)
            qFatal("kd_start_program %s failed", qPrintable(args.join(u' ')));
    }
    QStringList args() const { return {u"--home"_s, m_dir.path()}; }

private:
    QTemporaryDir m_dir;
    int m_rows;
    bool m_reminder;
};

// The moments a process's windows were first painted, in ms after the process was started.
struct Painted
{
    QHash<QString, double> at;

    double operator[](const QString &name) const { return at.value(name, -1); }
};

Painted runProcess(const QString &program, const QStringList &args)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    child.start(program, args);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        qFatal("%s %s: no window within a minute", qPrintable(program), qPrintable(args.join(u' ')));
    Painted painted;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            painted.at.insert(QString::fromUtf8(line.left(equals)), double(line.mid(equals + 1).toLongLong() - started));
    }
    return painted;
}

Painted programProcess(const ProgramHome &home, const QStringList &args)
{
    home.prepare();
    return runProcess(startProgram(), QStringList{QString::fromLatin1(ProgramOption)} + home.args() + args);
}

double bareWindowProcess()
{
    const double shown = runProcess(QCoreApplication::applicationDirPath() + u"/kd_bare_window"_s, {})[u"BareWindow"_s];
    if (shown < 0)
        qFatal("the bare window was not painted");
    return shown;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The medians of figures over several runs of the program's process, after one that is not
// counted (the first run writes the sample application and fills the system's file caches).
QList<double> medianOf(int rounds, const ProgramHome &home, const QStringList &args,
                       const QList<std::function<double(const Painted &)>> &figures)
{
    QList<QList<double>> samples(figures.size());
    programProcess(home, args);
    for (int round = 0; round < rounds; ++round) {
        const Painted painted = programProcess(home, args);
        for (qsizetype i = 0; i < figures.size(); ++i) {
            const double value = figures.at(i)(painted);
            if (value < 0)
                qFatal("kd_start_program --program %s: a window was not painted", qPrintable(args.join(u' ')));
            samples[i] << value;
        }
    }
    QList<double> medians;
    for (const QList<double> &s : samples)
        medians << median(s);
    return medians;
}

double since(const Painted &p, const QString &later, const QString &earlier)
{
    return p[later] < 0 || p[earlier] < 0 ? -1 : p[later] - p[earlier];
}

// The instructions of a process run under callgrind up to each of its stamps (PaintStamps dumps
// the counts at each, named after it), all its threads together.
QHash<QString, qint64> countedProcess(const QString &program, const QStringList &args)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(u"count"_s);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(u"valgrind"_s, QStringList{u"--tool=callgrind"_s, u"--quiet"_s, u"--child-silent-after-fork=yes"_s,
                                           u"--callgrind-out-file="_s + out, program}
                                   + args);
    if (!child.waitForStarted())
        qFatal("valgrind could not be started: the start's instructions are counted under callgrind");
    if (!child.waitForFinished(10 * 60000) || child.exitCode() != 0)
        qFatal("%s %s under callgrind: no window within ten minutes", qPrintable(program), qPrintable(args.join(u' ')));
    // Dumps count from the one before: "count.1", "count.2", ... in their order.
    QHash<QString, qint64> upTo;
    qint64 sum = 0;
    for (int part = 1;; ++part) {
        QFile dump(out + u'.' + QString::number(part));
        if (!dump.open(QIODevice::ReadOnly))
            break;
        QString stamp;
        while (!dump.atEnd()) {
            const QByteArray line = dump.readLine().trimmed();
            if (line.startsWith("desc: Trigger: Client Request: "))
                stamp = QString::fromUtf8(line.mid(31));
            else if (line.startsWith("totals:"))
                sum += line.mid(7).trimmed().split(' ').value(0).toLongLong();
        }
        if (!stamp.isEmpty())
            upTo.insert(stamp, sum);
    }
    return upTo;
}

QString millions(qint64 instructions)
{
    return QString::number(double(instructions) / 1e6, 'f', 1) + u" M"_s;
}

} // namespace

// The program's start as the user meets it, each run a process of its own (runProgram, with the
// instance lock, the folders and the welcome dialog), against a bare Qt main window with menu,
// tool and status bar in a process linked with Qt Widgets only (`kd_bare_window`). Wall times
// from the process's start to each window's first paint on screen; the instructions of the same
// processes are counted by `count-instructions`.
class BenchStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (kdbench::countingInstructions())
            QSKIP("processes timed by the clock; count-instructions counts them");
    }

    // The first window on screen, the title, against the bare window (goal: within 1.3 times).
    void firstWindow()
    {
        const ProgramHome home;
        programProcess(home, {u"--title"_s, u"--until"_s, u"Main1"_s});
        bareWindowProcess();
        QList<double> bare;
        QList<double> title;
        for (int round = 0; round < 7; ++round) {
            bare << bareWindowProcess();
            title << programProcess(home, {u"--title"_s, u"--until"_s, u"Main1"_s})[u"Main1"_s];
            if (title.last() < 0)
                qFatal("the title was not painted");
        }
        qInfo("process start to the first window painted: the title %.0f ms, the bare Qt window %.0f ms (ratio %.2f, "
              "goal 1.3; medians of 7, load %.1f)",
              median(title), median(bare), median(title) / median(bare), kdbench::machineLoad());
    }

    // The title's end to the main window's first paint, and on to the welcome dialog's (goals:
    // the main window when the title ends, the welcome dialog within 100 ms after it; between the
    // two the start pauses twice for 0.1 s while its wait box fills).
    void mainWindowAtTitleEnd()
    {
        const QList<double> m = medianOf(3, ProgramHome(), {u"--title"_s},
                                         {[](const Painted &p) { return since(p, u"Vantor"_s, u"Main1-hidden"_s); },
                                          [](const Painted &p) { return since(p, u"NeuAlt"_s, u"Vantor"_s); }});
        qInfo("title ended to the main window painted %.0f ms; main window to the welcome dialog painted %.0f ms, of "
              "which 200 ms are the wait box's two pauses (medians of 3, load %.1f)",
              m[0], m[1], kdbench::machineLoad());
    }

    // The start without the title: the main window and the welcome dialog against the bare window.
    void startWithoutTitle()
    {
        QList<double> bare;
        bareWindowProcess();
        for (int round = 0; round < 7; ++round)
            bare << bareWindowProcess();
        const QList<double> m = medianOf(7, ProgramHome(), {},
                                         {[](const Painted &p) { return p[u"Vantor"_s]; },
                                          [](const Painted &p) { return since(p, u"NeuAlt"_s, u"Vantor"_s); }});
        qInfo("without the title, process start to the main window painted %.0f ms (the bare Qt window %.0f ms, ratio "
              "%.2f), on to the welcome dialog %.0f ms, of which 200 ms are the wait box's pauses (medians of 7, load "
              "%.1f)",
              m[0], median(bare), m[0] / median(bare), m[1], kdbench::machineLoad());
    }

    // The main window beside the bare Qt window, in wall time and in instructions (callgrind,
    // each process whole up to its window's first paint on screen): without the title from the
    // process's start (goal: within 1.3 times the bare window's instructions), with the title from
    // its end (goal: the next frame, under 8 M instructions). Fails where the start without the
    // title costs more than 1.3 times the bare window's instructions, or the title's end to the
    // main window's first paint 8 M or more: wall times move with the machine's load.
    void mainWindowBesideBareWindow()
    {
        const ProgramHome home;
        const QStringList withoutTitle = {u"--until"_s, u"Vantor"_s};
        const QStringList withTitle = {u"--title"_s, u"--until"_s, u"Vantor"_s};
        const QList<double> wallWithout = medianOf(5, home, withoutTitle, {[](const Painted &p) { return p[u"Vantor"_s]; }});
        const QList<double> wallWith =
            medianOf(3, home, withTitle, {[](const Painted &p) { return since(p, u"Vantor"_s, u"Main1-hidden"_s); }});
        QList<double> bareWall;
        bareWindowProcess();
        for (int round = 0; round < 5; ++round)
            bareWall << bareWindowProcess();

        const qint64 bare =
            countedProcess(QCoreApplication::applicationDirPath() + u"/kd_bare_window"_s, {}).value(u"BareWindow"_s);
        home.prepare();
        const qint64 without = countedProcess(startProgram(), QStringList{QString::fromLatin1(ProgramOption)} + home.args() + withoutTitle)
                                   .value(u"Vantor"_s);
        home.prepare();
        const QHash<QString, qint64> with = countedProcess(
            startProgram(), QStringList{QString::fromLatin1(ProgramOption)} + home.args() + withTitle);
        QVERIFY2(bare > 0 && without > 0 && with.value(u"Vantor"_s) > 0 && with.value(u"Main1-hidden"_s) > 0,
                 "a window's instructions were not counted");
        const qint64 titleEndToMain = with.value(u"Vantor"_s) - with.value(u"Main1-hidden"_s);
        const double ratio = double(without) / double(bare);
        qInfo("the bare Qt window: %.0f ms, %s; without the title, the main window painted %.0f ms, %s (ratio %.2f, "
              "fails past 1.3); with the title, its end to the main window painted %.0f ms, %s (goal one "
              "frame, 16 ms; fails from 8 M) (wall: medians of 5 and 3, load %.1f)",
              median(bareWall), qPrintable(millions(bare)), wallWithout.first(), qPrintable(millions(without)), ratio,
              wallWith.first(), qPrintable(millions(titleEndToMain)), kdbench::machineLoad());
        QVERIFY2(ratio <= 1.3, "the main window costs more than 1.3 times the bare window's instructions");
        QVERIFY2(titleEndToMain < 8000000, "the title's end to the main window's first paint costs 8 M instructions or more");
    }

    // The start over a table of applications with the follow-up reminder on, which reads the
    // table before the welcome dialog: what each 1,000 rows add.
    void startOverTable()
    {
        const QList<int> sizes = {0, 10000, 20000, 40000};
        QList<double> times;
        for (const int rows : sizes) {
            times << medianOf(5, ProgramHome(rows, true), {}, {[](const Painted &p) { return p[u"NeuAlt"_s]; }}).first();
        }
        qInfo("process start to the welcome dialog over a table, reminder on: %s",
              qPrintable(kdbench::growthText(sizes, times, u"rows"_s)));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BenchStart bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_start.moc"
