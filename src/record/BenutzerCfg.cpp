/*
 * Lays out the settings file as one sequence of visitor calls that serves reading and writing
 * alike: a reader fills the members, a writer takes them. The order and type of the calls are the
 * file format, so moving or inserting one changes what existing files mean. Once a reader fails at
 * a value, the later calls read nothing.
 */
#include "record/BenutzerCfg.h"

namespace kd {

void BenutzerCfg::values(ConfigValues &v)
{
    v.integer(FarbSchema);
    v.integer(LebenslaufMitSchattierungFlag);
    v.integer(LebenslaufMitLinienFlag);
    v.integer(LebenslaufOhneLinienFlag);
    v.integer(LebenslaufLayoutFlag1);
    v.integer(LebenslaufLayoutFlag2);
    v.integer(LebenslaufChronologischFlag);
    v.integer(AnschreibenMitSchattierungFlag);
    v.integer(AnschreibenMitLinienFlag);
    v.integer(AnschreibenOhneLinienFlag);
    v.integer(TextvarianteKlassisch);
    v.integer(TextvarianteSelbstsicher);
    v.integer(DeckblattMitSchattierungFlag);
    v.integer(DeckblattMitLinienFlag);
    v.integer(DeckblattOhneLinienFlag);
    v.integer(DeckblattDesign1Flag);
    v.integer(DeckblattDesign2Flag);
    v.integer(DeckblattDesign3Flag);
    v.integer(DritteSeiteMitSchattierungFlag);
    v.integer(DritteSeiteMitLinienFlag);
    v.integer(DritteSeiteOhneLinienFlag);
    v.text(DokumentSchrift);
    v.integer(VarianteStellenangebot);
    v.integer(VarianteStellenangebotArbeitgeberForderung);
    v.integer(VarianteArbeitsBeginn);
    v.integer(VarianteStellen);
    v.integer(VarianteStellenbeschreibung);
    v.integer(VarianteSprache);
    v.integer(VarianteKenntnisse);
    v.integer(VarianteEigenschaften);
    v.integer(VarianteReise);
    v.integer(VarianteGrund);
    v.integer(VarianteSonstiges);
    v.integer(VarianteGehalt);
    v.integer(VarianteAbschlusssatz);
    v.longInteger(FreieFarbe);
    v.text(FarbeintragIndividuell);
    v.text(JobSuchtext);
    v.text(JobPLZ);
    v.text(JobUmkreisKm);
    v.integer(JobboerseAusgeblendetFlag);
    v.endRecord();

    // Starts from the current flag, so a file that ends after the 41 settings leaves a flag of 0
    // or 1 unchanged.
    SequentialValue enclosuresOnCoverSheet = AnlagenAufDeckblattFlag == 1 ? SequentialValue::number(1) : SequentialValue();
    v.variant(enclosuresOnCoverSheet);
    AnlagenAufDeckblattFlag = enclosuresOnCoverSheet.toNumber() == 1 ? 1 : 0;
    // Runs from 42 to 45: four spares, which with the 41 settings and the flag make 46.
    for (int i = SettingsCount + 1; i < ValueCount; ++i)
        v.ignored(ConfigValues::ReadAs::Variant, SequentialValue());
    v.endRecord();
}

} // namespace kd
