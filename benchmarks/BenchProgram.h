#pragma once

#include "app/WindowSetup.h"
#include "platform/PlatformServices.h"
#include "session/AppContext.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace kdbench {

// The program's windows registered over a temporary folder, with the services its start makes
// (the desktop, the online state, the file types, autostart, the secret store): every question
// is answered OK and every file dialog cancelled. The file types are written into the folder
// without the desktop's caches updated, as on every start after the first.
struct BenchProgram
{
    class NoAsker : public kd::Asker
    {
    public:
        kd::Prompt::Answer ask(const kd::Prompt &) override { return kd::Prompt::Answer::Ok; }
    };

    class NoFileDialogs : public kd::FileDialogs
    {
    public:
        QString openFile(const Request &) override { return {}; }
        QString saveFile(const Request &) override { return {}; }
        QString chooseFolder(const Request &) override { return {}; }
    };

    static kd::PlatformServices servicesUnder(const QString &root)
    {
        kd::PlatformServices platform = kd::PlatformServices::forSystem(kd::Paths::underRoot(root));
        platform.fileTypeRegistration = std::make_unique<kd::XdgFileTypeRegistration>(platform.paths.dataHome(), false);
        QDir().mkpath(platform.paths.tempOrdner());
        return platform;
    }

    BenchProgram() { kd::registerAllWindows(ctx); }

    QTemporaryDir dir;
    kd::ProgramState state;
    kd::WindowRegistry windows;
    NoAsker asker;
    NoFileDialogs dialogs;
    kd::PlatformServices platform = servicesUnder(dir.path());
    kd::AppContext ctx{state, windows, asker, dialogs, platform};

private:
    // Declared last, so destroyed first: the windows go while the context and the services
    // they use still exist, whether or not the benchmark unloaded them.
    struct UnloadFirst
    {
        kd::WindowRegistry &windows;
        ~UnloadFirst() { windows.unloadAll(); }
    } m_unloadFirst{windows};
};

} // namespace kdbench
