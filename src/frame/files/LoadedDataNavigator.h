#pragma once

#include "frame/windows/FrameWindowLogic.h"
#include "session/WindowNames.h"

namespace kd {

// The loaded-data navigator `DateiGeladenInfo`: data entry, text output or online application
// for the application just loaded.
class LoadedDataNavigator : public FrameWindowLogic
{
public:
    static QString name() { return WindowNames::DateiGeladenInfo; }
    using FrameWindowLogic::FrameWindowLogic;

    void load() override;
    void pressed(const QString &control) override;
    void hovered(const QString &control) override;
};

} // namespace kd
