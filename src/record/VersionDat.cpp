#include "record/VersionDat.h"

namespace kd {

void VersionDat::values(ConfigValues &v)
{
    v.text(ProgrammVersion);
    v.text(ProgrammJahrgang);
    v.ignored(ConfigValues::ReadAs::Integer, SequentialValue::number(0));
    v.ignored(ConfigValues::ReadAs::Variant, SequentialValue());
    v.integer(KomplettInstallationFlag);
    v.date(LetzterUpdateCheckDatum);
    v.endRecord();
}

} // namespace kd
