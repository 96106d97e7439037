#pragma once

#include "frame/maintenance/DataRestore.h"
#include "frame/maintenance/RestoreRun.h"
#include "frame/maintenance/ui/DriveFolderWindow.h"
#include "session/WindowNames.h"

class QButtonGroup;
class QListWidget;
class QProgressBar;

namespace kd {

class FolderTree;

// "Daten wiederherstellen": finds a backup in a folder or on a volume and copies it back into
// the data folder or another folder. A newer file in the target is never replaced without a
// question, and every file that could not be restored is reported. The copy runs beside the
// window, which shows its progress; "Abbrechen" stops it.
class RecoveryForm : public DriveFolderWindow
{
    Q_OBJECT

public:
    explicit RecoveryForm(AppContext &ctx);

    static QString name() { return WindowNames::RecoveryForm; }

private:
    void driveChosen(int index);
    void sourceSelected(const QString &path);
    void start();
    void finished(const DataRestore::Result &result);

    FolderTree *m_source = nullptr;
    FolderTree *m_target = nullptr;
    QListWidget *m_file1 = nullptr;
    QListWidget *m_file2 = nullptr;
    QButtonGroup *m_where = nullptr;
    QProgressBar *m_progress = nullptr;
    RestoreRun *m_run = nullptr;
    QString m_backup; // the folder the data files were found in
};

} // namespace kd
