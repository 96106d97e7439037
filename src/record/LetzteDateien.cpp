#include "record/LetzteDateien.h"

namespace kd {

void LetzteDateien::values(ConfigValues &v)
{
    v.text(LetzteDatenDateiPfad);
    v.text(LetzteDatenDateiName);
    v.text(LetzterLebenslaufPfad);
    v.text(LetzterLebenslaufName);
    v.text(LetztesSchreibenPfad);
    v.text(LetztesSchreibenName);
    v.text(LetzteDritteSeitePfad);
    v.text(LetzteDritteSeiteName);
    v.text(LetztesDeckblattPfad);
    v.text(LetztesDeckblattName);
    v.endRecord();
}

} // namespace kd
