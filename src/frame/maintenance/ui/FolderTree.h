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

    // Shows the folders below `root`, none of them chosen.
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
    QString selectedRow() const;
    // The path is the root or lies below it.
    bool below(const QString &path) const;
    void choose(const QString &path);

    QFileSystemModel *m_model;
    QString m_root;
    // The chosen folder. The model takes rows out and puts them in again as it reads the disk
    // (a rename, a listing that comes late): a chosen folder that is still on disk stays chosen
    // while its row is away, and is selected again when the row comes back.
    QString m_chosen;
    bool m_rowsLeaving = false;
};

} // namespace kd
