#pragma once

namespace kd {

struct AppContext;

// The question that offers the current user's autosave after an unclean end, at the start and
// when the users window switched to a user whose autosave waits. Each waiting autosave is
// offered in turn, the newest first, until one is restored; an answered one goes, an autosave
// whose question the end of the session closed waits for the next start. None goes unasked:
// when every slot for waiting autosaves is taken, the user chooses which one is kept.
namespace RecoveryOffer {

enum class Outcome {
    NothingWaiting, // the user has no autosave that waits
    Restored,       // "Ja": the autosave was loaded and the CV wizard opened over it
    Declined,       // "Nein" to every autosave offered
    Postponed,      // the question was closed unanswered (session end): the autosave waits
    WaitsInPlace,   // so, but it could not be put aside: it waits in "Sicherung.kvs" for the next start
};

// `ownLeft`: "Sicherung.kvs" was left by an unclean end of this user's own run and is offered
// first (the newest); the user's held autosaves follow.
Outcome offer(AppContext &ctx, bool ownLeft);

} // namespace RecoveryOffer

} // namespace kd
