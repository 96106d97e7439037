#pragma once

#include "cv/ThirdPageWriter.h"
#include "profile/DruckenDritteSeiteWindow.h"
#include "profile/ThirdPageSections.h"
#include "session/WindowNames.h"
#include "session/WindowRegistry.h"

namespace kd {

// The English CV's call of the third page: loads the third-page generator window (an English
// load closes nothing) and lets it write its English sections into the CV's open output.
class EmbeddedThirdPage : public ThirdPageWriter
{
public:
    EmbeddedThirdPage(WindowRegistry &windows, const Bewerbungsdaten &record) : m_windows(windows), m_record(record) {}

    bool hasContent() override { return ThirdPageSections::englishContent(m_record); }

    void klassisch(RtfOutput &out, const QString &, const QString &) override
    {
        if (auto *window = m_windows.load<DruckenDritteSeiteWindow>(WindowNames::DruckenDritteSeite))
            window->generatorWindow().embedInCv(out);
    }

private:
    WindowRegistry &m_windows;
    const Bewerbungsdaten &m_record;
};

} // namespace kd
