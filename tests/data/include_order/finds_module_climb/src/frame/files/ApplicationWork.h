#pragma once
#include "cv/CvDocument.h"
