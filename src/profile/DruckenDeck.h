#pragma once

#include "profile/CoverSheetSettings.h"
#include "record/Bewerbungsdaten.h"
#include "richtext/RtfOutput.h"
#include "session/GeneratorError.h"

#include <QString>

namespace kd {

class TextMeasurer;

// The cover-sheet generator: writes the whole sheet again from the record at every call, for
// the entry window's preview (design 1 only) or as the final run that writes all three designs.
// It keeps no text of its own between runs and passes its line width to every run, so it never
// depends on what another generator left behind.
class DruckenDeck
{
public:
    // `measurer`: widths in twips in the document font at 12 points.
    DruckenDeck(const Bewerbungsdaten &record, const TextMeasurer &measurer);

    // The preview: design 1 with the preview header (light blue, no rules), written to `path`.
    GeneratorDone preview(const QString &path, const CoverSheetSettings &settings);

    struct FinalFiles
    {
        QString design1; // "DeckblattTMP1.rtf"
        QString design2;
        QString design3;
    };
    // The colour-table entries of the lines and the shading a final run used.
    struct Colours
    {
        QString lines;
        QString shading;
    };
    // The final run: designs 3, 2 and 1 with the final header. Stops at the first file that
    // cannot be written.
    Expected<Colours, GeneratorError> finalRun(const FinalFiles &files, const CoverSheetSettings &settings);

    // The builders, each writing one design's body (and for the preview its header) into `out`.
    void klassisch(RtfOutput &out, const CoverSheetSettings &settings, bool preview) const;
    void Design2Sub(RtfOutput &out, const CoverSheetSettings &settings) const;
    void Design3Sub(RtfOutput &out, const CoverSheetSettings &settings) const;

    static QString previewHeader(const QString &DokumentSchrift);
    static QString finalHeader(const QString &lines, const QString &shading,
                               const QString &DokumentSchrift = QStringLiteral("arial"));

    // `FirmenDateiStamm`: the company name through the file-name sanitiser, "/" dropped.
    static QString FirmenDateiStamm(const QString &Firmenname);
    // `NamenDateiStamm`: first name, "_", surname through the file-name sanitiser.
    static QString NamenDateiStamm(const QString &Vorname, const QString &NName);
    // "Deckblatt_" + the company stem, else + the name stem, else "Deckblatt_Firma".
    static QString proposedName(const Bewerbungsdaten &record);

private:
    const Bewerbungsdaten &m_record;
    const TextMeasurer &m_measurer;
};

} // namespace kd
