#include "cv/CvGeneratorInput.h"

#include "session/ProgramState.h"

namespace kd {

void readProgramState(CvGeneratorState &s, const ProgramState &state)
{
    const ApplicationState &app = state.app;
    s.AusgabeSprache = app.outputLanguage.AusgabeSprache;
    s.AmerikanischFlag = app.outputLanguage.AmerikanischFlag;
    s.StaerkenZuerstFlag = app.outputLanguage.StaerkenZuerstFlag;
    s.TaetigkeitenNichtUebersetzenFlag = app.outputLanguage.TaetigkeitenNichtUebersetzenFlag;
    s.SchuelerversionFlag = state.SchuelerversionFlag;
    s.DateiOeffnenFlag = state.DateiOeffnenFlag;
    s.DatumText = state.DatumText;
    s.OhneFettschriftFlag = state.wizards.OhneFettschriftFlag;
    s.KurztextFlag = state.wizards.KurztextFlag;
    // The CV step selected in the main window's step list: the final run reads it too.
    s.AssistentStatusLeben = state.wizards.LebenslaufSchritt;
    const BenutzerCfg &cfg = state.benutzerCfg;
    s.LebenslaufMitSchattierungFlag = cfg.LebenslaufMitSchattierungFlag;
    s.LebenslaufMitLinienFlag = cfg.LebenslaufMitLinienFlag;
    s.LebenslaufOhneLinienFlag = cfg.LebenslaufOhneLinienFlag;
    if (s.LebenslaufMitSchattierungFlag != 1 && s.LebenslaufMitLinienFlag != 1 && s.LebenslaufOhneLinienFlag != 1)
        s.LebenslaufMitSchattierungFlag = 1;
}

} // namespace kd
