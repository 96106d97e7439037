#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/stat.h>
#include <zip.h>

namespace kd::test {

// One entry of an archive built by hand: any name, and a symbolic link when `link` is set
// (its content is the link's target).
struct RawEntry
{
    QByteArray name;
    QByteArray content;
    bool link = false;
};

// Builds an archive with libzip directly, so that it may hold entries the program never makes.
inline bool buildZip(const QString &path, const QList<RawEntry> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const RawEntry &entry : entries) {
        zip_source_t *source = zip_source_buffer(archive, entry.content.constData(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_RAW);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        if (entry.link)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    return zip_close(archive) == 0;
}

// Makes every entry of an archive claim `size` bytes unpacked, whatever it holds: the local
// headers and the central directory alike.
inline void claimSize(QByteArray &archive, quint32 size)
{
    const auto patch = [&archive, size](const QByteArray &signature, qsizetype offset) {
        for (qsizetype at = archive.indexOf(signature); at >= 0; at = archive.indexOf(signature, at + 4)) {
            for (int i = 0; i < 4; ++i)
                archive[at + offset + i] = char((size >> (8 * i)) & 0xff);
        }
    };
    patch(QByteArray("PK\x03\x04", 4), 22);
    patch(QByteArray("PK\x01\x02", 4), 24);
}

} // namespace kd::test
