#include "frame/FrameUserRenaming.h"

#include "frame/UserChange.h"
#include "frame/UserSlots.h"
#include "session/AppContext.h"

namespace kd {

bool FrameUserRenaming::renameUser(int slot, const QString &name, QString *refusal)
{
    ProgramState &state = m_ctx.state;
    UserSlots users(state);
    const QString from = users.name(slot);
    if (from.isEmpty() || from == name || users.nameTakenElsewhere(slot, name))
        return false;
    QString error = UserSlots::problemMessage(Paths::userNameProblem(name), name, true);
    if (error.isEmpty() && UserChange::renameUser(m_ctx, slot, from, name, &error))
        return true;
    if (refusal)
        *refusal = error;
    return false;
}

} // namespace kd
