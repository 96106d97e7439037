/*
 * Carries settings across a generator run in two halves: readProgramState fills the generator's
 * input before the run, and writeStyleBack returns the page's style flags after it. In between the
 * generator works on the copies in its own state, so a style changed during the run reaches the
 * user's settings with the second call.
 */
#include "profile/ThirdPageGeneratorInput.h"

#include "session/ProgramState.h"

namespace kd {

void readProgramState(ThirdPageGeneratorState &s, ProgramState &state)
{
    ApplicationState &app = state.app;
    app.file.DatenGeaendertFlag = -1;
    s.EingabeFormLaedtFlag = app.EingabeFormLaedtFlag;
    s.DritteSeiteAssiOffenFlag = state.DritteSeiteAssiOffenFlag();
    s.DateiOeffnenFlag = state.DateiOeffnenFlag;
    s.SchuelerversionFlag = state.SchuelerversionFlag;
    s.AusgabeSprache = app.outputLanguage.AusgabeSprache;
    s.StaerkenZuerstFlag = app.outputLanguage.StaerkenZuerstFlag;
    s.TaetigkeitenNichtUebersetzenFlag = app.outputLanguage.TaetigkeitenNichtUebersetzenFlag;
    const BenutzerCfg &cfg = state.benutzerCfg;
    s.DritteSeiteMitSchattierungFlag = cfg.DritteSeiteMitSchattierungFlag;
    s.DritteSeiteMitLinienFlag = cfg.DritteSeiteMitLinienFlag;
    s.DritteSeiteOhneLinienFlag = cfg.DritteSeiteOhneLinienFlag;
    // The CV's style comes along because an English page is written in it.
    s.LebenslaufMitSchattierungFlag = cfg.LebenslaufMitSchattierungFlag;
    s.LebenslaufMitLinienFlag = cfg.LebenslaufMitLinienFlag;
    s.LebenslaufOhneLinienFlag = cfg.LebenslaufOhneLinienFlag;
    s.AssistentStatusDritteSeite = state.wizards.DritteSeiteSchritt;
}

void writeStyleBack(const ThirdPageGeneratorState &s, ProgramState &state)
{
    BenutzerCfg &cfg = state.benutzerCfg;
    // Just the page's own three flags go back; the CV's three are input and stay as the user set
    // them.
    cfg.DritteSeiteMitSchattierungFlag = qint16(s.DritteSeiteMitSchattierungFlag);
    cfg.DritteSeiteMitLinienFlag = qint16(s.DritteSeiteMitLinienFlag);
    cfg.DritteSeiteOhneLinienFlag = qint16(s.DritteSeiteOhneLinienFlag);
}

} // namespace kd
