#pragma once
#include "frame/startup/ui/Info.h"
