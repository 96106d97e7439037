#pragma once

#include <QString>

namespace kd {

struct AppContext;

// The autosave "Sicherung.kvs" and the user it belongs to. An autosave that its user was never
// offered is never written over: it waits as that user's held autosave (Paths::heldAutosave)
// until that user's next start offers it.
namespace AutosaveFiles {

// The user whose application "Sicherung.kvs" holds; empty when that is not known.
QString owner(const AppContext &ctx);
[[nodiscard]] bool setOwner(const AppContext &ctx, const QString &user, QString *error = nullptr);

// After an unclean end: an autosave of another user than the current one is moved aside to
// that user's held autosave, so that this run's autosave cannot write over it.
void holdOtherUsersAutosave(const AppContext &ctx);
// The current user's held autosave becomes "Sicherung.kvs" again, to be offered now; false when
// the user has none. An autosave of the current user's own that an unclean end left is newer
// and wins; the held one then goes.
bool takeHeldAutosave(const AppContext &ctx, bool ownAutosaveLeft);
// Moves "Sicherung.kvs" to the current user's held autosave (the program ends with unsaved
// changes and without asking: the next start offers them).
[[nodiscard]] bool holdCurrentAutosave(const AppContext &ctx, QString *error = nullptr);
// A renamed user keeps the autosave that names the old name as its owner.
void renameOwner(const AppContext &ctx, const QString &from, const QString &to);

} // namespace AutosaveFiles

} // namespace kd
