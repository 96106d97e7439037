#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace kd {

// Keeps the program to one running instance per user (`MehrfachnutzungSub`).
class InstanceLock
{
public:
    virtual ~InstanceLock() = default;
    // True when this process is now the only instance; false when another one runs.
    virtual bool tryAcquire() = 0;
};

// A lock file whose name carries the login name, in the user's runtime folder (or the
// program-data folder). The lock is held until the object is destroyed or the process ends;
// a lock left behind by a crashed process is taken over.
class UserInstanceLock : public InstanceLock
{
public:
    explicit UserInstanceLock(const QString &lockFile);
    ~UserInstanceLock() override;

    bool tryAcquire() override;

    // The login name of the process's user.
    static QString loginName();
    // The running process that holds the lock `lockFile`, read without taking the lock; 0 when
    // none does.
    static qint64 holder(const QString &lockFile);
    // The program file that process runs, where the system says.
    static QString programOf(qint64 pid);

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace kd
