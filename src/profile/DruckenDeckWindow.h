#pragma once

#include "profile/CoverSheetMeasurer.h"
#include "profile/DruckenDeck.h"
#include "session/GeneratorWindow.h"
#include "session/GeneratorWindowCore.h"

#include <QStringList>

namespace kd {

struct AppContext;

// The cover-sheet generator's window `DruckenDeck`, which the user never sees: its load closes
// the windows of its list and marks the main window's caption, showing it hands over to the
// output window, its unload ends the cover sheet's current-document mark; its `OK` is the final
// run and the entry window asks it for the preview.
class DruckenDeckWindow : public GeneratorWindow
{
public:
    // `measurer`: null for the document font at 12 points.
    DruckenDeckWindow(AppContext &ctx, DocumentOutputWindow &output, TextMeasurer *measurer = nullptr);

    static QString name();
    static QString captionMark() { return noDataCaptionMark(u"Deckblatt"); }

    // The final run: the three designs in the temporary folder, the chosen one handed to the
    // output window with the proposed name and the data folder. False, with the reason, when
    // nothing was handed over.
    bool OK(QString *error) override;
    // `klassisch` as the preview: design 1 into "DeckblattTMP.rtf". Returns that file's path, or
    // an empty text with the reason when it could not be written.
    QString klassischPreview(QString *error = nullptr);

    // A temporary file the window's tools made; only such files inside the temporary folder are
    // deleted by the unload.
    bool noteTempFile(const QString &path) { return m_core.noteTempFile(path); }


protected:
    void pressed(const QString &control) override;
    GeneratorWindowCore &core() override { return m_core; }

private:
    DocumentOutputWindow &m_output;
    GeneratorWindowCore m_core;
    CoverSheetMeasurer m_ownMeasurer;
    TextMeasurer &m_measurer;
    DruckenDeck m_generator;
    bool m_running = false;
};

} // namespace kd
