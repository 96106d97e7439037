#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

namespace kd {

// An open folder, closed when it goes out of scope. Folders reached through handles, one name
// at a time and never through a symbolic link, are the folders a link planted on the way cannot
// redirect: the uninstaller and every routine that empties or removes a folder walk this way.
class FolderHandle
{
public:
    FolderHandle() = default;
    explicit FolderHandle(int fd) : m_fd(fd) {}
    FolderHandle(FolderHandle &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FolderHandle &operator=(FolderHandle &&other) noexcept;
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;
    ~FolderHandle();

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

    // The folder at `path`, links on the way followed (the caller's own starting point).
    static FolderHandle open(const QString &path);
    // The folder `name` inside this one, never through a link; errno tells why not.
    FolderHandle child(const QByteArray &name) const;

private:
    int m_fd = -1;
};

} // namespace kd
