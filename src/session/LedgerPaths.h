#pragma once

#include <QString>

namespace kd {

struct AppContext;
class WorkHolder;

// What every path that ends or replaces the user's work asks first, the same way everywhere:
// whether long work runs that it would cut off, and whether every holder's work is saved or
// given up as the user says.
namespace LedgerPaths {

// Long work runs (a download, a send, its packing): the user is told to wait, `then` saying what
// can be done afterwards ("Danach können Sie das Programm beenden."), and the path stops.
bool refusedWhileRunning(AppContext &ctx, const QString &then);

// Nothing runs that the path would cut off, and every holder's work is saved or asked about
// under `title` (WorkLedger::settle); `leaveOut` has the caller's own question. False keeps
// everything as it is.
bool mayReplace(AppContext &ctx, const QString &title, const QString &then, const WorkHolder *leaveOut = nullptr);

} // namespace LedgerPaths

} // namespace kd
