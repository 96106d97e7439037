#pragma once

#include "record/ConfigFile.h"

#include <QString>

namespace kd {

// The per-user recent-files list ("LetzteDateien-" + user + ".dat" in the data folder): one
// record of 10 texts, five pairs of folder (ending in the separator) and file name.
struct LetzteDateien : ConfigFile<LetzteDateien>
{
    static constexpr int ValueCount = 10;

    QString LetzteDatenDateiPfad;
    QString LetzteDatenDateiName;       // with ".kvf"
    QString LetzterLebenslaufPfad;
    QString LetzterLebenslaufName;      // without ".rtf", as the other three names
    QString LetztesSchreibenPfad;
    QString LetztesSchreibenName;
    QString LetzteDritteSeitePfad;
    QString LetzteDritteSeiteName;
    QString LetztesDeckblattPfad;
    QString LetztesDeckblattName;

    void values(ConfigValues &v);
    bool operator==(const LetzteDateien &) const = default;
};

} // namespace kd
