#pragma once

#include "record/ConfigFile.h"

#include <QString>

namespace kd {

// The design side file of a saved application text (`DesignDatei`, in "dt/" of the program-data
// folder, named after the text): the data file the text was made from, its kind word and the
// design it was made with. One record of eleven values; the output window writes it, the output
// window, the file commands and the welcome dialog read it.
struct DesignDatei : ConfigFile<DesignDatei>
{
    static constexpr int ValueCount = 11;

    QString AktuelleDatenDatei;
    QString kindWord; // "Lebenslauf", "Schreiben", "DritteSeite", "Deckblatt"
    qint16 TrennungsstilGespeichert = 0;
    qint16 FarbSchema = 0;
    QString FarbeintragTrennlinienAktuell;
    QString FarbeintragSchattierungAktuell;
    qint16 HintergrundBildID = 0;
    qint16 DesignNummerLebenslauf = 0;
    qint16 DesignNummerAnschreiben = 0;
    qint16 DesignNummerDritteSeite = 0;
    qint16 DesignNummerDeckblatt = 0;

    void values(ConfigValues &v);
    bool operator==(const DesignDatei &) const = default;
};

} // namespace kd
