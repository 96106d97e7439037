#include "frame/maintenance/ui/FolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>


namespace kd {

FolderTree::FolderTree(const QString &name, QWidget *parent)
    : QTreeView(parent)
    , m_model(new QFileSystemModel(this))
{
    setObjectName(name);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // Renaming a new folder needs a writable model; nothing else edits it.
    m_model->setReadOnly(false);
    // Connected before the view's own handlers, which move the current row off a row that
    // leaves: that move is the model's doing, not the user's choice.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_rowsLeaving = true; });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_rowsLeaving = false;
        // A folder gone from the disk is no choice any more: the view's current row is.
        if (!m_chosen.isEmpty() && !QFileInfo(m_chosen).isDir())
            choose(selectedRow());
    });
    // The chosen folder back in the model, under its own name: selected again.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        if (m_chosen.isEmpty() || selectedRow() == m_chosen)
            return;
        for (int row = first; row <= last; ++row) {
            const QString path = m_model->filePath(m_model->index(row, 0, parent));
            if (m_chosen == path || m_chosen.startsWith(path + u'/')) {
                const QModelIndex index = m_model->index(m_chosen);
                if (index.isValid())
                    setCurrentIndex(index);
                return;
            }
        }
    });
    // The chosen folder renamed in place (a new folder the user names) is chosen under its name.
    connect(m_model, &QFileSystemModel::fileRenamed, this,
            [this](const QString &folder, const QString &oldName, const QString &name) {
                const QString before = QDir(folder).filePath(oldName);
                const QString renamed = QDir(folder).filePath(name);
                if (m_chosen != before && !m_chosen.startsWith(before + u'/'))
                    return;
                const QString chosen = renamed + m_chosen.mid(before.size());
                const QModelIndex index = m_model->index(chosen);
                if (index.isValid() && index != currentIndex())
                    setCurrentIndex(index); // says so through currentChanged
                else
                    choose(chosen);
            });
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setHeaderHidden(true);
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    setMinimumSize(260, 240);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid() && !m_rowsLeaving)
            choose(m_model->filePath(current));
    });
}

QString FolderTree::selectedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->filePath(current) : QString();
}

void FolderTree::choose(const QString &path)
{
    if (path.isEmpty() || path == m_chosen)
        return;
    m_chosen = path;
    Q_EMIT folderSelected(path);
}

void FolderTree::openAt(const QString &root)
{
    m_root = QDir::cleanPath(root);
    m_model->setRootPath(m_root);
    setRootIndex(m_model->index(m_root));
    // Opened at a root, the tree has no folder chosen yet: a new folder goes under the root, not
    // under a folder chosen before, below another root perhaps.
    m_chosen.clear();
    selectionModel()->clearCurrentIndex();
    clearSelection();
}

bool FolderTree::below(const QString &path) const
{
    if (path.isEmpty())
        return false;
    if (m_root.isEmpty())
        return true;
    return path == m_root || path.startsWith(m_root == u"/" ? m_root : m_root + u'/');
}

QString FolderTree::selectedFolder() const
{
    return m_chosen;
}

bool FolderTree::select(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (!below(clean))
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
    QString parentPath = m_chosen;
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
