#pragma once

#include "letter/DruckenSchreiben.h"
#include "letter/LetterGeneratorState.h"
#include "platform/BlockTranslation.h"
#include "record/DateForms.h"
#include "record/Prompt.h"
#include "session/GeneratorWindowCore.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kd {

class DocumentOutputWindow;
class Paths;
class PreviewTarget;
class TextMeasurer;
class WebTranslation;
struct ProgramState;

// The letter generator's window `DruckenSchreiben`, which the user never sees, as a plain class:
// the entry of every letter generation, its activation (which hands over to the output window),
// its unload and the final run behind its `OK`.
class LetterGeneratorWindow : public GeneratorWindowCore
{
public:
    struct Services : GeneratorServices
    {
        using GeneratorServices::GeneratorServices;
        DateForms::Clock today = &QDate::currentDate;
        // What a preview reads of the other windows: the letter wizard's page and frames, the
        // main window's letter step.
        std::function<void(LetterGeneratorState &)> readWindows;
    };

    LetterGeneratorWindow(ProgramState &state, Services services);

    // `klassisch1` for the wizard's and the main window's previews (`VorschauFlag` 1): anchor
    // code or heading word as the callers pass them.
    GeneratorDone preview(const QString &TXTPoint, const QString &TXTSelstartWort);
    // The final letter (`OK`): "AnschreibenTMP.rtf" in the temporary folder, handed to the output
    // window. Why not when nothing was handed over (a spell check runs, a write failed).
    GeneratorDone OK() override;

    // The letter wizard's preview pane while the wizard is loaded, else null.
    void setPreviewTarget(PreviewTarget *target) { m_generator.setPreviewTarget(target); }

    LetterGeneratorState &generatorState() { return m_genState; }
    DruckenSchreiben &generator() { return m_generator; }
    BlockTranslation &translation() { return m_translation; }
    const QString &firmenDateiStamm() const { return m_FirmenDateiStamm; }
    // The proposed name the window's own name panel shows (`NamealtLabel`).
    const QString &namealtLabel() const { return m_NamealtLabel; }

protected:
    bool previewing() const override { return m_genState.VorschauFlag != 0; }
    // Ends the word-processor hand-off mark.
    void unloadOwn() override;

private:
    void takeState(int VorschauFlag);
    // Takes back the run's kept values and shows the changed-rating hint when it is due.
    void keepValues();

    Services m_services;
    LetterGeneratorState m_genState;
    DateForms m_dateForms;
    BlockTranslation m_translation;
    DruckenSchreiben m_generator;
    QString m_FirmenDateiStamm;
    QString m_NamealtLabel;
};

} // namespace kd
