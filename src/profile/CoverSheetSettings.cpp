/*
 * Copies what a cover-sheet run needs out of the program state into a separate settings value,
 * filling in defaults for the font and the separation style.
 */
#include "profile/CoverSheetSettings.h"

#include "session/ProgramState.h"

namespace kd {

CoverSheetSettings CoverSheetSettings::fromState(const ProgramState &s)
{
    const BenutzerCfg &cfg = s.benutzerCfg;
    CoverSheetSettings c;
    // An empty or all-blank font name leaves the default "arial" in place.
    if (!cfg.DokumentSchrift.trimmed().isEmpty())
        c.DokumentSchrift = cfg.DokumentSchrift.trimmed();
    c.SchuelerversionFlag = s.SchuelerversionFlag;
    c.PraktikumFlag = s.PraktikumFlag;
    c.TextprogrammWordPadFlag = s.vantorCfg.TextprogrammWordPadFlag;
    c.FarbSchema = cfg.FarbSchema;
    c.schemeEntries = s.schemeEntries();
    c.DeckblattMitSchattierungFlag = cfg.DeckblattMitSchattierungFlag;
    c.DeckblattMitLinienFlag = cfg.DeckblattMitLinienFlag;
    // Only the value 1 counts as chosen. With all three styles at 0 the sheet is shaded; with
    // DeckblattOhneLinienFlag at 1 the two copied flags stay as they are.
    if (cfg.DeckblattMitSchattierungFlag != 1 && cfg.DeckblattMitLinienFlag != 1 && cfg.DeckblattOhneLinienFlag != 1)
        c.DeckblattMitSchattierungFlag = 1;
    c.DritteSeiteMitSchattierungFlag = cfg.DritteSeiteMitSchattierungFlag;
    c.DeckblattDesign1Flag = cfg.DeckblattDesign1Flag;
    c.DeckblattDesign2Flag = cfg.DeckblattDesign2Flag;
    c.DeckblattDesign3Flag = cfg.DeckblattDesign3Flag;
    return c;
}

} // namespace kd
