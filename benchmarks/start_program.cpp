#include "BenchPaint.h"
#include "BenchTable.h"

#include "app/ProgramMain.h"
#include "platform/FileTypeRegistration.h"
#include "platform/FolderSetup.h"
#include "platform/SystemFolders.h"
#include "record/VantorCfg.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QProcessEnvironment>

using namespace kd;
using namespace Qt::StringLiterals;

// The program's start as bench_start measures it, in a process linked as the program is (without
// Qt Test, whose loading the program does not pay).
//   kd_start_program --prepare HOME [--rows N] [--reminder]
//   kd_start_program --program --home HOME [--title] [--until Main1|Vantor|NeuAlt] [--grab FILE]
// --grab saves the screen under the window of `--until` as a PNG at its first paint, to compare
// what the user sees at that moment before and after a change.

namespace {

constexpr char ProgramOption[] = "--program";
constexpr char PrepareOption[] = "--prepare";

// The value after `option` among the arguments, or "".
QString valueOf(const QStringList &args, const QString &option)
{
    const qsizetype at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

// Points the home and the XDG folders at `home`; the caches of fonts and icons stay the user's.
void useHome(const QString &home)
{
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME"))
        qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir::homePath()) + "/.cache");
    const QByteArray root = QFile::encodeName(home);
    qputenv("HOME", root);
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
}

// The home folder `home` as a start after the first finds it: the program's folders, the first
// start's settings with the follow-up reminder on or off, the data-file type registered and,
// unless `rows` is 0, a table of applications of that many rows. Called again before every
// start, as the start marks the settings as running.
void prepareHome(const QString &home, int rows, bool reminder)
{
    const QProcessEnvironment before = QProcessEnvironment::systemEnvironment();
    useHome(home);
    QDir().mkpath(home + u"/runtime"_s);
    QFile::setPermissions(home + u"/runtime"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Paths paths = FolderSetup(DesktopSystemFolders()).run().paths;
    VantorCfg cfg;
    cfg.ErsterStartErledigtFlag = -1;
    cfg.AutomatischerUpdateCheckFlag = 1;
    cfg.VersionsHinweisDatum = QDateTime::currentDateTime();
    cfg.NachfrageErinnerungFlag = reminder ? -1 : 0;
    if (!cfg.write(paths.vantorCfg()))
        qFatal("vantor.cfg could not be written");
    const QString table = paths.verwaltungDatDatei(u"Benutzer1"_s);
    if (rows > 0 && !QFileInfo::exists(table))
        kdbench::writeTable(table, rows);
    if (!XdgFileTypeRegistration(paths.dataHome()).registerDataFileType(QCoreApplication::applicationFilePath()))
        qFatal("the data-file type could not be registered");
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
        const QString key = QString::fromLatin1(name);
        if (before.contains(key))
            qputenv(name, before.value(key).toLocal8Bit());
        else
            qunsetenv(name);
    }
}

// The program's own start, as main() runs it (runProgram: the instance lock, the folders, the
// windows; the title switched on or off through ProgramOptions), over a home folder that
// prepareHome() made. It prints when its windows were first painted on screen (BenchPaint.h)
// and ends once the one of `--until` was ("NeuAlt", the welcome dialog, unless said otherwise);
// a window that never comes fails the benchmark that started it.
int runProgramProcess(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString home = valueOf(args, u"--home"_s);
    if (home.isEmpty())
        qFatal("--program needs --home");
    useHome(home);
    const bool title = args.contains(u"--title"_s);
    const QString until = valueOf(args, u"--until"_s).isEmpty() ? u"NeuAlt"_s : valueOf(args, u"--until"_s);
    // The program sees no argument: any would be the data file to open.
    static int programArgc = 1;
    QApplication app(programArgc, argv);
    QApplication::setApplicationName(u"karvolin-dexamora"_s);
    QApplication::setOrganizationName(u"Karvolindexamora"_s);
    QStringList wanted = {until};
    if (until == u"NeuAlt")
        wanted << u"Vantor"_s;
    if (title && until != u"Main1")
        wanted << u"Main1"_s << u"Main1-hidden"_s;
    const QString grab = valueOf(args, u"--grab"_s);
    const auto grabWindow = [until, grab] {
        if (grab.isEmpty())
            return;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() != until || !window->isVisible())
                continue;
            const QRect frame = window->frameGeometry();
            const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
            if (!shot.save(grab, "PNG"))
                qFatal("%s could not be written", qPrintable(grab));
        }
    };
    kdbench::PaintStamps stamps({u"Main1"_s, u"Vantor"_s, u"NeuAlt"_s}, wanted, grabWindow);
    ProgramOptions options;
    options.title = title;
    return runProgram(app, options);
}

int prepareHomeProcess(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    prepareHome(valueOf(args, QString::fromLatin1(PrepareOption)), valueOf(args, u"--rows"_s).toInt(),
                args.contains(u"--reminder"_s));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], ProgramOption) == 0)
        return runProgramProcess(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], PrepareOption) == 0)
        return prepareHomeProcess(argc, argv);
    qFatal("kd_start_program: --program or --prepare");
}
