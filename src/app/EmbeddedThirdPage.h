#pragma once

#include "cv/ThirdPageWriter.h"
#include "profile/DruckenDritteSeiteWindow.h"
#include "session/WindowNames.h"
#include "session/WindowRegistry.h"

namespace kd {

// The English CV's call of the third page: loads the third-page generator window (an English
// load closes nothing) and lets it write its English sections into the CV's open output.
class EmbeddedThirdPage : public ThirdPageWriter
{
public:
    explicit EmbeddedThirdPage(WindowRegistry &windows) : m_windows(windows) {}

    void klassisch(RtfOutput &out, const QString &, const QString &) override
    {
        if (auto *window = m_windows.load<DruckenDritteSeiteWindow>(WindowNames::DruckenDritteSeite))
            window->generatorWindow().embedInCv(out);
    }

private:
    WindowRegistry &m_windows;
};

} // namespace kd
