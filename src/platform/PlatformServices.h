#pragma once

#include "platform/Autostart.h"
#include "platform/Desktop.h"
#include "platform/FolderSetup.h"
#include "platform/FileTypeRegistration.h"
#include "platform/InstallationSettings.h"
#include "platform/OnlineState.h"
#include "platform/MailTransport.h"
#include "platform/Paths.h"
#include "platform/ProgramLauncher.h"
#include "platform/SecretStore.h"
#include "platform/VerifiedDownload.h"
#include "platform/WebTranslation.h"

#include <memory>

class QObject;

namespace kd {

// The platform services the windows use, created once at start and passed on with the program
// state; tests fill one with fakes. The instance lock is taken before this exists.
struct PlatformServices
{
    Paths paths;
    // What the start found wrong with the folders it chose; the main window's start tells it.
    QList<FolderProblem> folderProblems;
    InstallationSettings settings;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<OnlineState> onlineState;
    std::unique_ptr<FileTypeRegistration> fileTypeRegistration;
    std::unique_ptr<Autostart> autostart;
    std::unique_ptr<ProgramLauncher> programLauncher;
    // How downloads run; tests allow plain http to their local server.
    VerifiedDownload::Options downloadOptions;
    // Every password of the program; null means memory for the run only.
    std::unique_ptr<SecretStore> secrets;
    // How mail goes out; tests trust their own certificate and shorten the time-outs.
    MailTransportOptions mailOptions;
    // The generators' web translation for English documents; null: the texts stay German.
    std::unique_ptr<WebTranslation> translation;

    // The desktop's services over the given folders.
    static PlatformServices forSystem(const Paths &paths);

    // A download checked against the installation's download key.
    VerifiedDownload *newDownload(QObject *parent) const;
};

} // namespace kd
