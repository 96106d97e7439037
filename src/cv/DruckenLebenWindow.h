#pragma once

#include "cv/CvGeneratorWindow.h"
#include "richtext/FontTextMeasurer.h"
#include "session/DocumentOutput.h"
#include "session/PlainWindow.h"

namespace kd {

struct AppContext;
class ThirdPageWriter;

// The CV generator's window `DruckenLeben` in the window registry: never seen. Its load and
// unload are the generator window's; showing it hands over to the output window; its `OK` is
// the CV's final run.
class DruckenLebenWindow : public PlainWindow, public DocumentGenerator
{
public:
    // thirdPage: writes the third page into the English CV; without it the CV has none.
    DruckenLebenWindow(AppContext &ctx, DocumentOutputWindow &output, ThirdPageWriter *thirdPage = nullptr);

    static QString name() { return QStringLiteral("DruckenLeben"); }

    void closing() override;
    // The window hides itself at once and lets the output window show the CV.
    void showWindow() override;
    void showModal() override { showWindow(); }

    bool OK(QString *error) override;
    bool translates() const override { return true; }

    CvGeneratorWindow &generatorWindow() { return m_window; }

protected:
    void pressed(const QString &control) override;

private:
    CvGeneratorWindow::Services services(AppContext &ctx, DocumentOutputWindow &output, ThirdPageWriter *thirdPage);

    AppContext &m_ctx;
    FontTextMeasurer m_measurer;
    CvGeneratorWindow m_window;
};

} // namespace kd
