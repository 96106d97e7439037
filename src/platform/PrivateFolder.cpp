/*
 * Takes the removal of a temporary folder away from QTemporaryDir, whose own removal both
 * constructors switch off, and gives it to FolderRemoval in the destructor.
 */
#include "platform/PrivateFolder.h"

#include "platform/FolderRemoval.h"

namespace kd {

PrivateFolder::PrivateFolder()
{
    m_dir.setAutoRemove(false);
}

PrivateFolder::PrivateFolder(const QString &pattern)
    : m_dir(pattern)
{
    m_dir.setAutoRemove(false);
}

PrivateFolder::~PrivateFolder()
{
    // An invalid folder has nothing to remove.
    if (m_dir.isValid() && !FolderRemoval::removeTree(m_dir.path()))
        qWarning("a private folder could not be removed: %s", qPrintable(m_dir.path()));
}

} // namespace kd
