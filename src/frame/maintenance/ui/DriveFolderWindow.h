#pragma once

#include "platform/Volumes.h"
#include "session/ui/AppWindow.h"

class QComboBox;
class QHBoxLayout;
class QVBoxLayout;

namespace kd {

// What the backup and the restore window share: a column of controls on the left beside the
// folder trees, the drive list of the mounted volumes (standing in for drive letters) and
// the bold captions.
class DriveFolderWindow : public AppWindow
{
    Q_OBJECT

protected:
    DriveFolderWindow(AppContext &ctx, const QString &name, const QString &caption);

    QLabel *boldLabel(const QString &name, const QString &text);
    // The drive list "Drive", filled with the volumes; added to the left column.
    void addDriveList();
    // The volume behind a drive list entry, or null.
    const Volume *volumeAt(int index) const;

    QHBoxLayout *m_columns = nullptr;
    QVBoxLayout *m_left = nullptr;
    QComboBox *m_drive = nullptr;
    QList<Volume> m_volumes;
};

} // namespace kd
