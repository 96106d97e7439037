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

// The folder beside the autosave `autosave` that holds the rest of the user's work.
QString sideFolder(const QString &autosave);

} // namespace ApplicationWork

} // namespace kd
