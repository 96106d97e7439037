#pragma once

#include <QString>

namespace kd {

struct AppContext;
class WorkHolder;

// The application in memory as work of the ledger: its record (asked about by the save
// question, put into "Sicherung.kvs" with the name of its file beside it) and its notes (saved
// with the record, beside the autosave, read again when a restore replaced their file).
namespace ApplicationWork {

// The record and the notes join `ctx.ledger` for the program's run (once, however often called).
void join(AppContext &ctx);

// The record's holder: the paths with a question of their own for it leave it out of
// WorkLedger::settle. Null before join().
const WorkHolder *record(const AppContext &ctx);

// The record and the notes as they are now are what the application's file holds: after a load,
// a save, a new application, or "Nein" that gave their changes up. Whatever writes into the
// record afterwards (any window, any way) makes the application unsaved; writing back the same
// values does not.
void stored(AppContext &ctx);
// The record lives in no file of the user's (a recovered autosave): unsaved until it is saved.
void recovered(AppContext &ctx);
// The record or the notes hold work that is not in the application's file; `DatenGeaendertFlag`
// follows the answer. Compared when asked, never as the user types.
bool unsaved(AppContext &ctx);

// The data-entry wizards close: they write into the record as they close, and the letter
// wizard records the application in the table. Before anything else replaces the record.
void closeWriters(AppContext &ctx);
// The same before a question about the application: the letter wizard's row waits for the
// answer, and writeHeldRow enters it unless the answer gave the application's changes up.
void closeWritersHoldingRow(AppContext &ctx);
void writeHeldRow(AppContext &ctx);
// "Nein" gave the record's changes up: as stored(), and no table row is written from them.
void declined(AppContext &ctx);

// The folder beside the autosave `autosave` that holds the rest of the user's work.
QString sideFolder(const QString &autosave);
// The application's own file that the autosave `autosave` was made from; empty when it had none.
QString fileOfAutosave(const QString &autosave);

} // namespace ApplicationWork

} // namespace kd
