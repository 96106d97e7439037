#include "record/MainCfg.h"

namespace kd {

void MainCfg::values(ConfigValues &v)
{
    using R = ConfigValues::ReadAs;
    const SequentialValue zero = SequentialValue::number(0);
    const SequentialValue no = SequentialValue::boolean(false);

    v.text(EingabeSprache);
    v.ignored(R::Integer, zero);
    v.text(JobboerseLand);
    v.ignored(R::Variant, SequentialValue::text(ProgrammVersion.left(8)));
    v.integer(AssistentLeft);
    v.integer(AssistentTop);
    v.integer(JobboerseLinks);
    v.integer(JobboerseOben);
    v.date(reserved9);
    v.ignored(R::Integer, zero);
    v.integer(SMTPPort);
    v.integer(AltinstallationImportiertFlag);
    v.ignored(R::Integer, zero);
    v.ignored(R::Integer, zero);
    v.ignored(R::Boolean, no);
    v.ignored(R::Variant, SequentialValue());
    v.ignored(R::Boolean, no);
    v.ignored(R::Integer, zero);
    v.integer(AusgabeLeft);
    v.integer(AusgabeTop);
    v.endRecord();
}

} // namespace kd
