#include "frame/users/FrameUserRenaming.h"

#include "frame/users/UserChange.h"
#include "frame/users/UserSlots.h"
#include "session/AppContext.h"

namespace kd {

Expected<void, UserRenaming::Refusal> FrameUserRenaming::renameUser(int slot, const QString &name)
{
    ProgramState &state = m_ctx.state;
    UserSlots users(state);
    const QString from = users.name(slot);
    if (from.isEmpty() || from == name || users.nameTakenElsewhere(slot, name))
        return Unexpected<Refusal>{};
    if (const QString problem = UserSlots::problemMessage(Paths::userNameProblem(name), name, true); !problem.isEmpty())
        return Unexpected<Refusal>{{problem}};
    if (const UserRenamed renamed = UserChange::renameUser(m_ctx, slot, from, name); !renamed)
        return Unexpected<Refusal>{{UserSlots::renameErrorText(renamed.error())}};
    return {};
}

} // namespace kd
