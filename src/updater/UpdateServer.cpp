/*
 * Builds the update server's addresses from its configured base address.
 */
#include "updater/UpdateServer.h"

#include "platform/InstallationSettings.h"

namespace kd {

UpdateServer::UpdateServer(const InstallationSettings &settings)
    : m_base(settings.webAddress(InstallationSettings::Key::UpdateServerAdresse))
{
}

QUrl UpdateServer::address(const QString &path) const
{
    if (m_base.isEmpty())
        return {};
    QUrl url = m_base;
    QString basePath = url.path();
    // "/updates/" plus "/version.php" becomes "/updates/version.php"; without the chop the joint
    // would hold two slashes.
    while (basePath.endsWith(u'/'))
        basePath.chop(1);
    url.setPath(basePath + path);
    // A query or fragment in the setting does not carry over.
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace kd
