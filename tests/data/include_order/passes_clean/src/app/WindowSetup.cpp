#include "frame/main/ui/Vantor.h"
