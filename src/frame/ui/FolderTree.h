#pragma once

#include <QTreeView>

class QFileSystemModel;

namespace kd {

// A folder tree (folders only) below one root folder, for the backup, restore and deletion
// windows. Selecting a folder emits folderSelected with its path.
class FolderTree : public QTreeView
{
    Q_OBJECT

public:
    FolderTree(const QString &name, QWidget *parent);

    // Shows the folders below `root`.
    void openAt(const QString &root);
    QString root() const { return m_root; }
    QString selectedFolder() const;
    // Selects a folder as the user would; false when it is not below the root.
    bool select(const QString &path);
    // Creates "Neuer Ordner" (numbered when taken) under the selected folder and lets the user
    // name it; the folder's path, or empty.
    QString createFolder();

Q_SIGNALS:
    void folderSelected(const QString &path);

private:
    QFileSystemModel *m_model;
    QString m_root;
    QString m_chosenBeforeRemoval; // while the model renames the chosen folder
};

} // namespace kd
