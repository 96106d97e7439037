#pragma once

#include "record/Expected.h"

#include <QString>

namespace kd {

// Renames a user as the users window does, for windows that offer a name of their own (the CV
// wizard's first name): only a name the users' rule accepts, and only when every file of the
// user can move to the new name. Otherwise nothing changes.
class UserRenaming
{
public:
    // Why the name was not taken, in the users window's words (German): the users' rule, files
    // of that name, files that did not move. Empty when the user has the name already or another
    // user has it: nothing to tell.
    struct Refusal
    {
        QString reason;
    };

    virtual ~UserRenaming() = default;
    // User `slot` (1 to 5) now has the name (the current user follows a renamed one), or why not.
    virtual Expected<void, Refusal> renameUser(int slot, const QString &name) = 0;
};

} // namespace kd
