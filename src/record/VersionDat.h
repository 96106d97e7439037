#pragma once

#include "record/ConfigFile.h"

#include <QDateTime>
#include <QString>

namespace kd {

// "version.dat" in the program-data folder: one record of 6 values. The main program reads all
// and writes its own version and release number back; the updater reads values 1, 2 and 5.
struct VersionDat : ConfigFile<VersionDat>
{
    static constexpr int ValueCount = 6;

    QString ProgrammVersion = QStringLiteral("2012/4.3");   // 1
    QString ProgrammJahrgang = QStringLiteral("0017");      // 2: release number
    // 3: written as 0, 4: written empty; both ignored on reading
    qint16 KomplettInstallationFlag = 0;                    // 5: -1 = next update is a full installation
    QDateTime LetzterUpdateCheckDatum;                      // 6: null = empty

    void values(ConfigValues &v);
    bool operator==(const VersionDat &) const = default;
};

} // namespace kd
