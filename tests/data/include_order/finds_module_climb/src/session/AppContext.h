#pragma once
#include "frame/files/ApplicationWork.h"
