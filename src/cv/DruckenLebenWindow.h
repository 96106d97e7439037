#pragma once

#include "cv/CvGeneratorWindow.h"
#include "richtext/FontTextMeasurer.h"
#include "session/GeneratorWindow.h"
#include "session/WindowNames.h"

namespace kd {

struct AppContext;
class ThirdPageWriter;

// The CV generator's window `DruckenLeben` in the window registry: never seen. Its load and
// unload are the generator window's; showing it hands over to the output window; its `OK` is
// the CV's final run.
class DruckenLebenWindow : public GeneratorWindow
{
public:
    // thirdPage: writes the third page into the English CV; without it the CV has none.
    DruckenLebenWindow(AppContext &ctx, DocumentOutputWindow &output, ThirdPageWriter *thirdPage = nullptr);

    static QString name() { return WindowNames::DruckenLeben; }

    void closing() override;

    GeneratorDone OK() override;

    CvGeneratorWindow &generatorWindow() { return m_window; }

protected:
    void pressed(const QString &control) override;

private:
    CvGeneratorWindow::Services cvServices(AppContext &ctx, DocumentOutputWindow &output, ThirdPageWriter *thirdPage);

    FontTextMeasurer m_measurer;
    CvGeneratorWindow m_window;
};

} // namespace kd
