#include "platform/ProgramLauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace kd {

bool SystemProgramLauncher::startProgram(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.isSymLink())
        return false;
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
}

} // namespace kd
