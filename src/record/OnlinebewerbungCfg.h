#pragma once

#include "record/ConfigFile.h"

#include <QString>

namespace kd {

// The online application's settings per user ("Onlinebewerbung-" + user + ".cfg" in the
// program-data folder): one record of ten values. The tenth once held the mail password; a
// password never goes into a file, so it is skipped on reading and written empty (the secret
// store keeps it).
struct OnlinebewerbungCfg : ConfigFile<OnlinebewerbungCfg>
{
    static constexpr int ValueCount = 10;

    QString OnlineVorname;      // 1
    QString OnlineName;         // 2
    QString OnlineStrasse;      // 3
    QString OnlinePLZ;          // 4
    QString OnlineOrt;          // 5
    QString OnlineTelefon;      // 6
    QString OnlineMail;         // 7
    QString OnlineSMTPServer;   // 8: "host" or "host:port"
    QString OnlineSMTPBenutzer; // 9

    void values(ConfigValues &v);
    bool operator==(const OnlinebewerbungCfg &) const = default;
};

} // namespace kd
