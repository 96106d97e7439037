#pragma once

#include "cv/CvGeneratorWindow.h"
#include "richtext/FontTextMeasurer.h"
#include "session/PlainWindow.h"

namespace kd {

struct AppContext;

// The CV generator's hidden window `DruckenLeben` in the window registry: loaded on first use by
// the wizard's preview or by the output window, it carries the generator and its window's
// procedures. Showing it hands the CV over to the output window; pressing its `OK` makes the
// final CV.
class DruckenLebenWindow : public PlainWindow
{
public:
    DruckenLebenWindow(AppContext &ctx, CvOutputWindow &output);

    static QString name() { return QStringLiteral("DruckenLeben"); }

    void closing() override { m_window.unload(); }
    // The window never shows itself: its activation shows the output window instead.
    void showWindow() override { m_window.activate(); }

    CvGeneratorWindow &generatorWindow() { return m_window; }

protected:
    void pressed(const QString &control) override;

private:
    FontTextMeasurer m_measurer;
    CvGeneratorWindow m_window;
};

} // namespace kd
