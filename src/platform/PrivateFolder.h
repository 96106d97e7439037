#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kd {

// A fresh folder of the program's own with a random name, removed with everything in it when
// the object goes; the removal follows no link (FolderRemoval), whatever was put inside.
class PrivateFolder
{
public:
    // In the system's folder for temporary files.
    PrivateFolder();
    // `pattern` ends in "XXXXXX", which becomes the random part.
    explicit PrivateFolder(const QString &pattern);
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;
    ~PrivateFolder();

    bool isValid() const { return m_dir.isValid(); }
    QString errorString() const { return m_dir.errorString(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace kd
