#include "app/ProgramMain.h"
#include "app/WindowSetup.h"
#include "frame/ui/Main1.h"
#include "session/AppContext.h"
#include "session/WindowNames.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

class NoAsker : public Asker
{
public:
    Prompt::Answer ask(const Prompt &) override { return Prompt::Answer::Ok; }
};

class NoFileDialogs : public FileDialogs
{
public:
    QString openFile(const Request &) override { return {}; }
    QString saveFile(const Request &) override { return {}; }
    QString chooseFolder(const Request &) override { return {}; }
};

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

} // namespace

// The program's start up to its shown main window (start window without its animation, the
// start's preparation, the main window built, shown and its events run), against a bare Qt main
// window built in the same run. The first build in a process pays for the style, the fonts and
// the icon theme: the bare window goes first, and both are built again several times, the
// later rounds' medians compared.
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
            QTemporaryDir dir;
            ProgramState state;
            WindowRegistry windows;
            NoAsker asker;
            NoFileDialogs dialogs;
            PlatformServices platform;
            platform.paths = Paths::underRoot(dir.path());
            QDir().mkpath(platform.paths.tempOrdner());
            AppContext ctx{state, windows, asker, dialogs, platform};
            registerAllWindows(ctx);

            QElapsedTimer clock;
            clock.start();
            Main1::Options options;
            options.programPath = QCoreApplication::applicationFilePath();
            options.animate = false;
            auto *title = windows.load<Main1>(WindowNames::Main1);
            QVERIFY(title);
            title->start(options);
            Main1::showMainWindow(ctx);
            QCoreApplication::processEvents();
            program << double(clock.nsecsElapsed()) / 1e6;
            QVERIFY(windows.isLoaded(WindowNames::Vantor));
            windows.unloadAll();
        }
        const auto laterMedian = [](QList<double> times) {
            times.removeFirst();
            std::sort(times.begin(), times.end());
            return times.at(times.size() / 2);
        };
        const double programAgain = laterMedian(program);
        const double bareAgain = laterMedian(bare);
        qInfo("start to the shown main window: first %.2f ms, again (median) %.2f ms; reference bare Qt window "
              "first %.2f ms, again (median) %.2f ms (ratio again %.2f, goal 1.3)",
              program.first(), programAgain, bare.first(), bareAgain, programAgain / bareAgain);
    }
};

QTEST_MAIN(BenchStart)
#include "bench_start.moc"
