/*
 * Holds a lock file for as long as its object lives, and lets others ask who holds it.
 * tryAcquire() takes the lock without waiting; holder() and programOf() look from outside, by the
 * process number in the file.
 */
#include "platform/InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <csignal>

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
    // tryLock() returns false when this same object already holds the lock, which would look like
    // another instance.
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

qint64 UserInstanceLock::holder(const QString &lockFile)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!QLockFile(lockFile).getLockInfo(&pid, &host, &application) || pid <= 0)
        return 0;
    // Signal 0 sends nothing and just tests the process; EPERM means that it exists but belongs to
    // someone else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM ? pid : 0;
}

QString UserInstanceLock::programOf(qint64 pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

} // namespace kd
