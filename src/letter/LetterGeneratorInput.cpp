#include "letter/LetterGeneratorInput.h"

#include "session/ProgramState.h"

namespace kd {

void readProgramState(LetterGeneratorState &s, ProgramState &state, const QDate &today)
{
    ApplicationState &app = state.app;
    app.DatenGeaendertFlag = -1;
    s.EingabeFormLaedtFlag = app.EingabeFormLaedtFlag;
    s.SchreibenAssiOffenFlag = state.SchreibenAssiOffenFlag;
    s.DateiOeffnenFlag = state.DateiOeffnenFlag;
    s.StellenprofilOffenFlag = app.StellenprofilOffenFlag;
    s.SchuelerversionFlag = state.SchuelerversionFlag;
    s.PraktikumFlag = state.PraktikumFlag;
    s.TextlaengeAnschreiben = app.TextlaengeAnschreiben;
    s.AusgabeSprache = app.AusgabeSprache;
    s.AmerikanischFlag = app.AmerikanischFlag;
    s.DatumText = state.DatumText;
    s.heute = today;

    BenutzerCfg &cfg = state.benutzerCfg;
    s.TextvarianteSelbstsicher = cfg.TextvarianteSelbstsicher;
    if (cfg.AnschreibenMitSchattierungFlag != 1 && cfg.AnschreibenMitLinienFlag != 1 && cfg.AnschreibenOhneLinienFlag != 1)
        cfg.AnschreibenMitSchattierungFlag = 1;
    s.AnschreibenMitSchattierungFlag = cfg.AnschreibenMitSchattierungFlag;
    s.AnschreibenMitLinienFlag = cfg.AnschreibenMitLinienFlag;
    s.AnschreibenOhneLinienFlag = cfg.AnschreibenOhneLinienFlag;
}

} // namespace kd
