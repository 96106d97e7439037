/*
 * Carries values between the long-lived program state and the state of one letter run.
 * `readProgramState` and `letterState` both fill a letter state through `copyProgramState`, but
 * only the first also changes the program state. After a run, `keepRunValues` takes back what the
 * run remembered in `kept`, so it needs a letter state filled by one of those two beforehand.
 */
#include "letter/LetterGeneratorInput.h"

#include "letter/LetterFields.h"
#include "session/ProgramState.h"

namespace kd {

namespace {

void copyProgramState(LetterGeneratorState &s, const ProgramState &state, const QDate &today)
{
    const ApplicationState &app = state.app;
    s.EingabeFormLaedtFlag = app.EingabeFormLaedtFlag;
    s.SchreibenAssiOffenFlag = state.SchreibenAssiOffenFlag();
    s.DateiOeffnenFlag = state.DateiOeffnenFlag;
    s.StellenprofilOffenFlag = app.StellenprofilOffenFlag;
    s.SchuelerversionFlag = state.SchuelerversionFlag;
    s.PraktikumFlag = state.PraktikumFlag;
    s.TextlaengeAnschreiben = app.TextlaengeAnschreiben;
    s.AusgabeSprache = app.outputLanguage.AusgabeSprache;
    s.AmerikanischFlag = app.outputLanguage.AmerikanischFlag;
    s.DatumText = state.DatumText;
    s.AnlagenAufDeckblattFlag = state.benutzerCfg.AnlagenAufDeckblattFlag;
    s.UnterschriftVorhandenFlag = state.UnterschriftVorhandenFlag;
    s.UnterschriftAnschreibenAktivFlag = state.UnterschriftAnschreibenAktivFlag;
    s.heute = today;

    const BenutzerCfg &cfg = state.benutzerCfg;
    s.TextvarianteSelbstsicher = cfg.TextvarianteSelbstsicher;
    // Without a layout flag at 1, shading is chosen: 0, 0, 0 becomes 1, 0, 0. The test is repeated
    // here because `letterState` may not correct the settings themselves.
    const bool none = cfg.AnschreibenMitSchattierungFlag != 1 && cfg.AnschreibenMitLinienFlag != 1 && cfg.AnschreibenOhneLinienFlag != 1;
    s.AnschreibenMitSchattierungFlag = none ? 1 : cfg.AnschreibenMitSchattierungFlag;
    s.AnschreibenMitLinienFlag = cfg.AnschreibenMitLinienFlag;
    s.AnschreibenOhneLinienFlag = cfg.AnschreibenOhneLinienFlag;

    // The run works on these copies; nothing in them reaches the program state until
    // `keepRunValues`.
    LetterMemory &kept = s.kept;
    kept.LetzteWichtigeTaetigkeit = app.LetzteWichtigeTaetigkeit;
    kept.LetzteWichtigeTaetigkeitNr = app.LetzteWichtigeTaetigkeitNr;
    kept.LetzterArbeitgeber = app.LetzterArbeitgeber;
    kept.EDVKenntnisseErkanntFlag = state.EDVKenntnisseErkanntFlag;
    // Starts cleared, so that a hint from an earlier run is not reported again.
    kept.BewertungGeaendertHinweis = false;
    for (int i = 0; i < 10; ++i)
        kept.WerdegangTaetigkeit[i] = state.record.*LetterFields::WerdegangTaetigkeit[i];
}

} // namespace

// Marks the data as changed before the run, whatever the run then does, and stores the default
// layout in the user settings.
void readProgramState(LetterGeneratorState &s, ProgramState &state, const QDate &today)
{
    state.app.file.DatenGeaendertFlag = -1;
    BenutzerCfg &cfg = state.benutzerCfg;
    if (cfg.AnschreibenMitSchattierungFlag != 1 && cfg.AnschreibenMitLinienFlag != 1 && cfg.AnschreibenOhneLinienFlag != 1)
        cfg.AnschreibenMitSchattierungFlag = 1;
    copyProgramState(s, state, today);
}

// Takes the program state as const, so a letter state can be built without marking the data as
// changed.
LetterGeneratorState letterState(const ProgramState &state, const QDate &today)
{
    LetterGeneratorState s;
    copyProgramState(s, state, today);
    return s;
}

bool keepRunValues(const LetterGeneratorState &s, ProgramState &state)
{
    ApplicationState &app = state.app;
    const LetterMemory &kept = s.kept;
    app.LetzteWichtigeTaetigkeit = kept.LetzteWichtigeTaetigkeit;
    app.LetzteWichtigeTaetigkeitNr = qint16(kept.LetzteWichtigeTaetigkeitNr);
    app.LetzterArbeitgeber = kept.LetzterArbeitgeber;
    // The run holds this flag as an int, the program state as a `qint16`, hence the narrowing.
    // Writing it back is what makes recognised computer skills carry over to the next run.
    state.EDVKenntnisseErkanntFlag = qint16(kept.EDVKenntnisseErkanntFlag);
    bool rated = false;
    for (int i = 0; i < 10; ++i) {
        // A reference into the record, so the assignment below changes the stored rating itself.
        QString &rating = state.record.*LetterFields::WerdegangTaetigkeit[i];
        // Only a "j" the run gave counts; a run that wrote nothing leaves its ratings alone.
        if (kept.WerdegangTaetigkeit[i] == u"j" && rating != u"j") {
            rating = kept.WerdegangTaetigkeit[i];
            rated = true;
        }
    }
    // The record counts as changed only if a rating really switched: "j" over an empty rating
    // does, "j" over "j" does not.
    if (rated)
        app.file.DatenGeaendertFlag = -1;
    // Independent of `rated`: true only when the hint flag was set after the copy.
    return kept.BewertungGeaendertHinweis;
}

QString changedRatingHint()
{
    return QStringLiteral("Hinweis: Sie haben eine frühere Bewertung geändert. Bitte prüfen Sie nach Abschluss aller "
                          "Wichtigkeitsbewertungen, ob die Stellenbeschreibung noch stimmt!");
}

} // namespace kd
