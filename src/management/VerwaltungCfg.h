#pragma once

#include "record/ConfigFile.h"

#include <QString>

namespace kd {

// The settings file of the table of applications (`VerwaltungCfgDatei`: "Verwaltung-" + the
// user's name + ".cfg" in the data folder): one record of 12 quoted texts, the applicant's name
// for the lists, the tax office, the tax number, the job-agency customer number and the cost
// rates of the cost lists (amounts with a point as decimal separator).
struct VerwaltungCfg : ConfigFile<VerwaltungCfg>
{
    static constexpr int ValueCount = 12;

    QString Vorname;                                                   // 1
    QString NName;                                                     // 2
    QString Finanzamt;                                                 // 3
    QString Steuernummer;                                              // 4
    QString Arbeitsamtnummer;                                          // 5
    QString KostenKopien = QStringLiteral("3");                        // 6
    QString KostenPassbild = QStringLiteral("3");                      // 7
    QString KostenPorto = QStringLiteral("3.44");                      // 8
    QString KostenMappe = QStringLiteral("2");                         // 9
    QString SonstigeKosten = QStringLiteral("0");                      // 10
    QString SonstigeKostenBezeichnung = QStringLiteral("Ggf. eintragen"); // 11
    QString KostenKilometerpauschale = QStringLiteral("0.3");          // 12

    void values(ConfigValues &v);
    bool operator==(const VerwaltungCfg &) const = default;

    // Reads the file over the defaults: a value 3 to 12 that is empty keeps its default; the
    // names 1 and 2 are taken as they stand. A missing or damaged file leaves the defaults.
    static VerwaltungCfg readOverDefaults(const QString &path);
};

} // namespace kd
