#pragma once

#include "record/ConfigFile.h"

#include <QDateTime>
#include <QString>

namespace kd {

// "main.cfg" in the program-data folder: one record of 20 values.
struct MainCfg : ConfigFile<MainCfg>
{
    static constexpr int ValueCount = 20;

    QString EingabeSprache;                 // 1: "DE" or "EN"; the start takes empty as "DE"
    QString JobboerseLand;                  // 3: "deutsch", "schweiz", "österreich"
    qint16 AssistentLeft = 0;               // 5: twips; 0 = not placed yet
    qint16 AssistentTop = 0;                // 6
    qint16 JobboerseLinks = 0;              // 7
    qint16 JobboerseOben = 0;               // 8
    QDateTime reserved9;                    // 9: written back as read; null is written empty
    qint16 SMTPPort = 0;                    // 11: 25 or 587
    qint16 AltinstallationImportiertFlag = 0; // 12: -1 once an old installation was imported
    qint16 AusgabeLeft = 0;                 // 19
    qint16 AusgabeTop = 0;                  // 20

    // Not read from the file: its first eight characters are written as value 4.
    QString ProgrammVersion = QStringLiteral("2012/4.3");

    void values(ConfigValues &v);
    bool operator==(const MainCfg &) const = default;
};

} // namespace kd
