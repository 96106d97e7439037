#include "frame/FrameUserRenaming.h"

#include "frame/UserChange.h"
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
    return UserChange::renameUser(m_ctx, slot, from, name, &error);
}

} // namespace kd
