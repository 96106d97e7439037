#pragma once

#include "record/ConfigFile.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace kd {

// "vantor.cfg" in the program-data folder: one record of 63 values. The start sequence relies on
// the read result: reading stops at the first value that cannot be read.
struct VantorCfg : ConfigFile<VantorCfg>
{
    static constexpr int ValueCount = 63;
    static constexpr int SpareCount = 14;

    QString TextprogrammSuchLaufwerk;           // 1: the start takes empty as "c:"
    qint16 TextprogrammWordFlag = 0;            // 2
    qint16 TextprogrammWorksFlag = 0;           // 3
    qint16 TextprogrammWordPadFlag = 0;         // 4
    qint16 TextprogrammDFlag = 0;               // 5
    qint16 reserved6 = 0;                       // 6: written back as read
    qint16 WordVorhandenFlag = 0;               // 7
    qint16 WorksVorhandenFlag = 0;              // 8
    qint16 TextprogrammAFlag = 0;               // 9
    qint16 TextprogrammBFlag = 0;               // 10
    qint16 TextprogrammDVorhandenFlag = 0;      // 11
    QString TextprogrammPfadWord;               // 12
    QString TextprogrammPfadWorks;              // 13
    QString TextprogrammPfadA;                  // 14
    QString TextprogrammPfadB;                  // 15
    QString TextprogrammPfadD;                  // 16
    qint16 reserved17 = 0;                      // 17-19: written back as read
    qint16 reserved18 = 0;
    qint16 reserved19 = 0;
    qint16 TextprogrammHinweisAusFlag = 0;      // 20
    SequentialValue reserved21;                 // 21: written back as read
    qint16 WorksLangeDateinamenFlag = 0;        // 22
    QString LetzteDatei1;                       // 23-25: newest first
    QString LetzteDatei2;
    QString LetzteDatei3;
    qint16 SitzungLaeuftFlag = 0;               // 26: 1 while the program runs
    QDateTime VersionsHinweisDatum;             // 27: null = empty
    qint16 EndeFeedbackAusFlag = 0;             // 28
    qint16 AutomatischerUpdateCheckFlag = 0;    // 29
    qint16 ErsterStartErledigtFlag = 0;         // 30
    QString Benutzer1Name;                      // 31-35
    QString Benutzer2Name;
    QString Benutzer3Name;
    QString Benutzer4Name;
    QString Benutzer5Name;
    qint16 TextprogrammCVorhandenFlag = 0;      // 36
    qint16 OpenOfficeVorhandenFlag = 0;         // 37
    QString TextprogrammPfadC;                  // 38
    QString TextprogrammPfadOpenOffice;         // 39
    qint16 TextprogrammCFlag = 0;               // 40
    qint16 TextprogrammOpenOfficeFlag = 0;      // 41
    qint16 NachfrageErinnerungFlag = 0;         // 42
    qint16 NachfrageErinnerungTage = 0;         // 43
    qint16 DritteSeiteHinweisAusFlag = 0;       // 44
    qint16 reserved45 = 0;                      // 45: written back as read
    qint16 WordpadHinweisAusFlag = 0;           // 46
    qint16 reserved47 = 0;                      // 47: written back as read
    qint16 AssistentBild1AusFlag = 0;           // 48
    qint16 AssistentBild2AusFlag = 0;           // 49
    // 50-63: the start writes back what it read, the shutdown empties them first.
    std::array<SequentialValue, SpareCount> spare;

    void values(ConfigValues &v);
    bool operator==(const VantorCfg &) const = default;
};

} // namespace kd
