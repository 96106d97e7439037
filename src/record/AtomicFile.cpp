#include "record/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>
#include <vector>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd {

namespace {

Unexpected<WriteError> writeFailure(WriteError::Code code, const QString &path, int systemError = 0)
{
    return {WriteError{code, path, 0, systemError}};
}

// The file a chain of links ends at, so that writing through a link replaces its target.
QString finalPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// A temporary is stale when nobody holds its lock: every write keeps its temporary locked from
// creation until the rename, and the system drops the lock of a killed process.
void removeIfStale(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(file.constData());
    ::close(fd);
}

void removeStaleTemporaries(const QString &path)
{
    const QFileInfo target(path);
    const QString prefix = QFileInfo(AtomicFile::temporaryPrefix(path)).fileName();
    const QDir folder = target.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (name.startsWith(prefix))
            removeIfStale(folder.filePath(name));
    }
}

// ".<name>.kd-<base 36 number>", as temporaryPrefix and replace() name them.
bool isTemporaryName(const QString &name)
{
    const qsizetype mark = name.lastIndexOf(u".kd-");
    if (!name.startsWith(u'.') || mark < 2 || mark + 4 == name.size())
        return false;
    for (qsizetype i = mark + 4; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!(c.isDigit() || (c >= u'a' && c <= u'z')))
            return false;
    }
    return true;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// Whether the regular file at `path` holds exactly `bytes`.
bool holds(const QString &path, QByteArrayView bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == bytes.size();
    std::vector<char> piece(64 * 1024);
    qsizetype at = 0;
    while (same && at < bytes.size()) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0 && errno == EINTR)
            continue;
        same = n > 0 && at + n <= bytes.size() && std::memcmp(piece.data(), bytes.data() + at, size_t(n)) == 0;
        at += n;
    }
    ::close(fd);
    return same && at == bytes.size();
}

FileWritten replace(const QString &path, const std::function<bool(int fd)> &fill, bool durable)
{
    const QString target = finalPath(path);
    struct stat existing;
    const bool exists = ::stat(QFile::encodeName(target).constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return writeFailure(WriteError::Code::NotRegular, path);

    removeStaleTemporaries(target);

    const QString prefix = AtomicFile::temporaryPrefix(target);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(prefix + QString::number(QRandomGenerator::global()->generate64(), 36));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return writeFailure(WriteError::Code::Failed, path, errno);
    ::flock(fd, LOCK_EX);

    bool ok = !exists || ::fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && fill(fd) && (!durable || ::fsync(fd) == 0);
    // Renamed while the lock is held, so no other writer takes the temporary for a stale one.
    const QByteArray targetName = QFile::encodeName(target);
    bool exchanged = false;
    if (ok && exists && !durable) {
        // A rename over a file makes ext4 write the new file's data out at once, which takes
        // milliseconds on a busy disk; the two names swapped and the old file removed leave the
        // same result without it. Where the file system cannot swap names, the rename follows.
        exchanged = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, targetName.constData(), RENAME_EXCHANGE) == 0;
    }
    ok = ok && (exchanged || ::rename(temporary.constData(), targetName.constData()) == 0);
    const int why = errno;
    if (exchanged)
        ::unlink(temporary.constData()); // the old file
    if (!ok)
        ::unlink(temporary.constData());
    ::close(fd);
    if (!ok)
        return writeFailure(WriteError::Code::Failed, path, why);
    return {};
}

} // namespace

void AtomicFile::removeStaleTemporariesIn(const QString &folder, Subfolders subfolders)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    subfolders == Subfolders::Included ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        if (isTemporaryName(it.fileName()))
            removeIfStale(path);
    }
}

QString AtomicFile::temporaryPrefix(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().filePath(u'.' + info.fileName() + u".kd-");
}

FileWritten AtomicFile::write(const QString &path, QByteArrayView bytes)
{
    // A file that holds these bytes already stays as it is: forcing it to disk again costs a
    // disk's flush for nothing, many of them where the end of a session writes every settings
    // file and the autosave the timer wrote a moment before.
    const QString target = finalPath(path);
    if (holds(target, bytes)) {
        removeStaleTemporaries(target);
        return {};
    }
    return replace(path, [bytes](int fd) { return writeAll(fd, bytes); }, true);
}

FileWritten AtomicFile::writeScratch(const QString &path, QByteArrayView bytes)
{
    return replace(path, [bytes](int fd) { return writeAll(fd, bytes); }, false);
}

FileWritten AtomicFile::copy(const QString &source, const QString &target,
                             const std::function<bool(qint64 copied)> &progress)
{
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return writeFailure(errno == ENOENT ? WriteError::Code::Missing : WriteError::Code::Failed, source, errno);
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return writeFailure(WriteError::Code::NotRegular, source);
    }
    std::optional<WriteError> why;
    const FileWritten copied = replace(
        target,
        [&](int out) {
            std::vector<char> piece(1024 * 1024);
            qint64 done = 0;
            for (;;) {
                const ssize_t n = ::read(in, piece.data(), piece.size());
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    why = WriteError{WriteError::Code::Failed, source, 0, errno};
                    return false;
                }
                if (n == 0)
                    return true;
                if (!writeAll(out, QByteArrayView(piece.data(), n)))
                    return false;
                done += n;
                if (progress && !progress(done)) {
                    why = WriteError{WriteError::Code::Cancelled, target, 0, 0};
                    return false;
                }
            }
        },
        true);
    ::close(in);
    if (!copied && why)
        return Unexpected<WriteError>{*why};
    return copied;
}

Expected<void, ReadError> AtomicFile::isRegularFile(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        const auto code = errno == ENOENT                    ? ReadError::Code::Missing
                          : errno == EACCES || errno == EPERM ? ReadError::Code::Denied
                                                              : ReadError::Code::Failed;
        return Unexpected<ReadError>{ReadError{code, path, 0, errno}};
    }
    if (!S_ISREG(st.st_mode))
        return Unexpected<ReadError>{ReadError{ReadError::Code::NotRegular, path, 0, 0}};
    return {};
}

FileBytes AtomicFile::read(const QString &path, qint64 maxBytes)
{
    const auto failure = [&path](ReadError::Code code, int systemError = 0) {
        return Unexpected<ReadError>{ReadError{code, path, 0, systemError}};
    };
    const auto failureOfErrno = [&failure] {
        return errno == ENOENT                    ? failure(ReadError::Code::Missing)
               : errno == EACCES || errno == EPERM ? failure(ReadError::Code::Denied, errno)
                                                   : failure(ReadError::Code::Failed, errno);
    };
    // Opened without blocking, so that a named pipe is seen for what it is instead of waiting
    // for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failureOfErrno();
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure(ReadError::Code::NotRegular);
    }
    maxBytes = std::max<qint64>(maxBytes, 0);
    const auto tooLarge = [&path, maxBytes] {
        return Unexpected<ReadError>{ReadError{ReadError::Code::TooLarge, path, maxBytes, 0}};
    };
    if (st.st_size > maxBytes) {
        ::close(fd);
        return tooLarge();
    }
    // Sized by what the file holds, not by the limit: a config file of a few bytes must not
    // cost the megabytes a document may have. A file that grows while it is read, or reports
    // no size, is read on in pieces and cut one byte above the limit.
    constexpr qint64 piece = 64 * 1024;
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(st.st_size, maxBytes) + 1));
    while (bytes.size() <= maxBytes) {
        const qsizetype had = bytes.size();
        const qsizetype wanted = qsizetype(std::min<qint64>(maxBytes + 1 - had, std::max<qint64>(piece, bytes.capacity() - had)));
        bytes.resize(had + wanted);
        const ssize_t n = ::read(fd, bytes.data() + had, size_t(wanted));
        bytes.resize(had + std::max<qsizetype>(n, 0));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const auto why = failure(ReadError::Code::Failed, errno);
            ::close(fd);
            return why;
        }
        if (n == 0)
            break;
    }
    ::close(fd);
    if (bytes.size() > maxBytes)
        return tooLarge();
    return bytes;
}

} // namespace kd
