#include "platform/ZipArchive.h"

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
#include <cstdio>
#include <memory>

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

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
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

struct Entry
{
    zip_uint64_t index;
    QString name; // normalised
    bool folder;
};

// Why a folder cannot be made or used at path inside root: a link already in the target that
// leads out of it, or a file in the way.
QString blockedFolder(const QString &root, const QString &path, const QString &entryName)
{
    QString existing = path;
    while (!QFileInfo(existing).exists() && !QFileInfo(existing).isSymLink())
        existing = QFileInfo(existing).path();
    const QString real = QFileInfo(existing).canonicalFilePath();
    if (real.isEmpty() || (real != root && !real.startsWith(root + u'/')))
        return QStringLiteral("Eintrag außerhalb des Zielordners: %1").arg(entryName);
    if (!QFileInfo(real).isDir())
        return QStringLiteral("eine Datei versperrt den Weg für „%1“").arg(entryName);
    return {};
}

// Why an entry cannot land where its name says inside root. A link in a file's own place is
// replaced, not followed.
QString blockedPath(const QString &root, const Entry &entry)
{
    const QString path = QDir::cleanPath(root + u'/' + entry.name);
    if (entry.folder)
        return blockedFolder(root, path, entry.name);
    const QFileInfo file(path);
    if (file.isDir() && !file.isSymLink())
        return QStringLiteral("ein Ordner versperrt den Weg für „%1“").arg(entry.name);
    return blockedFolder(root, file.path(), entry.name);
}

} // namespace

bool ZipArchive::isSafeEntryName(const QString &name)
{
    const QString normalised = normalisedName(name);
    if (normalised.isEmpty() || normalised.startsWith(u'/') || normalised.contains(QChar(0)))
        return false;
    // "c:" and the like would be absolute on the system that made the archive.
    if (normalised.size() >= 2 && normalised[1] == u':')
        return false;
    const QStringList parts = normalised.split(u'/');
    for (const QString &part : parts) {
        if (part == u"..")
            return false;
    }
    return true;
}

std::optional<QStringList> ZipArchive::extractAll(const QString &archivePath, const QString &targetFolder,
                                                  QString *error)
{
    return extractAll(archivePath, targetFolder, Limits{}, error);
}

std::optional<QStringList> ZipArchive::extractAll(const QString &archivePath, const QString &targetFolder,
                                                  const Limits &limits, QString *error)
{
    const auto fail = [error](const QString &text) -> std::optional<QStringList> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    int openError = 0;
    ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, openError);
        const QString text = QStringLiteral("das Archiv kann nicht gelesen werden (%1)")
                                 .arg(QString::fromLocal8Bit(zip_error_strerror(&zipError)));
        zip_error_fini(&zipError);
        return fail(text);
    }

    const qint64 allowedBytes =
        std::min(limits.maxTotalBytes, std::max(limits.ratioFloor, qint64(limits.maxRatio) * QFileInfo(archivePath).size()));

    // First every entry is checked; only an archive that passes as a whole is unpacked.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > limits.maxEntries)
        return fail(QStringLiteral("das Archiv hat zu viele Einträge"));
    QList<Entry> entries;
    qint64 total = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return fail(QStringLiteral("Eintrag %1 ist nicht lesbar").arg(i));
        const char *rawName = zip_get_name(archive.get(), i, ZIP_FL_ENC_GUESS);
        const QString name = QString::fromUtf8(rawName ? rawName : "");
        if (!isSafeEntryName(name) || isLinkEntry(archive.get(), i))
            return fail(QStringLiteral("Eintrag außerhalb des Zielordners: %1").arg(name));
        if (stat.valid & ZIP_STAT_SIZE)
            total += qint64(stat.size);
        if (total > allowedBytes)
            return fail(QStringLiteral("das Archiv ist entpackt größer als erlaubt"));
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
        return fail(QStringLiteral("„%1“ kann nicht angelegt werden").arg(targetFolder));
    const auto removeCreated = qScopeGuard([&created] {
        if (!created.isEmpty())
            FolderRemoval::removeTree(created);
    });
    const QString root = QFileInfo(absoluteTarget).canonicalFilePath();

    for (const Entry &entry : entries) {
        if (const QString why = blockedPath(root, entry); !why.isEmpty())
            return fail(why);
    }

    PrivateFolder staging(root + u"/.kd-unpack-XXXXXX");
    if (!staging.isValid())
        return fail(QStringLiteral("im Zielordner kann nicht entpackt werden (%1)").arg(staging.errorString()));
    qint64 written = 0;
    for (const Entry &entry : entries) {
        const QString path = staging.filePath(entry.name);
        const QString folder = entry.folder ? path : QFileInfo(path).path();
        if (!QDir().mkpath(folder))
            return fail(QStringLiteral("„%1“ kann nicht angelegt werden").arg(entry.name));
        if (entry.folder)
            continue;
        ZipFileHandle source(zip_fopen_index(archive.get(), entry.index, 0));
        if (!source)
            return fail(QStringLiteral("„%1“ kann nicht gelesen werden (%2)")
                                   .arg(entry.name, QString::fromLocal8Bit(zip_strerror(archive.get()))));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(QStringLiteral("„%1“ kann nicht geschrieben werden (%2)").arg(path, out.errorString()));
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t n = zip_fread(source.get(), buffer, sizeof buffer);
            if (n < 0)
                return fail(QStringLiteral("„%1“ kann nicht gelesen werden (%2)")
                                       .arg(entry.name, QString::fromLocal8Bit(zip_file_strerror(source.get()))));
            if (n == 0)
                break;
            written += n;
            if (written > allowedBytes)
                return fail(QStringLiteral("das Archiv ist entpackt größer als erlaubt"));
            if (out.write(buffer, n) != n)
                return fail(QStringLiteral("„%1“ kann nicht geschrieben werden (%2)").arg(path, out.errorString()));
        }
        if (!out.flush() || ::fsync(out.handle()) != 0)
            return fail(QStringLiteral("„%1“ kann nicht geschrieben werden (%2)").arg(path, out.errorString()));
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
            return fail(QStringLiteral("„%1“ kann nicht angelegt werden").arg(folder));
        if (entry.folder)
            continue;
        if (QFileInfo(path).isSymLink())
            QFile::remove(path);
        if (::rename(QFile::encodeName(staging.filePath(entry.name)).constData(), QFile::encodeName(path).constData())
            != 0)
            return fail(QStringLiteral("„%1“ kann nicht geschrieben werden").arg(path));
        files << entry.name;
    }
    created.clear();
    return files;
}

bool ZipArchive::create(const QString &archivePath, const QList<Member> &members, QString *error)
{
    return create(archivePath, members, Progress{}, error);
}

bool ZipArchive::create(const QString &archivePath, const QList<Member> &members, const Progress &progress,
                        QString *error)
{
    for (const Member &member : members) {
        if (!isSafeEntryName(member.entryName) || member.entryName.contains(u'\\'))
            return fail(error, QStringLiteral("unbrauchbarer Eintragsname: %1").arg(member.entryName));
        if (!QFileInfo(member.sourcePath).isFile())
            return fail(error, QStringLiteral("Datei nicht gefunden: %1").arg(member.sourcePath));
    }
    int openError = 0;
    ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &openError));
    if (!archive)
        return fail(error, QStringLiteral("„%1“ kann nicht angelegt werden").arg(archivePath));
    for (const Member &member : members) {
        zip_source_t *source = zip_source_file(archive.get(), QFile::encodeName(member.sourcePath).constData(), 0, -1);
        if (!source)
            return fail(error, QStringLiteral("„%1“ kann nicht gelesen werden (%2)")
                                   .arg(member.sourcePath, QString::fromLocal8Bit(zip_strerror(archive.get()))));
        if (zip_file_add(archive.get(), member.entryName.toUtf8().constData(), source,
                         ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
            < 0) {
            zip_source_free(source);
            return fail(error, QStringLiteral("„%1“ kann nicht ins Archiv aufgenommen werden (%2)")
                                   .arg(member.entryName, QString::fromLocal8Bit(zip_strerror(archive.get()))));
        }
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
        const QString text = cancelled ? QStringLiteral("abgebrochen")
                                       : QStringLiteral("das Archiv kann nicht geschrieben werden (%1)")
                                             .arg(QString::fromLocal8Bit(zip_strerror(raw)));
        zip_discard(raw);
        return fail(error, text);
    }
    return true;
}

} // namespace kd
