/*
 * Assembles the real desktop services from one set of folders and creates downloads from what the
 * bundle holds. Control runs once through forSystem; each newDownload call then reads the settings
 * and options as they stand at that moment.
 */
#include "platform/PlatformServices.h"

#include "platform/VerifiedDownload.h"

namespace kd {

PlatformServices PlatformServices::forSystem(const Paths &paths)
{
    PlatformServices services;
    services.paths = paths;
    services.settings = InstallationSettings(paths.settingsFiles());
    services.desktop = std::make_unique<SystemDesktop>();
    services.onlineState = std::make_unique<NetworkOnlineState>();
    services.fileTypeRegistration = std::make_unique<XdgFileTypeRegistration>(paths.dataHome());
    services.autostart = std::make_unique<XdgAutostart>(paths.configHome());
    services.programLauncher = std::make_unique<SystemProgramLauncher>();
    services.secrets = std::make_unique<DesktopSecretStore>(QStringLiteral("karvolin-dexamora"));
    // Members not set above keep their defaults, so translation is null and folderProblems is
    // empty here.
    return services;
}

VerifiedDownload *PlatformServices::newDownload(QObject *parent) const
{
    return new VerifiedDownload(settings.value(InstallationSettings::Key::DownloadSchluessel), downloadOptions, parent);
}

} // namespace kd
