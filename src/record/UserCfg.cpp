/*
 * Hands the ten fields to ConfigValues one after another, then ends the record; the call order
 * fixes each value's position.
 */
#include "record/UserCfg.h"

namespace kd {

void UserCfg::values(ConfigValues &v)
{
    v.text(Benutzer1Name);
    v.text(Benutzer2Name);
    v.text(Benutzer3Name);
    v.text(Benutzer4Name);
    v.text(Benutzer5Name);
    v.variant(BenutzerReserve1);
    v.variant(BenutzerReserve2);
    v.variant(BenutzerReserve3);
    v.variant(BenutzerReserve4);
    v.variant(BenutzerReserve5);
    v.endRecord();
}

} // namespace kd
