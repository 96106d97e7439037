#pragma once

#include "letter/LetterGeneratorWindow.h"
#include "richtext/FontTextMeasurer.h"
#include "session/GeneratorWindow.h"
#include "session/WindowNames.h"

namespace kd {

struct AppContext;

// The letter generator's window `DruckenSchreiben` in the window registry: never seen. Its load
// closes the other document windows; its load and unload are the generator window's; showing it
// lets the output window show the letter; its `OK` is the letter's final run. Its options are
// offered by the output window, which regenerates through this `OK`.
class DruckenSchreibenWindow : public GeneratorWindow
{
public:
    DruckenSchreibenWindow(AppContext &ctx, DocumentOutputWindow &output);

    static QString name() { return WindowNames::DruckenSchreiben; }

    // Unlike the other generator windows it stays shown until the letter output hides it again.
    void showWindow() override;

    LetterGeneratorWindow &generatorWindow() { return m_window; }

private:
    LetterGeneratorWindow::Services letterServices(DocumentOutputWindow &output);
    // The letter wizard's page and frames and the main window's letter step, for a preview.
    void readWindows(LetterGeneratorState &s) const;

    FontTextMeasurer m_measurer;
    LetterGeneratorWindow m_window;
};

} // namespace kd
