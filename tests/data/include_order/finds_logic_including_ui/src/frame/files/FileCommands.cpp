#include "frame/windows/ui/FrameDialog.h"
