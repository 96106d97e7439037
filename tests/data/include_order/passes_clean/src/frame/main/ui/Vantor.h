#pragma once
#include "frame/maintenance/ui/BackupForm.h"
#include "frame/files/ApplicationWork.h"
#include "session/AppContext.h"
