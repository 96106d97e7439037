#include "record/OnlinebewerbungCfg.h"

namespace kd {

void OnlinebewerbungCfg::values(ConfigValues &v)
{
    v.text(OnlineVorname);
    v.text(OnlineName);
    v.text(OnlineStrasse);
    v.text(OnlinePLZ);
    v.text(OnlineOrt);
    v.text(OnlineTelefon);
    v.text(OnlineMail);
    v.text(OnlineSMTPServer);
    v.text(OnlineSMTPBenutzer);
    // Read in any notation, written empty whatever was read.
    SequentialValue password;
    v.variant(password);
    OldPassword = password.toText();
    v.endRecord();
}

} // namespace kd
