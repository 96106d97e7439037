#pragma once

#include "platform/BlockTranslation.h"
#include "profile/DruckenDritteSeite.h"
#include "profile/ThirdPageState.h"
#include "record/Prompt.h"
#include "session/GeneratorWindowCore.h"

#include <QString>

namespace kd {

class DocumentOutputWindow;
class Paths;
class PreviewTarget;
class RtfOutput;
class TextMeasurer;
class WebTranslation;
struct ProgramState;

// The third-page generator's window `DruckenDritteSeite`, which the user never sees, as a plain
// class: its load, its activation (which hands over to the output window), its unload (which
// forgets the English translations), the final run behind its `OK`, the preview and the
// English part of the English CV.
class ThirdPageGeneratorWindow : public GeneratorWindowCore
{
public:
    using Services = GeneratorServices;

    ThirdPageGeneratorWindow(ProgramState &state, Services services);

    // German: marks the window open and, for a text opened without data, the main window's
    // caption. English (building the English CV or page) changes nothing. The caller closes the
    // windows that a German load closes.
    void load() override;

    // The final text (`OK`): "DritteSeiteTMP.rtf" in the temporary folder, German or English by
    // `AusgabeSprache`, handed to the output window. Why not when nothing was handed over.
    GeneratorDone OK() override;
    // A preview pass for the wizard (with its pane) or the main window's step list (without).
    bool preview(const QString &TXTPoint, const QString &TXTSelstartWort, PreviewTarget *target,
                 const QString &titleBox = QString());
    // The English part of the English CV, written into the CV's open output.
    bool embedInCv(RtfOutput &cvOutput);

    int DruckenDritteSeiteOffenFlag() const { return m_offen; }
    ThirdPageGeneratorState &generatorState() { return m_genState; }
    DruckenDritteSeite &generator() { return m_generator; }
    BlockTranslation &translation() { return m_translation; }

protected:
    // The window counts as closed.
    void unloadOwn() override;

private:
    void prepareTranslation();

    Services m_services;
    ThirdPageGeneratorState m_genState;
    BlockTranslation m_translation;
    DruckenDritteSeite m_generator;
    int m_offen = 0;
};

} // namespace kd
