#pragma once

#include "session/ui/AppWindow.h"

namespace kd {

// The how-it-works page `FunktionForm`: the working steps of the program in two columns.
class FunktionForm : public AppWindow
{
    Q_OBJECT

public:
    explicit FunktionForm(AppContext &ctx);
};

} // namespace kd
