#pragma once

#include "session/UserRenaming.h"

namespace kd {

struct AppContext;

// The users window's name rule and file move for other windows.
class FrameUserRenaming : public UserRenaming
{
public:
    explicit FrameUserRenaming(AppContext &ctx) : m_ctx(ctx) {}
    Expected<void, Refusal> renameUser(int slot, const QString &name) override;

private:
    AppContext &m_ctx;
};

} // namespace kd
