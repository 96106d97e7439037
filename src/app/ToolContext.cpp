#include "app/ToolContext.h"

#include "platform/FolderSetup.h"
#include "platform/SystemFolders.h"

namespace kd {

ToolContext::ToolContext()
    : platform(PlatformServices::forSystem(FolderSetup(DesktopSystemFolders()).run()))
{
}

} // namespace kd
