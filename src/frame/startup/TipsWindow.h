#pragma once

#include "frame/windows/FrameWindowLogic.h"
#include "session/WindowNames.h"

namespace kd {

// The tips window `TIPS`: advice on application documents, the interview and reference phrases.
class TipsWindow : public FrameWindowLogic
{
public:
    static QString name() { return WindowNames::TIPS; }
    using FrameWindowLogic::FrameWindowLogic;

    void load() override;
    void activate() override;
    void pressed(const QString &control) override;
};

} // namespace kd
