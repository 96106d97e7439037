#pragma once

#include "frame/maintenance/DataBackup.h"
#include "frame/maintenance/ui/DriveFolderWindow.h"
#include "session/LongWork.h"
#include "session/WindowNames.h"

#include <optional>

class QButtonGroup;
class QProgressBar;

namespace kd {

class FolderTree;

// "Programm-CD erstellen / Bewerbungsdaten sichern": backs up the data folder, the program's
// setup files or both into a folder, on a hard disk or a memory stick. The mounted volumes
// stand in for drive letters; discs are not written. The setup files' download and the copy
// run without blocking and show their progress; "Abbrechen" or closing the window meanwhile
// stops them.
class BackupForm : public DriveFolderWindow
{
    Q_OBJECT

public:
    explicit BackupForm(AppContext &ctx);

    static QString name() { return WindowNames::BackupForm; }

private:
    std::optional<DataBackup::What> chosen() const;
    void whatChosen(DataBackup::What what);
    void driveChosen(int index);
    void folderSelected(const QString &path);
    void sourceConfirmed();
    void start();
    void finished(const DataBackup::Result &result);
    void showTargetPart(bool shown);
    // While a run goes only "Abbrechen" takes input.
    void running(bool on);

    FolderTree *m_tree = nullptr;
    QButtonGroup *m_what = nullptr;
    QButtonGroup *m_kind = nullptr;
    DataBackup *m_backup = nullptr;
    QProgressBar *m_progress = nullptr;
    std::optional<LongWork::Guard> m_working;
    bool m_sourceStep = false; // the tree chooses the source folder while the drive list is hidden
};

} // namespace kd
