#include "platform/Autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kd {

XdgAutostart::XdgAutostart(const QString &configHome)
    : m_configHome(QDir::cleanPath(configHome))
{
}

QString XdgAutostart::entryPath() const
{
    return m_configHome + u"/autostart/karvolin-dexamora-AutoRun.desktop";
}

bool XdgAutostart::removeEntry()
{
    if (m_configHome.isEmpty())
        return false;
    const QFileInfo entry(entryPath());
    // A link is removed itself, never the file it points to.
    if (!entry.exists() && !entry.isSymLink())
        return true;
    if (entry.isDir() && !entry.isSymLink())
        return false;
    return QFile::remove(entry.filePath());
}

} // namespace kd
