// libFuzzer entry: any bytes are read as each of the config files. Whatever a read left in the
// values, the writer must give a file that reads back completely to the same values: otherwise
// the program would take its own file for a damaged one at the next start.
#include "record/BenutzerCfg.h"
#include "record/LetzteDateien.h"
#include "record/MainCfg.h"
#include "record/UserCfg.h"
#include "record/VantorCfg.h"
#include "record/VersionDat.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

template <class Cfg>
void roundTrip(QByteArrayView bytes, const char *name)
{
    Cfg cfg;
    cfg.fromBytes(bytes);
    const QByteArray written = cfg.toBytes();
    Cfg again;
    const kd::ConfigReadResult result = again.fromBytes(written);
    if (!result.complete() || !(again == cfg)) {
        std::fprintf(stderr, "%s: the written file does not read back: %s\n", name, qPrintable(result.error));
        std::abort();
    }
}

} // namespace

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
