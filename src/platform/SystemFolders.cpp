#include "platform/SystemFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace kd {

QString DesktopSystemFolders::path(SpecialFolder folder) const
{
    QString found;
    switch (folder) {
    case SpecialFolder::Documents:
        found = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case SpecialFolder::ProgramData:
    case SpecialFolder::DataHome:
        found = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case SpecialFolder::CommonAppData:
        found = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        break;
    case SpecialFolder::UserAppData:
        found = QDir::homePath() + u"/.local";
        break;
    case SpecialFolder::Config:
        found = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        break;
    case SpecialFolder::Runtime:
        found = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        break;
    }
    while (found.size() > 1 && found.endsWith(u'/'))
        found.chop(1);
    return found;
}

} // namespace kd

namespace kd {

QStringList DesktopSystemFolders::systemConfigFolders() const
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (!folders.isEmpty())
        folders.removeFirst(); // the user's own, see Config
    return folders;
}

} // namespace kd
