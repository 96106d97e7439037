#include "record/FileRoutines.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"

#include <QFileInfo>

namespace kd {

QString FileRoutines::DateiEinlesen(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // Hidden files count as missing, as they always have for this reader.
    if (!info.isFile() || info.isHidden())
        return {};
    const std::optional<QByteArray> bytes = AtomicFile::read(path, MaxFileBytes);
    if (!bytes)
        return {};
    return Cp1252Codec::decode(*bytes);
}

bool FileRoutines::FileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace kd
