// The libzip half of the archives, built into the module the program loads with its first
// archive (ZipModule): no start loads libzip and the libraries it brings.
#include "platform/ZipArchive.h"
#include "platform/ModuleBuild.h"
#include "platform/ZipModule.h"

#include "platform/FolderRemoval.h"
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

namespace kd {

namespace {

struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileCloser>;

Unexpected<ZipError> fail(ZipError::Code code, const QString &name = {}, const QString &detail = {})
{
    return {{code, name, detail}};
}

QString normalisedName(const QString &name)
{
    QString normalised = name;
    normalised.replace(u'\\', u'/');
    return normalised;
}

bool isLinkEntry(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// The rights an entry was packed with on a Unix system, where it says; the owner keeps reading
// and writing it, and nobody else may write it.
std::optional<mode_t> entryMode(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX)
        return std::nullopt;
    const mode_t mode = mode_t(attributes >> 16);
    if (!S_ISREG(mode))
        return std::nullopt;
    return (mode & 0755) | 0600;
}

struct Entry
{
    zip_uint64_t index;
    QString name; // normalised
    bool folder;
};

// Why a folder cannot be made or used at path inside root: a link already in the target that
// leads out of it, or a file in the way.
std::optional<ZipError> blockedFolder(const QString &root, const QString &path, const QString &entryName)
{
    QString existing = path;
    while (!QFileInfo(existing).exists() && !QFileInfo(existing).isSymLink())
        existing = QFileInfo(existing).path();
    const QString real = QFileInfo(existing).canonicalFilePath();
    if (real.isEmpty() || (real != root && !real.startsWith(root + u'/')))
        return ZipError{ZipError::Code::Outside, entryName, {}};
    if (!QFileInfo(real).isDir())
        return ZipError{ZipError::Code::FileInTheWay, entryName, {}};
    return std::nullopt;
}

// Why an entry cannot land where its name says inside root. A link in a file's own place is
// replaced, not followed.
std::optional<ZipError> blockedPath(const QString &root, const Entry &entry)
{
    const QString path = QDir::cleanPath(root + u'/' + entry.name);
    if (entry.folder)
        return blockedFolder(root, path, entry.name);
    const QFileInfo file(path);
    if (file.isDir() && !file.isSymLink())
        return ZipError{ZipError::Code::FolderInTheWay, entry.name, {}};
    return blockedFolder(root, file.path(), entry.name);
}

} // namespace

Expected<QStringList, ZipError> ZipArchive::extractAll(const QString &archivePath, const QString &targetFolder,
                                                       const Limits &limits)
{
    using C = ZipError::Code;
    int openError = 0;
    ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, openError);
        const QString detail = QString::fromLocal8Bit(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return fail(C::Unreadable, archivePath, detail);
    }

    const qint64 allowedBytes =
        std::min(limits.maxTotalBytes, std::max(limits.ratioFloor, qint64(limits.maxRatio) * QFileInfo(archivePath).size()));

    // First every entry is checked; only an archive that passes as a whole is unpacked.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > limits.maxEntries)
        return fail(C::TooManyEntries, archivePath);
    QList<Entry> entries;
    qint64 total = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return fail(C::EntryUnreadable, QString::number(i));
        const char *rawName = zip_get_name(archive.get(), i, ZIP_FL_ENC_GUESS);
        const QString name = QString::fromUtf8(rawName ? rawName : "");
        if (!isSafeEntryName(name) || isLinkEntry(archive.get(), i))
            return fail(C::Outside, name);
        if (stat.valid & ZIP_STAT_SIZE)
            total += qint64(stat.size);
        if (total > allowedBytes)
            return fail(C::TooLarge, archivePath);
        // "a" and "./a" are the same file: one cleaned name, unpacked once (the later entry wins).
        const QString normalised = normalisedName(name);
        const QString cleaned = QDir::cleanPath(normalised);
        if (cleaned == u".")
            continue;
        entries.append({i, cleaned, normalised.endsWith(u'/')});
    }

    // Every entry goes into a fresh private folder first; only when all of them are there does
    // the result move into place, so a refused or failed archive leaves the target as it was.
    const QString absoluteTarget = QFileInfo(targetFolder).absoluteFilePath();
    QString created; // the first folder of the target's path that this call makes
    for (QString up = absoluteTarget; !QFileInfo::exists(up) && up != u"/"; up = QFileInfo(up).path())
        created = up;
    if (!QDir().mkpath(absoluteTarget))
        return fail(C::NotCreated, targetFolder);
    const auto removeCreated = qScopeGuard([&created] {
        if (!created.isEmpty())
            FolderRemoval::removeTree(created);
    });
    const QString root = QFileInfo(absoluteTarget).canonicalFilePath();

    for (const Entry &entry : entries) {
        if (std::optional<ZipError> why = blockedPath(root, entry))
            return Unexpected<ZipError>{std::move(*why)};
    }

    PrivateFolder staging(root + u"/.kd-unpack-XXXXXX");
    if (!staging.isValid())
        return fail(C::NoStaging, root, staging.errorString());
    qint64 written = 0;
    for (const Entry &entry : entries) {
        const QString path = staging.filePath(entry.name);
        const QString folder = entry.folder ? path : QFileInfo(path).path();
        if (!QDir().mkpath(folder))
            return fail(C::NotCreated, entry.name);
        if (entry.folder)
            continue;
        ZipFileHandle source(zip_fopen_index(archive.get(), entry.index, 0));
        if (!source)
            return fail(C::ReadFailed, entry.name, QString::fromLocal8Bit(zip_strerror(archive.get())));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(C::WriteFailed, path, out.errorString());
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t n = zip_fread(source.get(), buffer, sizeof buffer);
            if (n < 0)
                return fail(C::ReadFailed, entry.name, QString::fromLocal8Bit(zip_file_strerror(source.get())));
            if (n == 0)
                break;
            written += n;
            if (written > allowedBytes)
                return fail(C::TooLarge, archivePath);
            if (out.write(buffer, n) != n)
                return fail(C::WriteFailed, path, out.errorString());
        }
        if (!out.flush() || ::fsync(out.handle()) != 0)
            return fail(C::WriteFailed, path, out.errorString());
    }

    // Each file replaces its namesake in one rename.
    QSet<QString> moved;
    QStringList files;
    for (const Entry &entry : entries) {
        if (moved.contains(entry.name))
            continue;
        moved.insert(entry.name);
        const QString path = QDir::cleanPath(root + u'/' + entry.name);
        const QString folder = entry.folder ? path : QFileInfo(path).path();
        if (!QDir().mkpath(folder))
            return fail(C::NotCreated, folder);
        if (entry.folder)
            continue;
        if (QFileInfo(path).isSymLink())
            QFile::remove(path);
        // A file keeps the rights of the one it replaces (a program stays executable); a new one
        // takes the archive's, without set-id bits, or else the usual ones.
        const QByteArray staged = QFile::encodeName(staging.filePath(entry.name));
        struct stat replaced{};
        if (::lstat(QFile::encodeName(path).constData(), &replaced) == 0 && S_ISREG(replaced.st_mode))
            (void)::chmod(staged.constData(), replaced.st_mode & 0777);
        else if (const std::optional<mode_t> mode = entryMode(archive.get(), entry.index))
            (void)::chmod(staged.constData(), *mode);
        if (::rename(QFile::encodeName(staging.filePath(entry.name)).constData(), QFile::encodeName(path).constData())
            != 0)
            return Unexpected<ZipError>{{C::WriteFailed, path, {}, errno}};
        files << entry.name;
    }
    created.clear();
    return files;
}

Expected<void, ZipError> ZipArchive::create(const QString &archivePath, const QList<Member> &members,
                                            const Progress &progress)
{
    using C = ZipError::Code;
    for (const Member &member : members) {
        if (!isSafeEntryName(member.entryName) || member.entryName.contains(u'\\'))
            return fail(C::UnusableName, member.entryName);
        if (!QFileInfo(member.sourcePath).isFile())
            return fail(C::MemberMissing, member.sourcePath);
    }
    int openError = 0;
    ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &openError));
    if (!archive)
        return fail(C::NotCreated, archivePath);
    for (const Member &member : members) {
        zip_source_t *source = zip_source_file(archive.get(), QFile::encodeName(member.sourcePath).constData(), 0, -1);
        if (!source)
            return fail(C::ReadFailed, member.sourcePath, QString::fromLocal8Bit(zip_strerror(archive.get())));
        const zip_int64_t index = zip_file_add(archive.get(), member.entryName.toUtf8().constData(), source,
                                               ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return fail(C::NotAdded, member.entryName, QString::fromLocal8Bit(zip_strerror(archive.get())));
        }
        // The member's rights go with it, so that a program packed stays a program unpacked.
        struct stat info{};
        if (::stat(QFile::encodeName(member.sourcePath).constData(), &info) == 0)
            (void)zip_file_set_external_attributes(archive.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                   zip_uint32_t(S_IFREG | (info.st_mode & 0777)) << 16);
    }
    // The members are read and packed only now, in zip_close: there the progress is told and
    // the cancel is heard, a few times for every megabyte.
    struct Callbacks
    {
        const Progress *progress;
        int last = -1;
    } callbacks{&progress};
    if (progress.report) {
        zip_register_progress_callback_with_state(
            archive.get(), 0.01,
            [](zip_t *, double done, void *state) {
                auto *c = static_cast<Callbacks *>(state);
                const int percent = std::clamp(int(done * 100), 0, 100);
                if (percent != c->last) {
                    c->last = percent;
                    c->progress->report(percent);
                }
            },
            nullptr, &callbacks);
    }
    if (progress.cancelled) {
        zip_register_cancel_callback_with_state(
            archive.get(), [](zip_t *, void *state) { return static_cast<Callbacks *>(state)->progress->cancelled->load() ? 1 : 0; },
            nullptr, &callbacks);
    }
    // zip_close writes to a temporary file and renames it, so a failure leaves no half archive.
    zip_t *raw = archive.release();
    if (zip_close(raw) != 0) {
        const bool cancelled = progress.cancelled && progress.cancelled->load();
        ZipError error = cancelled ? ZipError{C::Cancelled, archivePath, {}}
                                   : ZipError{C::NotWritten, archivePath, QString::fromLocal8Bit(zip_strerror(raw))};
        zip_discard(raw);
        return Unexpected<ZipError>{std::move(error)};
    }
    return {};
}

} // namespace kd

// The module's one export: the program finds the packing and unpacking through it (ProgramModule::load).
extern "C" Q_DECL_EXPORT const kd::ZipModule::Entry *kd_zip_module_entry()
{
    static const kd::ZipModule::Entry entry{kd::ModuleBuild, &kd::ZipArchive::extractAll, &kd::ZipArchive::create};
    return &entry;
}
