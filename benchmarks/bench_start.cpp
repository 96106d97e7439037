#include "BenchLoad.h"
#include "BenchProgram.h"

#include "app/ProgramMain.h"
#include "frame/ui/Main1.h"
#include "session/WindowNames.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QToolBar>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// A bare Qt main window of the same build: a menu bar with six menus of eight entries, a tool
// bar of twelve buttons and a status bar, shown.
double bareWindowMs()
{
    QElapsedTimer clock;
    clock.start();
    QMainWindow window;
    for (int m = 0; m < 6; ++m) {
        QMenu *menu = window.menuBar()->addMenu(u"Menü %1"_s.arg(m));
        for (int a = 0; a < 8; ++a)
            menu->addAction(u"Eintrag %1"_s.arg(a));
    }
    QToolBar *tools = window.addToolBar(u"Werkzeuge"_s);
    for (int t = 0; t < 12; ++t)
        tools->addAction(QIcon::fromTheme(u"document-open"_s), u"Knopf %1"_s.arg(t));
    window.statusBar()->showMessage(u"Bereit"_s);
    window.resize(1024, 700);
    window.show();
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The program's start as in its run: start window without its animation, the start's
// preparation, the main window built, shown and its events run.
double programWindowMs()
{
    kdbench::BenchProgram program;
    WindowRegistry &windows = program.windows;
    QElapsedTimer clock;
    clock.start();
    Main1::Options options;
    options.programPath = QCoreApplication::applicationFilePath();
    options.animate = false;
    auto *title = windows.load<Main1>(WindowNames::Main1);
    if (!title)
        qFatal("no start window");
    title->start(options);
    Main1::showMainWindow(program.ctx);
    QCoreApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!windows.isLoaded(WindowNames::Vantor))
        qFatal("no main window");
    windows.unloadAll();
    return ms;
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

constexpr char ShownOption[] = "--shown";

// A fresh process of this benchmark that builds one window, `bare` or `program`: the
// milliseconds from its start (the process made, libraries loaded, the application object,
// the window) to the shown window.
double processToShownMs(const QString &which)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ShownOption), which});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        qFatal("the %s window's process failed", qPrintable(which));
    return double(child.readAllStandardOutput().trimmed().toLongLong() - started);
}

} // namespace

// The program's start up to its shown main window against a bare Qt main window, both in
// the same run: in one process, where the first build pays for the style, the fonts and the
// icon theme (the bare window goes first, both are built again several times and the later
// rounds' medians compared); and each in a process of its own, as the user starts it.
class BenchStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainWindow()
    {
        applyProgramLook(*qApp);
        constexpr int Rounds = 9;
        QList<double> bare;
        QList<double> program;
        for (int round = 0; round < Rounds; ++round) {
            bare << bareWindowMs();
            program << programWindowMs();
        }
        const double programAgain = median(program.mid(1));
        const double bareAgain = median(bare.mid(1));
        qInfo("start to the shown main window: first %.2f ms, again (median) %.2f ms; reference bare Qt window "
              "first %.2f ms, again (median) %.2f ms (ratio again %.2f, goal 1.3; load %.1f)",
              program.first(), programAgain, bare.first(), bareAgain, programAgain / bareAgain,
              kdbench::machineLoad());
    }

    void processStart()
    {
        QList<double> bare;
        QList<double> program;
        for (int round = 0; round < 7; ++round) {
            bare << processToShownMs(u"bare"_s);
            program << processToShownMs(u"program"_s);
        }
        qInfo("process start to the shown main window: median %.0f ms; reference bare Qt window %.0f ms "
              "(ratio %.2f, goal 1.3; medians of 7, load %.1f)",
              median(program), median(bare), median(program) / median(bare), kdbench::machineLoad());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], ShownOption) == 0) {
        applyProgramLook(app);
        if (qstrcmp(argv[2], "bare") == 0)
            bareWindowMs();
        else
            programWindowMs();
        std::printf("%lld\n", QDateTime::currentMSecsSinceEpoch());
        return 0;
    }
    BenchStart bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_start.moc"
