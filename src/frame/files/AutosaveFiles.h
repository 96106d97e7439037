#pragma once

#include "record/AtomicFile.h"
#include "record/Expected.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kd {

struct AppContext;
class AutosaveSet;

// The autosave "Sicherung.kvs" and the user it belongs to. An autosave is one set: the record,
// and beside it (ApplicationWork::sideFolder) the rest of the work with the set's seal, which
// names the record it belongs to and its owner. A set is written beside the one it replaces and
// takes its place in one step; a side folder whose seal does not fit the record beside it is no
// part of the set (a write or move that a killed program cut off), and goes.
//
// Every autosave waits until its user answered the question that offers it: one its user was
// never offered is never written over or removed, but waits as that user's held autosave
// (Paths::heldAutosave) until that user's next start or the switch to that user offers it. A
// set is its owner's alone: no other user is offered it or decides about it.
namespace AutosaveFiles {

// Why an autosave could not be held or taken back.
struct MoveError
{
    enum class Code {
        NotMoved,  // `from` could not be moved to `to`
        SlotsFull, // `user` has Paths::heldAutosaveCount autosaves waiting already
    };
    Code code = Code::NotMoved;
    QString from;
    QString to;
    QString user;
};
using Moved = Expected<void, MoveError>;
// The error in the words of the program's messages and log.
QString errorText(const MoveError &error);

// Writes "Sicherung.kvs" as a new set of the current user: `fill` puts the work into the set
// (AutosaveSet::folder() and record()); the set replaces the one before only when all of it
// was written. Otherwise the set before stays whole, and the error says why. `stepDone` runs
// after each step on disk: wherever a killed program stops, the set is the one before or the
// new one, whole.
[[nodiscard]] FileWritten write(const AppContext &ctx, const std::function<FileWritten(AutosaveSet &)> &fill,
                                const std::function<void()> &stepDone = {});
// "Sicherung.kvs" goes with its set: the application it held was replaced (another opened, a
// new one, a user switch) or its offer answered, so that a later autosave that fails never
// leaves it to be offered as another application's. Another user's set is not the current
// user's to give up: it is held for its owner instead.
void drop(const AppContext &ctx);

// The user whose application "Sicherung.kvs" holds; empty when that is not known.
QString owner(const AppContext &ctx);
// "Sicherung.kvs" is a set the current user may be offered: the user's own, or one of an
// earlier version that names no owner.
bool isCurrentUsers(const AppContext &ctx);

// An autosave of another user than the current one is moved aside to that user's held
// autosaves, so that this run's autosave cannot write over it. Nobody can be asked which of
// that user's sets goes: it takes a place beyond the user's own (Paths::heldAutosavePlaces).
// Nothing is moved when "Sicherung.kvs" is no other user's; false when it stays another's.
bool holdOtherUsersAutosave(const AppContext &ctx);
// The held autosaves of the current user, or of `user`, the newest first.
QStringList heldAutosaves(const AppContext &ctx);
QStringList heldAutosaves(const AppContext &ctx, const QString &user);
// Every set that waits for `user`, another than the current one: the held ones, and
// "Sicherung.kvs" when it is that user's.
QStringList setsOf(const AppContext &ctx, const QString &user);
// The set at `path` in the user's words: the application (applicant, employer, data file) and
// when it was saved.
QString describe(const QString &path);
// The held autosave `held`, whose offer the user answered with "Ja", becomes "Sicherung.kvs",
// the current user's.
[[nodiscard]] Moved takeHeldAutosave(const AppContext &ctx, const QString &held);
// Moves "Sicherung.kvs" to the current user's held autosaves (the program ends with unsaved
// changes, or the question that offers it was closed unanswered: the next start offers it).
[[nodiscard]] Moved holdCurrentAutosave(const AppContext &ctx);
// The set at `path` goes (its offer was answered "Nein").
void remove(const QString &path);
// A renamed user keeps the autosave that names the old name as its owner.
void renameOwner(const AppContext &ctx, const QString &from, const QString &to);

} // namespace AutosaveFiles

} // namespace kd
