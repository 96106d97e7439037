// Whatever a read of any bytes left in a config file's values, the writer must give a file that
// reads back completely to the same values: otherwise the program would take its own file for
// a damaged one at the next start.
#pragma once

#include "record/ConfigFile.h"

#include <QByteArrayView>

#include <cstdio>
#include <cstdlib>

template <class Cfg>
void roundTrip(QByteArrayView bytes, const char *name)
{
    Cfg cfg;
    cfg.fromBytes(bytes);
    const QByteArray written = cfg.toBytes();
    // An old file's password is read only to move it into the secret store: it is never written.
    if constexpr (requires { cfg.OldPassword; })
        cfg.OldPassword.clear();
    Cfg again;
    const kd::ConfigReadResult result = again.fromBytes(written);
    if (!result.complete() || !(again == cfg)) {
        std::fprintf(stderr, "%s: the written file does not read back: %s\n", name, qPrintable(result.error));
        std::abort();
    }
}
