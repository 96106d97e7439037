#pragma once

#include <QString>

namespace kd {

// Renames a user as the users window does, for windows that offer a name of their own (the CV
// wizard's first name): only a name the users' rule accepts, and only when every file of the
// user can move to the new name. Otherwise nothing changes.
class UserRenaming
{
public:
    virtual ~UserRenaming() = default;
    // True when user `slot` (1 to 5) now has the name; the current user follows a renamed one.
    virtual bool renameUser(int slot, const QString &name) = 0;
};

} // namespace kd
