#include "frame/ui/FolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

#include <utility>

namespace kd {

FolderTree::FolderTree(const QString &name, QWidget *parent)
    : QTreeView(parent)
    , m_model(new QFileSystemModel(this))
{
    setObjectName(name);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // Renaming a new folder needs a writable model; nothing else edits it.
    m_model->setReadOnly(false);
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setHeaderHidden(true);
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    setMinimumSize(260, 240);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            Q_EMIT folderSelected(m_model->filePath(current));
    });
    // The model renames a folder by taking its row out and putting a new one in: the chosen
    // folder, which the view then leaves for another, is remembered first.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &parent, int first, int last) {
        for (QModelIndex i = currentIndex(); i.isValid(); i = i.parent()) {
            if (i.parent() == parent && i.row() >= first && i.row() <= last) {
                m_chosenBeforeRemoval = m_model->filePath(currentIndex());
                return;
            }
        }
    });
    // The chosen folder renamed in place (a new folder the user names) is chosen under its name.
    connect(m_model, &QFileSystemModel::fileRenamed, this,
            [this](const QString &folder, const QString &oldName, const QString &name) {
                const QString before = QDir(folder).filePath(oldName);
                const QString renamed = QDir(folder).filePath(name);
                QString chosen = selectedFolder();
                const QString removed = std::exchange(m_chosenBeforeRemoval, QString());
                if (removed == before || removed.startsWith(before + u'/'))
                    chosen = renamed + removed.mid(before.size());
                if (chosen != renamed && !chosen.startsWith(renamed + u'/'))
                    return;
                const QModelIndex index = m_model->index(chosen);
                if (index.isValid() && index != currentIndex())
                    setCurrentIndex(index); // says so through currentChanged
                else
                    Q_EMIT folderSelected(chosen);
            });
}

void FolderTree::openAt(const QString &root)
{
    m_root = QDir::cleanPath(root);
    m_model->setRootPath(m_root);
    setRootIndex(m_model->index(m_root));
}

QString FolderTree::selectedFolder() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->filePath(current) : QString();
}

bool FolderTree::select(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (!m_root.isEmpty() && clean != m_root && !clean.startsWith(m_root == u"/" ? m_root : m_root + u'/'))
        return false;
    const QModelIndex index = m_model->index(clean);
    if (!index.isValid())
        return false;
    setCurrentIndex(index);
    scrollTo(index);
    return true;
}

QString FolderTree::createFolder()
{
    QString parentPath = selectedFolder();
    if (parentPath.isEmpty())
        parentPath = m_root;
    if (parentPath.isEmpty() || !QFileInfo(parentPath).isDir())
        return {};
    QString name = QStringLiteral("Neuer Ordner");
    for (int n = 2; QFileInfo::exists(QDir(parentPath).filePath(name)); ++n)
        name = QStringLiteral("Neuer Ordner %1").arg(n);
    const QModelIndex created = m_model->mkdir(m_model->index(parentPath), name);
    if (!created.isValid())
        return {};
    setCurrentIndex(created);
    edit(created);
    return m_model->filePath(created);
}

} // namespace kd
