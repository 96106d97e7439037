#pragma once

#include <QString>

namespace kd::test {

class QueuedAsker;

// Gives the test process mounts of its own (a mount namespace, within a user namespace where it
// is not root), so that it can mount a small file system without touching the system's. Call it
// first in main, while the process has one thread. False where the system allows neither.
bool enterOwnMounts();
// Whether enterOwnMounts() succeeded.
bool hasOwnMounts();
// Makes the process heed the modes of files and folders as any user does, root too (which
// otherwise reads and searches any folder): call it in main before any thread starts, since
// threads take their rights from the one that starts them. False where that fails.
bool heedFileModes();

// The rows of a test over the three answers to the question of an end that cannot write what was
// typed ("answer"): again, another place, end anyway.
void addAnswersAtTheEnd();

// A small file system (tmpfs) mounted over a folder for the life of the object: a disk that
// can be filled up. mounted() is false where the process has no mounts of its own.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    // Takes every byte left with a file of its own; makeRoom() removes it again.
    bool fill();
    void makeRoom();
    // The user makes room while the end's question is open, before answering it.
    void makeRoomWhenAsked(QueuedAsker &asker);

private:
    QString m_folder;
    bool m_mounted = false;
};

// The folder mounted over itself read-only for the life of the object: writes into it fail with
// "read-only file system", for root too. mounted() is false where the process has no mounts of
// its own.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace kd::test
