#include "frame/files/RecentDataFiles.h"

#include "record/VantorCfg.h"

#include <QDir>
#include <QFileInfo>

namespace kd {

bool RecentDataFiles::enter(VantorCfg &cfg, const QString &named)
{
    // The list is read from wherever the program starts next: it keeps no relative path.
    const QString path = named.isEmpty() || QDir::isAbsolutePath(named) ? named : QFileInfo(named).absoluteFilePath();
    if (path == cfg.LetzteDatei1 || path == cfg.LetzteDatei2 || path == cfg.LetzteDatei3)
        return false;
    cfg.LetzteDatei3 = cfg.LetzteDatei2;
    cfg.LetzteDatei2 = cfg.LetzteDatei1;
    cfg.LetzteDatei1 = path;
    return true;
}

} // namespace kd
