#include "app/ProgramMain.h"
#include "app/WindowSetup.h"
#include "frame/ui/VantorMenus.h"
#include "session/AppContext.h"
#include "session/WindowNames.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

// The main window built and shown as at the program's start, with the program's icon theme.
// The first build in a process pays for the icon theme's lookups: run the program several times
// and compare the first lines.
class BenchStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainWindow()
    {
        applyProgramLook(*qApp);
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
        auto *vantor = dynamic_cast<QWidget *>(windows.load(WindowNames::Vantor));
        QVERIFY(vantor);
        vantor->show();
        const double first = double(clock.nsecsElapsed()) / 1e6;
        windows.unloadAll();

        // Once more with the icon theme's lookups cached, and the menus on a bare window.
        clock.start();
        vantor = dynamic_cast<QWidget *>(windows.load(WindowNames::Vantor));
        vantor->show();
        const double again = double(clock.nsecsElapsed()) / 1e6;
        windows.unloadAll();
        QMainWindow bare;
        clock.start();
        VantorMenus::install(bare, ctx);
        const double menus = double(clock.nsecsElapsed()) / 1e6;
        qInfo("main window built and shown: first %.2f ms, again %.2f ms, of which the menus and toolbar %.2f ms",
              first, again, menus);
    }
};

QTEST_MAIN(BenchStart)
#include "bench_start.moc"
