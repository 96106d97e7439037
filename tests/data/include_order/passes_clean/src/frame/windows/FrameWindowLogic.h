#pragma once
#include "session/AppContext.h"
