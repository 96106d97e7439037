#include "app/ProgramMain.h"
#include "platform/Desktop.h"
#include "platform/HttpTranslationBackend.h"
#include "platform/WebTranslation.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "frame/ProgramStart.h"
#include "frame/VantorClose.h"
#include "frame/ui/Main1.h"
#include "session/ui/MessageBoxAsker.h"
#include "session/ui/QtFileDialogs.h"
#include "app/WindowSetup.h"
#include "platform/FolderSetup.h"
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
#include <QTimer>

namespace kd {

namespace {

// The lock file's place is known before any folder is made: the runtime folder, or else the
// first program-data candidate (made for the lock alone).
QString lockFile(const SystemFolders &folders)
{
    Paths::Roots roots;
    roots.runtime = folders.path(SpecialFolder::Runtime);
    const QStringList candidates = FolderSetup(folders).programDataCandidates();
    roots.programData = candidates.isEmpty() ? QDir::tempPath() + u'/' : candidates.first();
    if (roots.runtime.isEmpty())
        QDir().mkpath(roots.programData);
    return Paths(roots).instanceLockFile(UserInstanceLock::loginName());
}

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

void endWithTheSession(AppContext &ctx, QObject &owner)
{
    auto *watch = new TerminationSignals(&owner);
    QObject::connect(watch, &TerminationSignals::received, &owner, [&ctx](int) { VantorClose::sessionEnd(ctx); });
    // A session manager asks before it logs out; there is no one to answer a question then.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, &owner,
                         [&ctx](QSessionManager &) { VantorClose::sessionEnd(ctx); });
    }
}

int runProgram(QApplication &app)
{
    const DesktopSystemFolders folders;
    // One instance per user, checked before anything is written.
    UserInstanceLock lock(lockFile(folders));
    if (!lock.tryAcquire())
        return 0;

    applyProgramLook(app);
    PlatformServices platform = PlatformServices::forSystem(FolderSetup(folders).run());
    ProgramState state;
    WindowRegistry windows;
    MessageBoxAsker asker;
    QtFileDialogs fileDialogs;
    AppContext ctx{state, windows, asker, fileDialogs, platform, [] { QCoreApplication::quit(); }};
    // The generators translate English documents through the installation's translation page.
    platform.translation = std::make_unique<WebTranslation>(
        std::make_unique<HttpTranslationBackend>(),
        platform.settings.value(InstallationSettings::Key::UebersetzungsSeitenAdresse), asker.function());
    registerAllWindows(ctx);
    QObject sessionWatch;
    endWithTheSession(ctx, sessionWatch);
    if (auto *desktop = dynamic_cast<SystemDesktop *>(platform.desktop.get())) {
        desktop->setFailureNotice([&asker](const QString &message) {
            asker.ask(Prompt{QStringLiteral("Hinweis"), message, Prompt::Buttons::Ok, Prompt::Icon::Exclamation});
        });
    }

    Main1::Options options;
    options.kommandozeile = ProgramStart::kommandozeile(QCoreApplication::arguments());
    options.programPath = QCoreApplication::applicationFilePath();
    options.animate = qEnvironmentVariableIntValue("KD_OHNE_TITEL") != 1;
    options.pause = &pause;
    auto *title = windows.load<Main1>(WindowNames::Main1);
    if (!title)
        return 1;
    title->start(options);
    if (!options.animate)
        Main1::showMainWindow(ctx, options.pause);

    const int result = QApplication::exec();
    windows.unloadAll();
    return result;
}

} // namespace kd
