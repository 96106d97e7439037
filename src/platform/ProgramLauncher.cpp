#include "platform/ProgramLauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <csignal>

namespace kd {

bool SystemProgramLauncher::start(const QString &path, qint64 *pid)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.isSymLink())
        return false;
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath(), pid);
}

bool SystemProgramLauncher::startProgram(const QString &path)
{
    return start(path, nullptr);
}

bool SystemProgramLauncher::startWatched(const QString &path, std::function<void()> ended)
{
    qint64 pid = 0;
    if (!start(path, &pid))
        return false;
    auto *watch = new QTimer(QCoreApplication::instance());
    watch->setInterval(1000);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, pid, ended = std::move(ended)] {
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            return;
        watch->stop();
        watch->deleteLater();
        if (ended)
            ended();
    });
    watch->start();
    return true;
}

} // namespace kd
