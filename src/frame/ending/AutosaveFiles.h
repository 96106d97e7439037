#pragma once

#include "record/AtomicFile.h"
#include "record/Expected.h"

#include <QString>
#include <QStringList>

namespace kd {

struct AppContext;

// The autosave "Sicherung.kvs" and the user it belongs to. Every autosave waits until its user
// answered the question that offers it: one its user was never offered is never written over
// or removed, but waits as that user's held autosave (Paths::heldAutosave) until that user's
// next start or the switch to that user offers it.
namespace AutosaveFiles {

// Why an autosave could not be held or taken back.
struct MoveError
{
    enum class Code {
        NotMoved,   // `from` could not be moved to `to`
        SlotsFull,  // `user` has Paths::heldAutosaveCount autosaves waiting already
        NoOwner,    // moved, but its owner could not be written (`write` says why)
    };
    Code code = Code::NotMoved;
    QString from;
    QString to;
    QString user;
    WriteError write = {};
};
using Moved = Expected<void, MoveError>;
// The error in the words of the program's messages and log.
QString errorText(const MoveError &error);

// The user whose application "Sicherung.kvs" holds; empty when that is not known.
QString owner(const AppContext &ctx);
[[nodiscard]] FileWritten setOwner(const AppContext &ctx, const QString &user);

// After an unclean end: an autosave of another user than the current one is moved aside to
// that user's held autosaves, so that this run's autosave cannot write over it.
void holdOtherUsersAutosave(const AppContext &ctx);
// The held autosaves of the current user, the newest first.
QStringList heldAutosaves(const AppContext &ctx);
// The held autosave `held` becomes "Sicherung.kvs" of the current user, to be offered now.
// The work beside each autosave (ApplicationWork::sideFolder) moves with it.
[[nodiscard]] Moved takeHeldAutosave(const AppContext &ctx, const QString &held);
// Moves "Sicherung.kvs" to the current user's held autosaves (the program ends with unsaved
// changes, or while the question that offers it is open: the next start offers it).
[[nodiscard]] Moved holdCurrentAutosave(const AppContext &ctx);
// A renamed user keeps the autosave that names the old name as its owner.
void renameOwner(const AppContext &ctx, const QString &from, const QString &to);

} // namespace AutosaveFiles

} // namespace kd
