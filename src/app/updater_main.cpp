#include "app/ProgramMain.h"
#include "app/ToolContext.h"
#include "platform/FolderSetup.h"
#include "platform/SystemFolders.h"
#include "updater/ui/UpdateDownload.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantor-update"));
    QApplication::setOrganizationName(QStringLiteral("Karvolindexamora"));
    kd::applyProgramLook(app);

    kd::ToolContext tool(true);
    kd::UpdateRun::Setup setup;
    setup.paths = tool.platform.paths;
    setup.settings = tool.platform.settings;
    setup.programFolder = QCoreApplication::applicationDirPath();
    setup.launcher = tool.platform.programLauncher.get();
    setup.instanceLockFile = kd::FolderSetup(kd::DesktopSystemFolders()).instanceLockFile();
    kd::UpdateDownload window(tool.ctx, setup);
    QObject::connect(&window, &kd::UpdateDownload::finished, &app, &QCoreApplication::quit);
    window.startCheck();
    return app.exec();
}
