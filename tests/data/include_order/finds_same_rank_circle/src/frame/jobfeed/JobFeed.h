#pragma once
#include "frame/panels/OutputSelector.h"
