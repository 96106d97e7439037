#include "frame/files/AutosaveFiles.h"
#include "frame/ending/VantorClose.h"
