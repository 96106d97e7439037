#pragma once

#include "frame/windows/FrameWindowLogic.h"
#include "session/WindowNames.h"

namespace kd {

// The new-application dialog `Neu`: guided mode, the document chooser, or back to the welcome
// dialog; in the pupils' layout the two pupil kinds. It also hosts the reset `Neudatei`.
class NewApplicationDialog : public FrameWindowLogic
{
public:
    static QString name() { return WindowNames::Neu; }
    using FrameWindowLogic::FrameWindowLogic;

    void load() override;
    void activate() override;
    void pressed(const QString &control) override;
    void hovered(const QString &control) override;

private:
    void startWizard(bool practice);
};

} // namespace kd
