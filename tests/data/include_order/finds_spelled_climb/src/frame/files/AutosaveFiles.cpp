#include "AutosaveFiles.h"
#include "../main/MenuCommands.h"
#include <frame/ending/VantorClose.h>
#include "../../cv/CvEntryBoxes.h"
#include <QString>
