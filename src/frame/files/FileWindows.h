#pragma once

namespace kd {

struct AppContext;

// Registers the two hidden file windows `DateiOeffnen` and `DateiSpeichernUnter`.
void registerFileWindows(AppContext &ctx);

} // namespace kd
