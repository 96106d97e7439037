#include "SmallDisk.h"

#include "QueuedAnswers.h"
#include "record/Prompt.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kd::test {

namespace {

bool ownMounts = false;

bool writeProcFile(const char *path, const QByteArray &text)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QString fillerOf(const QString &folder)
{
    return folder + QStringLiteral("/.voll");
}

bool enterMounts()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // The same ids inside, so that files keep their owner.
        if (!writeProcFile("/proc/self/setgroups", "deny")
            || !writeProcFile("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1")
            || !writeProcFile("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
            return false;
    }
    // Mounts made here stay here.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

bool enterOwnMounts()
{
    ownMounts = enterMounts();
    return ownMounts;
}

bool hasOwnMounts()
{
    return ownMounts;
}

bool heedFileModes()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[capability / 32].effective &= ~(1u << (capability % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}

void addAnswersAtTheEnd()
{
    QTest::addColumn<Prompt::Answer>("answer");
    QTest::newRow("retry") << Prompt::Answer::Yes;
    QTest::newRow("another place") << Prompt::Answer::No;
    QTest::newRow("end anyway") << Prompt::Answer::Cancel;
}

SmallDisk::SmallDisk(const QString &folder, qint64 bytes)
    : m_folder(folder)
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDisk::fill()
{
    const int fd = ::open(QFile::encodeName(fillerOf(m_folder)).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray piece(4096, 'x');
    while (::write(fd, piece.constData(), size_t(piece.size())) > 0) {
    }
    const bool full = errno == ENOSPC;
    // The last bytes of a page the piece did not fit into.
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
    return full;
}

void SmallDisk::makeRoom()
{
    QFile::remove(fillerOf(m_folder));
}

void SmallDisk::makeRoomWhenAsked(QueuedAsker &asker)
{
    // The end's question is the one with buttons of its own.
    asker.whileOpen = [this](const Prompt &prompt) {
        if (!prompt.labels.isEmpty())
            makeRoom();
    };
}

ReadOnlyFolder::ReadOnlyFolder(const QString &folder)
    : m_folder(folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0)
        return;
    m_mounted = ::mount(nullptr, name.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (!m_mounted)
        ::umount2(name.constData(), MNT_DETACH);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

} // namespace kd::test
