#include "session/GeneratorWindowCore.h"

#include "platform/BlockTranslation.h"
#include "session/DocumentOutput.h"
#include "session/WindowNames.h"
#include "session/WindowRegistry.h"

namespace kd {

GeneratorWindowCore::GeneratorWindowCore(ProgramState &state, const GeneratorServices &services, Document document)
    : m_state(state)
    , m_output(services.output)
    , m_tempFiles(services.paths)
    , m_document(std::move(document))
{
}

void GeneratorWindowCore::load()
{
    // A text opened from disk without a data file: say so in the main window's caption, once.
    markCaptionWithoutData(m_state, m_document.captionName);
    // A final document with a remembered save name proposes that name again.
    const ApplicationState::OutputHandOver &handOver = m_state.app.handOver;
    if (m_document.savedName && !previewing() && !(handOver.*m_document.savedName).isEmpty())
        m_output.setSaveName(handOver.*m_document.savedName, handOver.*m_document.savedFolder);
}

void GeneratorWindowCore::activate()
{
    m_state.app.handOver.*m_document.active = -1;
    m_output.showOutput();
}

void GeneratorWindowCore::unload()
{
    m_tempFiles.removeNoted();
    ApplicationState &app = m_state.app;
    // The output window's text is its own: while the window stays open its edits stay marked,
    // and closing it asks about them.
    const bool outputOpen = m_state.windows && m_state.windows->isLoaded(WindowNames::TextausgabeForm);
    if (!outputOpen) {
        app.output.TextAenderungZaehler = 0;
        app.output.TextGeaendertFlag = 0;
    }
    app.handOver.*m_document.active = 0;
    app.handOver.RechtschreibpruefungAktivFlag = 0;
    if (m_translation)
        m_translation->clear();
    unloadOwn();
}

} // namespace kd
