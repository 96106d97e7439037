#pragma once

#include "profile/CoverSheetGeneratorWindow.h"
#include "profile/CoverSheetMeasurer.h"
#include "session/GeneratorWindow.h"
#include "session/GeneratorTempFiles.h"
#include "session/WindowNames.h"

namespace kd {

struct AppContext;

// The cover-sheet generator's window `DruckenDeck` in the window registry: never seen. Its load
// closes the windows of its list and marks the main window's caption, showing it hands over to
// the output window, its unload ends the cover sheet's current-document mark; its `OK` is the
// final run and the entry window asks it for the preview.
class DruckenDeckWindow : public GeneratorWindow
{
public:
    // `measurer`: null for the document font at 12 points.
    DruckenDeckWindow(AppContext &ctx, DocumentOutputWindow &output, TextMeasurer *measurer = nullptr);

    static QString name() { return WindowNames::DruckenDeck; }
    static QString captionMark() { return noDataCaptionMark(u"Deckblatt"); }

    // The entry window's preview (CoverSheetGeneratorWindow::klassischPreview): the file's path,
    // or empty when none was written; the entry window then keeps the preview it shows.
    QString klassischPreview() { return m_window.klassischPreview().value_or(QString()); }

    CoverSheetGeneratorWindow &generatorWindow() { return m_window; }

private:
    CoverSheetMeasurer m_measurer;
    CoverSheetGeneratorWindow m_window;
};

} // namespace kd
