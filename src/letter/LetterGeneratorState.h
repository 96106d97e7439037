#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace kd {

// The letter wizard's page that is showing beside the preview; it decides which section the
// preview highlights.
enum class LetterWizardPage {
    None,
    AssiFirmenadresse,
    AssiStellenangebot,
    StellenprofilPicture,
    AssiWerdegang,
    AssiKenntnisse,
    AssiEigenschaften,
    AssiFremdsprachen,
    AssiGrund,
    AssiArbeitsbeginn,
    AssiSonstiges,
};

// The letter wizard's frames that are showing beside the preview; they steer highlights.
struct LetterWizardFrames
{
    bool AusbildungFrame = false;
    bool StudiumFrame = false;
    bool StellenFrame = false;
    bool StellenBeschreibungFrame = false;
    bool BerufspraktikumFrame = false;
    bool WeiterbildungFrame = false;
};

// What the phrase library keeps from one run to the next. The program keeps it between the
// generator's windows; the generator window copies it in before a run and back afterwards.
struct LetterMemory
{
    QString LetzteWichtigeTaetigkeit; // title of the highest job rated "j"
    int LetzteWichtigeTaetigkeitNr = 0;
    QString LetzterArbeitgeber;       // employer of the highest filled job
    QString LetzteWichtigeTaetigkeitArbeitgeber; // employer of the job LetzteWichtigeTaetigkeit names
    int EDVKenntnisseErkanntFlag = 0; // 1 once the entries showed computer skills
    // The ratings `WerdegangTaetigkeit1` .. 10 as the run left them: the experience paragraph
    // rates neighbouring jobs with the same title alike.
    std::array<QString, 10> WerdegangTaetigkeit;
    // The changed-rating hint is due; the window shows it after the run.
    bool BewertungGeaendertHinweis = false;
};

// The program state the letter generator reads, kept apart from the record. The generator
// window fills it from the program's state before each call. Integer flags keep the program's
// values: -1/0 or 1/0 as noted.
struct LetterGeneratorState
{
    // 1: the call builds the wizard's preview; 0: the final text. The generator sets it back to 0
    // at the end of every call.
    int VorschauFlag = 0;
    int EingabeFormLaedtFlag = 0;     // -1 while a wizard window loads: nothing is written
    int ErstellungAussetzenFlag = 0;  // 1: nothing is written
    int SchreibenAssiOffenFlag = 0;   // 1 while the letter wizard is loaded
    int DateiOeffnenFlag = 0;         // 1 right after a data file was opened
    int StellenprofilOffenFlag = 0;   // -1 while the wizard's job-profile panel is in use

    int SchuelerversionFlag = 0;      // 1: pupil mode
    int PraktikumFlag = 0;            // 1: a pupil's internship
    int TextvarianteSelbstsicher = 0; // 1: the self-confident wording
    int TextlaengeAnschreiben = 0;    // 0 complete, 1 medium, 2 short

    // Output language: "EN" for English (with AmerikanischFlag -1 for American English);
    // anything else, the empty text included, is German.
    QString AusgabeSprache;
    int AmerikanischFlag = 0;

    // The letter's separation style; exactly one is 1. A preview is always shaded without
    // changing these: the style belongs to the final document.
    int AnschreibenMitSchattierungFlag = 1;
    int AnschreibenMitLinienFlag = 0;
    int AnschreibenOhneLinienFlag = 0;
    // The generator window's own "ohne grafische Trennung" option. Nothing ever selects it; the
    // name line reads it.
    bool SchreibenOptionOhneLinien = false;

    // Font family of the measurements; the preview uses "arial".
    QString DokumentSchrift = QStringLiteral("arial");
    // Today's date as "dd. mmmm yyyy", the German date line.
    QString DatumText;
    // Today, for the numeric date line of an English letter.
    QDate heute;

    // The end of the letter: 1 lists the enclosures on the cover sheet instead; -1 and -1 put the
    // signature mark under the greeting (a signature picture exists and the letter's signature
    // option is on).
    int AnlagenAufDeckblattFlag = 0;
    int UnterschriftVorhandenFlag = 0;
    int UnterschriftAnschreibenAktivFlag = 0;

    LetterWizardPage SichtbareSeite = LetterWizardPage::None;
    LetterWizardFrames SichtbareRahmen;
    // The main window's letter step "job offer" (`AssistentStatusSchreiben`(1)) is selected.
    bool StellenangebotSchrittGewaehlt = false;

    LetterMemory kept;
};

} // namespace kd
