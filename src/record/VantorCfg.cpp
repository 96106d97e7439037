#include "record/VantorCfg.h"

namespace kd {

void VantorCfg::values(ConfigValues &v)
{
    v.text(TextprogrammSuchLaufwerk);
    v.integer(TextprogrammWordFlag);
    v.integer(TextprogrammWorksFlag);
    v.integer(TextprogrammWordPadFlag);
    v.integer(TextprogrammDFlag);
    v.integer(reserved6);
    v.integer(WordVorhandenFlag);
    v.integer(WorksVorhandenFlag);
    v.integer(TextprogrammAFlag);
    v.integer(TextprogrammBFlag);
    v.integer(TextprogrammDVorhandenFlag);
    v.text(TextprogrammPfadWord);
    v.text(TextprogrammPfadWorks);
    v.text(TextprogrammPfadA);
    v.text(TextprogrammPfadB);
    v.text(TextprogrammPfadD);
    v.integer(reserved17);
    v.integer(reserved18);
    v.integer(reserved19);
    v.integer(TextprogrammHinweisAusFlag);
    v.variant(reserved21);
    v.integer(WorksLangeDateinamenFlag);
    v.text(LetzteDatei1);
    v.text(LetzteDatei2);
    v.text(LetzteDatei3);
    v.integer(SitzungLaeuftFlag);
    v.date(VersionsHinweisDatum);
    v.integer(EndeFeedbackAusFlag);
    v.integer(AutomatischerUpdateCheckFlag);
    v.integer(ErsterStartErledigtFlag);
    v.text(Benutzer1Name);
    v.text(Benutzer2Name);
    v.text(Benutzer3Name);
    v.text(Benutzer4Name);
    v.text(Benutzer5Name);
    v.integer(TextprogrammCVorhandenFlag);
    v.integer(OpenOfficeVorhandenFlag);
    v.text(TextprogrammPfadC);
    v.text(TextprogrammPfadOpenOffice);
    v.integer(TextprogrammCFlag);
    v.integer(TextprogrammOpenOfficeFlag);
    v.integer(NachfrageErinnerungFlag);
    v.integer(NachfrageErinnerungTage);
    v.integer(DritteSeiteHinweisAusFlag);
    v.integer(reserved45);
    v.integer(WordpadHinweisAusFlag);
    v.integer(reserved47);
    v.integer(AssistentBild1AusFlag);
    v.integer(AssistentBild2AusFlag);
    for (SequentialValue &value : spare)
        v.variant(value);
    v.endRecord();
}

} // namespace kd
