#pragma once

#include "record/ConfigFile.h"

#include <QString>

namespace kd {

// "user.cfg" in the program-data folder: one record of 10 values, the five user names (empty =
// free slot) and five spare values that are written back as read.
struct UserCfg : ConfigFile<UserCfg>
{
    static constexpr int ValueCount = 10;

    QString Benutzer1Name;
    QString Benutzer2Name;
    QString Benutzer3Name;
    QString Benutzer4Name;
    QString Benutzer5Name;
    SequentialValue BenutzerReserve1;
    SequentialValue BenutzerReserve2;
    SequentialValue BenutzerReserve3;
    SequentialValue BenutzerReserve4;
    SequentialValue BenutzerReserve5;

    void values(ConfigValues &v);
    bool operator==(const UserCfg &) const = default;
};

} // namespace kd
