#pragma once

#include "frame/ui/FrameWindow.h"

namespace kd {

// The how-it-works page `FunktionForm`: the working steps of the program in two columns.
class FunktionForm : public FrameWindow
{
    Q_OBJECT

public:
    explicit FunktionForm(AppContext &ctx);
};

} // namespace kd
