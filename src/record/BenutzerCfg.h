#pragma once

#include "record/ConfigFile.h"

#include <QString>

namespace kd {

// The per-user settings file (`BenutzerCfgDatei`: the user's name + ".cfg" in the program-data
// folder): a record of 41 values and a record of 5 spare values. The first spare value keeps
// where the enclosures are listed (written only when they go on the cover sheet, so that the
// file stays as older versions write and read it); the other four are written empty and read
// into nothing. A file that lacks the second record still gives the 41 settings:
// valuesRead >= SettingsCount.
struct BenutzerCfg : ConfigFile<BenutzerCfg>
{
    static constexpr int ValueCount = 46;
    static constexpr int SettingsCount = 41;

    qint16 FarbSchema = 0;                                  // 1: 0 grau .. 5 individuell
    qint16 LebenslaufMitSchattierungFlag = 0;               // 2
    qint16 LebenslaufMitLinienFlag = 0;                     // 3
    qint16 LebenslaufOhneLinienFlag = 0;                    // 4
    qint16 LebenslaufLayoutFlag1 = 0;                       // 5
    qint16 LebenslaufLayoutFlag2 = 0;                       // 6
    qint16 LebenslaufChronologischFlag = 0;                 // 7
    qint16 AnschreibenMitSchattierungFlag = 0;              // 8
    qint16 AnschreibenMitLinienFlag = 0;                    // 9
    qint16 AnschreibenOhneLinienFlag = 0;                   // 10
    qint16 TextvarianteKlassisch = 0;                       // 11
    qint16 TextvarianteSelbstsicher = 0;                    // 12
    qint16 DeckblattMitSchattierungFlag = 0;                // 13
    qint16 DeckblattMitLinienFlag = 0;                      // 14
    qint16 DeckblattOhneLinienFlag = 0;                     // 15
    qint16 DeckblattDesign1Flag = 0;                        // 16
    qint16 DeckblattDesign2Flag = 0;                        // 17
    qint16 DeckblattDesign3Flag = 0;                        // 18
    qint16 DritteSeiteMitSchattierungFlag = 0;              // 19: kept as an integer
    qint16 DritteSeiteMitLinienFlag = 0;                    // 20: kept as an integer
    qint16 DritteSeiteOhneLinienFlag = 0;                   // 21
    QString DokumentSchrift;                                // 22: font name
    qint16 VarianteStellenangebot = 0;                      // 23
    qint16 VarianteStellenangebotArbeitgeberForderung = 0;  // 24
    qint16 VarianteArbeitsBeginn = 0;                       // 25
    qint16 VarianteStellen = 0;                             // 26
    qint16 VarianteStellenbeschreibung = 0;                 // 27
    qint16 VarianteSprache = 0;                             // 28
    qint16 VarianteKenntnisse = 0;                          // 29
    qint16 VarianteEigenschaften = 0;                       // 30
    qint16 VarianteReise = 0;                               // 31
    qint16 VarianteGrund = 0;                               // 32
    qint16 VarianteSonstiges = 0;                           // 33
    qint16 VarianteGehalt = 0;                              // 34
    qint16 VarianteAbschlusssatz = 0;                       // 35
    qint32 FreieFarbe = 0;                                  // 36
    QString FarbeintragIndividuell;                         // 37: RTF colour-table entry of scheme 5
    QString JobSuchtext;                                    // 38
    QString JobPLZ;                                         // 39
    QString JobUmkreisKm;                                   // 40
    qint16 JobboerseAusgeblendetFlag = 0;                   // 41
    // 42, the first spare value: 1 = the enclosures are listed on the cover sheet, not in the
    // letter; empty for 0.
    qint16 AnlagenAufDeckblattFlag = 0;

    void values(ConfigValues &v);
    bool operator==(const BenutzerCfg &) const = default;
};

} // namespace kd
