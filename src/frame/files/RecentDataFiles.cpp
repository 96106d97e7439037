#include "frame/files/RecentDataFiles.h"

#include "record/VantorCfg.h"

namespace kd {

bool RecentDataFiles::enter(VantorCfg &cfg, const QString &path)
{
    if (path == cfg.LetzteDatei1 || path == cfg.LetzteDatei2 || path == cfg.LetzteDatei3)
        return false;
    cfg.LetzteDatei3 = cfg.LetzteDatei2;
    cfg.LetzteDatei2 = cfg.LetzteDatei1;
    cfg.LetzteDatei1 = path;
    return true;
}

} // namespace kd
