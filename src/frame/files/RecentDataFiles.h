#pragma once

#include <QString>

namespace kd {

struct VantorCfg;

// The File menu's three most recent data files `LetzteDatei1` .. `LetzteDatei3`, newest first.
namespace RecentDataFiles {

// A path not yet listed goes first and the others move down one place (the third drops
// out); a listed path keeps its place. Returns whether the list changed.
bool enter(VantorCfg &cfg, const QString &path);

} // namespace RecentDataFiles

} // namespace kd
