/*
 * Builds the platform services, running the folder choice only when folders are wanted.
 */
#include "app/ToolContext.h"

#include "platform/FolderSetup.h"
#include "platform/SystemFolders.h"

namespace kd {

ToolContext::ToolContext(bool withFolders)
    : platform(PlatformServices::forSystem(withFolders ? FolderSetup(DesktopSystemFolders()).run().paths : Paths()))
{
}

} // namespace kd
