#include "platform/ZipArchive.h"

#include "record/FileErrorText.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <zip.h>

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

bool ZipArchive::extractAll(const QString &archivePath, const QString &targetFolder, QString *error)
{
    return extractAll(archivePath, targetFolder, Limits{}, error);
}

bool ZipArchive::extractAll(const QString &archivePath, const QString &targetFolder, const Limits &limits,
                            QString *error)
{
    int openError = 0;
    ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        return fail(error, openError == ZIP_ER_OPEN || openError == ZIP_ER_NOENT
                               ? QStringLiteral("das Archiv kann nicht geöffnet werden")
                               : QStringLiteral("das Archiv ist beschädigt"));
    }

    // First every entry is checked; only an archive that passes as a whole is unpacked.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > limits.maxEntries)
        return fail(error, QStringLiteral("das Archiv enthält zu viele Einträge"));
    QList<Entry> entries;
    qint64 total = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return fail(error, QStringLiteral("Eintrag %1 ist nicht lesbar").arg(i));
        const char *rawName = zip_get_name(archive.get(), i, ZIP_FL_ENC_GUESS);
        const QString name = QString::fromUtf8(rawName ? rawName : "");
        if (!isSafeEntryName(name) || isLinkEntry(archive.get(), i))
            return fail(error, QStringLiteral("ein Eintrag läge außerhalb des Zielordners: %1").arg(name));
        if (stat.valid & ZIP_STAT_SIZE)
            total += qint64(stat.size);
        if (total > limits.maxTotalBytes)
            return fail(error, QStringLiteral("das Archiv ist entpackt größer als erlaubt"));
        const QString normalised = normalisedName(name);
        entries.append({i, normalised, normalised.endsWith(u'/')});
    }

    QDir target(targetFolder);
    if (!target.mkpath(QStringLiteral(".")))
        return fail(error, QStringLiteral("„%1“ kann nicht angelegt werden").arg(targetFolder));
    const QString root = QFileInfo(target.absolutePath()).canonicalFilePath();

    qint64 written = 0;
    for (const Entry &entry : entries) {
        const QString path = QDir::cleanPath(root + u'/' + entry.name);
        const QString folder = entry.folder ? path : QFileInfo(path).path();
        if (!QDir().mkpath(folder))
            return fail(error, QStringLiteral("„%1“ kann nicht angelegt werden").arg(folder));
        // A link already in the target must not carry an entry elsewhere.
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        if (realFolder != root && !realFolder.startsWith(root + u'/'))
            return fail(error, QStringLiteral("ein Eintrag läge außerhalb des Zielordners: %1").arg(entry.name));
        if (entry.folder)
            continue;
        if (QFileInfo(path).isSymLink())
            QFile::remove(path);

        ZipFileHandle source(zip_fopen_index(archive.get(), entry.index, 0));
        if (!source)
            return fail(error, QStringLiteral("das Archiv ist beschädigt"));
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return fail(error, fileErrorText(out.error()));
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t n = zip_fread(source.get(), buffer, sizeof buffer);
            if (n < 0)
                return fail(error, QStringLiteral("das Archiv ist beschädigt"));
            if (n == 0)
                break;
            written += n;
            if (written > limits.maxTotalBytes)
                return fail(error, QStringLiteral("das Archiv ist entpackt größer als erlaubt"));
            if (out.write(buffer, n) != n)
                return fail(error, fileErrorText(out.error()));
        }
        if (!out.commit())
            return fail(error, fileErrorText(out.error()));
    }
    return true;
}

bool ZipArchive::create(const QString &archivePath, const QList<Member> &members, QString *error)
{
    for (const Member &member : members) {
        if (!isSafeEntryName(member.entryName) || member.entryName.contains(u'\\'))
            return fail(error, QStringLiteral("unbrauchbarer Eintragsname: %1").arg(member.entryName));
        if (!QFileInfo(member.sourcePath).isFile())
            return fail(error, QStringLiteral("die Datei fehlt: %1").arg(member.sourcePath));
    }
    int openError = 0;
    ZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &openError));
    if (!archive)
        return fail(error, QStringLiteral("„%1“ kann nicht angelegt werden").arg(archivePath));
    for (const Member &member : members) {
        zip_source_t *source = zip_source_file(archive.get(), QFile::encodeName(member.sourcePath).constData(), 0, -1);
        if (!source)
            return fail(error, QStringLiteral("das Archiv kann nicht geschrieben werden"));
        if (zip_file_add(archive.get(), member.entryName.toUtf8().constData(), source,
                         ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
            < 0) {
            zip_source_free(source);
            return fail(error, QStringLiteral("das Archiv kann nicht geschrieben werden"));
        }
    }
    // zip_close writes to a temporary file and renames it, so a failure leaves no half archive.
    zip_t *raw = archive.release();
    if (zip_close(raw) != 0) {
        zip_discard(raw);
        return fail(error, QStringLiteral("das Archiv kann nicht geschrieben werden"));
    }
    return true;
}

} // namespace kd
