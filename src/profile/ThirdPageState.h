#pragma once

#include <QString>

namespace kd {

// How a run of the third-page generator is used. The English final run and the run inside the
// English CV look alike in every flag, so the caller names the run.
enum class ThirdPageMode {
    Preview,      // the wizard's or the step list's preview, in two passes
    FinalGerman,  // the output window's German document
    FinalEnglish, // the output window's English document: no name line, English sections only
    EmbeddedInCv, // the English sections written into the English CV's open output
};

// The program state the third-page generator reads (and the few flags it writes), kept apart
// from the record. The generator window fills it before each call. Integer flags keep the
// program's values: -1/0 or 1/0 as noted.
struct ThirdPageGeneratorState
{
    // 1 while a preview runs; the generator sets it back to 0 at the end of every call.
    int VorschauFlag = 0;
    int EingabeFormLaedtFlag = 0;     // -1 while a wizard window loads: nothing is written
    int ErstellungAussetzenFlag = 0;  // 1: nothing is written
    int DritteSeiteAssiOffenFlag = 0; // 1 while the third-page wizard is loaded
    int DateiOeffnenFlag = 0;         // 1 right after a data file was opened
    int SchuelerversionFlag = 0;      // 1: pupil mode

    // Language of a preview: "EN" English, anything else German. The final runs name theirs.
    QString AusgabeSprache;
    int StaerkenZuerstFlag = 0;               // -1: in the English CV the profile follows the personal data
    int TaetigkeitenNichtUebersetzenFlag = 0; // -1: training, internships and IT skills stay German

    // The third page's separation style (exactly one is 1 once a run has looked at them) and
    // the CV's, which an English page takes over.
    int DritteSeiteMitSchattierungFlag = 0;
    int DritteSeiteMitLinienFlag = 0;
    int DritteSeiteOhneLinienFlag = 0;
    int LebenslaufMitSchattierungFlag = 0;
    int LebenslaufMitLinienFlag = 0;
    int LebenslaufOhneLinienFlag = 0;

    // Font family the line writer measures with; the preview uses "arial".
    QString DokumentSchrift = QStringLiteral("arial");
    // The wizard's title box: the title while the record has none.
    QString DritteSeiteTitelBox;
    // The step selected in the main window's third-page step list (0 to 7; -1 none): the
    // preview highlights that step's section.
    int AssistentStatusDritteSeite = -1;
};

// The separation style a run writes with.
enum class ThirdPageStyle { Shading, Lines, Plain };

// The style of a run: an English page takes the CV's style, a page without a style is shaded
// (and keeps that default in `state`), and a preview is always shaded without changing the
// document's style.
ThirdPageStyle thirdPageStyle(ThirdPageGeneratorState &state, ThirdPageMode mode);

} // namespace kd
