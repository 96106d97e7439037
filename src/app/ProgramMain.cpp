#include "app/ProgramMain.h"
#include "platform/Desktop.h"
#include "platform/HttpTranslationBackend.h"
#include "platform/WebTranslation.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "frame/startup/ProgramStart.h"
#include "frame/ending/VantorClose.h"
#include "frame/main/ui/Main1.h"
#include "session/ui/MessageBoxAsker.h"
#include "session/ui/ModalLoops.h"
#include "session/ui/ProgramStyle.h"
#include "session/ui/QtFileDialogs.h"
#include "app/WindowSetup.h"
#include "platform/FolderSetup.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"
#include "platform/SystemFolders.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QTranslator>
#include <QLocale>
#include <QLibraryInfo>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QIcon>
#include <QSessionManager>
#include <QScopeGuard>
#include <QTimer>

#include <cstdlib>

namespace kd {

namespace {

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void applyProgramLook(QApplication &app)
{
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(QStringLiteral("/usr/share/icons")))
        paths << QStringLiteral("/usr/share/icons");
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(QStringLiteral("Tango"));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == u"hicolor")
        QIcon::setThemeName(QStringLiteral("Tango"));
    // A panel's text colour reaches the texts on it under the style sheets too: Qt would give
    // them the desktop's colour, unreadable on the light faces the program paints on a dark desktop.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    ProgramStyle::install();
    QFont font(QStringLiteral("Liberation Sans"), 9);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);

    // The program speaks German whatever the desktop's language: Qt's own dialogs too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

namespace {

// How long the session's end waits for the loops nested in the program's own to return.
constexpr int kUnwindTries = 300; // 10 ms each
constexpr int kLastWordMs = 10000;

// Ends the program for the session's end once every question, dialog, menu and modal window
// that was open has returned: until then each is closed as "Abbrechen" again (a caller may open
// another on its way back). One that does not return in time is left: the end goes on, and
// quitting ends every loop still running.
void endOnceUnwound(AppContext &ctx, QObject &owner, int outerLoopLevel, int triesLeft)
{
    if (ModalLoops::nestedIn(outerLoopLevel) && triesLeft > 0) {
        ModalLoops::closeAll(ctx);
        QTimer::singleShot(10, &owner, [&ctx, &owner, outerLoopLevel, triesLeft] {
            endOnceUnwound(ctx, owner, outerLoopLevel, triesLeft - 1);
        });
        return;
    }
    VantorClose::sessionEnd(ctx);
}

} // namespace

void endWithTheSession(AppContext &ctx, QObject &owner, int outerLoopLevel)
{
    const auto end = [&ctx, &owner, outerLoopLevel] {
        if (!VantorClose::beginSessionEnd(ctx))
            return;
        // The work is in the autosave by now: whatever still runs, the program ends in time.
        QTimer::singleShot(kLastWordMs, &owner, [] { std::_Exit(0); });
        endOnceUnwound(ctx, owner, outerLoopLevel, kUnwindTries);
    };
    auto *watch = new TerminationSignals(&owner);
    QObject::connect(watch, &TerminationSignals::received, &owner, [end](int) { end(); });
    // A session manager asks before it logs out; there is no one to answer a question then.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, &owner, [end](QSessionManager &) { end(); });
}

int runProgram(QApplication &app, const ProgramOptions &programOptions)
{
    const DesktopSystemFolders folders;
    // One instance per user, checked before anything is written.
    const QString lockFile = FolderSetup(folders).instanceLockFile();
    UserInstanceLock lock(lockFile);
    if (!lock.tryAcquire())
        return 0;

    applyProgramLook(app);
    const FolderChoice chosen = FolderSetup(folders).run();
    PlatformServices platform = PlatformServices::forSystem(chosen.paths);
    platform.folderProblems = chosen.problems;
    ProgramState state;
    WindowRegistry windows;
    MessageBoxAsker asker;
    QtFileDialogs fileDialogs;
    AppContext ctx{state, windows, asker, fileDialogs, platform, [] { QCoreApplication::quit(); }};
    // The windows go first, however the program ends: they use the context and the services
    // declared above, which outlive them only when the windows are unloaded before.
    const auto unloadWindowsFirst = qScopeGuard([&windows] { windows.unloadAll(); });
    // The generators translate English documents through the installation's translation page.
    platform.translation = std::make_unique<WebTranslation>(
        std::make_unique<HttpTranslationBackend>(),
        platform.settings.value(InstallationSettings::Key::UebersetzungsSeitenAdresse), asker.function());
    registerAllWindows(ctx);
    // At the session's end no question waits for an answer nobody gives.
    const auto ending = [&state] { return state.start.sessionEnding; };
    asker.refuseWhile(ending);
    fileDialogs.refuseWhile(ending);
    QObject sessionWatch;
    endWithTheSession(ctx, sessionWatch, 1);
    // The updater asks through this door that the program end before it replaces its files.
    InstanceChannel door;
    door.onEndRequest = [&ctx] { return VantorClose::endForUpdate(ctx); };
    if (!door.listen(InstanceChannel::pathFor(lockFile)))
        qWarning("the updater cannot ask this program to end: %s", qUtf8Printable(InstanceChannel::pathFor(lockFile)));
    if (auto *desktop = dynamic_cast<SystemDesktop *>(platform.desktop.get())) {
        desktop->setFailureNotice([&asker](const QString &message) {
            asker.ask(Prompt{QStringLiteral("Hinweis"), message, Prompt::Buttons::Ok, Prompt::Icon::Exclamation});
        });
    }

    Main1::Options options;
    options.kommandozeile = ProgramStart::kommandozeile(QCoreApplication::arguments(), QDir::currentPath());
    options.programPath = QCoreApplication::applicationFilePath();
    options.animate = programOptions.title;
    options.pause = &pause;
    auto *title = windows.load<Main1>(WindowNames::Main1);
    if (!title)
        return 1;
    title->start(options);
    // The start runs in the program's event loop, as every question it asks: the session's end
    // knows the loops nested in it.
    if (!options.animate)
        QTimer::singleShot(0, &app, [&ctx, pause = options.pause] { Main1::showMainWindow(ctx, pause); });

    return QApplication::exec();
}

} // namespace kd
