/*
 * Runs a program file, either detached or as a watched child process. Both ways first go through
 * prepare(), which refuses unsuitable paths and sets the execute permission, and both use the
 * file's own folder as working directory.
 */
#include "platform/ProgramLauncher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace kd {

bool SystemProgramLauncher::prepare(const QString &path)
{
    const QFileInfo file(path);
    // isFile() follows links and would accept a link to a file, so links are refused separately.
    if (!file.isFile() || file.isSymLink())
        return false;
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return true;
}

bool SystemProgramLauncher::startProgram(const QString &path)
{
    if (!prepare(path))
        return false;
    const QFileInfo file(path);
    return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
}

bool SystemProgramLauncher::startWatched(const QString &path, Ended ended)
{
    if (!prepare(path))
        return false;
    const QFileInfo file(path);
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(file.absoluteFilePath());
    process->setWorkingDirectory(file.absolutePath());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, ended = std::move(ended)](int exitCode, QProcess::ExitStatus status) {
                         // The handler runs inside the process object's own signal, so deletion
                         // has to wait for the event loop.
                         process->deleteLater();
                         if (ended)
                             ended(status == QProcess::NormalExit ? std::optional<int>(exitCode) : std::nullopt);
                     });
    process->start();
    // Blocks the calling thread for up to 10000 ms; on false the process object is gone.
    if (!process->waitForStarted(10000)) {
        delete process;
        return false;
    }
    return true;
}

} // namespace kd
