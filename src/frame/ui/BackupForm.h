#pragma once

#include "frame/DataBackup.h"
#include "session/WindowNames.h"
#include "session/ui/AppWindow.h"
#include "platform/Volumes.h"

#include <optional>

class QButtonGroup;
class QComboBox;
class QFrame;

namespace kd {

class FolderTree;

// "Programm-CD erstellen / Bewerbungsdaten sichern": backs up the data folder, the program's
// setup files or both into a folder, on a hard disk or a memory stick. The mounted volumes
// stand in for drive letters; discs are not written.
class BackupForm : public AppWindow
{
    Q_OBJECT

public:
    explicit BackupForm(AppContext &ctx);

    static QString name() { return WindowNames::BackupForm; }

protected:

private:
    std::optional<DataBackup::What> chosen() const;
    void whatChosen(DataBackup::What what);
    void driveChosen(int index);
    void folderSelected(const QString &path);
    void sourceConfirmed();
    void start();
    void showTargetPart(bool shown);

    QComboBox *m_drive = nullptr;
    FolderTree *m_tree = nullptr;
    QButtonGroup *m_what = nullptr;
    QButtonGroup *m_kind = nullptr;
    QList<Volume> m_volumes;
    bool m_sourceStep = false; // the tree chooses the source folder while the drive list is hidden
};

} // namespace kd
