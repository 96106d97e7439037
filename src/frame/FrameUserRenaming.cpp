#include "frame/FrameUserRenaming.h"

#include "frame/UserSlots.h"
#include "session/AppContext.h"

namespace kd {

bool FrameUserRenaming::renameUser(int slot, const QString &name)
{
    ProgramState &state = m_ctx.state;
    UserSlots users(state);
    const QString from = users.name(slot);
    if (from.isEmpty() || from == name || !Paths::isUsableUserName(name) || users.nameTakenElsewhere(slot, name))
        return false;
    QString error;
    if (!UserSlots::moveUserFiles(m_ctx.paths(), from, name, &error))
        return false;
    users.setName(slot, name);
    users.mirrorToVantorCfg();
    if (state.benutzerCfgBenutzer == from)
        state.benutzerCfgBenutzer = name;
    if (state.AktuellerBenutzer == from)
        state.AktuellerBenutzer = name;
    return true;
}

} // namespace kd
