#pragma once
#include "frame/windows/FrameWindowLogic.h"
