#pragma once

#include "session/ui/AppWindow.h"
#include "session/WindowNames.h"
#include "platform/Volumes.h"

class QButtonGroup;
class QComboBox;
class QListWidget;

namespace kd {

class FolderTree;

// "Löschen von Daten": a volume, folder and file browser that deletes one file at a time after
// a question. Options 1 to 3 show the data files, the texts or all files.
class LoeschenVonDateienForm : public AppWindow
{
    Q_OBJECT

public:
    explicit LoeschenVonDateienForm(AppContext &ctx);

    static QString name() { return WindowNames::LoeschenVonDateienForm; }
    QString folder() const { return m_folder; }

private:
    void setFolder(const QString &folder);
    void refresh();

    QComboBox *m_drive = nullptr;
    FolderTree *m_dirs = nullptr;
    QListWidget *m_files = nullptr;
    QButtonGroup *m_kind = nullptr;
    QList<Volume> m_volumes;
    QString m_folder;
    int m_option = 3;
};

} // namespace kd
