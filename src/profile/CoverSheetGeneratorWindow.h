#pragma once

#include "profile/DruckenDeck.h"
#include "session/GeneratorWindowCore.h"

#include <QString>

namespace kd {

// The cover-sheet generator's window `DruckenDeck`, which the user never sees, as a plain class:
// its load, its activation (which hands over to the output window), its unload, the final run
// behind its `OK` and the entry window's preview. It translates nothing.
class CoverSheetGeneratorWindow : public GeneratorWindowCore
{
public:
    using Services = GeneratorServices;

    // `services.measurer` gives widths in the document font at 12 points; each run sets its family.
    CoverSheetGeneratorWindow(ProgramState &state, Services services);

    // The final run: the three designs in the temporary folder, the chosen one handed to the
    // output window with the proposed name and the data folder. Why not when nothing was
    // handed over (a spell check runs, a run is under way, a write failed).
    GeneratorDone OK() override;
    // `klassisch` as the preview: design 1 into "DeckblattTMP.rtf". Returns that file's path, or
    // why not when it could not be written or a run is under way.
    Expected<QString, GeneratorError> klassischPreview();

    DruckenDeck &generator() { return m_generator; }

private:
    Services m_services;
    DruckenDeck m_generator;
    bool m_running = false;
};

} // namespace kd
