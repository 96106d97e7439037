#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// The special folders the program asks for (`SpezialOrdnerPfad`), named by the shell folder
// numbers they stand for. `ProgramData` is the machine-wide folder the first choice of the
// program-data folder is built on; here every one of them is per user.
enum class SpecialFolder {
    Documents = 5,      // the user's documents folder
    UserAppData = 26,   // the user's application data
    CommonAppData = 35, // the common application data
    ProgramData = 0x1000,
    Config,   // the user's configuration folder
    DataHome, // the user's data folder
    Runtime, // the per-user runtime folder
};

class SystemFolders
{
public:
    virtual ~SystemFolders() = default;
    // The folder's path without trailing "/"; empty when the folder cannot be resolved.
    virtual QString path(SpecialFolder folder) const = 0;
    // Installation-wide configuration folders, highest priority first.
    virtual QStringList systemConfigFolders() const { return {}; }
};

// The desktop's folders: documents from the XDG user dirs, program data in the XDG data home,
// the common application data in the XDG configuration home and the user's application data
// as a hidden folder in the home folder.
class DesktopSystemFolders : public SystemFolders
{
public:
    QString path(SpecialFolder folder) const override;
    QStringList systemConfigFolders() const override;
};

} // namespace kd
