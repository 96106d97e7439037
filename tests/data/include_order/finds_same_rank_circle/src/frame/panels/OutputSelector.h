#pragma once
#include "frame/jobfeed/JobFeed.h"
