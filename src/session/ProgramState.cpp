/*
 * Resets what belongs to the previous application and answers which windows are open. The open
 * flags are asked of the registry at each call, so no stored copy can fall out of step.
 */
#include "session/ProgramState.h"

#include "session/WindowNames.h"
#include "session/WindowRegistry.h"

namespace kd {

namespace {

qint16 loaded(const WindowRegistry *windows, const QString &name)
{
    return windows && windows->isLoaded(name) ? 1 : 0;
}

} // namespace

void ProgramState::beginApplication()
{
    app.output = OutputState{};
    // The employer typed in the online window was the previous application's.
    app.online = ApplicationState::OnlineCompany{};
    app.handOver.TextPfadUndName.clear();
    app.handOver.FruehererTextName.clear();
    app.handOver.FruehererTextPfad.clear();
    // The counter sits outside `app`, so assigning a fresh `app` does not restart it. It is
    // incremented first: the first application gets 1, while a fresh `app` holds 0.
    app.serial = ++applicationsBegun;
}

qint16 ProgramState::NeuFormOffenFlag() const
{
    return loaded(windows, WindowNames::Neu);
}

qint16 ProgramState::EndeDialogFlag() const
{
    return loaded(windows, WindowNames::Ende);
}

qint16 ProgramState::LebenAssiOffenFlag() const
{
    return loaded(windows, WindowNames::Leben_Assi);
}

qint16 ProgramState::SchreibenAssiOffenFlag() const
{
    return loaded(windows, WindowNames::Schreiben_Assi);
}

qint16 ProgramState::DritteSeiteAssiOffenFlag() const
{
    return loaded(windows, WindowNames::DritteSeite);
}

} // namespace kd
