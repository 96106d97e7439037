#include "app/ProgramMain.h"
#include "app/ToolContext.h"
#include "uninstall/Uninstaller.h"
#include "uninstall/ui/UninstallForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karvolin-dexamora-uninstall"));
    QApplication::setOrganizationName(QStringLiteral("Karvolindexamora"));
    kd::applyProgramLook(app);

    kd::ToolContext tool(false);
    // The installation this program belongs to: it lives in <prefix>/bin.
    kd::UninstallForm window(tool.ctx, kd::Uninstaller::prefixOfProgramFolder(QCoreApplication::applicationDirPath()));
    QObject::connect(&window, &kd::UninstallForm::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}
