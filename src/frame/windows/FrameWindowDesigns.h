#pragma once

#include "frame/windows/FrameWindowDesign.h"

namespace kd {

// The frame's own windows that are built on FrameWindowLogic.
const QList<FrameWindowDesign> &frameWindowDesigns();
const FrameWindowDesign *frameWindowDesign(const QString &name);

// The designs of the frame's own windows, each in the file of its behaviour.
FrameWindowDesign neuAltDesign();           // WelcomeDialog.cpp
FrameWindowDesign neuDesign();              // NewApplicationDialog.cpp
FrameWindowDesign profiDesign();            // DocumentChooser.cpp
FrameWindowDesign dateiGeladenInfoDesign(); // LoadedDataNavigator.cpp
FrameWindowDesign tipsDesign();             // TipsWindow.cpp
FrameWindowDesign bewerbungsmappenDesign(); // ShopNotice.cpp

} // namespace kd
