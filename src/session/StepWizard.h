#pragma once

namespace kd {

// A wizard whose steps the main window's status panel switches: the panel marks the step,
// asks the generator for the step's preview and places the focus; the wizard shows the step's
// page with its title and captions.
class StepWizard
{
public:
    virtual ~StepWizard() = default;
    virtual void showStep(int step) = 0;
};

} // namespace kd
