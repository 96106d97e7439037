#include "platform/InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <pwd.h>
#include <unistd.h>

namespace kd {

UserInstanceLock::UserInstanceLock(const QString &lockFile)
    : m_lock(std::make_unique<QLockFile>(lockFile))
{
    // Only a lock whose process is gone counts as stale; a long run keeps its lock.
    m_lock->setStaleLockTime(0);
}

UserInstanceLock::~UserInstanceLock() = default;

bool UserInstanceLock::tryAcquire()
{
    if (m_lock->isLocked())
        return true;
    QDir().mkpath(QFileInfo(m_lock->fileName()).path());
    return m_lock->tryLock(0);
}

QString UserInstanceLock::loginName()
{
    if (const passwd *entry = ::getpwuid(::geteuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(::geteuid());
}

} // namespace kd
