#pragma once

#include "profile/ThirdPageGeneratorWindow.h"
#include "richtext/FontTextMeasurer.h"
#include "session/GeneratorWindow.h"
#include "session/WindowNames.h"

namespace kd {

struct AppContext;

// The third-page generator's window `DruckenDritteSeite` in the window registry: never seen.
// Its German load closes the windows of its list; showing it hands over to the output window;
// its `OK` is the third page's final run. Of the output shell it keeps only what code uses: the
// `OK` button and the always empty name boxes `DateinameBox` and `DateiPfadBox`, so the proposed
// name always reaches the output window.
class DruckenDritteSeiteWindow : public GeneratorWindow
{
public:
    DruckenDritteSeiteWindow(AppContext &ctx, DocumentOutputWindow &output);

    static QString name() { return WindowNames::DruckenDritteSeite; }

    ThirdPageGeneratorWindow &generatorWindow() { return m_window; }

private:
    FontTextMeasurer m_measurer;
    ThirdPageGeneratorWindow m_window;
};

} // namespace kd
