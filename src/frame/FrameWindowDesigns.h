#pragma once

#include "frame/FrameWindow.h"

namespace kd {

// The designs of the frame's own windows, each in the file of its behaviour.
FrameWindowDesign neuAltDesign();           // WelcomeDialog.cpp
FrameWindowDesign neuDesign();              // NewApplicationDialog.cpp
FrameWindowDesign profiDesign();            // DocumentChooser.cpp
FrameWindowDesign dateiGeladenInfoDesign(); // LoadedDataNavigator.cpp
FrameWindowDesign tipsDesign();             // TipsWindow.cpp
FrameWindowDesign bewerbungsmappenDesign(); // ShopNotice.cpp

} // namespace kd
