#pragma once

namespace kd {

struct AppContext;

// Starts a new, empty application: empties the record and every working state of the one
// application, resets the main window's kind lists, done ticks and caption, and shows the
// welcome dialog. A procedure of the new-application dialog `Neu`, which it creates hidden.
void Neudatei(AppContext &ctx);

} // namespace kd
