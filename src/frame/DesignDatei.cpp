#include "frame/DesignDatei.h"

#include "session/ProgramState.h"

namespace kd {

void DesignDatei::values(ConfigValues &v)
{
    v.text(AktuelleDatenDatei);
    v.text(kindWord);
    v.integer(TrennungsstilGespeichert);
    v.integer(FarbSchema);
    v.text(FarbeintragTrennlinienAktuell);
    v.text(FarbeintragSchattierungAktuell);
    v.integer(HintergrundBildID);
    v.integer(DesignNummerLebenslauf);
    v.integer(DesignNummerAnschreiben);
    v.integer(DesignNummerDritteSeite);
    v.integer(DesignNummerDeckblatt);
    v.endRecord();
}

DesignDatei DesignDatei::fromState(const ProgramState &state)
{
    const ApplicationState &a = state.app;
    DesignDatei d;
    d.AktuelleDatenDatei = a.AktuelleDatenDatei;
    d.TrennungsstilGespeichert = a.TrennungsstilGespeichert;
    d.FarbSchema = state.benutzerCfg.FarbSchema;
    d.FarbeintragTrennlinienAktuell = a.FarbeintragTrennlinienAktuell;
    d.FarbeintragSchattierungAktuell = a.FarbeintragSchattierungAktuell;
    d.HintergrundBildID = a.HintergrundBildID;
    d.DesignNummerLebenslauf = a.DesignNummerLebenslauf;
    d.DesignNummerAnschreiben = a.DesignNummerAnschreiben;
    d.DesignNummerDritteSeite = a.DesignNummerDritteSeite;
    d.DesignNummerDeckblatt = a.DesignNummerDeckblatt;
    return d;
}

void DesignDatei::applyTo(ProgramState &state) const
{
    ApplicationState &a = state.app;
    a.AktuelleDatenDatei = AktuelleDatenDatei;
    a.TrennungsstilGespeichert = TrennungsstilGespeichert;
    state.benutzerCfg.FarbSchema = FarbSchema;
    a.FarbeintragTrennlinienAktuell = FarbeintragTrennlinienAktuell;
    a.FarbeintragSchattierungAktuell = FarbeintragSchattierungAktuell;
    a.HintergrundBildID = HintergrundBildID;
    a.DesignNummerLebenslauf = DesignNummerLebenslauf;
    a.DesignNummerAnschreiben = DesignNummerAnschreiben;
    a.DesignNummerDritteSeite = DesignNummerDritteSeite;
    a.DesignNummerDeckblatt = DesignNummerDeckblatt;
}

} // namespace kd
