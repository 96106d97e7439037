#pragma once

#include "record/ConfigFile.h"

#include <QString>

namespace kd {

// The online application's settings per user ("Onlinebewerbung-" + user + ".cfg" in the
// program-data folder): one record of ten values. The tenth once held the mail password; a
// password never goes into a file, so it is written empty (the secret store keeps it). An old
// file's password is read, so that it can be moved into the secret store.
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
    QString OldPassword;        // 10 as read; never written

    void values(ConfigValues &v);
    bool operator==(const OnlinebewerbungCfg &) const = default;
};

} // namespace kd
