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
    // Otherwise `refusal` says why, in German, when the name itself could not be taken (the
    // users' rule, files of that name); it stays empty when the user has the name already or
    // another user has it.
    virtual bool renameUser(int slot, const QString &name, QString *refusal = nullptr) = 0;
};

} // namespace kd
