#pragma once

#include <QString>

namespace kd {

// The wizard page that is showing beside the preview; it decides which part of the CV the
// preview highlights.
enum class WizardPage {
    None,
    AssiGrunddaten,
    AssiPersoenlicheDaten,
    AssiSchulbildung,
    AssiStudium,
    AssiAusbildung,
    AssiBeruf,
    AssiWeiterbildung,
    AssiWehrdienst,
    AssiFreizeit,
};

// The program state the CV generator reads (and the few flags it writes), kept apart from the
// record. The caller owns it; the program's state object fills it before each call.
// Integer flags keep the program's values: -1/0 or 1/0 as noted.
struct CvGeneratorState
{
    // 1: the call builds the wizard's preview; 0: the final text. Set by the caller before each
    // call; the generator sets it back to 0 at the end of every call.
    int VorschauFlag = 0;
    int EingabeFormLaedtFlag = 0;     // -1 while a wizard window loads: nothing is written
    int ErstellungAussetzenFlag = 0;  // 1: nothing is written
    int LebenAssiOffenFlag = 0;       // 1 while the CV wizard is loaded
    int DateiOeffnenFlag = 0;         // 1 right after a data file was opened

    int OhneFettschriftFlag = 0;      // 0: titles bold, -1: not
    int KurztextFlag = 0;             // -1: compact layout
    int SchuelerversionFlag = 0;      // 1: pupil mode

    // Output language: "EN" for English (with AmerikanischFlag -1 for American English);
    // anything else, the empty text included, is German.
    QString AusgabeSprache;
    int AmerikanischFlag = 0;
    int StaerkenZuerstFlag = 0;       // -1: the third page follows the personal data (English)
    int TaetigkeitenNichtUebersetzenFlag = 0; // -1: the jobs' key points stay German

    // The CV's separation style; exactly one is 1. A preview shades headings without changing
    // these: the style belongs to the final document.
    int LebenslaufMitSchattierungFlag = 1;
    int LebenslaufMitLinienFlag = 0;
    int LebenslaufOhneLinienFlag = 0;

    // Font family the line writer measures with; the preview uses "arial".
    QString DokumentSchrift = QStringLiteral("arial");
    // Today's date as "dd. mmmm yyyy", written under the closing place.
    QString DatumText;

    // What the wizard shows: the page, the selected CV step of the main window's step list
    // (-1: none) and the current slot of each slot page.
    WizardPage SichtbareSeite = WizardPage::None;
    int AssistentStatusLeben = -1;
    int AktuelleSchuleNr = 1;
    int AktuellesStudiumNr = 1;
    int AktuelleAusbildungNr = 1;
    int AktuelleStelleNr = 1;
    int AktuelleWeiterbildungNr = 1;

    // The main window's output selector has the CV entry selected.
    bool AusgabeLebenslaufButton = false;
};

} // namespace kd
