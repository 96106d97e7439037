#include "session/GeneratorWindowCore.h"

#include "session/DocumentOutput.h"

namespace kd {

GeneratorWindowCore::GeneratorWindowCore(ProgramState &state, const Paths &paths, DocumentOutputWindow &output,
                                         ActiveFlag active)
    : m_state(state)
    , m_output(output)
    , m_tempFiles(paths)
    , m_active(active)
{
}

void GeneratorWindowCore::activate()
{
    m_state.app.handOver.*m_active = -1;
    m_output.showOutput();
}

void GeneratorWindowCore::unload()
{
    m_tempFiles.removeNoted();
    ApplicationState &app = m_state.app;
    app.output.TextAenderungZaehler = 0;
    app.output.TextGeaendertFlag = 0;
    app.handOver.*m_active = 0;
    app.handOver.RechtschreibpruefungAktivFlag = 0;
    unloadOwn();
}

} // namespace kd
