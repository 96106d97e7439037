/*
 * Owns a folder's file descriptor; a failed open leaves -1 in the handle, which isOpen() reports.
 */
#include "platform/FolderHandle.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace kd {

FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        // The source is left at -1, so only one handle closes the descriptor.
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FolderHandle::~FolderHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderHandle FolderHandle::open(const QString &path)
{
    return FolderHandle(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FolderHandle FolderHandle::child(const QByteArray &name) const
{
    // O_NOFOLLOW covers only the last path component, so `name` must be a single one.
    return FolderHandle(::openat(m_fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

} // namespace kd
