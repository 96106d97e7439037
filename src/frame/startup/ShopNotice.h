#pragma once

#include "frame/windows/FrameWindowLogic.h"
#include "session/WindowNames.h"

namespace kd {

// The shop notice `Bewerbungsmappen`; its link opens the configured shop address, if any.
class ShopNotice : public FrameWindowLogic
{
public:
    static QString name() { return WindowNames::Bewerbungsmappen; }
    using FrameWindowLogic::FrameWindowLogic;

    void load() override;
    void pressed(const QString &control) override;
    void deactivated() override;
};

} // namespace kd
