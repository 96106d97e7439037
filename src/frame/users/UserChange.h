#pragma once

#include "frame/users/UserSlots.h"

#include <QString>

namespace kd {

struct AppContext;
class SettingsWrites;

// The change from one of the five users to another. Each user has their own settings file,
// recent-files list and basic data; nothing of one user may end up in another's files.
namespace UserChange {

// Makes `to` the current user: the output window's and the application's unsaved changes are
// asked about first (and saved under the old user), the old user's settings and recent files
// are written, the open application is closed, and the new user's settings and recent files are
// read. False when the user cancelled a question or a save failed: then nothing changed.
bool change(AppContext &ctx, const QString &to);

// Reads the current user's settings file into the program state. When the state held another
// user's settings (or none yet), it starts from the defaults, so a missing file gives defaults.
// The user's settings and recent list, where damaged, are told (once a run).
void readSettings(AppContext &ctx);

// Writes the current user's settings file, but only when the state holds that user's settings.
void writeSettings(AppContext &ctx, SettingsWrites &writes);

// Gives user `slot` (1 to 5), now called `from` (empty for a new user), the name `to`: the
// user's files and the autosave go with the name, and so do the current user and the settings
// held; the names are written at once. When the files cannot move or the names cannot be
// written, nothing changed and the error says why. A crash midway leaves the rename to the
// next start, which finishes or undoes it (finishInterruptedRename). The caller has checked the
// name against the users' rule.
[[nodiscard]] UserRenamed renameUser(AppContext &ctx, int slot, const QString &from, const QString &to);
// At start, once the user names are read: a rename a killed program left half done ends as the
// names on disk have it, so that every file of the user, the autosave's owner too, has one name.
void finishInterruptedRename(AppContext &ctx);
// Before user `user` is deleted: the autosaves that still wait for that user are named, and
// go only with "Ja". False when the answer keeps them (and the user); true when none waited.
bool mayDeleteUser(AppContext &ctx, const QString &user);
// Writes the five user names as they stand ("user.cfg", and their copy in "vantor.cfg"), so that
// a crash or a killed program keeps every user made or renamed.
void writeUserNames(AppContext &ctx);

} // namespace UserChange

} // namespace kd
