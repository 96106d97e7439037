#pragma once

#include "platform/PlatformServices.h"
#include "platform/SystemFolders.h"

#include <QList>
#include <QString>

#include <functional>

namespace kd::test {

// Records what a window hands to the desktop; answers as the real checks would, opens nothing.
class RecordingDesktop : public Desktop
{
public:
    struct Call
    {
        enum Kind { WebAddress, Document, Folder } kind;
        QString target;
        bool allowed;
    };
    QList<Call> calls;

    bool openWebAddress(const QString &address) override
    {
        return record(Call::WebAddress, address, !DesktopPolicy::webAddress(address).isEmpty());
    }
    bool openDocument(const QString &path) override
    {
        return record(Call::Document, path, DesktopPolicy::isOpenableDocument(path).has_value());
    }
    bool openFolder(const QString &path) override
    {
        return record(Call::Folder, path, DesktopPolicy::isOpenableFolder(path));
    }

private:
    bool record(Call::Kind kind, const QString &target, bool allowed)
    {
        calls.append({kind, target, allowed});
        return allowed;
    }
};

class FixedOnlineState : public OnlineState
{
public:
    explicit FixedOnlineState(bool online) : m_online(online) {}
    bool isOnline() override
    {
        ++asked;
        return m_online;
    }
    bool m_online;
    int asked = 0;
};

class CountingFileTypeRegistration : public FileTypeRegistration
{
public:
    QStringList programs;
    bool registerDataFileType(const QString &programPath) override
    {
        programs << programPath;
        return true;
    }
};

class CountingAutostart : public Autostart
{
public:
    int removals = 0;
    bool removeEntry() override
    {
        ++removals;
        return true;
    }
};

// Records the programs it was asked to start and starts none.
class RecordingLauncher : public ProgramLauncher
{
public:
    QStringList started;
    // What a watched start would be told when its program ends; the test calls it.
    QList<Ended> endings;
    bool startProgram(const QString &path) override
    {
        started << path;
        return true;
    }
    bool startWatched(const QString &path, Ended ended) override
    {
        endings << std::move(ended);
        return startProgram(path);
    }
};

// Services over a folder of the test (see Paths::underRoot) with fakes that touch nothing.
// The system's folders below one folder, as Paths::underRoot lays them out: the first
// program-data candidate is the one of underRoot, the others are "config" and "local".
class RootSystemFolders : public SystemFolders
{
public:
    explicit RootSystemFolders(const QString &root) : m_root(root) {}
    QString path(SpecialFolder folder) const override
    {
        switch (folder) {
        case SpecialFolder::Documents:
            return m_root + u"/Documents";
        case SpecialFolder::ProgramData:
        case SpecialFolder::DataHome:
            return m_root + u"/data";
        case SpecialFolder::CommonAppData:
        case SpecialFolder::Config:
            return m_root + u"/config";
        case SpecialFolder::UserAppData:
            return m_root + u"/local";
        case SpecialFolder::Runtime:
            return m_root + u"/runtime";
        }
        return {};
    }

private:
    QString m_root;
};

inline PlatformServices fakePlatform(const QString &root, bool online = true)
{
    PlatformServices services;
    services.paths = Paths::underRoot(root);
    services.settings = InstallationSettings(services.paths.settingsFiles());
    services.desktop = std::make_unique<RecordingDesktop>();
    services.onlineState = std::make_unique<FixedOnlineState>(online);
    services.fileTypeRegistration = std::make_unique<CountingFileTypeRegistration>();
    services.autostart = std::make_unique<CountingAutostart>();
    services.programLauncher = std::make_unique<RecordingLauncher>();
    services.downloadOptions.allowLoopbackHttp = true;
    services.secrets = std::make_unique<MemorySecretStore>();
    return services;
}

} // namespace kd::test
