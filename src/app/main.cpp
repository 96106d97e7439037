#include "frame/AppContext.h"
#include "frame/ui/MessageBoxAsker.h"
#include "frame/ui/QtFileDialogs.h"
#include "frame/ui/WindowSetup.h"
#include "platform/FolderSetup.h"
#include "platform/SpecialFolders.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karvolin-dexamora"));
    QApplication::setApplicationDisplayName(QStringLiteral("KARVOLINDEXAMORA"));
    QApplication::setOrganizationName(QStringLiteral("Karvolindexamora"));

    const kd::SystemSpecialFolders folders;
    kd::PlatformServices platform = kd::PlatformServices::forSystem(kd::FolderSetup(folders).run());
    kd::ProgramState state;
    kd::WindowRegistry windows;
    kd::MessageBoxAsker asker;
    kd::QtFileDialogs fileDialogs;
    kd::AppContext ctx{state, windows, asker, fileDialogs, platform, [] { QCoreApplication::quit(); }};
    kd::registerAllWindows(ctx);

    if (kd::ManagedWindow *main = windows.load(QStringLiteral("Vantor")))
        main->showWindow();
    const int result = QApplication::exec();
    windows.unloadAll();
    return result;
}
