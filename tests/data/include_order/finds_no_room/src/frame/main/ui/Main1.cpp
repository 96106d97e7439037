#include "frame/ui/Vantor.h"
#include "frame/Frame.h"
