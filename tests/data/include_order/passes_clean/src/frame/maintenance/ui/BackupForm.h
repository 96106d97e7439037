#pragma once
#include "frame/maintenance/DataBackup.h"
#include "frame/windows/ui/FrameDialog.h"
