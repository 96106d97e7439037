// libFuzzer entry: any bytes are read as each of the other settings files (the design side file
// of a saved text, the online application's and the table of applications' settings), which
// must write back to what they read.
#include "ConfigRoundTrip.h"
#include "management/VerwaltungCfg.h"
#include "record/DesignDatei.h"
#include "record/OnlinebewerbungCfg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    roundTrip<kd::DesignDatei>(bytes, "design side file");
    roundTrip<kd::OnlinebewerbungCfg>(bytes, "online settings");
    roundTrip<kd::VerwaltungCfg>(bytes, "table settings");
    return 0;
}
