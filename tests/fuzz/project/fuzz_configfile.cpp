// libFuzzer entry: any bytes are read as each of the program's config files, which must write
// back to what they read.
#include "ConfigRoundTrip.h"
#include "record/BenutzerCfg.h"
#include "record/LetzteDateien.h"
#include "record/MainCfg.h"
#include "record/UserCfg.h"
#include "record/VantorCfg.h"
#include "record/VersionDat.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    roundTrip<kd::MainCfg>(bytes, "main.cfg");
    roundTrip<kd::VantorCfg>(bytes, "vantor.cfg");
    roundTrip<kd::UserCfg>(bytes, "user.cfg");
    roundTrip<kd::BenutzerCfg>(bytes, "user settings");
    roundTrip<kd::VersionDat>(bytes, "version.dat");
    roundTrip<kd::LetzteDateien>(bytes, "recent files");
    return 0;
}
