#include "app/ProgramMain.h"
#include "app/ToolContext.h"
#include "platform/FolderSetup.h"
#include "platform/SystemFolders.h"
#include "uninstall/Uninstaller.h"
#include "uninstall/ui/UninstallForm.h"

#include <QApplication>

#include <cstdio>

namespace {

// Started with "--yes" (removal by a script): the question is answered with yes, and what
// would show in a message box goes to standard error.
class ScriptAnswers : public kd::Asker
{
public:
    kd::Prompt::Answer ask(const kd::Prompt &prompt) override
    {
        std::fprintf(stderr, "%s\n", prompt.text.toLocal8Bit().constData());
        switch (prompt.buttons) {
        case kd::Prompt::Buttons::Ok:
        case kd::Prompt::Buttons::OkCancel:
            return kd::Prompt::Answer::Ok;
        case kd::Prompt::Buttons::YesNo:
        case kd::Prompt::Buttons::YesNoCancel:
            break;
        }
        return kd::Prompt::Answer::Yes;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karvolin-dexamora-uninstall"));
    QApplication::setOrganizationName(QStringLiteral("Karvolindexamora"));
    kd::applyProgramLook(app);

    kd::ToolContext tool(false);
    ScriptAnswers scriptAnswers;
    const bool script = QCoreApplication::arguments().contains(QStringLiteral("--yes"));
    kd::AppContext ctx(tool.state, tool.windows, script ? static_cast<kd::Asker &>(scriptAnswers) : tool.asker,
                       tool.dialogs, tool.platform);
    // The installation this program belongs to: it lives in <prefix>/bin.
    kd::UninstallForm window(ctx, kd::Uninstaller::prefixOfProgramFolder(QCoreApplication::applicationDirPath()),
                             kd::FolderSetup(kd::DesktopSystemFolders()).instanceLockFile());
    QObject::connect(&window, &kd::UninstallForm::finished, &app, [](int status) { QCoreApplication::exit(status); },
                     Qt::QueuedConnection);
    // The window hides while its question and report show: the program ends by `finished`.
    QApplication::setQuitOnLastWindowClosed(false);
    window.show();
    return app.exec();
}
