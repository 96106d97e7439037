#pragma once
#include "frame/windows/FrameWindowLogic.h"
#include "frame/files/AutosaveFiles.h"
