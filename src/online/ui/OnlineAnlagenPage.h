#pragma once

#include "online/ui/OnlinePageWidgets.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTableView;
class QTreeView;

namespace kd {

struct AppContext;
class OnlineAttachments;

// The online application's attachments page `AnlagenPage`: the folder tree, the file list with
// its type filter and renaming, the list to send (the window's `OnlineAttachments`) with its
// total size and the packing into one ZIP file, and the recommended attachments. The page
// writes the list file after every change of the list.
class OnlineAnlagenPage : public QWidget
{
    Q_OBJECT

public:
    OnlineAnlagenPage(AppContext &ctx, OnlineAttachments &attachments, OnlinePage::Message message, QWidget *parent);
    ~OnlineAnlagenPage() override;

    // The list to the user's list file; a file that cannot be written leaves the rows as they are.
    void writeList();
    // The list's total size and the advice to pack large files.
    void showTotal();
    // "Alle Dateien in einer einzigen ZIP-Datei versenden" is ticked.
    bool packedTogether() const;
    // The folder tree shows `folder`; the folder shown, or empty when none is chosen.
    void showFolder(const QString &folder);
    QString folder() const;
    QTreeView *folderTree() const { return m_dirs; }
    // Where the folder tree and the choice of attachments start: the program's data folder.
    static QString dataFolder(const AppContext &ctx);

private:
    void addAttachment(const QString &path);
    void addSelectedFile();
    void chooseAttachment();
    void startRename();
    void finishRename();
    void setRenaming(bool renaming);
    void gesamtZipChanged();
    void setFilePattern(const QString &pattern);

    AppContext &m_ctx;
    // The list is the file of the user whose window this is, whoever is chosen meanwhile.
    const QString m_user;
    OnlineAttachments &m_attachments;
    OnlinePage::Message m_message;
    QTreeView *m_dirs = nullptr;
    QFileSystemModel *m_dirModel = nullptr;
    QListView *m_files = nullptr;
    QFileSystemModel *m_fileModel = nullptr;
    QComboBox *m_pattern = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_rename = nullptr;
    QPushButton *m_renameOk = nullptr;
    QLineEdit *m_newName = nullptr;
    QTableView *m_grid = nullptr;
    QCheckBox *m_gesamtZip = nullptr;
    QLabel *m_size = nullptr;
    QLabel *m_zipHint = nullptr;
    bool m_renameOnClick = false;
    QString m_renameOld;
};

} // namespace kd
