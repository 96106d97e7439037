#include "record/DesignDatei.h"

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

} // namespace kd
